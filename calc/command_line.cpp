/*
 * Parses the argument lists of the sweep, batch and accuracy modes. The first usage error is kept
 * in Parsed::usageError, and the arguments stay empty when there is one. Each parser walks args,
 * which is argv without the program name, with an index i. It takes known options until the first
 * argument that is not one. It then requires exactly thirteen input texts for sweep and accuracy,
 * or at most one file for batch.
 */
#include "calc/command_line.h"

#include <string_view>
#include <vector>

#include "calc/sweep.h"

namespace {

// A whole decimal number from `min` to `max`, digits only.
std::optional<int> Count(std::string_view text, int min, int max) {
  // The nine-digit cap keeps value * 10 + digit within int, since 999999999 fits. A sign is
  // rejected, and "007" gives 7.
  if (text.empty() || text.size() > 9) {
    return std::nullopt;
  }
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

// Takes an option with a value, written "--name VALUE" or "--name=VALUE", at
// args[i]; advances i past it. False when args[i] is not that option.
bool TakeOption(const std::vector<std::string_view>& args, size_t& i, std::string_view name,
                std::optional<std::string_view>& value, std::string& usageError) {
  const std::string_view arg = args[i];
  // The bare form takes the next argument as the value whatever it is, even one starting with
  // "--". At the end of args it sets usageError, leaves value unset and still moves i by two.
  // Callers then see true with no value and return.
  if (arg == name) {
    if (i + 1 == args.size()) {
      usageError = std::string(name) + " needs a value";
    } else {
      value = args[i + 1];
    }
    i += 2;
    return true;
  }
  // The character after the name must be '=', so "--jobsx" is not taken. "--jobs=" gives an empty
  // value, which Count rejects.
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    i += 1;
    return true;
  }
  return false;
}

// The value of --jobs, checked.
std::optional<int> Jobs(std::string_view text, std::string& usageError) {
  const std::optional<int> jobs = Count(text, 1, kMaxJobs);
  if (!jobs) {
    usageError = "--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs);
  }
  return jobs;
}

// NAME=FROM:TO:COUNT into `arguments`; the bounds stay texts.
bool ReadSweepRange(std::string_view range, SweepArguments& arguments, std::string& usageError) {
  const size_t equals = range.find('=');
  const size_t firstColon = range.find(':', equals == std::string_view::npos ? 0 : equals);
  const size_t secondColon =
      firstColon == std::string_view::npos ? firstColon : range.find(':', firstColon + 1);
  // For "Deltaz=-0.01:0.01:21", equals is at 6 and the colons at 12 and 17. The result is symbol
  // "Deltaz", from "-0.01", to "0.01" and count 21. A third colon is rejected.
  if (equals == std::string_view::npos || firstColon == std::string_view::npos ||
      secondColon == std::string_view::npos ||
      range.find(':', secondColon + 1) != std::string_view::npos) {
    usageError = "--sweep takes NAME=FROM:TO:COUNT";
    return false;
  }
  arguments.symbol = range.substr(0, equals);
  if (!SweptInputBySymbol(arguments.symbol)) {
    usageError = "no input named '" + arguments.symbol +
                 "'; NAME is one of D1 D2 h Br R1 R2 H s D Roe Lambda Deltaz v";
    return false;
  }
  // The bounds stay unconverted here, to be read later with the decimal separator.
  arguments.fromText = range.substr(equals + 1, firstColon - equals - 1);
  arguments.toText = range.substr(firstColon + 1, secondColon - firstColon - 1);
  const std::optional<int> count =
      Count(range.substr(secondColon + 1), kMinSweepCount, kMaxSweepCount);
  if (!count) {
    usageError = "COUNT is a whole number from " + std::to_string(kMinSweepCount) + " to " +
                 std::to_string(kMaxSweepCount);
    return false;
  }
  arguments.count = *count;
  return true;
}

// The thirteen input texts, which must be all that is left from args[i] on.
bool TakeInputTexts(const std::vector<std::string_view>& args, size_t i, const char* mode,
                    InputTexts& texts, std::string& usageError) {
  // More texts than thirteen are rejected with the same message as fewer.
  if (args.size() - i != static_cast<size_t>(kInputCount)) {
    usageError = std::string(mode) + " takes the thirteen input texts after its options";
    return false;
  }
  for (int field = 0; field < kInputCount; ++field) {
    texts[static_cast<size_t>(field)] = args[i + static_cast<size_t>(field)];
  }
  return true;
}

}  // namespace

Parsed<SweepArguments> ParseSweepArguments(int argc, char** argv, int defaultJobs) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  Parsed<SweepArguments> parsed;
  SweepArguments arguments;
  arguments.jobs = defaultJobs;
  std::string& error = parsed.usageError;

  size_t i = 0;
  std::optional<std::string_view> range;
  // --sweep must be the first argument. A missing value or a malformed range returns with the
  // message TakeOption or ReadSweepRange left.
  if (!TakeOption(args, i, "--sweep", range, error) || !range ||
      !ReadSweepRange(*range, arguments, error)) {
    return parsed;
  }
  // Options may come in any order and repeat, and the last one wins. The first argument that is
  // not an option name ends them, so a text such as -0.001 starts the inputs.
  while (i < args.size()) {
    std::optional<std::string_view> value;
    if (args[i] == "--exact") {
      arguments.exact = true;
      ++i;
    } else if (TakeOption(args, i, "--format", value, error)) {
      if (!value) {
        return parsed;
      }
      if (*value == "table") {
        arguments.format = SweepFormat::kTable;
      } else if (*value == "csv") {
        arguments.format = SweepFormat::kCsv;
      } else if (*value == "json") {
        arguments.format = SweepFormat::kJson;
      } else {
        error = "--format is table, csv or json";
        return parsed;
      }
    } else if (TakeOption(args, i, "--jobs", value, error)) {
      // A missing value leaves jobs empty, with TakeOption's message already in error.
      const std::optional<int> jobs = value ? Jobs(*value, error) : std::nullopt;
      if (!jobs) {
        return parsed;
      }
      arguments.jobs = *jobs;
    } else {
      break;
    }
  }
  if (!TakeInputTexts(args, i, "a sweep", arguments.texts, error)) {
    return parsed;
  }
  parsed.arguments = arguments;
  return parsed;
}

Parsed<BatchArguments> ParseBatchArguments(int argc, char** argv, int defaultJobs) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  Parsed<BatchArguments> parsed;
  BatchArguments arguments;
  arguments.jobs = defaultJobs;
  std::string& error = parsed.usageError;

  // args[0] is "--batch", which the caller has matched, so parsing starts after it.
  size_t i = 1;  // past --batch
  std::optional<std::string_view> value;
  // Only --jobs is taken here, so the loop stops at the first other argument.
  while (i < args.size() && TakeOption(args, i, "--jobs", value, error)) {
    const std::optional<int> jobs = value ? Jobs(*value, error) : std::nullopt;
    if (!jobs) {
      return parsed;
    }
    arguments.jobs = *jobs;
  }
  // At most one argument may remain. None, or "-", leaves file empty for standard input.
  if (args.size() - i > 1) {
    error = "a batch reads one FILE, or standard input";
    return parsed;
  }
  if (i < args.size() && args[i] != "-") {
    arguments.file = std::string(args[i]);
  }
  parsed.arguments = arguments;
  return parsed;
}

Parsed<AccuracyArguments> ParseAccuracyArguments(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  Parsed<AccuracyArguments> parsed;
  AccuracyArguments arguments;
  std::string& error = parsed.usageError;

  size_t i = 1;  // past --accuracy
  while (i < args.size()) {
    std::optional<std::string_view> value;
    // --emf-split and --format may be mixed in any order.
    if (args[i] == "--emf-split") {
      arguments.emfSplit = true;
      ++i;
      continue;
    }
    if (!TakeOption(args, i, "--format", value, error)) {
      break;
    }
    if (!value) {
      return parsed;
    }
    if (*value == "table") {
      arguments.format = AccuracyFormat::kTable;
    } else if (*value == "json") {
      arguments.format = AccuracyFormat::kJson;
    } else {
      error = "--format is table or json for --accuracy";
      return parsed;
    }
  }
  if (!TakeInputTexts(args, i, "--accuracy", arguments.texts, error)) {
    return parsed;
  }
  parsed.arguments = arguments;
  return parsed;
}
