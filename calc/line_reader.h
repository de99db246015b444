#pragma once

#include <cstdio>
#include <string>

// One line of a batch input, without its '\n'. A line longer than the
// reader's limit is not kept: it is read to its end and thrown away, and
// only the fact is kept.
struct InputLine {
  std::string text;
  bool tooLong = false;
};

// Reads lines from a stream, never holding more than `maxLineBytes` of one.
// The last line counts even without a final '\n'; an empty input has none.
class LineReader {
 public:
  LineReader(std::FILE* in, size_t maxLineBytes) : in_(in), maxLineBytes_(maxLineBytes) {}

  // The next line, or false at the end of the input (or on a read error,
  // which Failed() then tells).
  bool Next(InputLine& line);
  bool Failed() const { return std::ferror(in_) != 0; }

 private:
  std::FILE* in_;
  size_t maxLineBytes_;
};
