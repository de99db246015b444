/*
 * Runs quorvel-calc through the shell. Standard input and standard error go through temporary
 * files, standard output comes back through the pipe, and the exit status comes from pclose.
 * TempFile owns each of those files for one run and deletes it when the run returns.
 */
#pragma once

// Runs the headless driver quorvel-calc as a script would, through the shell.

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

struct DriverOutcome {
  std::string out;
  std::string err;
  int exitCode = -1;
};

// A temporary file that lives as long as the object.
class TempFile {
 public:
  // mkstemp replaces the XXXXXX in place with a unique name and creates the file. Only the name is
  // kept, and the file is then rewritten with content, which is empty by default.
  explicit TempFile(const std::string& content = "") {
    char name[] = "/tmp/quorvel-test.XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) {
      close(fd);
    }
    path_ = name;
    std::ofstream(path_, std::ios::binary) << content;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  // Copies are deleted so that exactly one object removes the file.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }
  std::string Read() const {
    std::ostringstream content;
    content << std::ifstream(path_, std::ios::binary).rdbuf();
    return content.str();
  }

 private:
  std::string path_;
};

// `environment` is prefixed to the command; `input` is its standard input.
inline DriverOutcome RunDriver(const std::string& arguments, const std::string& environment = "",
                               const std::string& input = "") {
  const TempFile in(input);
  const TempFile err;
  // The shell parses the whole line, so environment may hold variable assignments or even a
  // command ending in &&. Reading stdin from a file keeps the driver from waiting on the terminal.
  const std::string command = environment + " " + std::string(QUORVEL_CALC_PATH) + " " + arguments +
                              " <" + in.path() + " 2>" + err.path();
  DriverOutcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return outcome;
  }
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    outcome.out.append(buffer, n);
  }
  const int status = pclose(pipe);
  // A driver ended by a signal leaves exitCode at -1, as a failed popen does.
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.err = err.Read();
  return outcome;
}
