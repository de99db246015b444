#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

#include <array>

#include "exact/exact_result.h"

// The differential solenoid: two identical coils of height H, gap ss, wound
// with wire of diameter D at packing factor Lambda.
struct ExactSolenoid {
  double R1 = 0.0;      // inner radius of the winding, m
  double R2 = 0.0;      // outer radius of the winding, m
  double H = 0.0;       // height of one coil, m
  double ss = 0.0;      // axial gap between the coils, m
  double D = 0.0;       // wire diameter, m
  double Lambda = 0.0;  // packing factor of the winding
};

// Turns of a coil of length x of the solenoid's section and winding density,
// 4 Lambda (R2 - R1) x / (pi D^2), with the full-precision pi.
double ExactTurns(const ExactSolenoid& solenoid, double x);

// The four coils whose self-inductances make up the solenoid's, in the order
// of the program: lengths H, 2H + ss, H + ss and ss.
std::array<double, 4> DifferentialCoilLengths(const ExactSolenoid& solenoid);

struct ExactSolenoidInductance {
  std::array<ExactResult, 4> coils;  // L(H), L(2H + ss), L(H + ss), L(ss), in henries
  ExactResult Ldif;                  // henries; a failure where any coil failed
};

// The self-inductances of the four coils (ExactCoilInductance, each with
// ExactTurns of its length) and the solenoid's inductance
//   Ldif = 2 L(H) - L(2H + ss) + 2 L(H + ss) - L(ss),
// which holds exactly for coils of one section and winding density: the two
// coils in series opposition, L1 + L2 - 2M, with their mutual inductance from
// self-inductances, 2M = L(2H + ss) + L(ss) - 2 L(H + ss).
ExactSolenoidInductance ExactDifferentialInductance(const ExactSolenoid& solenoid);
