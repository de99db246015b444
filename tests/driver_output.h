#pragma once

// Reading quorvel-calc's outputs back in tests: csv rows, the lines of a
// single request, and JSON with its numbers as extended values.

#include <cstdlib>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// JSON whose numbers are read as extended values, so that every bit counts.
using ExactJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, long double>;

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The fields of one csv line: commas separate, double quotes enclose a field
// that holds commas or quotes, a doubled quote inside stands for one.
inline std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The text after "NAME: " or "NAME=" on a line of a single request's output;
// "(missing)" when no line starts so.
inline std::string LineValue(const std::string& output, const std::string& prefix) {
  for (const std::string& line : SplitLines(output)) {
    if (line.rfind(prefix, 0) == 0) {
      return line.substr(prefix.size());
    }
  }
  return "(missing)";
}

// A decimal text read in full as the nearest extended value; a text that is
// not entirely a number fails the test that reads it (NaN never equals).
inline long double ExactNumber(const std::string& text) {
  char* end = nullptr;
  const long double value = std::strtold(text.c_str(), &end);
  return (!text.empty() && *end == '\0') ? value : __builtin_nanl("");
}

// The ten value bytes of an extended number (the padding is not a value).
inline bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}
