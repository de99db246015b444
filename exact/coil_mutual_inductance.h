#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

#include "exact/coil_self_inductance.h"
#include "exact/exact_result.h"

// Mutual inductance in henries of two coaxial coils of the same section and
// turns, coil.x long each, one behind the other with the axial gap `gap`
// between them. Computed by a route of its own, independent of the elliptic
// closed forms behind ExactCoilInductance: the Fourier-Bessel form of the
// loops' mutual inductance, mu0 pi a b * integral of J1(k a) J1(k b) e^(-k u)
// dk, integrated over both sections,
//   M = mu0 pi n^2 * integral over k of S(k)^2 e^(-k gap) (1 - e^(-k x))^2 / k^2,
//   S(k) = integral over r from R1 to R2 of r J1(k r),  n = N / ((R2 - R1) x).
// It converges through e^(-k gap), so it needs gap > 0 (and is slow for gaps
// far below the radii); with 0 <= R1 < R2 and x > 0.
ExactResult ExactMutualInductance(const ExactCoil& coil, double gap);
