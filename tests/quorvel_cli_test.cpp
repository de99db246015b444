// The desktop program's command line as a user or help2man meets it: help and
// version without any display, and one plain line when the display named
// cannot be opened.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  std::string out;
  std::string err;
  int exitCode;
};

std::string ReadFile(const std::string& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      text.append(buffer, n);
    }
    std::fclose(file);
  }
  return text;
}

// Runs quorvel through the shell with no display variables but those in
// `environment`, and with a time limit: a window that opened would never end.
Outcome RunQuorvel(const std::string& arguments, const std::string& environment = "") {
  // One file per test process: CTest runs the cases of this file side by side.
  const std::string errPath = testing::TempDir() + "quorvel_cli_stderr." + std::to_string(getpid());
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " + environment +
      " timeout 20 " + std::string(QUORVEL_PATH) + " " + arguments + " 2>" + errPath;
  Outcome outcome{"", "", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return outcome;
  }
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    outcome.out.append(buffer, n);
  }
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.err = ReadFile(errPath);
  return outcome;
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (const char c : text) {
    lines += c == '\n';
  }
  return lines;
}

TEST(QuorvelCliTest, HelpAndVersionNeedNoDisplay) {
  Outcome o = RunQuorvel("--help");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out.rfind("Usage: quorvel [OPTION]...\n", 0), 0u) << o.out;
  EXPECT_NE(o.out.find("\n      --help "), std::string::npos);
  EXPECT_NE(o.out.find("\n      --version "), std::string::npos);
  EXPECT_NE(o.out.find("xvfb-run -a quorvel"), std::string::npos);

  o = RunQuorvel("--version");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, "quorvel " QUORVEL_VERSION "\n");
}

// Each case names a display that is not there; the program must say so in one
// line that tells how to run it on a virtual display, and end with status 1
// instead of Qt's abort.
TEST(QuorvelCliTest, DisplayThatCannotBeOpenedGivesOneLine) {
  const struct {
    const char* environment;
    const char* named;
  } cases[] = {
      {"", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"DISPLAY=:4711", "DISPLAY=:4711"},
      {"DISPLAY=127.0.0.1:4711", "DISPLAY=127.0.0.1:4711"},
      {"WAYLAND_DISPLAY=quorvel-no-such-display", "WAYLAND_DISPLAY=quorvel-no-such-display"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    const Outcome o = RunQuorvel("", c.environment);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(LineCount(o.err), 1) << o.err;
    EXPECT_EQ(o.err.rfind("quorvel: ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.named), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("xvfb-run -a quorvel"), std::string::npos) << o.err;
  }
}

}  // namespace
