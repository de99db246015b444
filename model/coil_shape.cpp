/*
 * Derives a coil's dimensionless ratios from its radii, length and wire, then picks its inductance
 * regime by testing those ratios in a fixed order.
 */
#include "model/coil_shape.h"

#include <cmath>

CoilShape MakeCoilShape(long double R1, long double R2, long double x, long double D,
                        long double Lambda) {
  CoilShape shape;
  shape.R1 = R1;
  shape.R2 = R2;
  shape.x = x;
  shape.D = D;
  shape.Lambda = Lambda;
  shape.lenRatio = x / (R1 + R2);
  // With mean radius a = (R1 + R2) / 2, 4 l^2 equals x^2 / a^2; l = 0.75 gives 1 / sqrt(3.25),
  // about 0.555.
  shape.axialCos = 1.0L / sqrtl((4.0L * shape.lenRatio) * shape.lenRatio + 1.0L);
  shape.thickLenRatio = (R2 - R1) / x;
  shape.radiusRatio = R1 / R2;
  shape.thickDiamRatio = (R2 - R1) / (R2 + R1);
  return shape;
}

CoilRegime SelectCoilRegime(const CoilShape& shape) {
  if (shape.lenRatio >= 0.75L) {
    return CoilRegime::kLong;
  }
  if (shape.thickLenRatio <= 1.0L) {
    return CoilRegime::kShort;
  }
  if (shape.thickDiamRatio <= 0.5L) {
    return CoilRegime::kThick;
  }
  return CoilRegime::kSmallBore;
}
