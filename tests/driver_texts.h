#pragma once

// The thirteen input texts on quorvel-calc's command line, in the tests that
// run the driver.

#include <string>
#include <vector>

#include "tests/default_texts.h"

using InputField = Field;

// The window's default texts with the offset and velocity given.
inline std::vector<std::string> DefaultTextsWith(const std::string& Deltaz, const std::string& vv) {
  return {"0.004", "0.009",  "0.003",   "0.9", "0.005", "0.01", "0.005",
          "0.001", "0.0001", "1.67E-8", "0.6", Deltaz,  vv};
}

// The texts as arguments, each after a space; `field`'s text replaced by
// `text` when one is given.
inline std::string Arguments(std::vector<std::string> texts, InputField field = kD1,
                             const std::string& text = "") {
  if (!text.empty()) {
    texts[field] = text;
  }
  std::string joined;
  for (const std::string& t : texts) {
    joined += " " + t;
  }
  return joined;
}
