#pragma once

// The exact references compute in double: they are converged integrals of the
// idealised transducer, not the program's fixed formulas, and double's 1e-16
// lies far below the 1e-9 to which they are meant to hold.

// Closed forms, with complete elliptic integrals in Carlson's symmetric form,
// of the mutual inductance of coaxial circular loops integrated along the
// axis. The filament mutual inductance of loops of radii a and b at axial
// distance u is Neumann's
//   M(a, b, u) = mu0 a b / 2 * integral over phi of cos(phi) / sqrt(c^2 + u^2),
//   c^2 = a^2 + b^2 - 2 a b cos(phi);
// its integrals along u are taken inside the phi integral, which then reduces
// to elliptic integrals. All lengths in metres.

// Integral of M(a, b, u) over u from 0 to d, in H*m: the mutual inductance of
// a loop of radius b and a cylindrical current sheet of radius a, length |d|
// and one turn per metre that ends in the loop's plane; odd in d. Times the
// sheet's turns per metre it is the flux through the loop per ampere. Needs
// a, b >= 0; 0 when either is.
double LoopSheetMutualInductance(double a, double b, double d);

// Mutual inductance of two coaxial cylindrical current sheets of radii a and
// b, one turn per metre each, both spanning the same length x > 0, in H*m^2:
// twice the integral of LoopSheetMutualInductance(a, b, u) over u from 0 to x.
// For a = b it is the self-inductance of the sheet.
double AlignedSheetsMutualInductance(double a, double b, double x);
