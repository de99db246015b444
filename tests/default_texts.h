#pragma once

// The window's default input texts, and the same texts with some fields
// changed, for the tests that run calculation requests on texts.

#include <initializer_list>
#include <utility>

#include "calc/calc_request.h"

enum Field { kD1, kD2, khh, kBr, kR1, kR2, kH, kss, kD, kRoe, kLambda, kDeltaz, kvv };

inline const InputTexts kDefaultTexts = {"0.004", "0.009", "0.003", "0.9",    "0.005",
                                         "0.01",  "0.005", "0.001", "0.0001", "1.67E-8",
                                         "0.6",   "0",     "0"};

inline InputTexts With(std::initializer_list<std::pair<Field, const char*>> changes) {
  InputTexts texts = kDefaultTexts;
  for (const auto& [field, text] : changes) {
    texts[field] = text;
  }
  return texts;
}
