#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "exact/exact_result.h"

// An exact reference against an expected value to a relative tolerance; a
// failed reference fails with its reason.
inline ::testing::AssertionResult RelativelyNear(const ExactResult& result, double expected,
                                                 double tolerance) {
  if (!result.value) {
    return ::testing::AssertionFailure() << "the reference failed: " << result.failure;
  }
  const double relative = (*result.value - expected) / expected;
  if (std::fabs(relative) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got " << ::testing::PrintToString(*result.value) << ", expected "
         << ::testing::PrintToString(expected) << ": relative difference " << relative;
}

// The tables hold their values to 1e-9.
inline constexpr double kTableTolerance = 1e-9;
