#pragma once

#include <optional>
#include <string>

#include "calc/calc_request.h"

// The arguments of quorvel-calc's sweep, batch and accuracy modes. The mode's
// option comes first (--sweep, --batch or --accuracy), so that the single-request form
// `[--params] T1 … T13` keeps its meaning for every other argument list.
// Options are recognised by their exact names only: a text such as -0.001 is
// always an input.

enum class SweepFormat { kTable, kCsv, kJson };

struct SweepArguments {
  std::string symbol;    // the swept input's window symbol
  std::string fromText;  // the range's bounds, input texts
  std::string toText;
  int count = 0;
  SweepFormat format = SweepFormat::kTable;
  bool exact = false;  // add the exact references of every point
  int jobs = 0;
  InputTexts texts;
};

struct BatchArguments {
  std::optional<std::string> file;  // standard input without one, or with "-"
  int jobs = 0;
};

enum class AccuracyFormat { kTable, kJson };

struct AccuracyArguments {
  AccuracyFormat format = AccuracyFormat::kTable;
  bool emfSplit = false;  // also k with one EMF rule at a time
  InputTexts texts;
};

// Either the arguments or the usage error to print; `jobs` is the default
// job count when the arguments name none.
template <typename Arguments>
struct Parsed {
  std::optional<Arguments> arguments;
  std::string usageError;
};

// argv[1] is "--sweep" or starts with "--sweep=".
Parsed<SweepArguments> ParseSweepArguments(int argc, char** argv, int defaultJobs);

// argv[1] is "--batch".
Parsed<BatchArguments> ParseBatchArguments(int argc, char** argv, int defaultJobs);

// argv[1] is "--accuracy".
Parsed<AccuracyArguments> ParseAccuracyArguments(int argc, char** argv);

inline constexpr int kMaxJobs = 1024;
