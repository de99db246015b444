// The magnet's flux and the EMF of the exact references against the values of
// two independent routes, and their symmetries and proportionalities.

#include <gtest/gtest.h>

#include <initializer_list>

#include "exact/emf_exact.h"
#include "exact/magnet_flux.h"
#include "tests/exact_expect.h"

namespace {

constexpr ExactMagnet kRing{0.004, 0.009, 0.003, 1.0};

TEST(ExactMagnetFluxTest, FluxPerTeslaOfRingAndCylinder) {
  struct Case {
    const char* where;
    ExactMagnet magnet;
    double rho;
    double z;
    double squareMetres;
  };
  const Case cases[] = {
      {"outside the ring, beside it", kRing, 0.006, 0.0005, 1.595667344273280e-05},
      {"between the ring's faces", kRing, 0.005, 0.0005, 2.104515874554188e-05},
      {"on the outer radius, beyond the end", kRing, 0.0045, 0.0016, 1.552174410703464e-05},
      {"outside a cylinder, level with its end",
       {0.0, 0.009, 0.003, 1.0},
       0.0075,
       0.0015,
       1.316876028428834e-05},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(
        RelativelyNear(ExactMagnetFlux(c.magnet, c.rho, c.z), c.squareMetres, kTableTolerance))
        << c.where;
  }
}

TEST(ExactMagnetFluxTest, EvenInZAndProportionalToBr) {
  const ExactResult flux = ExactMagnetFlux(kRing, 0.006, 0.0025);
  ASSERT_TRUE(flux.value) << flux.failure;
  EXPECT_TRUE(RelativelyNear(ExactMagnetFlux(kRing, 0.006, -0.0025), *flux.value, 1e-15));
  const ExactMagnet stronger{kRing.D1, kRing.D2, kRing.hh, 1.3};
  EXPECT_TRUE(RelativelyNear(ExactMagnetFlux(stronger, 0.006, 0.0025), 1.3 * *flux.value, 1e-15));
}

// The flux is the integral of B_z over the disc, so it has no step where the
// circle crosses a current sheet, even in a plane through the magnet, where
// B_z itself steps; nor at the faces' rims.
TEST(ExactMagnetFluxTest, ContinuousWhereTheCircleCrossesTheMagnetsRadii) {
  for (const double radius : {0.5 * kRing.D1, 0.5 * kRing.D2}) {
    for (const double z : {0.0, 0.001, 0.5 * kRing.hh, 0.002}) {
      const ExactResult on = ExactMagnetFlux(kRing, radius, z);
      ASSERT_TRUE(on.value) << on.failure;
      for (const double side : {1.0 - 1e-12, 1.0 + 1e-12}) {
        EXPECT_TRUE(RelativelyNear(ExactMagnetFlux(kRing, radius * side, z), *on.value, 1e-10))
            << "radius " << radius << " z " << z << " side " << side;
      }
    }
  }
}

// The window's default transducer at v = 1 m/s.
ExactTransducer DefaultTransducer() {
  return {{0.004, 0.009, 0.003, 0.9}, {0.005, 0.01, 0.005, 0.001, 0.0001, 0.6}, 0.0, 1.0};
}

TEST(ExactEmfTest, EmfOfTheDefaultTransducerAndItsVariants) {
  struct Case {
    const char* change;
    ExactTransducer transducer;
    double volts;
  };
  auto offset = [](double Deltaz) {
    ExactTransducer t = DefaultTransducer();
    t.Deltaz = Deltaz;
    return t;
  };
  ExactTransducer cylinder = DefaultTransducer();
  cylinder.magnet.D1 = 0.0;
  // The magnet inside the gap, with the coils' bore narrower than the magnet.
  ExactTransducer inTheGap = DefaultTransducer();
  inTheGap.solenoid.R1 = 0.004;
  inTheGap.solenoid.ss = 0.004;
  inTheGap.Deltaz = 0.0004;
  const Case cases[] = {
      {"centred", offset(0.0), 5.464642152808660},
      {"Deltaz 1 mm", offset(0.001), 4.876069320668508},
      {"Deltaz 2 mm", offset(0.002), 3.403317141639690},
      {"Deltaz 4 mm, near the sign change", offset(0.004), -0.04937464656471499},
      {"Deltaz 6 mm", offset(0.006), -1.929832910228495},
      {"cylinder", cylinder, 6.379890503649904},
      {"magnet in the gap", inTheGap, 5.981444201872842},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(ExactDifferentialEmf(c.transducer), c.volts, kTableTolerance))
        << c.change;
    EXPECT_TRUE(RelativelyNear(ExactEmfConstant(c.transducer), c.volts, kTableTolerance))
        << c.change << ": v = 1, so k is the EMF";
  }
}

TEST(ExactEmfTest, EvenInTheOffset) {
  for (const double Deltaz : {0.0013, 0.004}) {
    ExactTransducer plus = DefaultTransducer();
    plus.Deltaz = Deltaz;
    ExactTransducer minus = plus;
    minus.Deltaz = -Deltaz;
    const ExactResult emf = ExactDifferentialEmf(plus);
    ASSERT_TRUE(emf.value) << emf.failure;
    EXPECT_TRUE(RelativelyNear(ExactDifferentialEmf(minus), *emf.value, 1e-11)) << Deltaz;
  }
}

// The EMF is v times the turn density 4 Lambda / (pi D^2) times the flux of a
// magnet whose sheet current is Br / mu0.
TEST(ExactEmfTest, ProportionalToVelocityBrAndLambdaAndInverselyToTheWireSection) {
  ExactTransducer base = DefaultTransducer();
  base.Deltaz = 0.0013;
  const ExactResult emf = ExactDifferentialEmf(base);
  ASSERT_TRUE(emf.value) << emf.failure;

  struct Case {
    const char* change;
    ExactTransducer transducer;
    double factor;
  };
  ExactTransducer velocity = base;
  velocity.vv = -2.5;
  ExactTransducer br = base;
  br.magnet.Br = 1.3 * base.magnet.Br;
  ExactTransducer lambda = base;
  lambda.solenoid.Lambda = 0.35;
  ExactTransducer wire = base;
  wire.solenoid.D = 3.0 * base.solenoid.D;
  const Case cases[] = {
      {"v -2.5", velocity, -2.5},
      {"Br x 1.3", br, 1.3},
      {"Lambda 0.35", lambda, 0.35 / 0.6},
      {"D x 3", wire, 1.0 / 9.0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(RelativelyNear(ExactDifferentialEmf(c.transducer), c.factor * *emf.value, 1e-12))
        << c.change;
  }
  ExactTransducer still = base;
  still.vv = 0.0;
  const ExactResult zero = ExactDifferentialEmf(still);
  ASSERT_TRUE(zero.value) << zero.failure;
  EXPECT_EQ(*zero.value, 0.0);
}

}  // namespace
