// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/differential_inductance_exact.h"

#include "exact/coil_self_inductance.h"
#include "exact/physical_constants.h"

// Turns per unit section area 4 Lambda / (pi D^2) times the area (R2 - R1) x; linear in x, so all
// four coils share one winding density.
double ExactTurns(const ExactSolenoid& solenoid, double x) {
  return 4.0 * solenoid.Lambda * (solenoid.R2 - solenoid.R1) * x /
         (kFullPi * solenoid.D * solenoid.D);
}

std::array<double, 4> DifferentialCoilLengths(const ExactSolenoid& solenoid) {
  const double H = solenoid.H;
  return {H, 2.0 * H + solenoid.ss, H + solenoid.ss, solenoid.ss};
}

ExactSolenoidInductance ExactDifferentialInductance(const ExactSolenoid& solenoid) {
  ExactSolenoidInductance result;
  const std::array<double, 4> lengths = DifferentialCoilLengths(solenoid);
  // All four coils are computed before any is checked, so coils holds every result, failed or not,
  // even when Ldif fails.
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const ExactCoil coil{solenoid.R1, solenoid.R2, lengths[i], ExactTurns(solenoid, lengths[i])};
    result.coils[i] = ExactCoilInductance(coil);
  }
  // The first failed coil in array order names the failure; failures of later coils are not
  // reported in Ldif.
  for (const ExactResult& coil : result.coils) {
    if (!coil.value) {
      result.Ldif = ExactResult::Failed("a coil inductance failed: " + coil.failure);
      return result;
    }
  }
  const std::array<ExactResult, 4>& L = result.coils;
  result.Ldif = ExactResult::Of(2.0 * *L[0].value - *L[1].value + 2.0 * *L[2].value - *L[3].value);
  return result;
}
