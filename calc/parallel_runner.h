#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// The number of worker threads when the user names none: one per core the
// system reports, at least one.
int DefaultJobCount();

// Runs task(i) for every i in [0, count) on up to `jobs` worker threads and
// returns when all are done. Tasks are taken in index order but finish in
// any order: each must write only its own result. While waiting, the calling
// thread calls progress(done) about ten times a second, if given. Once
// `cancel` (if given) is set, the workers take no further task; the tasks
// already running finish. Returns the number of tasks that ran.
size_t RunInParallel(size_t count, int jobs, const std::function<void(size_t)>& task,
                     const std::function<void(size_t done)>& progress = {},
                     const std::atomic<bool>* cancel = nullptr);
