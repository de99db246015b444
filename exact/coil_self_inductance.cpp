// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/coil_self_inductance.h"

#include <cmath>
#include <stdexcept>

#include "exact/adaptive_quadrature.h"
#include "exact/coaxial_kernels.h"
#include "exact/reference_boundary.h"

namespace {

double CoilInductanceUnguarded(const ExactCoil& coil) {
  if (!(coil.R1 >= 0.0 && coil.R2 > coil.R1 && coil.x > 0.0 && std::isfinite(coil.R2) &&
        std::isfinite(coil.x) && std::isfinite(coil.N))) {
    throw std::invalid_argument("the coil needs 0 <= R1 < R2 and x > 0, all finite");
  }
  const double width = coil.R2 - coil.R1;
  const double turnsPerArea = coil.N / (width * coil.x);

  // L = n^2 times the sheet pairs' mutual inductance over the square of radii.
  // In the mean radius s = (a + b) / 2 and the separation d = a - b the
  // integrand is smooth along s; along d it has a kink and weaker
  // singularities at d = 0, where the two sheets coincide. So s goes to
  // Gauss-Kronrod, d (by symmetry over [0, width] only, twice) to tanh-sinh,
  // which takes the singularity at its end. The outer sheet's own mutual
  // inductance is the largest integrand; an inner integral that errs by 1e-12
  // of it over its span errs negligibly for the whole.
  const double largestIntegrand = AlignedSheetsMutualInductance(coil.R2, coil.R2, coil.x);
  auto overMeanRadius = [&](double separation, double complement) {
    // Near separation = width, complement = width - separation exactly.
    const double span = complement > 0.0 ? complement : width - separation;
    if (!(span > 0.0)) {
      return 0.0;
    }
    const double low = coil.R1 + 0.5 * separation;
    auto sheetPair = [&](double meanRadius) {
      return AlignedSheetsMutualInductance(meanRadius + 0.5 * separation,
                                           meanRadius - 0.5 * separation, coil.x);
    };
    return IntegrateAdaptive(sheetPair, low, low + span, 1e-12 * span * largestIntegrand);
  };
  const double integral = IntegrateEndpointSingular(overMeanRadius, 0.0, width);
  return 2.0 * turnsPerArea * turnsPerArea * integral;
}

}  // namespace

ExactResult ExactCoilInductance(const ExactCoil& coil) {
  return RunReference([&] { return CoilInductanceUnguarded(coil); });
}
