// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/magnet_field_exact.h"

#include <cmath>
#include <stdexcept>

#include "exact/adaptive_quadrature.h"
#include "exact/physical_constants.h"
#include "exact/reference_boundary.h"

namespace {

// Integral over the azimuth phi from 0 to 2 pi of
//   (a - r cos phi) / rho^2 * [(hh/2 - z) / sqrt(rho^2 + (hh/2 - z)^2)
//                              + (hh/2 + z) / sqrt(rho^2 + (hh/2 + z)^2)],
//   rho^2 = r^2 + a^2 - 2 a r cos phi,
// for the sheet of radius a: Biot-Savart's B_z of the sheet over mu0 K a / 4 pi,
// the height already integrated. Even in phi, so twice the integral over
// [0, pi]. Near the sheet the integrand peaks at phi = 0 with a width of
// about |a - r| / a; the interval is split geometrically from that width
// up, so that every piece sees a smooth integrand.
double SheetAzimuthIntegral(double a, double hh, double r, double z) {
  const double toNearEdge = 0.5 * hh - z;
  const double toFarEdge = 0.5 * hh + z;
  auto integrand = [&](double phi) {
    // 1 - cos phi as 2 sin^2(phi / 2), which keeps its digits near phi = 0,
    // where the peak is.
    const double sinHalf = std::sin(0.5 * phi);
    const double oneMinusCos = 2.0 * sinHalf * sinHalf;
    const double rhoSquared = (r - a) * (r - a) + 2.0 * a * r * oneMinusCos;
    const double alongHeight = toNearEdge / std::sqrt(rhoSquared + toNearEdge * toNearEdge) +
                               toFarEdge / std::sqrt(rhoSquared + toFarEdge * toFarEdge);
    return ((a - r) + r * oneMinusCos) / rhoSquared * alongHeight;
  };
  // The integrand's scale inside the sheet is 2 / a: an error far below
  // 1e-12 of it is negligible where the field itself nearly vanishes.
  const double absoluteTolerance = 1e-12 * 2.0 * kFullPi / (a + r);
  double integral = 0.0;
  double from = 0.0;
  double to = std::fabs(a - r) / std::fmax(a, r);
  while (from < kFullPi) {
    if (to > from) {
      to = std::fmin(to, kFullPi);
      integral += IntegrateAdaptive(integrand, from, to, absoluteTolerance);
      from = to;
    }
    to = to > 0.0 ? 4.0 * to : kFullPi;
  }
  return 2.0 * integral;
}

}  // namespace

double MagnetFieldZUnguarded(const ExactMagnet& magnet, double r, double z) {
  RequireValidMagnet(magnet);
  if (!(r >= 0.0 && std::isfinite(r) && std::isfinite(z))) {
    throw std::invalid_argument("the field needs a finite radius r >= 0 and a finite z");
  }
  // B_z = mu0 K a / (4 pi) * integral with K = Br / mu0: Br a / (4 pi) each.
  double sum = 0.5 * magnet.D2 * SheetAzimuthIntegral(0.5 * magnet.D2, magnet.hh, r, z);
  if (magnet.D1 > 0.0) {
    sum -= 0.5 * magnet.D1 * SheetAzimuthIntegral(0.5 * magnet.D1, magnet.hh, r, z);
  }
  return magnet.Br / (4.0 * kFullPi) * sum;
}

ExactResult ExactMagnetFieldZ(const ExactMagnet& magnet, double r, double z) {
  return RunReference([&] { return MagnetFieldZUnguarded(magnet, r, z); });
}
