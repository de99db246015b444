#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

#include "exact/exact_result.h"

// The ring magnet (a cylinder with D1 = 0), uniformly magnetised along its
// axis, centred on z = 0.
struct ExactMagnet {
  double D1 = 0.0;  // bore diameter, m
  double D2 = 0.0;  // outer diameter, m
  double hh = 0.0;  // height, m
  double Br = 0.0;  // remanent induction, T
};

// Flux in webers of the magnet's field through the circle of radius rho in the
// plane z (from the magnet's mid-plane), in closed form: the magnet is its
// equivalent surface currents, Br / mu0 amperes per metre on the outer face
// and the same, reversed, on the bore's, each a cylindrical current sheet of
// the magnet's height (see LoopSheetMutualInductance). Even in z,
// proportional to Br, continuous everywhere. Needs 0 <= D1 < D2, hh > 0 and
// rho >= 0; anything else is a failure, not a number.
ExactResult ExactMagnetFlux(const ExactMagnet& magnet, double rho, double z);

// The same without the bracket of the exact references: throws on a failure.
// For the EMF, which runs inside a bracket of its own.
double MagnetFluxUnguarded(const ExactMagnet& magnet, double rho, double z);

// Throws std::invalid_argument unless the magnet is a ring or cylinder of
// finite positive size.
void RequireValidMagnet(const ExactMagnet& magnet);
