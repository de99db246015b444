#pragma once

// Measured against the exact references (exact/coil_self_inductance.h, the
// same idealised coil with its integrals converged), relative error of the
// four regimes on a map of lenRatio 0.02 to 10 by thickDiamRatio 0.02 to 0.9:
//   long       below 6e-5 from lenRatio 1.3, up to 1.1e-3 at lenRatio 1, and
//              at lenRatio 0.75 from 1e-4 (thin windings) to 5.2 % (0.9);
//   short      below 2e-5 for lenRatio up to 0.4 and thickLenRatio up to
//              0.5, up to 2.9e-4 as thickLenRatio nears 1, 3.7e-4 at
//              lenRatio 0.6 and -4.6e-4 just below 0.75;
//   thick      below 4e-5, up to 3.8e-4 as thickLenRatio nears 1;
//   small bore below 4e-5 for lenRatio up to 0.2, 1e-3 at 0.4, 4.4e-3 at
//              0.6 and 1.1 % just below 0.75 with thickDiamRatio 0.9.
// Long coils approach a floor of -3.5e-8, the truncated pi in mu0 pi. The
// full map is in docs/accuracy.md.

// The four regime formulas of the coil self-inductance, used by CoilInductance
// only. Each takes the coil's shape and reads its turns N from the parameter
// set, where CoilInductance has just stored them. The terms of each formula
// are kept in a record, so that they can be checked one by one; the
// inductance is the difference of its last two fields.

#include "model/coil_shape.h"
#include "model/transducer_params.h"

// A long coil (lenRatio >= 0.75): a current sheet at the mean radius with
// Nagaoka's coefficient, less a correction for the radial depth.
struct LongCoilTerms {
  long double nagaokaSum = 0.0L;       // Nagaoka's coefficient times 2 * lenRatio
  long double B2 = 0.0L;               // coefficient of thickDiamRatio^2 in depthSum
  long double B4 = 0.0L;               // coefficient of thickDiamRatio^4 in depthSum
  long double B6 = 0.0L;               // coefficient of thickDiamRatio^6 in depthSum
  long double depthSum = 0.0L;         // the depth series in thickDiamRatio
  long double sheetTerm = 0.0L;        // H
  long double depthCorrection = 0.0L;  // H
};
LongCoilTerms EvaluateLongCoil(const CoilShape& shape, const TransducerParams& p);
long double LongCoilInductance(const CoilShape& shape, const TransducerParams& p);

// A short coil (lenRatio < 0.75, thickLenRatio <= 1): the short-coil series of
// a current sheet, less a correction for the radial depth.
struct ShortCoilTerms {
  long double sheetSeries = 0.0L;      // S: the current sheet's inductance over 1e-7 N^2 (R1 + R2)
  long double depthSeries = 0.0L;      // K: the depth correction over 2 pi 1e-7 N^2 (R1 + R2)
  long double sheetTerm = 0.0L;        // H
  long double depthCorrection = 0.0L;  // H
};
ShortCoilTerms EvaluateShortCoil(const CoilShape& shape, const TransducerParams& p);
long double ShortCoilInductance(const CoilShape& shape, const TransducerParams& p);

// A thick coil (radial depth greater than the length): a flat annular current
// sheet, less a correction for the axial length. The two thick formulas differ
// in the sheet only; the length correction is the same.
struct ThickCoilTerms {
  long double sheetSeries = 0.0L;       // S: the annular sheet's inductance over 5e-8 N^2 (R1 + R2)
  long double lengthSeries = 0.0L;      // K: the length correction over 2 pi 1e-7 N^2 (R1 + R2)
  long double sheetTerm = 0.0L;         // H
  long double lengthCorrection = 0.0L;  // H
};
// thickDiamRatio <= 0.5: the sheet from a series in thickDiamRatio.
ThickCoilTerms EvaluateThickCoil(const CoilShape& shape, const TransducerParams& p);
long double ThickCoilInductance(const CoilShape& shape, const TransducerParams& p);
// thickDiamRatio > 0.5, a bore under a third of the outer radius: the sheet
// from a fit in radiusRatio.
ThickCoilTerms EvaluateSmallBoreCoil(const CoilShape& shape, const TransducerParams& p);
long double SmallBoreCoilInductance(const CoilShape& shape, const TransducerParams& p);
