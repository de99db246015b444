// Long-coil regime: a current sheet at the mean radius with Nagaoka's
// coefficient, here as a series in axialCos (the cosine of the half-angle the
// sheet's end subtends), less a correction for the winding depth as a series
// in thickDiamRatio, in the style of the Rosa and Grover corrections that
// turn a current sheet into a multilayer coil. Measured against the exact
// references: below 6e-5 from lenRatio 1.3 for every depth up to
// thickDiamRatio 0.9; at lenRatio 1 up to 1.1e-3; at the border lenRatio
// 0.75 from 1e-4 for thin windings to 7.8e-3 at thickDiamRatio 0.5 and 5.2 %
// at 0.9, where both series are stretched furthest. See docs/accuracy.md.

#include <cmath>

#include "model/coil_regimes.h"
#include "model/long_coil_constants.h"
#include "model/pow_abs.h"

namespace {

// leading + c[0] k^3 + c[1] k^5 + ... + c[5] k^13, added from k^3 upwards.
long double AddOddPowers(long double leading, long double k,
                         const OddPowerCoefficients& coefficients) {
  long double sum = leading;
  for (int i = 0; i < kOddPowerCount; ++i) {
    const long double exponent = 3 + 2 * i;
    sum = sum + PowAbs(k, exponent) * coefficients[i];
  }
  return sum;
}

}  // namespace

LongCoilTerms EvaluateLongCoil(const CoilShape& shape, const TransducerParams& p) {
  const long double l = shape.lenRatio;
  const long double k = shape.axialCos;
  const long double t = shape.thickDiamRatio;
  const long double radiusSum = shape.R1 + shape.R2;
  const long double g = logl(4.0L / t);

  LongCoilTerms terms;
  // mu0 pi a^2 N^2 K / x, with K = nagaokaSum / (2 l).
  terms.nagaokaSum = AddOddPowers((1.0L / k) - kEightOverThreePi, k, kNagaokaCoefficients);
  terms.sheetTerm =
      (((1e-7L * p.N) * p.N) * radiusSum) * (terms.nagaokaSum * (kPiSquared / ((2.0L * l) * l)));

  terms.B2 =
      AddOddPowers((g - (23.0L / 12.0L)) * kTwoOverThreePi + k * (1.0L / 3.0L), k, kB2Coefficients);
  terms.B4 = AddOddPowers((g - (1.0L / 20.0L)) * kOneOverThirtyPi - k * (1.0L / 18.0L), k,
                          kB4Coefficients);
  terms.B6 =
      AddOddPowers((g * (23.0L / 20.0L) - (4547.0L / 5600.0L)) * kOneOver336Pi, k, kB6Coefficients);

  // mu0 pi N^2 a^3 depthSum / x^2.
  terms.depthSum = (((4.0L / 3.0L) * l) * t)          //
                   - ((((2.0L / 3.0L) * l) * t) * t)  //
                   - terms.B2 * (t * t)               //
                   + terms.B4 * PowAbs(t, 4.0L)       //
                   + terms.B6 * PowAbs(t, 6.0L);
  terms.depthCorrection =
      terms.depthSum * ((((kMu0Pi * p.N) * p.N) * radiusSum) / ((8.0L * l) * l));
  return terms;
}

long double LongCoilInductance(const CoilShape& shape, const TransducerParams& p) {
  const LongCoilTerms terms = EvaluateLongCoil(shape, p);
  return terms.sheetTerm - terms.depthCorrection;
}
