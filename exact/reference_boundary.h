#pragma once

// Part of the exact references, which compute in double (converged integrals
// of the idealised transducer, not the program's fixed formulas).

#include <cmath>
#include <exception>

#include "exact/exact_result.h"
#include "exact/fp_environment_guard.h"

// Runs one reference computation with every floating-point exception masked
// and turns whatever stops it into a failure with its reason: a quadrature
// that did not converge, Boost's errors (its policies throw), an argument the
// reference does not accept. A failure can never end or change the program's
// own calculation, and it is never reported as a number.
template <typename Compute>
ExactResult RunReference(Compute compute) {
  const MaskedFpEnvironment masked;
  try {
    const double value = compute();
    if (!std::isfinite(value)) {
      return ExactResult::Failed("the reference came out as no finite number");
    }
    return ExactResult::Of(value);
  } catch (const std::exception& error) {
    return ExactResult::Failed(error.what());
  }
}
