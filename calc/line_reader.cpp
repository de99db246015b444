/*
 * Splits a stream into lines byte by byte, and drops a line's text once it passes the byte limit.
 */
#include "calc/line_reader.h"

bool LineReader::Next(InputLine& line) {
  line.text.clear();
  line.tooLong = false;
  bool anything = false;
  for (int c = getc_unlocked(in_); c != EOF; c = getc_unlocked(in_)) {
    anything = true;
    if (c == '\n') {
      return true;
    }
    if (line.tooLong) {
      continue;
    }
    // A line of exactly the limit is kept; only a further byte that is not a newline marks it too
    // long.
    if (line.text.size() == maxLineBytes_) {
      line.tooLong = true;
      line.text.clear();
      line.text.shrink_to_fit();
      continue;
    }
    line.text += static_cast<char>(c);
  }
  return anything;
}
