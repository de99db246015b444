// Double precision: the references are converged integrals of the idealised
// transducer, not the program's fixed formulas; 1e-16 is far below their 1e-9.

#include "exact/coaxial_kernels.h"

#include <boost/math/special_functions/ellint_rd.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>
#include <boost/math/special_functions/ellint_rg.hpp>
#include <boost/math/special_functions/ellint_rj.hpp>
#include <cmath>

#include "exact/boost_policy.h"
#include "exact/physical_constants.h"

namespace {

// Below this q = 2 a b / (a^2 + b^2 + x^2) the moment below is summed as a
// series in q: its closed form is then a difference of terms larger than
// itself by 1/q^2, which costs long coils their digits.
constexpr double kSeriesBelow = 0.25;

// mu0 a b / 2 times the integral over phi of cos(phi) sqrt(c^2 + x^2). With
// sqrt(c^2 + x^2) = sqrt(m') sqrt(1 - q cos(phi)), m' = a^2 + b^2 + x^2, the
// binomial series leaves the odd powers: the integral is
//   sqrt(m') * sum over odd n of binom(1/2, n) (-q)^n 2 pi binom(n + 1, (n + 1) / 2) / 2^(n + 1).
double RadialDistanceMomentSeries(double a, double b, double x) {
  const double mPrime = a * a + b * b + x * x;
  const double q = 2.0 * a * b / mPrime;
  double binomial = 0.5;          // binom(1/2, n), n = 1
  double centralOverPower = 0.5;  // binom(n + 1, (n + 1) / 2) / 2^(n + 1)
  double qPower = q;              // q^n
  double sum = 0.0;
  for (int n = 1; n < 200; n += 2) {
    const double term = -binomial * qPower * centralOverPower;  // (-q)^n, n odd
    sum += term;
    if (std::fabs(term) <= 1e-17 * std::fabs(sum)) {
      break;
    }
    binomial *= (0.5 - n) * (0.5 - (n + 1)) / ((n + 1.0) * (n + 2.0));
    const double j = 0.5 * (n + 1);  // binom(2j, j) / 4^j to binom(2j + 2, j + 1) / 4^(j + 1)
    centralOverPower *= (2.0 * j + 1.0) / (2.0 * (j + 1.0));
    qPower *= q * q;
  }
  return kMu0 * a * b / 2.0 * std::sqrt(mPrime) * 2.0 * kFullPi * sum;
}

// The same moment: by the series where q is small, else in closed form, with
// phi = pi - 2 theta,
//   mu0 sqrt(m) / 3 * [(kc^2 m) R_F(0, kc^2, 1) - 2 (a^2 + b^2 + x^2) R_G(0, kc^2, 1)],
// m = (a + b)^2 + x^2 and kc^2 = ((a - b)^2 + x^2) / m the complementary
// modulus. Its difference between x and 0 is the part of the double axial
// integral that is not x times the single one.
double RadialDistanceMoment(double a, double b, double x) {
  const double mPrime = a * a + b * b + x * x;
  if (2.0 * a * b < kSeriesBelow * mPrime) {
    return RadialDistanceMomentSeries(a, b, x);
  }
  const double sum = a + b;
  const double difference = a - b;
  const double m = sum * sum + x * x;
  const double kc2m = difference * difference + x * x;
  const double kc2 = kc2m / m;
  // kc^2 R_F(0, kc^2, 1) -> 0 where the loops coincide (a = b, x = 0), where
  // R_F itself is infinite and Boost would raise its domain error.
  const double firstTerm =
      kc2 == 0.0 ? 0.0 : kc2m * boost::math::ellint_rf(0.0, kc2, 1.0, ExactPolicy());
  const double secondTerm = 2.0 * mPrime * boost::math::ellint_rg(0.0, kc2, 1.0, ExactPolicy());
  return kMu0 * std::sqrt(m) / 3.0 * (firstTerm - secondTerm);
}

}  // namespace

double LoopSheetMutualInductance(double a, double b, double d) {
  if (a == 0.0 || b == 0.0 || d == 0.0) {
    return 0.0;
  }
  // Integrated by parts in phi, with phi = pi - 2 theta and t = cot^2(theta):
  //   2 mu0 a b d / (3 sqrt(m)) * [R_D(0, kc^2, 1) - p R_J(0, kc^2, 1, p)],
  // p = ((a - b) / (a + b))^2. The bracket carries one factor 1 - p, so it
  // loses only eps / (1 - p) where one radius is far below the other.
  const double sum = a + b;
  const double difference = a - b;
  const double m = sum * sum + d * d;
  const double kc2 = (difference * difference + d * d) / m;
  const double p = (difference / sum) * (difference / sum);
  const double rd = boost::math::ellint_rd(0.0, kc2, 1.0, ExactPolicy());
  // p R_J(0, kc^2, 1, p) behaves as (3 pi / 2) sqrt(p / kc^2) for p -> 0; at
  // p = 0, on the sheet's radius, it vanishes, where Boost would raise its
  // domain error.
  const double prj = p == 0.0 ? 0.0 : p * boost::math::ellint_rj(0.0, kc2, 1.0, p, ExactPolicy());
  return 2.0 * kMu0 * a * b * d / (3.0 * std::sqrt(m)) * (rd - prj);
}

double AlignedSheetsMutualInductance(double a, double b, double x) {
  // The double axial integral of M(a, b, z - z') over the square [0, x]^2 is
  // twice the integral of (x - u) M(a, b, u) over [0, x]; inside the phi
  // integral that is x asinh(x / c) - sqrt(c^2 + x^2) + c.
  const double single = x * LoopSheetMutualInductance(a, b, x);
  return 2.0 * (single - (RadialDistanceMoment(a, b, x) - RadialDistanceMoment(a, b, 0.0)));
}
