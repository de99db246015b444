/*
 * Keeps one progress line on standard error, rewritten in place after a carriage return: the
 * constructor notes whether standard error is a terminal and the start time, Show prints only
 * after the quiet second, and the destructor erases the line once shown.
 */
#include "calc/terminal_progress.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr std::chrono::seconds kQuietTime{1};

}  // namespace

TerminalProgress::TerminalProgress(std::string what, size_t total)
    : what_(std::move(what)),
      total_(total),
      terminal_(isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()) {}

TerminalProgress::~TerminalProgress() {
  if (shown_) {
    std::fputs("\r\033[K", stderr);  // back to the start of the line, erased
  }
}

void TerminalProgress::Show(size_t done) {
  if (!terminal_ || std::chrono::steady_clock::now() - start_ < kQuietTime) {
    return;
  }
  // A total of 0 means unknown, so only the count is printed and nothing divides by zero;
  // otherwise 1 of 3 gives 100 / 3 = 33 %.
  if (total_ > 0) {
    std::fprintf(stderr, "\r%s: %3zu %% (%zu of %zu)", what_.c_str(), done * 100 / total_, done,
                 total_);
  } else {
    std::fprintf(stderr, "\r%s: %zu", what_.c_str(), done);
  }
  std::fflush(stderr);
  shown_ = true;
}
