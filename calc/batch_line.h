#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_request.h"

// One line of a batch input read as a case: a JSON array of exactly thirteen
// strings, the input texts in field order. Otherwise `problem` says what is
// wrong with the line (not JSON, invalid UTF-8, another shape).
struct BatchCase {
  std::optional<InputTexts> texts;
  std::string problem;
};

BatchCase ReadBatchCase(std::string_view line);
