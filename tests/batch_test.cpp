// The batch: its line reader, its answers, and the order of a parallel run.

#include "calc/batch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/batch_line.h"
#include "calc/calc_request.h"
#include "tests/driver_output.h"

namespace {

// The thirteen input texts in field order, with the last one, the velocity, at "1"; the constants
// below index the wire diameter and Delta z among them.
const InputTexts kMovingDefaults = {"0.004", "0.009",  "0.003",   "0.9", "0.005", "0.01", "0.005",
                                    "0.001", "0.0001", "1.67E-8", "0.6", "0",     "1"};

constexpr int kD = 8;
constexpr int kDeltaz = 11;

// The window's defaults at v = 1 as a JSON line, with some texts changed.
std::string CaseLine(std::initializer_list<std::pair<int, std::string>> changes = {}) {
  InputTexts texts = kMovingDefaults;
  for (const auto& [field, text] : changes) {
    texts[static_cast<size_t>(field)] = text;
  }
  std::string line = "[";
  for (const std::string& text : texts) {
    // The size is 1 only while the line holds just the opening bracket, so only the first text
    // goes in without a leading comma, giving ["0.004","0.009",...,"1"]. Texts are inserted
    // without escaping, so a change holding a quote or backslash would not stay one JSON string.
    line += (line.size() == 1 ? "\"" : ",\"") + text + "\"";
  }
  return line + "]";
}

TEST(BatchLineTest, ThirteenStringsMakeACase) {
  const BatchCase plain = ReadBatchCase(CaseLine());
  ASSERT_TRUE(plain.texts.has_value());
  EXPECT_EQ((*plain.texts)[0], "0.004");
  EXPECT_EQ((*plain.texts)[9], "1.67E-8");
  EXPECT_EQ((*plain.texts)[12], "1");

  // Blanks around the array, a CR before the end of line, escapes inside.
  const BatchCase escaped = ReadBatchCase(
      " \t[\"\\u0030.004\", \"0.009\",\"0.003\",\"0.9\",\"0.005\",\"0.01\",\"0.005\",\"0.001\","
      "\"0.0001\",\"1.67E-8\",\"0.6\",\" 0\\t\",\"\\u00e9\"]\r");
  ASSERT_TRUE(escaped.texts.has_value()) << escaped.problem;
  EXPECT_EQ((*escaped.texts)[0], "0.004");
  // The reader skips blanks around the array but keeps blanks and an escaped tab inside a string
  // as they are.
  EXPECT_EQ((*escaped.texts)[11], " 0\t");
  EXPECT_EQ((*escaped.texts)[12], "\xc3\xa9");
}

TEST(BatchLineTest, EveryOtherLineSaysWhatIsWrong) {
  // Thirteen valid strings, used to build lines that are well-formed JSON of the wrong shape, or a
  // complete array followed by more text.
  const std::string thirteen = R"("1","2","3","4","5","6","7","8","9","10","11","12","13")";
  const struct {
    std::string line;
    const char* problem;  // the start of the message
  } cases[] = {
      {"", "not JSON: "},
      {"abc", "not JSON: "},
      {"[\"1\",", "not JSON: "},
      {"[" + thirteen + "] x", "not JSON: "},
      {"[" + thirteen + "][]", "not JSON: "},
      {std::string("[\"0.004\xff\"]"), "not JSON: "},     // invalid UTF-8 in a string
      {std::string("[\"\xc0\x80\"]"), "not JSON: "},      // overlong encoding of NUL
      {std::string("\xef\xbb\xbf\xff[]"), "not JSON: "},  // stray bytes before the array
      {std::string("[\"1\0\"]", 6), "not JSON: "},        // raw NUL inside a string
      {"[\"\\ud800\"]", "not JSON: "},                    // half a surrogate pair
      {"[]", "not an array of 13 strings: 0 elements"},
      {"[\"1\"]", "not an array of 13 strings: 1 element"},
      {"[" + thirteen + ",\"14\"]", "not an array of 13 strings: more than 13 elements"},
      {"[" + thirteen.substr(4) + ",4]", "not an array of 13 strings: an element is a number"},
      {"[null]", "not an array of 13 strings: an element is null"},
      {"[[\"1\"]]", "not an array of 13 strings: an element is an array"},
      {"[{\"D1\":\"1\"}]", "not an array of 13 strings: an element is an object"},
      {"{\"D1\":\"1\"}", "not an array of 13 strings: the line is an object"},
      {"\"0.004\"", "not an array of 13 strings: the line is a string"},
      {"13", "not an array of 13 strings: the line is a number"},
      {std::string(100000, '['), "not an array of 13 strings: an element is an array"},
  };
  // Each line must give no texts, and its problem must start with the expected prefix; rfind at
  // position 0 tests only the start, so a message may carry details after it.
  for (const auto& c : cases) {
    // The trace is cut to 40 characters because one line is 100000 brackets long.
    SCOPED_TRACE(c.line.substr(0, 40));
    const BatchCase batchCase = ReadBatchCase(c.line);
    EXPECT_FALSE(batchCase.texts.has_value());
    EXPECT_EQ(batchCase.problem.rfind(c.problem, 0), 0u) << batchCase.problem;
  }
}

// A case's answer carries the texts the window would show, the seventeen
// values to the last bit and quorvel-calc's exit status.
TEST(BatchAnswerTest, CaseAnswersCarryTextsValuesAndExitStatus) {
  const struct {
    std::string line;
    int exit;
  } cases[] = {
      {CaseLine(), 0},
      {CaseLine({{0, "-1"}}), 0},   // failed check: empty result fields
      {CaseLine({{0, "abc"}}), 1},  // conversion error
      {CaseLine({{kD, "0"}}), 1},   // division by zero
  };
  // Each line also runs directly through CalculationRequest on a fresh state, and the batch answer
  // must match that run field by field. The exit status is 0 for a clean run and for a failed
  // check, and 1 where the request returns an error.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const BatchCase batchCase = ReadBatchCase(c.line);
    ASSERT_TRUE(batchCase.texts.has_value());
    TransducerParams params;
    ShownTexts shown;
    const std::optional<std::string> error =
        CalculationRequest(params, *batchCase.texts, shown, '.');

    const ExactJson answer = ExactJson::parse(BatchAnswer({c.line, false}, '.'));
    EXPECT_EQ(answer["exit"], c.exit);
    // An empty shown text appears in the answer as null, not as an empty string.
    const auto textOrNull = [](const std::string& text) {
      return text.empty() ? ExactJson(nullptr) : ExactJson(text);
    };
    EXPECT_EQ(answer["status"], textOrNull(shown.ready));
    EXPECT_EQ(answer["N"], textOrNull(shown.N));
    EXPECT_EQ(answer["Rdif"], textOrNull(shown.Rdif));
    EXPECT_EQ(answer["Ldif"], textOrNull(shown.Ldif));
    EXPECT_EQ(answer["Edif"], textOrNull(shown.Edif));
    // The batch adds a full stop to the request's error text.
    EXPECT_EQ(answer["error"], error ? ExactJson(*error + ".") : ExactJson(nullptr));
    ASSERT_EQ(answer["params"].size(), static_cast<size_t>(kParamCount));
    for (const ParamField& field : kParamFields) {
      const long double value = answer["params"][field.name].get<long double>();
      EXPECT_TRUE(SameBits(value, params.*field.member)) << field.name;
    }
  }
}

// Runs a batch on `input` from memory and returns its output lines.
std::vector<std::string> BatchLines(const std::string& input, int jobs, size_t maxLineBytes) {
  // fmemopen and open_memstream are POSIX streams over memory, so the batch reads and writes FILE
  // handles without touching the disk.
  std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  char* outText = nullptr;
  size_t outSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  EXPECT_TRUE(RunBatch(in, out, '.', jobs, maxLineBytes));
  std::fclose(in);
  // outText and outSize are final only after the output stream is closed, so they are read after
  // this point.
  std::fclose(out);
  std::vector<std::string> lines;
  const std::string output(outText, outSize);
  // open_memstream allocates the buffer with malloc and leaves it to the caller, hence free.
  free(outText);
  for (size_t start = 0; start < output.size();) {
    const size_t end = output.find('\n', start);
    lines.push_back(output.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(RunBatchTest, EveryLineAnsweredInInputOrder) {
  // Good cases told apart by their offset, malformed lines between them, a
  // line over the limit, and a last line without its '\n'.
  const char* offsets[] = {"0", "0.0005", "-0.001", "0.002"};
  std::string good[4];
  for (int i = 0; i < 4; ++i) {
    good[i] = CaseLine({{kDeltaz, offsets[i]}});
  }
  const std::string tooLong = "[\"" + std::string(200, '1') + "\"]";
  // Eight lines: good, "abc", good, an empty line, the 204-byte line, good, a one-element array,
  // and a last good case with no '\n'.
  const std::string input =
      good[0] + "\nabc\n" + good[1] + "\n\n" + tooLong + "\n" + good[2] + "\n[\"1\"]\n" + good[3];

  // The same expectations hold for one job and for three, so a parallel run must still write each
  // answer in its input line's place.
  for (const int jobs : {1, 3}) {
    SCOPED_TRACE(testing::Message() << jobs << " jobs");
    // The 128-byte limit is below tooLong's 204 bytes: two brackets, two quotes and 200 digits.
    const std::vector<std::string> lines = BatchLines(input, jobs, 128);
    ASSERT_EQ(lines.size(), 8u);
    const int goodAt[] = {0, 2, 5, 7};
    for (int i = 0; i < 4; ++i) {
      const ExactJson answer = ExactJson::parse(lines[goodAt[i]]);
      EXPECT_EQ(answer["exit"], 0);
      // Delta z tells the good cases apart: each answer must carry the long double that std::stold
      // gives for its offset text.
      EXPECT_EQ(answer["params"]["Deltaz"].get<long double>(), std::stold(offsets[i]));
    }
    // Malformed lines get exit 2; the empty line counts as not JSON, and the one-element array as
    // the wrong shape.
    const std::pair<int, const char*> problems[] = {{1, "not JSON"},
                                                    {3, "not JSON"},
                                                    {4, "line longer than 128 bytes"},
                                                    {6, "not an array of 13 strings: 1 element"}};
    for (const auto& [at, problem] : problems) {
      const ExactJson answer = ExactJson::parse(lines[at]);
      // Such an answer holds only its exit and error members, with no result fields.
      EXPECT_EQ(answer.size(), 2u);
      EXPECT_EQ(answer["exit"], 2);
      EXPECT_EQ(answer["error"].get<std::string>().rfind(problem, 0), 0u) << lines[at];
    }
  }
  EXPECT_TRUE(BatchLines("", 2, 128).empty());
}

}  // namespace
