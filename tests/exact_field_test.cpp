// The magnet's exact field B_z against closed forms and against the exact
// flux, an independent route, and Ampere's law across its current sheets.

#include <gtest/gtest.h>

#include <cmath>

#include "exact/adaptive_quadrature.h"
#include "exact/magnet_field_exact.h"
#include "exact/magnet_flux.h"
#include "tests/exact_expect.h"

namespace {

constexpr ExactMagnet kRing{0.004, 0.009, 0.003, 1.0};
constexpr ExactMagnet kCylinder{0.0, 0.009, 0.003, 1.0};
const double kPi = std::acos(-1.0);

// On the axis every azimuth sees the same sheet: the textbook field of a
// uniformly magnetised cylinder, (Br / 2) * [(h/2 - z) / sqrt(R^2 + (h/2 -
// z)^2) + (h/2 + z) / sqrt(R^2 + (h/2 + z)^2)], less the bore's.
double OnAxis(const ExactMagnet& m, double z) {
  auto cylinder = [&](double radius) {
    const double near = 0.5 * m.hh - z;
    const double far = 0.5 * m.hh + z;
    return near / std::hypot(radius, near) + far / std::hypot(radius, far);
  };
  return 0.5 * m.Br * (cylinder(0.5 * m.D2) - (m.D1 > 0.0 ? cylinder(0.5 * m.D1) : 0.0));
}

TEST(ExactMagnetFieldTest, OnTheAxisTheClosedForm) {
  for (const ExactMagnet& magnet : {kRing, kCylinder}) {
    for (const double z : {0.0, 0.001, 0.0015, -0.004}) {
      EXPECT_TRUE(RelativelyNear(ExactMagnetFieldZ(magnet, 0.0, z), OnAxis(magnet, z), 1e-13))
          << "D1 " << magnet.D1 << " z " << z;
    }
  }
}

// The flux through a circle is the field's integral over its disc,
// 2 pi * integral of B_z(x) x dx from 0 to rho: the flux table, which
// the exact flux reaches by a closed form of its own.
TEST(ExactMagnetFieldTest, ItsIntegralOverADiscIsTheFlux) {
  struct Case {
    ExactMagnet magnet;
    double rho;
    double z;
    double squareMetres;
  };
  const Case cases[] = {
      {kRing, 0.006, 0.0005, 1.595667344273280e-05},
      {kRing, 0.005, 0.0005, 2.104515874554188e-05},
      {kRing, 0.0045, 0.0016, 1.552174410703464e-05},
      {kCylinder, 0.0075, 0.0015, 1.316876028428834e-05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rho);
    auto disc = [&](double x) { return 2.0 * kPi * x * MagnetFieldZUnguarded(c.magnet, x, c.z); };
    double flux = 0.0;
    double from = 0.0;
    for (const double to : {0.5 * c.magnet.D1, 0.5 * c.magnet.D2, c.rho}) {
      if (to > from && to <= c.rho) {
        flux += IntegrateAdaptive(disc, from, to);
        from = to;
      }
    }
    EXPECT_TRUE(RelativelyNear(ExactResult::Of(flux), c.squareMetres, kTableTolerance));
  }
}

// Ampere's law: across a sheet of Br / mu0 amperes per metre B_z steps by Br
// within the magnet's height, falling outward at the outer face and rising
// outward at the bore's reversed one; beyond the ends it is continuous.
TEST(ExactMagnetFieldTest, StepsByBrAcrossEachFaceWithinTheHeightOnly) {
  const double Br = 1.3;
  const ExactMagnet magnet{kRing.D1, kRing.D2, kRing.hh, Br};
  struct Case {
    double radius;
    double z;
    double insideMinusOutside;
  };
  const Case cases[] = {
      {0.0045, 0.0, Br},     {0.0045, 0.0014, Br}, {0.002, 0.0005, -Br},
      {0.0045, 0.0016, 0.0}, {0.002, -0.003, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " z " << c.z);
    const double gap = 1e-9 * c.radius;
    const ExactResult inside = ExactMagnetFieldZ(magnet, c.radius - gap, c.z);
    const ExactResult outside = ExactMagnetFieldZ(magnet, c.radius + gap, c.z);
    ASSERT_TRUE(inside.value && outside.value) << inside.failure << outside.failure;
    EXPECT_NEAR(*inside.value - *outside.value, c.insideMinusOutside, 1e-6 * Br);
  }
}

TEST(ExactMagnetFieldTest, EvenInZAndProportionalToBr) {
  const ExactResult field = ExactMagnetFieldZ(kRing, 0.006, 0.001);
  ASSERT_TRUE(field.value) << field.failure;
  EXPECT_TRUE(RelativelyNear(ExactMagnetFieldZ(kRing, 0.006, -0.001), *field.value, 1e-14));
  const ExactMagnet stronger{kRing.D1, kRing.D2, kRing.hh, 0.7};
  EXPECT_TRUE(RelativelyNear(ExactMagnetFieldZ(stronger, 0.006, 0.001), 0.7 * *field.value, 1e-14));
}

TEST(ExactMagnetFieldTest, ArgumentsOutsideTheModelAreFailures) {
  const struct {
    ExactMagnet magnet;
    double r;
    double z;
  } cases[] = {
      {kRing, -0.001, 0.0},
      {kRing, 0.001, std::nan("")},
      {kRing, INFINITY, 0.0},
      {{0.009, 0.004, 0.003, 1.0}, 0.001, 0.0},
      {{0.0, 0.009, 0.0, 1.0}, 0.001, 0.0},
  };
  for (const auto& c : cases) {
    const ExactResult field = ExactMagnetFieldZ(c.magnet, c.r, c.z);
    EXPECT_FALSE(field.value);
    EXPECT_NE(field.failure, "");
  }
}

}  // namespace
