#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

#include "exact/exact_result.h"
#include "exact/magnet_flux.h"

// Axial flux density B_z in tesla of the magnet at radius r and axial
// position z (from its mid-plane): Biot-Savart of its equivalent surface
// currents, Br / mu0 amperes per metre on the outer face and reversed on the
// bore's, integrated in closed form along the height and by converged
// adaptive quadrature around the circumference. This is the integral whose
// 60-point midpoint rule is the program's field, here without the rule's
// error; its integral over a disc is ExactMagnetFlux, by an independent
// route. Even in z, proportional to Br. On a current sheet within the
// magnet's height B_z steps by Br and has no value of its own; there the
// quadrature gives the mean of the two sides. Needs a valid magnet, r >= 0
// and a finite z; anything else is a failure, not a number.
ExactResult ExactMagnetFieldZ(const ExactMagnet& magnet, double r, double z);

// The same without the bracket of the exact references: throws on a failure.
// For integrals of the field, which run inside a bracket of their own.
double MagnetFieldZUnguarded(const ExactMagnet& magnet, double r, double z);
