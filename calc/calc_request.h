#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/transducer_params.h"

// The texts of the thirteen input fields, in field order:
// D1 D2 h Br R1 R2 H s D Roe Lambda Delta z v.
using InputTexts = std::array<std::string, kInputCount>;

// The texts of the window's four result fields and its status line (UTF-8).
struct ShownTexts {
  std::string N;
  std::string Rdif;
  std::string Ldif;
  std::string Edif;
  std::string ready = "Готов ...";
};

// The calculation request behind the calculate button: converts the inputs
// into the parameter set one by one, checks them, runs the models and writes
// the results and the status into `shown`. Returns the message of a
// conversion or floating-point error (the error box adds a period), which
// ends the request with `params` and `shown` as far as it had come.
std::optional<std::string> CalculationRequest(TransducerParams& params, const InputTexts& inputs,
                                              ShownTexts& shown, char decimalSeparator);

// The same request that also gives the sensitivity k in V/(m/s) (by
// reciprocity also the force constant in N/A): the Edif the same inputs give
// with v = 1, from the EMF integration the request ran anyway. It has a
// value only when the request itself ended normally with every check passed,
// and lacks one when the computation at v = 1 raises a floating-point error;
// neither changes the request's own outcome.
std::optional<std::string> CalculationRequest(TransducerParams& params, const InputTexts& inputs,
                                              ShownTexts& shown, char decimalSeparator,
                                              std::optional<long double>* sensitivity);
