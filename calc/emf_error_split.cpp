#include "calc/emf_error_split.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/exact_transducer.h"
#include "calc/fp_traps.h"
#include "exact/adaptive_quadrature.h"
#include "exact/magnet_field_exact.h"
#include "exact/reference_boundary.h"
#include "model/magnet_field.h"

namespace {

constexpr int kGridPoints = 50;  // the program's, across the section and each disc

// The four end planes as the program orders and signs them: the two outer
// planes count positive, the two inner negative (the - side's at their mirror
// images: the field is even in z).
std::array<double, 4> EndPlanes(const TransducerParams& p) {
  const double halfGap = 0.5 * static_cast<double>(p.ss);
  const double H = static_cast<double>(p.H);
  const double Deltaz = static_cast<double>(p.Deltaz);
  return {(halfGap + H) + Deltaz, (halfGap + H) - Deltaz, halfGap + Deltaz, halfGap - Deltaz};
}

double SignedEndPlaneSum(const AxialField& field, double x, const std::array<double, 4>& z) {
  return ((field(x, z[0]) + field(x, z[1])) - field(x, z[2])) - field(x, z[3]);
}

// -8 Lambda / D^2: the turn density 4 Lambda / (pi D^2) times the 2 pi of a
// disc's flux, with the sign of Edif.
double EmfScale(const TransducerParams& p) {
  const double D = static_cast<double>(p.D);
  return -8.0 * static_cast<double>(p.Lambda) / (D * D);
}

}  // namespace

double EmfConstantOnProgramGrid(const TransducerParams& p, const AxialField& field) {
  const std::array<double, 4> z = EndPlanes(p);
  const double R1 = static_cast<double>(p.R1);
  const double radialStep = (static_cast<double>(p.R2) - R1) / kGridPoints;
  double sectionSum = 0.0;
  for (int i = 0; i < kGridPoints; ++i) {
    const double turnRadius = (i + 0.5) * radialStep + R1;
    const double discStep = turnRadius / kGridPoints;
    double discSum = 0.0;
    for (int j = 0; j < kGridPoints; ++j) {
      const double x = (j + 0.5) * discStep;
      discSum += SignedEndPlaneSum(field, x, z) * x * discStep;
    }
    sectionSum += radialStep * discSum;
  }
  return EmfScale(p) * sectionSum;
}

double EmfConstantConverged(const TransducerParams& p, const AxialField& field) {
  const std::array<double, 4> z = EndPlanes(p);
  const double R1 = static_cast<double>(p.R1);
  const double R2 = static_cast<double>(p.R2);
  // Each disc of radius rho in [R1, R2] holds the points x < rho: a point
  // inside R1 lies in every disc, one beyond it in the discs from x out.
  auto integrand = [&](double x) {
    const double discs = x < R1 ? R2 - R1 : R2 - x;
    return SignedEndPlaneSum(field, x, z) * x * discs;
  };
  std::vector<double> ends = {0.0, R1, R2};
  for (const long double diameter : {p.D1, p.D2}) {
    const double radius = 0.5 * static_cast<double>(diameter);
    if (radius > 0.0 && radius < R2 && radius != R1) {
      ends.push_back(radius);
    }
  }
  std::sort(ends.begin(), ends.end());
  // Negligible next to the flux scale of the section: Br R2^2 (R2 - R1).
  const double absoluteTolerance =
      1e-12 * std::fabs(static_cast<double>(p.Br)) * R2 * R2 * (R2 - R1);
  double integral = 0.0;
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    integral += IntegrateAdaptive(integrand, ends[i], ends[i + 1], absoluteTolerance);
  }
  return EmfScale(p) * integral;
}

AxialField ProgramField(const TransducerParams& p) {
  return [p](double r, double z) {
    // The program's field in its own floating-point setting.
    const RequestFpuScope fpu;
    return static_cast<double>(MagnetFieldZ(p, r, z, p.Br));
  };
}

AxialField ExactField(const TransducerParams& p) {
  const ExactMagnet magnet = ExactTransducerOf(p).magnet;
  return [magnet](double r, double z) { return MagnetFieldZUnguarded(magnet, r, z); };
}

EmfErrorSplit SplitEmfError(const TransducerParams& p) {
  EmfErrorSplit split;
  split.gridOnly = RunReference([&] { return EmfConstantOnProgramGrid(p, ExactField(p)); });
  split.azimuthOnly = RunReference([&] { return EmfConstantConverged(p, ProgramField(p)); });
  return split;
}
