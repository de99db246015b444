/*
 * Answers a batch of lines, one JSON answer line for each input line. RunBatch reads lines in
 * blocks and answers each block in parallel into slots indexed by line. It then writes the block
 * in input order and flushes it before reading the next. Each case runs CalculationRequest on its
 * own fresh parameter set and texts, so no state passes between cases or threads.
 */
#include "calc/batch.h"

#include <algorithm>
#include <vector>

#include "calc/batch_line.h"
#include "calc/calc_request.h"
#include "calc/json_text.h"
#include "calc/parallel_runner.h"
#include "calc/transducer_params.h"

namespace {

// Cases read before their answers are written: enough to keep every job
// busy between blocks, few enough to hold in memory.
constexpr size_t kBlockCasesPerJob = 64;
// A block also closes at 16 MiB of line text. Size is checked before a line is added, so the last
// line can carry a block past that limit.
constexpr size_t kBlockBytes = 16 << 20;

std::string CaseAnswer(const InputTexts& texts, char decimalSeparator) {
  // A fresh parameter set for each case makes each answer independent of the cases before it and
  // of the number of jobs.
  TransducerParams params;
  ShownTexts shown;
  const std::optional<std::string> error =
      CalculationRequest(params, texts, shown, decimalSeparator);

  std::string answer =
      "{\"status\": " + JsonTextOrNull(shown.ready) + ", \"N\": " + JsonTextOrNull(shown.N) +
      ", \"Rdif\": " + JsonTextOrNull(shown.Rdif) + ", \"Ldif\": " + JsonTextOrNull(shown.Ldif) +
      ", \"Edif\": " + JsonTextOrNull(shown.Edif) +
      ", \"error\": " + (error ? JsonString(*error + ".") : "null") + ", \"params\": {";
  // Each parameter is read through its member pointer in kParamFields, so the JSON keys follow
  // that table's order.
  for (int i = 0; i < kParamCount; ++i) {
    answer += (i == 0 ? "\"" : ", \"") + std::string(kParamFields[i].name) +
              "\": " + JsonNumber(params.*kParamFields[i].member);
  }
  answer += std::string("}, \"exit\": ") + (error ? "1" : "0") + "}";
  return answer;
}

std::string ProblemAnswer(const std::string& problem) {
  // Exit 2 marks a line that never became a case, apart from the 0 and 1 of a run request.
  return "{\"error\": " + JsonString(problem) + ", \"exit\": 2}";
}

}  // namespace

std::string BatchAnswer(const InputLine& line, char decimalSeparator, size_t maxLineBytes) {
  if (line.tooLong) {
    return ProblemAnswer("line longer than " + std::to_string(maxLineBytes) + " bytes");
  }
  const BatchCase batchCase = ReadBatchCase(line.text);
  if (!batchCase.texts) {
    return ProblemAnswer(batchCase.problem);
  }
  return CaseAnswer(*batchCase.texts, decimalSeparator);
}

bool RunBatch(std::FILE* in, std::FILE* out, char decimalSeparator, int jobs, size_t maxLineBytes,
              const std::function<void(size_t answered)>& progress) {
  LineReader reader(in, maxLineBytes);
  // max(jobs, 1) keeps the block size above zero even for zero or negative jobs; 4 jobs give 256
  // cases.
  const size_t blockCases = kBlockCasesPerJob * static_cast<size_t>(std::max(jobs, 1));
  std::vector<InputLine> lines;
  std::vector<std::string> answers;
  size_t answered = 0;
  for (bool more = true; more;) {
    lines.clear();
    size_t blockBytes = 0;
    InputLine line;
    // Next is called only while the block has room, so a full block leaves `more` true. The loop
    // ends only after Next returns false, and that final block, which may be empty, is still
    // written.
    while (lines.size() < blockCases && blockBytes < kBlockBytes && (more = reader.Next(line))) {
      blockBytes += line.text.size();
      lines.push_back(std::move(line));
    }
    // Each index gets its own slot before the run, so jobs write without sharing, and the output
    // order is the input order.
    answers.assign(lines.size(), std::string());
    std::function<void(size_t)> blockProgress;
    if (progress) {
      // done counts within this block; adding the earlier blocks' total gives a running count.
      // answered is captured by reference and changes only after the run.
      blockProgress = [&](size_t done) { progress(answered + done); };
    }
    RunInParallel(
        lines.size(), jobs,
        [&](size_t i) { answers[i] = BatchAnswer(lines[i], decimalSeparator, maxLineBytes); },
        blockProgress);
    for (const std::string& answer : answers) {
      std::fputs(answer.c_str(), out);
      std::fputc('\n', out);
    }
    // Flushing after each block makes the answers appear as each block completes.
    std::fflush(out);
    answered += lines.size();
  }
  return !reader.Failed();
}
