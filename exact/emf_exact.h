#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

#include "exact/differential_inductance_exact.h"
#include "exact/exact_result.h"
#include "exact/magnet_flux.h"

// The whole transducer: the magnet, the differential solenoid, the magnet's
// offset from the solenoid's centre and its axial velocity.
struct ExactTransducer {
  ExactMagnet magnet;
  ExactSolenoid solenoid;
  double Deltaz = 0.0;  // offset of the magnet's mid-plane, m
  double vv = 0.0;      // axial velocity, m/s
};

// EMF constant k of the transducer in V per m/s: the EMF, with the sign of the
// program's Edif, per unit axial velocity of the magnet at its offset Deltaz.
// The turns lie at the density 4 Lambda / (pi D^2) over the winding section;
// a moving magnet changes their linkage only through the coils' four end
// planes, so
//   k = -4 Lambda / (pi D^2) * integral over rho from R1 to R2 of
//       [Phi(rho, z1) + Phi(rho, z2) - Phi(rho, z3) - Phi(rho, z4)],
// Phi the magnet's flux (ExactMagnetFlux), z1, z2 = (s/2 + H) +- Deltaz the
// outer end planes and z3, z4 = s/2 +- Deltaz the inner ones (the coil on the
// - side at its mirror image; the flux is even in z). Adaptive quadrature,
// split where rho crosses the magnet's radii D1/2 and D2/2, where the flux
// has a kink. Needs a valid magnet, 0 < R1 < R2, H > 0, ss >= 0 and D != 0;
// anything else is a failure, not a number.
ExactResult ExactEmfConstant(const ExactTransducer& transducer);

// The EMF in volts at the transducer's velocity: vv times ExactEmfConstant.
ExactResult ExactDifferentialEmf(const ExactTransducer& transducer);
