#pragma once

// Coil self-inductance by formula: the classical route of handbook
// inductance calculation, which splits the shapes of a multilayer coil into
// regimes, each with a series or fit of its own (coil_regimes.h), rather than
// integrating the mutual inductance of the turns. Against the exact
// self-inductance of the same idealised coil (turns spread uniformly over
// the rectangular section; exact/coil_self_inductance.h) the formulas hold to
// 1e-4 over most shapes and degrade towards the borders between regimes: at
// the long/short border (lenRatio 0.75) by 0.1 to 1.4 % for windings of
// thickDiamRatio 1/3 to 0.7 and by 5.2 % at 0.9. The value table per regime
// is in each formula's file; the map in docs/accuracy.md.

#include "model/transducer_params.h"

// Self-inductance in henries of one multilayer coil: inner radius R1, outer
// radius R2, axial length x, wound with wire of diameter D at packing factor
// Lambda. Stores the coil's turns N(x) in p.N first, which the formula of the
// coil's shape regime then reads; so the calls must not overlap.
// Needs R2 > R1 > 0, x > 0 and D != 0.
long double CoilInductance(TransducerParams& p, long double R1, long double R2, long double x,
                           long double D, long double Lambda);
