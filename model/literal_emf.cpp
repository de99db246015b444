// The magnet field and the EMF in the written order of their formulas: a
// cosine computed afresh in every azimuth term, four field evaluations at every
// grid point, one operation a statement (see model/in_order.h).

#include <cmath>

#include "model/face_sum.h"
#include "model/in_order.h"
#include "model/literal_models.h"
#include "model/magnet_field.h"
#include "model/truncated_pi.h"

namespace {

long double FaceSum(const TransducerParams& p, long double rIn, long double zIn, long double dIn) {
  Ordered r = rIn;
  Ordered z = zIn;
  Ordered d = dIn;
  Ordered hh = p.hh;
  Ordered sum = 0.0L;
  for (int i = 0; i < kAzimuthPoints; ++i) {
    Ordered phi = (i + 0.5L) * 2.0L;
    phi = phi * kPi;
    phi = phi * (1.0L / 60.0L);
    Ordered cosPhi = cosl(phi);

    // The squared in-plane distance to the sheet's line at angle phi.
    Ordered rhoSquared = r * r;
    Ordered quarter = d * d;
    quarter = quarter * 0.25L;
    rhoSquared = rhoSquared + quarter;
    Ordered product = r * d;
    product = cosPhi * product;
    rhoSquared = rhoSquared - product;

    // The term's weight.
    Ordered weight = d * 0.5L;
    Ordered along = r * cosPhi;
    weight = weight - along;
    weight = kAzimuthStep * weight;
    weight = weight / rhoSquared;

    // The sheet integrated along the height, between its two edges.
    Ordered a = hh * 0.5L;
    a = a - z;
    Ordered b = hh * 0.5L;
    b = b + z;
    Ordered nearPart = a * a;
    nearPart = rhoSquared + nearPart;
    nearPart = sqrtl(nearPart);
    nearPart = a / nearPart;
    Ordered farPart = b * b;
    farPart = rhoSquared + farPart;
    farPart = sqrtl(farPart);
    farPart = b / farPart;
    Ordered alongHeight = nearPart + farPart;
    alongHeight = weight * alongHeight;
    sum = sum + alongHeight;
  }
  return sum;
}

}  // namespace

long double LiteralMagnetFieldZ(const TransducerParams& p, long double r, long double z,
                                long double Br) {
  Ordered outerSum = FaceSum(p, r, z, p.D2);
  Ordered boreSum = 0.0L;
  if (p.D1 > 0.0L) {
    boreSum = FaceSum(p, r, z, p.D1);
  }
  Ordered field = p.D2 * outerSum;
  Ordered bore = p.D1 * boreSum;
  field = field - bore;
  Ordered scale = Br * kFieldScale;
  return field * scale;
}

long double LiteralInducedEmf(const TransducerParams& p) {
  Ordered radialStep = p.R2 - p.R1;
  radialStep = radialStep * 0.02L;
  Ordered sectionSum = 0.0L;
  for (int i = 0; i < 50; ++i) {
    Ordered turnRadius = (i + 0.5L) * radialStep;
    turnRadius = turnRadius + p.R1;
    Ordered discStep = turnRadius * 0.02L;
    Ordered discSum = 0.0L;
    for (int j = 0; j < 50; ++j) {
      Ordered x = (j + 0.5L) * discStep;
      // The four end planes: outer ends of the - and + side coils, then their
      // inner ends; each coordinate formed just before its field.
      Ordered z = p.ss * 0.5L;
      z = z + p.H;
      z = z + p.Deltaz;
      Ordered f1 = LiteralMagnetFieldZ(p, x, z, p.Br);
      z = p.ss * 0.5L;
      z = z + p.H;
      z = z - p.Deltaz;
      Ordered f2 = LiteralMagnetFieldZ(p, x, z, p.Br);
      z = p.ss * 0.5L;
      z = z + p.Deltaz;
      Ordered f3 = LiteralMagnetFieldZ(p, x, z, p.Br);
      z = p.ss * 0.5L;
      z = z - p.Deltaz;
      Ordered f4 = LiteralMagnetFieldZ(p, x, z, p.Br);
      Ordered fluxes = f1 + f2;
      fluxes = fluxes - f3;
      fluxes = fluxes - f4;
      Ordered ring = x * discStep;
      fluxes = fluxes * ring;
      discSum = discSum + fluxes;
    }
    Ordered ringSum = radialStep * discSum;
    sectionSum = sectionSum + ringSum;
  }
  Ordered emf = p.Lambda * 8.0L;
  emf = emf * p.vv;
  emf = emf * sectionSum;
  Ordered wireSquared = p.D * p.D;
  return emf / wireSquared;
}
