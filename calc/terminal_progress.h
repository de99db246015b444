#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// A progress line on standard error for runs that take a while: shown only
// when standard error is a terminal and more than a second has passed since
// the start, rewritten in place, and erased at the end. Otherwise it writes
// nothing at all.
class TerminalProgress {
 public:
  // `total` is the number of steps, or 0 when it is not known in advance.
  TerminalProgress(std::string what, size_t total);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void Show(size_t done);

 private:
  std::string what_;
  size_t total_;
  bool terminal_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point start_;
};
