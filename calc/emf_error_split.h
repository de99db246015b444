#pragma once

#include <functional>

#include "exact/exact_result.h"
#include "model/transducer_params.h"

// Where the EMF's error comes from. The program's Edif takes the magnet's
// field by a 60-point midpoint rule in azimuth (face_sum.h) and integrates it
// over the winding section by a 50 x 50 midpoint grid (induced_emf.h); the
// exact reference converges both. Taking one rule at a time shows the share
// of each: the program's grid on the exact field has the grid's error alone,
// the program's field with the section integral converged has the azimuth
// rule's error alone. The two need not add up to the whole: they partly
// cancel.

// B_z in tesla at radius r and axial position z from the magnet's mid-plane.
using AxialField = std::function<double(double r, double z)>;

// The EMF constant k in V per m/s, with the sign of Edif, of `field` over the
// four end planes of the transducer `p` (its Deltaz; the velocity is 1), by
// the program's 50 x 50 midpoint grid: 50 turn radii across the winding
// section, 50 points across each turn's disc, exactly the points of
// EmfSectionSum, in double.
double EmfConstantOnProgramGrid(const TransducerParams& p, const AxialField& field);

// The same integral converged: the disc integrals inside the section integral
// recast as one radial integral,
//   (R2 - R1) * integral from 0 to R1 of f(x) x dx
//     + integral from R1 to R2 of (R2 - x) f(x) x dx,
// f the signed sum of the field over the end planes, by adaptive quadrature
// split at R1 and at the magnet's radii. Throws QuadratureNotConverged when it
// does not converge.
double EmfConstantConverged(const TransducerParams& p, const AxialField& field);

// The program's field, MagnetFieldZ with the program's Br, rounded to double.
AxialField ProgramField(const TransducerParams& p);

// The exact field of the same magnet (exact/magnet_field_exact.h); throws on a
// failure.
AxialField ExactField(const TransducerParams& p);

// k with one of the program's two rules at a time (V per m/s), each a value
// or the reason it has none.
struct EmfErrorSplit {
  ExactResult gridOnly;     // the 50 x 50 grid on the exact field
  ExactResult azimuthOnly;  // the 60-point azimuth field, section integral converged
};

// Both, for the transducer `p` after a request that ended normally. Runs
// with every floating-point exception masked, as the exact references do.
EmfErrorSplit SplitEmfError(const TransducerParams& p);
