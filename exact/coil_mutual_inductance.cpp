// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/coil_mutual_inductance.h"

#include <boost/math/special_functions/bessel.hpp>
#include <cmath>
#include <stdexcept>

#include "exact/adaptive_quadrature.h"
#include "exact/boost_policy.h"
#include "exact/physical_constants.h"
#include "exact/reference_boundary.h"

namespace {

// Beyond k = kDecayLengths / gap the factor e^(-k gap) (times S(k)^2 / k^2,
// falling as k^-5) leaves nothing of the integral to 1e-15.
constexpr double kDecayLengths = 40.0;

double MutualInductanceUnguarded(const ExactCoil& coil, double gap) {
  if (!(coil.R1 >= 0.0 && coil.R2 > coil.R1 && coil.x > 0.0 && gap > 0.0 &&
        std::isfinite(coil.R2) && std::isfinite(coil.x) && std::isfinite(coil.N) &&
        std::isfinite(gap))) {
    throw std::invalid_argument(
        "the coil pair needs 0 <= R1 < R2, x > 0 and a gap > 0, all finite");
  }
  auto sectionTransform = [&](double k) {
    auto ringWeight = [&](double r) {
      return r * boost::math::cyl_bessel_j(1, k * r, ExactPolicy());
    };
    return IntegrateAdaptive(ringWeight, coil.R1, coil.R2);
  };
  auto spectrum = [&](double k) {
    if (k == 0.0) {
      return 0.0;  // S(k)^2 / k^2 vanishes as k^0 * S(k)^2 ~ k^2
    }
    const double S = sectionTransform(k);
    const double overLength = -std::expm1(-k * coil.x) / k;  // (1 - e^(-k x)) / k
    return S * S * std::exp(-k * gap) * overLength * overLength;
  };
  const double turnsPerArea = coil.N / ((coil.R2 - coil.R1) * coil.x);
  const double integral = IntegrateAdaptive(spectrum, 0.0, kDecayLengths / gap);
  return kMu0 * kFullPi * turnsPerArea * turnsPerArea * integral;
}

}  // namespace

ExactResult ExactMutualInductance(const ExactCoil& coil, double gap) {
  return RunReference([&] { return MutualInductanceUnguarded(coil, gap); });
}
