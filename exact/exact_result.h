#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

#include <optional>
#include <string>

// The outcome of one exact reference: its value, or the reason it has none. A
// reference that fails (a quadrature that did not converge, an argument out of
// a special function's domain) never yields a number.
struct ExactResult {
  std::optional<double> value;
  std::string failure;  // empty when value holds

  static ExactResult Of(double v) { return ExactResult{v, {}}; }
  static ExactResult Failed(std::string reason) { return ExactResult{std::nullopt, reason}; }
};
