// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/adaptive_quadrature.h"

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kRequestedTolerance = 1e-12;
// The estimates of both rules are pessimistic (each is the change from a
// coarser rule), so an integral that reaches 100 times the requested
// tolerance has converged far below 1e-9.
constexpr double kAcceptedTolerance = 1e-10;

void RequireConverged(const char* rule, double integral, double error, double l1) {
  if (!std::isfinite(integral) || !(error <= kAcceptedTolerance * l1)) {
    char reason[160];
    std::snprintf(reason, sizeof reason,
                  "%s quadrature did not converge: error estimate %.3g, integral of |f| %.3g", rule,
                  error, l1);
    throw QuadratureNotConverged(reason);
  }
}

struct Estimate {
  double integral = 0.0;
  double error = 0.0;
  double l1 = 0.0;  // integral of |f|
};

// One level of the recursion: the 61-point rule on [a, b], then, while its
// error is above both the relative and the absolute tolerance, the halves.
// The recursion is ours, not Boost's: Boost 1.74's own compares the error
// estimate on [-1, 1] with a tolerance on [a, b], so on short intervals it
// bisects to its depth limit however smooth the integrand.

Estimate Bisect(const std::function<double(double)>& f, double a, double b, unsigned bisectionsLeft,
                double absoluteTolerance) {
  Estimate e;
  e.integral = boost::math::quadrature::gauss_kronrod<double, 61>::integrate(
      f, a, b, 0, kRequestedTolerance, &e.error, &e.l1);
  e.error *= 0.5 * (b - a);  // from [-1, 1] to [a, b]
  // A value that is not finite stays so however fine the bisection: fail at
  // once rather than after every one of them.
  if (!std::isfinite(e.integral) || !std::isfinite(e.error)) {
    throw QuadratureNotConverged("Gauss-Kronrod quadrature met an integrand that is not finite");
  }
  const double relativeTolerance = kRequestedTolerance * std::fabs(e.integral);
  // Without an absolute tolerance of the caller's, the first estimate sets it.
  if (absoluteTolerance == 0.0) {
    absoluteTolerance = relativeTolerance;
  }
  if (bisectionsLeft == 0 || e.error <= relativeTolerance || e.error <= absoluteTolerance) {
    return e;
  }
  const double middle = 0.5 * (a + b);
  const Estimate left = Bisect(f, a, middle, bisectionsLeft - 1, 0.5 * absoluteTolerance);
  const Estimate right = Bisect(f, middle, b, bisectionsLeft - 1, 0.5 * absoluteTolerance);
  return {left.integral + right.integral, left.error + right.error, left.l1 + right.l1};
}

}  // namespace

double IntegrateAdaptive(const std::function<double(double)>& f, double a, double b,
                         double absoluteTolerance, unsigned maxBisections) {
  const Estimate e = Bisect(f, a, b, maxBisections, absoluteTolerance);
  RequireConverged("Gauss-Kronrod", e.integral, e.error,
                   std::max(e.l1, absoluteTolerance / kRequestedTolerance));
  return e.integral;
}

double IntegrateEndpointSingular(const std::function<double(double, double)>& f, double a,
                                 double b) {
  // The two-argument form also keeps away from Boost's debug assertion that
  // an abscissa has rounded onto an end of the interval. A rule of its own
  // per call: Boost 1.74's two-argument integrate is not const.
  boost::math::quadrature::tanh_sinh<double> rule;
  double error = 0.0;
  double l1 = 0.0;
  const double integral = rule.integrate(f, a, b, kRequestedTolerance, &error, &l1);
  // Boost 1.74 scales the integral and its L1 norm from [-1, 1] to [a, b] but
  // not the error estimate; on a short interval the estimate then looks far
  // larger than it is, and ordinary coils seemed not to converge.
  error *= 0.5 * (b - a);
  RequireConverged("tanh-sinh", integral, error, l1);
  return integral;
}
