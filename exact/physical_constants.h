#pragma once

// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include <boost/math/constants/constants.hpp>

// The full-precision pi and the permeability of free space built from it; the
// program's truncated pi belongs to its fixed formulas only.
inline constexpr double kFullPi = boost::math::constants::pi<double>();
inline constexpr double kMu0 = 4.0e-7 * kFullPi;
