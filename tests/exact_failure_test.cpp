// A reference that cannot be computed is a failure with its reason, never a
// number, and it never disturbs a caller's floating-point traps.

#include <fenv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/fp_traps.h"
#include "exact/adaptive_quadrature.h"
#include "exact/coil_mutual_inductance.h"
#include "exact/coil_self_inductance.h"
#include "exact/emf_exact.h"
#include "exact/magnet_flux.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr ExactCoil kCoil{0.005, 0.01, 0.005, 1000};
constexpr ExactMagnet kRing{0.004, 0.009, 0.003, 0.9};

ExactTransducer DefaultTransducer() {
  return {kRing, {0.005, 0.01, 0.005, 0.001, 0.0001, 0.6}, 0.0, 1.0};
}

TEST(ExactFailureTest, ArgumentsOutsideTheIdealisedTransducerAreFailures) {
  ExactTransducer noWire = DefaultTransducer();
  noWire.solenoid.D = 0.0;
  ExactTransducer inverted = DefaultTransducer();
  inverted.magnet.D1 = 0.01;
  struct Case {
    const char* what;
    ExactResult result;
  };
  const Case cases[] = {
      {"coil with R2 < R1", ExactCoilInductance({0.01, 0.005, 0.005, 1000})},
      {"coil of length 0", ExactCoilInductance({0.005, 0.01, 0.0, 1000})},
      {"coil with a NaN radius", ExactCoilInductance({kNaN, 0.01, 0.005, 1000})},
      {"coil pair without a gap", ExactMutualInductance(kCoil, 0.0)},
      {"flux at a negative radius", ExactMagnetFlux(kRing, -0.001, 0.0)},
      {"flux of a magnet of height 0", ExactMagnetFlux({0.004, 0.009, 0.0, 0.9}, 0.006, 0.0)},
      {"flux at an infinite z",
       ExactMagnetFlux(kRing, 0.006, std::numeric_limits<double>::infinity())},
      {"EMF without wire", ExactDifferentialEmf(noWire)},
      {"EMF of a magnet with D1 > D2", ExactEmfConstant(inverted)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.result.value) << c.what << " gave " << *c.result.value;
    EXPECT_FALSE(c.result.failure.empty()) << c.what;
  }
}

// A very flat coil: the sheets' kernel loses its digits to round-off, and the
// quadrature must say so rather than return what it has.
TEST(ExactFailureTest, AQuadratureThatCannotConvergeIsAFailure) {
  const ExactResult result = ExactCoilInductance({0.005, 0.01, 1e-6, 1000});
  EXPECT_FALSE(result.value) << "gave " << *result.value;
  EXPECT_NE(result.failure.find("did not converge"), std::string::npos) << result.failure;
}

TEST(ExactFailureTest, GaussKronrodStopsAtItsBisectionLimit) {
  // |x - 1/3| has a kink no bisection lands on; over [0, 1] it integrates to
  // 1/18 + 2/9 = 5/18.
  auto kink = [](double x) { return std::fabs(x - 1.0 / 3.0); };
  EXPECT_THROW(IntegrateAdaptive(kink, 0.0, 1.0, 0.0, 2), QuadratureNotConverged);
  EXPECT_NEAR(IntegrateAdaptive(kink, 0.0, 1.0), 5.0 / 18.0, 1e-12);
  // An integrand that is not finite fails on the first rule, not after
  // bisecting to the limit: 2^15 rules for an integrand that may be costly.
  int evaluations = 0;
  auto notFinite = [&evaluations](double x) {
    ++evaluations;
    return 1.0 / (x - x);
  };
  EXPECT_THROW(IntegrateAdaptive(notFinite, 0.0, 1.0), QuadratureNotConverged);
  EXPECT_LE(evaluations, 61);
}

// A calculation request runs with invalid operation, division by zero and
// overflow trapped; a reference called there (here with a NaN, whose ordered
// comparison raises invalid operation) must neither trap nor leave the
// request's environment changed.
TEST(ExactFailureTest, ReferencesNeverTrapInsideATrappedRegion) {
  ExactResult invalid;
  ExactResult valid;
  int trapsAfterwards = 0;
  fexcept_t flagsBefore = 0;
  fexcept_t flagsAfter = 0;
  auto body = [&] {
    fegetexceptflag(&flagsBefore, FE_ALL_EXCEPT);
    invalid = ExactCoilInductance({kNaN, 0.01, 0.005, 1000});
    valid = ExactDifferentialEmf(DefaultTransducer());
    fegetexceptflag(&flagsAfter, FE_ALL_EXCEPT);
    trapsAfterwards = fegetexcept();
  };
  EXPECT_EQ(RunTrapped(body), FpError::kNone);
  EXPECT_FALSE(invalid.value);
  EXPECT_TRUE(valid.value) << valid.failure;
  EXPECT_EQ(trapsAfterwards, FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  EXPECT_EQ(flagsAfter, flagsBefore);
}

}  // namespace
