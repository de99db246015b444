#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "calc/line_reader.h"

// Lines longer than this are answered with an error and not parsed; a case
// of thirteen number texts needs a few hundred bytes.
inline constexpr size_t kMaxBatchLineBytes = 1 << 20;

// The answer to one line of a batch, as one line of JSON (without '\n'). A
// case runs like a separate `quorvel-calc --params` process on its thirteen
// texts, from a fresh parameter set:
//   {"status": …, "N": …, "Rdif": …, "Ldif": …, "Edif": …, "error": …,
//    "params": {"D1": …, …, "Edif": …}, "exit": 0 or 1}
// with the texts as quorvel-calc prints them (null where a field is empty),
// the seventeen values with 21 significant digits, and quorvel-calc's exit
// status. A line that is not a case (longer than maxLineBytes, not JSON, not
// thirteen strings) gets {"error": "<what is wrong>", "exit": 2}.
std::string BatchAnswer(const InputLine& line, char decimalSeparator,
                        size_t maxLineBytes = kMaxBatchLineBytes);

// Answers every line of `in` on `out`, in input order, running up to `jobs`
// cases at a time; the answers do not depend on the number of jobs. They are
// written in blocks of cases as the blocks complete. progress(answered) is
// called now and then from the calling thread, if given. Returns false when
// reading `in` failed.
bool RunBatch(std::FILE* in, std::FILE* out, char decimalSeparator, int jobs,
              size_t maxLineBytes = kMaxBatchLineBytes,
              const std::function<void(size_t answered)>& progress = {});
