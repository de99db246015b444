// quorvel-calc --batch: one answer per line, in order, each case what a
// separate `quorvel-calc --params` run gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/driver_output.h"
#include "tests/run_driver.h"

namespace {

// Cases as their thirteen texts, the way a shell passes them to a single run.
const std::vector<std::string> kCases = {
    "0.004 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0 1",
    "0.004 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0.001 -2",
    "-0.001 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0 1",  // failed check
    "0.004 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0 1.67E-8 0.6 0 1",        // division by zero
    "0.004 abc 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0 1",     // conversion error
};

// Turns space-separated texts into a JSON array of strings, so "0.004 abc" becomes ["0.004",
// "abc"]. Each text is inserted as it stands, so it must not contain a quote or a backslash.
std::string JsonLine(const std::string& texts) {
  std::string line = "[";
  for (size_t start = 0; start < texts.size();) {
    size_t end = texts.find(' ', start);
    if (end == std::string::npos) {
      end = texts.size();
    }
    // A size of 1 means only "[" has been written so far, so the first element gets no leading
    // comma.
    line += (line.size() == 1 ? "\"" : ", \"") + texts.substr(start, end - start) + "\"";
    // On the last text, end equals the string's size, so start becomes one past the size and the
    // loop ends.
    start = end + 1;
  }
  return line + "]";
}

// The answer against the single run: texts, the seventeen values bit for
// bit, and the exit status.
void ExpectAnswerIsTheSingleRun(const std::string& answerLine, const std::string& texts) {
  SCOPED_TRACE(texts);
  const DriverOutcome single = RunDriver("--params " + texts);
  ASSERT_TRUE(ExactJson::accept(answerLine)) << answerLine;
  const ExactJson answer = ExactJson::parse(answerLine);
  EXPECT_EQ(answer["exit"], single.exitCode);
  for (const char* name : {"status", "N", "Rdif", "Ldif", "Edif", "error"}) {
    const std::string printed = LineValue(single.out, std::string(name) + ": ");
    // An empty value means the single run printed no such line, and "(missing)" is its marker for
    // no value; both must appear as null in the answer.
    if (printed == "" || printed == "(missing)") {
      EXPECT_TRUE(answer[name].is_null()) << name;
    } else {
      EXPECT_EQ(answer[name], printed) << name;
    }
  }
  const ExactJson& params = answer["params"];
  // The 17 values are the thirteen inputs plus N, Rdif, Ldif and Edif.
  EXPECT_EQ(params.size(), 17u);
  for (const char* name : {"D1", "D2", "hh", "Br", "R1", "R2", "H", "ss", "D", "Roe", "Lambda",
                           "Deltaz", "vv", "N", "Rdif", "Ldif", "Edif"}) {
    ASSERT_TRUE(params[name].is_number()) << name;
    EXPECT_TRUE(SameBits(params[name].get<long double>(),
                         ExactNumber(LineValue(single.out, std::string(name) + "="))))
        << name;
  }
}

TEST(QuorvelCalcBatchTest, CasesAndMalformedLinesAnsweredInOrder) {
  std::string input;
  for (const std::string& texts : kCases) {
    // Each case is followed by a one-element array, which must get its own error answer while the
    // cases around it still run.
    input += JsonLine(texts) + "\n" + "[\"only one\"]\n";
  }
  input += "\xff\xfe not JSON\n";

  const TempFile file(input);
  // The file is read with two jobs and stdin with one; identical output shows the answers keep
  // input order whatever the job count.
  const DriverOutcome fromFile = RunDriver("--batch --jobs 2 " + file.path());
  const DriverOutcome fromStdin = RunDriver("--batch --jobs 1", "", input);
  // The batch itself exits 0 even though some lines fail; each answer carries its own exit status.
  ASSERT_EQ(fromFile.exitCode, 0);
  EXPECT_EQ(fromFile.err, "");
  EXPECT_EQ(fromStdin.out, fromFile.out);
  EXPECT_EQ(fromStdin.exitCode, 0);

  const std::vector<std::string> lines = SplitLines(fromFile.out);
  // Five cases, each with its malformed line, plus the final non-JSON line give 11 answers.
  ASSERT_EQ(lines.size(), 2 * kCases.size() + 1);
  for (size_t i = 0; i < kCases.size(); ++i) {
    ExpectAnswerIsTheSingleRun(lines[2 * i], kCases[i]);
    EXPECT_EQ(lines[2 * i + 1], R"({"error": "not an array of 13 strings: 1 element", "exit": 2})");
  }
  const ExactJson last = ExactJson::parse(lines.back());
  EXPECT_EQ(last["exit"], 2);
  // rfind with position 0 tests only for the "not JSON: " prefix; the rest of the message is not
  // fixed.
  EXPECT_EQ(last["error"].get<std::string>().rfind("not JSON: ", 0), 0u);
}

TEST(QuorvelCalcBatchTest, LineOverOneMebibyteIsAnsweredAndTheBatchGoesOn) {
  // The line holds 1 << 20 = 1048576 digits plus four bracket and quote bytes, so it is 1048580
  // bytes long, just over the limit.
  const std::string huge = "[\"" + std::string(1 << 20, '1') + "\"]";
  const DriverOutcome o = RunDriver("--batch", "", huge + "\n" + JsonLine(kCases[0]) + "\n");
  ASSERT_EQ(o.exitCode, 0);
  const std::vector<std::string> lines = SplitLines(o.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"error": "line longer than 1048576 bytes", "exit": 2})");
  ExpectAnswerIsTheSingleRun(lines[1], kCases[0]);
}

TEST(QuorvelCalcBatchTest, UsageErrorsExitTwo) {
  // A missing file, two paths, --jobs without a value, zero jobs and 1025 jobs are all usage
  // errors: exit 2, nothing on standard output.
  for (const char* arguments : {"--batch /nonexistent/cases.jsonl", "--batch a b", "--batch --jobs",
                                "--batch --jobs 0", "--batch --jobs=1025"}) {
    SCOPED_TRACE(arguments);
    const DriverOutcome o = RunDriver(arguments);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err, "");
  }
}

}  // namespace
