// The coil self-inductance and the differential inductance in the written
// order of their formulas, one operation a statement (see model/in_order.h).

#include <cmath>

#include "model/coil_constants.h"
#include "model/coil_shape.h"
#include "model/in_order.h"
#include "model/literal_models.h"
#include "model/long_coil_constants.h"
#include "model/pow_abs.h"
#include "model/truncated_pi.h"

namespace {

// sum + c[0] k^3 + c[1] k^5 + ... + c[5] k^13: each term formed, then added.
long double AddOddPowersInOrder(long double leading, long double kIn,
                                const OddPowerCoefficients& coefficients) {
  // Holding k and the running sum in volatile storage makes each power, product and sum of the
  // loop happen in turn, so the terms are added in order of rising power.
  Ordered k = kIn;
  Ordered sum = leading;
  for (int i = 0; i < kOddPowerCount; ++i) {
    // i = 0 gives the power 3 and each step adds 2, so the last coefficient meets k^13.
    const long double exponent = 3 + 2 * i;
    Ordered term = PowAbs(k, exponent);
    term = term * coefficients[i];
    sum = sum + term;
  }
  return sum;
}

// Long-coil formula: sheetTerm is 1e-7 N^2 (R1 + R2) times S kPiSquared / (2 l^2), and
// depthCorrection is kMu0Pi N^2 (R1 + R2) depthSum / (8 l^2); the inductance is their difference.
long double LongCoil(const CoilShape& shape, long double turns) {
  Ordered l = shape.lenRatio;
  Ordered k = shape.axialCos;
  Ordered t = shape.thickDiamRatio;
  Ordered N = turns;
  Ordered term = 0.0L;

  // 1. Nagaoka's series.
  Ordered S = 1.0L / k;
  // k = 1 / sqrt(4 l^2 + 1) lies in (0, 1]; at l = 0.75 it is about 0.5547, so 1/k is about 1.803.
  S = S - kEightOverThreePi;
  S = AddOddPowersInOrder(S, k, kNagaokaCoefficients);

  // 2. The current sheet.
  Ordered sheetTerm = 1e-7L * N;
  sheetTerm = sheetTerm * N;
  Ordered radiusSum = shape.R1;
  radiusSum = radiusSum + shape.R2;
  sheetTerm = sheetTerm * radiusSum;
  // The long regime needs l >= 0.75, so the divisor 2 l^2 is at least 1.125.
  Ordered factor = 2.0L * l;
  factor = factor * l;
  factor = kPiSquared / factor;
  factor = S * factor;
  sheetTerm = sheetTerm * factor;

  // 3. to 5. The coefficients of the depth series.
  Ordered g = 4.0L / t;
  g = logl(g);
  Ordered B2 = g - (23.0L / 12.0L);
  B2 = B2 * kTwoOverThreePi;
  term = k * (1.0L / 3.0L);
  B2 = B2 + term;
  B2 = AddOddPowersInOrder(B2, k, kB2Coefficients);

  Ordered B4 = g - (1.0L / 20.0L);
  B4 = B4 * kOneOverThirtyPi;
  term = k * (1.0L / 18.0L);
  B4 = B4 - term;
  B4 = AddOddPowersInOrder(B4, k, kB4Coefficients);

  Ordered B6 = g * (23.0L / 20.0L);
  B6 = B6 - (4547.0L / 5600.0L);
  B6 = B6 * kOneOver336Pi;
  B6 = AddOddPowersInOrder(B6, k, kB6Coefficients);

  // 6. The depth series.
  Ordered depthSum = (4.0L / 3.0L) * l;
  depthSum = depthSum * t;
  term = (2.0L / 3.0L) * l;
  term = term * t;
  term = term * t;
  depthSum = depthSum - term;
  term = t * t;
  term = B2 * term;
  depthSum = depthSum - term;
  term = PowAbs(t, 4.0L);
  term = B4 * term;
  depthSum = depthSum + term;
  term = PowAbs(t, 6.0L);
  term = B6 * term;
  depthSum = depthSum + term;

  // 7. The depth correction; 8. the inductance.
  Ordered depthCorrection = kMu0Pi * N;
  depthCorrection = depthCorrection * N;
  depthCorrection = depthCorrection * radiusSum;
  Ordered denominator = 8.0L * l;
  denominator = denominator * l;
  depthCorrection = depthCorrection / denominator;
  depthCorrection = depthSum * depthCorrection;
  return sheetTerm - depthCorrection;
}

// Short-coil formula: S is a series in l with log(4/l), K a series in q and t with log(4/l) and
// log(1/q); the result is 1e-7 N^2 (R1 + R2) S less kTwoPiE7 N^2 (R1 + R2) K.
long double ShortCoil(const CoilShape& shape, long double turns) {
  Ordered l = shape.lenRatio;
  Ordered q = shape.thickLenRatio;
  Ordered t = shape.thickDiamRatio;
  Ordered N = turns;
  Ordered term = 0.0L;

  // 1. The sheet series.
  Ordered l2 = l * l;
  // With l = 0.5, A = 1 + 0.03125 - 0.0009765625 = 1.0302734375.
  Ordered A = l2 * (1.0L / 8.0L);
  A = A + 1.0L;
  Ordered l4 = PowAbs(l, 4.0L);
  term = l4 * (1.0L / 64.0L);
  A = A - term;
  // l < 0.75 in this regime, so log(4/l) is positive; it is reused later in the bracket of K.
  Ordered logFourOverL = 4.0L / l;
  logFourOverL = logl(logFourOverL);
  Ordered B = A * logFourOverL;
  B = B - (1.0L / 2.0L);
  term = l2 * (1.0L / 32.0L);
  B = B + term;
  Ordered S = l4 * (1.0L / 96.0L);
  S = S + B;
  S = S * (2.0L * kPi);

  // 2. The depth series, term by term from the left.
  Ordered K = kPiOverThree * q;
  Ordered q2 = q * q;
  term = q2 * (25.0L / 72.0L);
  K = K - term;
  Ordered t2 = t * t;
  term = t2 * (1.0L / 8.0L);
  K = K - term;
  Ordered l2t2 = l2 * t;
  l2t2 = l2t2 * t;
  term = l2t2 * (19.0L / 768.0L);
  K = K + term;
  term = PowAbs(q, 4.0L);
  term = term * (1.0L / 180.0L);
  K = K - term;
  Ordered q2t2 = q2 * t;
  q2t2 = q2t2 * t;
  term = q2t2 * (67.0L / 7200.0L);
  K = K + term;
  Ordered t4 = PowAbs(t, 4.0L);
  term = t4 * (17.0L / 3840.0L);
  K = K - term;
  Ordered bracket = t2 * (1.0L / 24.0L);
  term = l2t2 * (7.0L / 384.0L);
  bracket = bracket + term;
  term = t4 * (11.0L / 2880.0L);
  // The operands keep the formula's written order; floating-point addition commutes, so the value
  // is the same either way.
  bracket = term + bracket;
  term = logFourOverL * bracket;
  K = K - term;
  // q is positive for R2 > R1 and x > 0; at q = 1, the short regime's border, log(1/q) is zero and
  // this bracket drops out.
  Ordered logOneOverQ = 1.0L / q;
  logOneOverQ = logl(logOneOverQ);
  bracket = q2 * (1.0L / 6.0L);
  term = q2t2 * (1.0L / 120.0L);
  bracket = bracket - term;
  term = logOneOverQ * bracket;
  K = K - term;

  // 3. Both terms in henries.
  Ordered radiusSum = shape.R1;
  radiusSum = radiusSum + shape.R2;
  // The depth correction is formed before the sheet term, so a fault in it comes first.
  Ordered depthCorrection = kTwoPiE7 * N;
  depthCorrection = depthCorrection * N;
  depthCorrection = depthCorrection * radiusSum;
  depthCorrection = K * depthCorrection;
  Ordered sheetTerm = 1e-7L * N;
  sheetTerm = sheetTerm * N;
  sheetTerm = sheetTerm * radiusSum;
  sheetTerm = sheetTerm * S;
  return sheetTerm - depthCorrection;
}

// The flat annular sheet of a thick coil as a series in t.
long double AnnularSheet(const CoilShape& shape) {
  // S = 4 pi ((1 + t^2/24 + 11 t^4/2880) log(4/t) - 1/2 + 43 t^2/288 + t^4/150); this regime has t
  // <= 0.5, so log(4/t) >= log 8.
  Ordered t = shape.thickDiamRatio;
  Ordered t4 = PowAbs(t, 4.0L);
  Ordered A = t4 * (11.0L / 2880.0L);
  Ordered t2 = t * t;
  Ordered inner = t2 * (1.0L / 24.0L);
  inner = inner + 1.0L;
  // The t^4 term is the left operand, as the written formula puts it before 1 + t^2/24.
  A = A + inner;
  Ordered B = 4.0L / t;
  B = logl(B);
  B = A * B;
  B = B - (1.0L / 2.0L);
  Ordered term = t2 * (43.0L / 288.0L);
  B = B + term;
  Ordered S = t4 * (1.0L / 150.0L);
  S = S + B;
  return S * (4.0L * kPi);
}

// The flat annular sheet of a small bore as a fit in r.
long double SmallBoreSheet(const CoilShape& shape) {
  // P = 1.7424 + 3.29 r^3 log r - 2.27 r^3 + 0.3702 r^5 + 0.0826 r^7 + 0.0312 r^9, times U = (1 +
  // t)^3 / t^2; r = 0.2 gives t = 2/3 and U = 125/12, about 10.42.
  Ordered t = shape.thickDiamRatio;
  Ordered r = shape.radiusRatio;
  Ordered U = 1.0L + t;
  U = PowAbs(U, 3.0L);
  Ordered tt = t * t;
  U = U / tt;
  // r < 1, so log r is negative and the first term lowers P.
  Ordered P = logl(r);
  Ordered term = PowAbs(r, 3.0L);
  term = 3.29L * term;
  P = P * term;
  P = P + 1.7424L;
  // r^3 is formed afresh for each term that needs it, not shared.
  term = PowAbs(r, 3.0L);
  term = 2.27L * term;
  P = P - term;
  term = PowAbs(r, 5.0L);
  term = 0.3702L * term;
  P = P + term;
  term = PowAbs(r, 7.0L);
  term = 0.0826L * term;
  P = P + term;
  term = PowAbs(r, 9.0L);
  term = 0.0312L * term;
  P = P + term;
  return P * U;
}

// The length series of both thick formulas, term by term from the left.
long double LengthSeries(const CoilShape& shape) {
  // K = kPiOverThree (1/q) E - log(4/t) F - log(q) G / (6 q^2) - l^2/8 - 25/(72 q^2) + l^2
  // t^2/2304 - 1/(180 q^4) - 23 l^2/(288 q^2) - 31 l^4/2304.
  Ordered l = shape.lenRatio;
  Ordered q = shape.thickLenRatio;
  Ordered t = shape.thickDiamRatio;
  Ordered term = 0.0L;

  Ordered l2 = l * l;
  Ordered E = l2 * (1.0L / 5.0L);
  E = E + 1.0L;
  Ordered l2t2 = l2 * t;
  l2t2 = l2t2 * t;
  term = l2t2 * (1.0L / 15.0L);
  E = E + term;
  Ordered l4 = PowAbs(l, 4.0L);
  term = l4 * (2.0L / 35.0L);
  E = E - term;
  Ordered scale = 1.0L / q;
  scale = scale * kPiOverThree;
  Ordered K = E * scale;

  Ordered logFourOverT = 4.0L / t;
  logFourOverT = logl(logFourOverT);
  Ordered F = l2 * (1.0L / 8.0L);
  term = l4 * (1.0L / 64.0L);
  F = F - term;
  term = l2t2 * (7.0L / 384.0L);
  F = F + term;
  term = logFourOverT * F;
  K = K - term;

  // Both thick regimes have q > 1, so log q is positive and 1/q, 1/q^2 and 1/q^4 all stay below 1.
  Ordered logQ = logl(q);
  Ordered G = l2 * (1.0L / 4.0L);
  G = G + 1.0L;
  term = l2t2 * (1.0L / 4.0L);
  G = G + term;
  Ordered factor = q * 6.0L;
  factor = factor * q;
  factor = 1.0L / factor;
  factor = factor * G;
  term = logQ * factor;
  K = K - term;

  term = l2 * (1.0L / 8.0L);
  K = K - term;
  Ordered q2 = q * q;
  term = 1.0L / q2;
  term = term * (25.0L / 72.0L);
  K = K - term;
  term = l2t2 * (1.0L / 2304.0L);
  K = K + term;
  term = PowAbs(q, 4.0L);
  term = 1.0L / term;
  term = term * (1.0L / 180.0L);
  K = K - term;
  term = l2 / q2;
  term = term * (23.0L / 288.0L);
  K = K - term;
  term = l4 * (31.0L / 2304.0L);
  K = K - term;
  return K;
}

// Both thick formulas: the sheet series first, then the length series and
// the scaling to henries.
long double ThickCoil(const CoilShape& shape, long double sheetSeries, long double turns) {
  // sheetSeries is evaluated by the caller before this call, so the sheet series runs before the
  // length series; the sheet scales by 5e-8, matching S in ThickCoilTerms.
  Ordered S = sheetSeries;
  Ordered K = LengthSeries(shape);
  Ordered N = turns;
  Ordered radiusSum = shape.R1;
  radiusSum = radiusSum + shape.R2;
  Ordered lengthCorrection = kTwoPiE7 * N;
  lengthCorrection = lengthCorrection * N;
  lengthCorrection = lengthCorrection * radiusSum;
  lengthCorrection = K * lengthCorrection;
  Ordered sheetTerm = 5e-8L * N;
  sheetTerm = sheetTerm * N;
  sheetTerm = sheetTerm * radiusSum;
  sheetTerm = sheetTerm * S;
  return sheetTerm - lengthCorrection;
}

}  // namespace

long double LiteralCoilInductance(TransducerParams& p, long double R1In, long double R2In,
                                  long double xIn, long double DIn, long double LambdaIn) {
  // Copying the arguments into volatile storage fixes where each is read, before N is formed.
  Ordered R1 = R1In;
  Ordered R2 = R2In;
  Ordered x = xIn;
  Ordered D = DIn;
  Ordered Lambda = LambdaIn;

  // The turns N(x), stored before anything else.
  Ordered turns = 4.0L * Lambda;
  Ordered depth = R2 - R1;
  turns = turns * depth;
  turns = turns * x;
  Ordered wire = kPi * D;
  wire = wire * D;
  turns = turns / wire;
  // Storing N before the ratios means a fault in the shape or in the regime formula still finds
  // the turns in p.N.
  StoreInOrder(p.N, turns);

  // The ratios, in the order of their fields.
  CoilShape shape;
  shape.R1 = R1;
  shape.R2 = R2;
  shape.x = x;
  shape.D = D;
  shape.Lambda = Lambda;
  Ordered radiusSum = R1 + R2;
  Ordered lenRatio = x / radiusSum;
  shape.lenRatio = lenRatio;
  Ordered axialCos = 4.0L * lenRatio;
  axialCos = axialCos * lenRatio;
  axialCos = axialCos + 1.0L;
  axialCos = sqrtl(axialCos);
  axialCos = 1.0L / axialCos;
  shape.axialCos = axialCos;
  Ordered thickLenRatio = depth / x;
  shape.thickLenRatio = thickLenRatio;
  Ordered radiusRatio = R1 / R2;
  shape.radiusRatio = radiusRatio;
  // R2 + R1 is formed apart from R1 + R2 to keep MakeCoilShape's operand order; the two sums are
  // equal.
  Ordered outerPlusInner = R2 + R1;
  Ordered thickDiamRatio = depth / outerPlusInner;
  shape.thickDiamRatio = thickDiamRatio;

  // The same regime test as CoilInductance picks the formula; the two thick regimes differ only in
  // the sheet series handed to ThickCoil.
  switch (SelectCoilRegime(shape)) {
    case CoilRegime::kLong:
      return LongCoil(shape, turns);
    case CoilRegime::kShort:
      return ShortCoil(shape, turns);
    case CoilRegime::kThick:
      return ThickCoil(shape, AnnularSheet(shape), turns);
    case CoilRegime::kSmallBore:
      break;
  }
  return ThickCoil(shape, SmallBoreSheet(shape), turns);
}
