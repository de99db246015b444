// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/emf_exact.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "exact/adaptive_quadrature.h"
#include "exact/physical_constants.h"
#include "exact/reference_boundary.h"

namespace {

double EmfConstantUnguarded(const ExactTransducer& t) {
  const ExactSolenoid& s = t.solenoid;
  RequireValidMagnet(t.magnet);
  if (!(s.R1 > 0.0 && s.R2 > s.R1 && s.H > 0.0 && s.ss >= 0.0 && s.D != 0.0 &&
        std::isfinite(s.R2) && std::isfinite(s.H) && std::isfinite(s.ss) && std::isfinite(s.D) &&
        std::isfinite(s.Lambda) && std::isfinite(t.Deltaz))) {
    throw std::invalid_argument(
        "the EMF needs 0 < R1 < R2, H > 0, s >= 0 and D != 0, all finite, and a finite offset");
  }
  // The four end planes as offsets from the magnet's mid-plane, the minus-side coil mirrored. For
  // example ss = 0.002, H = 0.01 and Deltaz = 0.001 give outerPlus 0.012, outerMinus 0.010,
  // innerPlus 0.002 and innerMinus 0.000.
  const double halfGap = 0.5 * s.ss;
  const double outerPlus = (halfGap + s.H) + t.Deltaz;
  const double outerMinus = (halfGap + s.H) - t.Deltaz;
  const double innerPlus = halfGap + t.Deltaz;
  const double innerMinus = halfGap - t.Deltaz;
  auto endPlaneFluxes = [&](double rho) {
    return MagnetFluxUnguarded(t.magnet, rho, outerPlus) +
           MagnetFluxUnguarded(t.magnet, rho, outerMinus) -
           MagnetFluxUnguarded(t.magnet, rho, innerPlus) -
           MagnetFluxUnguarded(t.magnet, rho, innerMinus);
  };

  // Breakpoints are the winding's radii plus any magnet radius strictly inside them, so every
  // piece sees a smooth integrand; a magnet radius equal to R1 or R2 is left out, which keeps
  // every piece non-empty.
  std::vector<double> ends = {s.R1, s.R2};
  for (const double radius : {0.5 * t.magnet.D1, 0.5 * t.magnet.D2}) {
    if (radius > s.R1 && radius < s.R2) {
      ends.push_back(radius);
    }
  }
  std::sort(ends.begin(), ends.end());
  double integral = 0.0;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    integral += IntegrateAdaptive(endPlaneFluxes, ends[i], ends[i + 1]);
  }
  const double turnsPerArea = 4.0 * s.Lambda / (kFullPi * s.D * s.D);
  return -turnsPerArea * integral;
}

}  // namespace

ExactResult ExactEmfConstant(const ExactTransducer& transducer) {
  return RunReference([&] { return EmfConstantUnguarded(transducer); });
}

// Validation, integration and the scaling by vv share one bracket: invalid geometry fails even at
// vv = 0, and a non-finite vv fails as a non-finite result.
ExactResult ExactDifferentialEmf(const ExactTransducer& transducer) {
  return RunReference([&] { return transducer.vv * EmfConstantUnguarded(transducer); });
}
