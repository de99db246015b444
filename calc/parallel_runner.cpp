/*
 * Spreads indexed tasks over worker threads, each of which claims the next index from a shared
 * atomic counter. Meanwhile the calling thread waits on a condition variable and reports progress
 * between waits. Completed tasks and ended workers are counted under one mutex. The count returned
 * is the number of completed tasks, which falls short of count only after cancellation.
 */
#include "calc/parallel_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

int DefaultJobCount() {
  return std::max(1u, std::thread::hardware_concurrency());
}

size_t RunInParallel(size_t count, int jobs, const std::function<void(size_t)>& task,
                     const std::function<void(size_t done)>& progress,
                     const std::atomic<bool>* cancel) {
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  size_t done = 0;          // guarded by mutex
  size_t workersEnded = 0;  // guarded by mutex

  auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
  auto work = [&] {
    // Cancellation is looked at before an index is taken, so that every
    // index taken is run.
    while (!cancelled()) {
      // The atomic increment hands each index to exactly one worker; an index past count ends that
      // worker's loop.
      const size_t i = next++;
      if (i >= count) {
        break;
      }
      task(i);
      const std::lock_guard<std::mutex> lock(mutex);
      ++done;
    }
    const std::lock_guard<std::mutex> lock(mutex);
    ++workersEnded;
    finished.notify_one();
  };

  // No more threads than tasks. With count 0 no thread starts, the wait below ends at once and 0
  // is returned.
  const size_t threadCount = std::min(count, static_cast<size_t>(std::max(jobs, 1)));
  std::vector<std::thread> workers;
  workers.reserve(threadCount);
  for (size_t t = 0; t < threadCount; ++t) {
    workers.emplace_back(work);
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (!finished.wait_for(lock, std::chrono::milliseconds(100),
                              [&] { return workersEnded == threadCount; })) {
      if (progress) {
        // The lock is released around the callback so that workers can keep counting while it
        // runs.
        const size_t doneSoFar = done;
        lock.unlock();
        progress(doneSoFar);
        lock.lock();
      }
    }
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  if (progress) {
    progress(done);
  }
  return done;
}
