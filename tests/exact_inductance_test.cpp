// Self-, mutual and differential inductance of the exact references against
// the values of two independent routes, and against each other.

#include <gtest/gtest.h>

#include <numbers>

#include "exact/coil_mutual_inductance.h"
#include "exact/coil_self_inductance.h"
#include "exact/differential_inductance_exact.h"
#include "tests/exact_expect.h"

namespace {

TEST(ExactCoilInductanceTest, SelfInductanceOfThousandTurnCoils) {
  struct Case {
    const char* shape;
    ExactCoil coil;
    double henries;
  };
  const Case cases[] = {
      {"short, deep", {0.005, 0.01, 0.005, 1000}, 0.01274533658208124},
      {"thick", {0.005, 0.01, 0.001, 1000}, 0.01724909137629572},
      {"long", {0.005, 0.01, 0.02, 1000}, 0.006348783297696857},
      {"long, thin winding", {0.01, 0.011, 0.2, 1000}, 0.002014962240053478},
      {"long, winding almost to the axis", {0.001, 0.1, 0.5, 1000}, 0.01163686961490805},
      {"thick, bore 1e-4 of the outer radius", {1e-06, 0.01, 0.001, 1000}, 0.006377789977199265},
      {"flat, 1/50 of the outer radius long", {0.005, 0.01, 0.0001, 1000}, 0.01878056581519153},
      // The classic coil of greatest inductance for its wire: 1.6994 a N^2 uH.
      {"Brooks coil", {2.0 / 3.0, 4.0 / 3.0, 2.0 / 3.0, 1000}, 1.699378210944166},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(ExactCoilInductance(c.coil), c.henries, kTableTolerance)) << c.shape;
  }
}

TEST(ExactCoilInductanceTest, GrowsWithTheSquareOfTheTurns) {
  const ExactResult thousand = ExactCoilInductance({0.005, 0.01, 0.005, 1000});
  ASSERT_TRUE(thousand.value) << thousand.failure;
  EXPECT_TRUE(RelativelyNear(ExactCoilInductance({0.005, 0.01, 0.005, 3000}), 9.0 * *thousand.value,
                             1e-14));
}

// A coil far longer than wide: the field inside is uniform, and a turn at
// radius b links mu0 N / x times the area within b of every layer of turns
// outside it, so, with W = R2 - R1,
//   L x -> mu0 pi N^2 / W^2 * double integral of min(a, b)^2 over [R1, R2]^2.
// The ends take a share of about 0.85 a / x (a the mean radius), 6.4e-6 here.
TEST(ExactCoilInductanceTest, VeryLongCoilApproachesTheUniformFieldLimit) {
  const double pi = std::numbers::pi;
  const double R1 = 0.005;
  const double R2 = 0.01;
  const double W = R2 - R1;
  const double x = 1000.0;
  // 2 * integral of b^2 (R2 - b) db over [R1, R2].
  const double minSquareIntegral = 2.0 * (R2 * (R2 * R2 * R2 - R1 * R1 * R1) / 3.0 -
                                          (R2 * R2 * R2 * R2 - R1 * R1 * R1 * R1) / 4.0);
  const double limit = 4e-7 * pi * pi * 1000.0 * 1000.0 * minSquareIntegral / (W * W) / x;
  EXPECT_TRUE(RelativelyNear(ExactCoilInductance({R1, R2, x, 1000}), limit, 2e-5));
}

// Two coils of R1 0.006, R2 0.01, H 0.01 with a gap of 0.002, 1000 turns each.
constexpr ExactCoil kCoilOfThePair{0.006, 0.01, 0.01, 1000};
constexpr double kPairGap = 0.002;

TEST(ExactMutualInductanceTest, MutualInductanceOfTwoCoilsBehindEachOther) {
  EXPECT_TRUE(RelativelyNear(ExactMutualInductance(kCoilOfThePair, kPairGap), 0.00258356027780958,
                             kTableTolerance));
}

// The wire that gives the pair 1000 turns per coil.
ExactSolenoid SolenoidOfThePair() {
  ExactSolenoid solenoid{0.006, 0.01, 0.01, kPairGap, 0.0001, 0.0};
  solenoid.Lambda = 1000.0 * std::numbers::pi * solenoid.D * solenoid.D /
                    (4.0 * (solenoid.R2 - solenoid.R1) * solenoid.H);
  return solenoid;
}

// The window's default solenoid.
constexpr ExactSolenoid kDefaultSolenoid{0.005, 0.01, 0.005, 0.001, 0.0001, 0.6};

TEST(ExactDifferentialInductanceTest, ReferenceValues) {
  EXPECT_TRUE(RelativelyNear(ExactDifferentialInductance(SolenoidOfThePair()).Ldif,
                             0.01756244842063305, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(ExactDifferentialInductance(kDefaultSolenoid).Ldif,
                             0.05506007369124168, kTableTolerance));
}

TEST(ExactDifferentialInductanceTest, TurnsUseTheFullPi) {
  EXPECT_NEAR(ExactTurns(kDefaultSolenoid, kDefaultSolenoid.H), 1909.859317102744, 1e-9);
}

// Ldif from four self-inductances must be L1 + L2 - 2M of the two coils in
// series opposition, with M from the independent Fourier-Bessel route. The
// last two solenoids have coils whose self-inductance once failed for want
// of scaling tanh-sinh's error estimate to the interval.
TEST(ExactDifferentialInductanceTest, EqualsTwoSelfInductancesLessTwiceTheMutual) {
  for (const ExactSolenoid& solenoid :
       {SolenoidOfThePair(), kDefaultSolenoid,
        ExactSolenoid{0.00617, 0.0136, 0.0278, 0.00492, 0.0001, 0.6},
        ExactSolenoid{0.00858, 0.013, 0.0172, 0.00475, 0.0001, 0.6}}) {
    const ExactSolenoidInductance inductance = ExactDifferentialInductance(solenoid);
    const ExactCoil coil{solenoid.R1, solenoid.R2, solenoid.H, ExactTurns(solenoid, solenoid.H)};
    const ExactResult L = ExactCoilInductance(coil);
    const ExactResult M = ExactMutualInductance(coil, solenoid.ss);
    ASSERT_TRUE(L.value && M.value) << L.failure << M.failure;
    EXPECT_TRUE(RelativelyNear(inductance.Ldif, 2.0 * *L.value - 2.0 * *M.value, kTableTolerance))
        << "gap " << solenoid.ss;
    EXPECT_TRUE(RelativelyNear(inductance.coils[0], *L.value, 1e-15));
  }
}

}  // namespace
