#include "calc/batch_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "calc/batch.h"
#include "calc/terminal_progress.h"

// Opens FILE in binary mode, or uses standard input, runs the batch with a terminal progress line
// and turns the outcome into the exit status.
int RunBatchCommand(const BatchArguments& arguments, char decimalSeparator) {
  std::FILE* in = stdin;
  const char* name = "standard input";
  if (arguments.file) {
    name = arguments.file->c_str();
    in = std::fopen(name, "rb");
    if (in == nullptr) {
      std::fprintf(stderr, "quorvel-calc: cannot open %s: %s\n", name, std::strerror(errno));
      return 2;
    }
  }
  bool readAll = false;
  {
    // The inner scope ends the progress display before the file is closed and any read failure is
    // reported.
    TerminalProgress progress("batch, cases answered", 0);
    readAll = RunBatch(in, stdout, decimalSeparator, arguments.jobs, kMaxBatchLineBytes,
                       [&](size_t answered) { progress.Show(answered); });
  }
  // Standard input is left open; only a file this function opened is closed.
  if (in != stdin) {
    std::fclose(in);
  }
  if (!readAll) {
    std::fprintf(stderr, "quorvel-calc: reading %s failed\n", name);
    return 1;
  }
  return 0;
}
