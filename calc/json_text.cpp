/*
 * Builds JSON value texts: numbers go through the 21-digit printf text and become null when not
 * finite, and strings go through the library's dump. The optional and empty-text variants turn
 * their missing case into null.
 */
#include "calc/json_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "calc/printf_number.h"

std::string JsonNumber(long double value) {
  if (!std::isfinite(value)) {
    return "null";
  }
  return FullPrecisionText(value);
}

std::string JsonOptionalNumber(const std::optional<long double>& value) {
  return value ? JsonNumber(*value) : "null";
}

std::string JsonString(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonOptionalString(const std::optional<std::string>& text) {
  return text ? JsonString(*text) : "null";
}

std::string JsonTextOrNull(const std::string& text) {
  return text.empty() ? "null" : JsonString(text);
}
