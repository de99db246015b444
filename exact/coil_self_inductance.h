#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

#include "exact/exact_result.h"

// One multilayer coil as the references see it: N turns spread at uniform
// density over the rectangular section R1 <= r <= R2, 0 <= z <= x.
struct ExactCoil {
  double R1 = 0.0;  // inner radius of the winding, m (0 allowed)
  double R2 = 0.0;  // outer radius of the winding, m
  double x = 0.0;   // axial length, m
  double N = 0.0;   // turns
};

// Self-inductance of the coil in henries, converged to about 1e-12: the
// mutual inductance of every pair of its cylindrical current sheets (radii a
// and b, see AlignedSheetsMutualInductance), integrated over a and b. Needs
// 0 <= R1 < R2 and x > 0; anything else is a failure, not a number. Coils
// shorter than about a hundredth of their outer radius fail too: the sheets'
// kernel is then a difference of terms (R2 / x)^2 larger than itself, and its
// round-off keeps the quadrature from converging.
ExactResult ExactCoilInductance(const ExactCoil& coil);
