// The batch on fuzzed input: malformed JSON, long lines, invalid UTF-8, deep
// nesting, any bytes. It never crashes or hangs, answers every line with one
// JSON object, in input order, and a line becomes a case exactly when it is
// an array of thirteen strings within the length limit. The limit is small
// here so that the fuzzer reaches it with short inputs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "calc/batch.h"
#include "calc/batch_line.h"
#include "fuzz/fuzz_failure.h"

namespace {

constexpr size_t kFuzzLineLimit = 256;
constexpr int kJobs = 2;

// The input's lines, split here independently of the batch's reader: at
// every '\n', the last one counting only when it is not empty.
std::vector<std::string_view> Lines(std::string_view input) {
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    lines.push_back(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return lines;
}

std::string RunBatchOn(std::string& input) {
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  if (in == nullptr || out == nullptr) {
    FuzzFailure("could not open the memory streams", "");
  }
  if (!RunBatch(in, out, '.', kJobs, kFuzzLineLimit)) {
    FuzzFailure("reading from memory failed", input);
  }
  std::fclose(in);
  std::fclose(out);
  std::string output(text, size);
  std::free(text);
  return output;
}

void CheckAnswer(std::string_view line, std::string_view answerText) {
  if (!nlohmann::json::accept(answerText)) {
    FuzzFailure("answer is not JSON", answerText);
  }
  const nlohmann::json answer = nlohmann::json::parse(answerText);
  if (!answer.is_object() || !answer.contains("exit")) {
    FuzzFailure("answer is not an object with an exit status", answerText);
  }
  const bool fits = line.size() <= kFuzzLineLimit;
  const bool isCase = fits && ReadBatchCase(line).texts.has_value();
  if (isCase != answer.contains("params")) {
    FuzzFailure("answer does not belong to its line", line);
  }
  if (!isCase && (answer["exit"] != 2 || !answer["error"].is_string())) {
    FuzzFailure("a line that is not a case lacks its error", line);
  }
  if (!fits && answer["error"] != "line longer than " + std::to_string(kFuzzLineLimit) + " bytes") {
    FuzzFailure("a line over the limit is not answered so", line);
  }
}

}  // namespace

// 1, ASan's default, and not 2, nor allow_user_segv_handler=0: ASan keeps
// its SIGFPE report for a stray trap but lets the request install its own
// handler, which the traps must reach.
extern "C" const char* __asan_default_options() {
  return "handle_sigfpe=1";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = Lines(input);
  std::string output = RunBatchOn(input);

  const std::vector<std::string_view> answers = Lines(output);
  if (answers.size() != lines.size() || (!output.empty() && output.back() != '\n')) {
    FuzzFailure("not one answer line per input line", input);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    CheckAnswer(lines[i], answers[i]);
  }
  return 0;
}
