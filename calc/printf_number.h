#pragma once

#include <string>

// Numbers printed by printf formats in the "C" locale, whatever the process
// locale, with the point then replaced by the decimal separator asked for.

// `format` takes exactly one long double, e.g. "%.7Lf".
std::string PrintfNumber(const char* format, long double value, char decimalSeparator);

// "%.21Lg" with a point: 21 significant digits tell every 64-bit significand
// apart, so converting the text back gives the same value bit for bit.
std::string FullPrecisionText(long double value);

// The same digits as an input text of the calculation request, with the
// program's decimal separator: a finite value converts back to itself.
std::string FullPrecisionInputText(long double value, char decimalSeparator);
