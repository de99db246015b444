#pragma once

// Part of the exact references, which compute in double (converged integrals
// of the idealised transducer, not the program's fixed formulas).

#include <functional>
#include <stdexcept>

// The two quadratures of the references, both held to a relative tolerance of
// 1e-12. Either throws QuadratureNotConverged when its error estimate stays
// above 1e-10 of the integral of |f| (or 100 times the absolute tolerance
// given), or when f is not finite; the references then report a failure
// instead of a number.
struct QuadratureNotConverged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Bisections of adaptive Gauss-Kronrod. Deeper ones cost minutes without
// gaining anything: round-off keeps the estimate above the tolerance.
inline constexpr unsigned kMaxBisections = 15;

// Integral of f over [a, b], a < b, by adaptive 61-point Gauss-Kronrod, for
// integrands that are smooth or have mild singularities at a or b. An inner
// integral of a nested one passes absoluteTolerance, the error that is
// negligible for the outer integral (1e-12 of its scale): where the inner
// integral is itself negligible, round-off in its integrand must not count as
// non-convergence.
double IntegrateAdaptive(const std::function<double(double)>& f, double a, double b,
                         double absoluteTolerance = 0.0, unsigned maxBisections = kMaxBisections);

// Integral of f over [a, b], a < b, by tanh-sinh, for integrands with strong
// endpoint singularities. f(x, complement) receives beside x its distance to
// the nearer end, a - x (negative) in the left half and b - x in the right
// half, exact even where x itself has rounded onto the end.
double IntegrateEndpointSingular(const std::function<double(double, double)>& f, double a,
                                 double b);
