#include "calc/printf_number.h"

#include <locale.h>

#include <cstdio>

#include "calc/c_locale.h"

std::string PrintfNumber(const char* format, long double value, char decimalSeparator) {
  char buffer[128];
  // uselocale switches the calling thread only: a '.' whatever the process
  // locale, and workers may format at the same time.
  const locale_t savedLocale = uselocale(CLocale());
  std::snprintf(buffer, sizeof buffer, format, value);
  uselocale(savedLocale);
  std::string text = buffer;
  for (char& c : text) {
    if (c == '.') {
      c = decimalSeparator;
    }
  }
  return text;
}

std::string FullPrecisionText(long double value) {
  return PrintfNumber("%.21Lg", value, '.');
}

std::string FullPrecisionInputText(long double value, char decimalSeparator) {
  return PrintfNumber("%.21Lg", value, decimalSeparator);
}
