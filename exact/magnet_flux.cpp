// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/magnet_flux.h"

#include <cmath>
#include <stdexcept>

#include "exact/coaxial_kernels.h"
#include "exact/physical_constants.h"
#include "exact/reference_boundary.h"

namespace {

// Flux through the circle per unit sheet current of a sheet of radius a that
// spans the magnet's height: the sheet from z - hh/2 below the plane to
// z + hh/2 is the difference of two sheets ending in the plane.
double SheetFlux(double a, double hh, double rho, double z) {
  return LoopSheetMutualInductance(a, rho, z + 0.5 * hh) -
         LoopSheetMutualInductance(a, rho, z - 0.5 * hh);
}

}  // namespace

void RequireValidMagnet(const ExactMagnet& magnet) {
  if (!(magnet.D1 >= 0.0 && magnet.D2 > magnet.D1 && magnet.hh > 0.0 && std::isfinite(magnet.D2) &&
        std::isfinite(magnet.hh) && std::isfinite(magnet.Br))) {
    throw std::invalid_argument("the magnet needs 0 <= D1 < D2 and h > 0, all finite");
  }
}

double MagnetFluxUnguarded(const ExactMagnet& magnet, double rho, double z) {
  RequireValidMagnet(magnet);
  if (!(rho >= 0.0 && std::isfinite(rho) && std::isfinite(z))) {
    throw std::invalid_argument("the flux needs a finite radius rho >= 0 and a finite z");
  }
  // A cylinder has no bore sheet; LoopSheetMutualInductance is 0 for a = 0.
  const double perSheetCurrent =
      SheetFlux(0.5 * magnet.D2, magnet.hh, rho, z) - SheetFlux(0.5 * magnet.D1, magnet.hh, rho, z);
  return magnet.Br / kMu0 * perSheetCurrent;
}

ExactResult ExactMagnetFlux(const ExactMagnet& magnet, double rho, double z) {
  return RunReference([&] { return MagnetFluxUnguarded(magnet, rho, z); });
}
