#pragma once

#include <optional>
#include <string>
#include <string_view>

// Pieces of JSON text, written by hand where the library falls short: its
// numbers are doubles, ours extended values.

// A number with 21 significant digits, so that a decimal reading of the text
// recovers every bit of the extended value; null when it is not finite (JSON
// has no NaN or Infinity).
std::string JsonNumber(long double value);
std::string JsonOptionalNumber(const std::optional<long double>& value);

// A JSON string with the necessary escapes; bytes that are not UTF-8 become
// U+FFFD.
std::string JsonString(std::string_view text);
std::string JsonOptionalString(const std::optional<std::string>& text);

// A field's text, null where it is empty.
std::string JsonTextOrNull(const std::string& text);
