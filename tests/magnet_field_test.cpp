/*
 * Checks MagnetFieldZ, the axial field of a ring magnet at radius r and height z for a remanence
 * Br. It is checked against fixed reference digits, against a solid cylinder, for evenness in z
 * and exact linearity in Br, and bit for bit against LiteralMagnetFieldZ and the batched
 * MagnetFieldsZ. The tests share DefaultInputs, MagnetWithBore and the kPoints set.
 */
#include "model/magnet_field.h"

#include <gtest/gtest.h>

#include "model/literal_models.h"
#include "tests/default_inputs.h"
#include "tests/reference_digits.h"

namespace {

// Only the bore diameter D1 differs from the defaults, so any difference in field between two such
// magnets comes from the bore alone.
TransducerParams MagnetWithBore(long double D1) {
  TransducerParams p = DefaultInputs();
  p.D1 = D1;
  return p;
}

// Used by every test; the linearity test scales it by 2 and by -1.
constexpr long double kBr = 0.9L;

struct FieldPoint {
  long double r;
  long double z;
};

// Points on the axis, on the outer face and its rim, on the bore face, inside
// the magnet, beyond the end faces, outside the ring and far away.
const FieldPoint kPoints[] = {
    {0.0L, 0.0L},       {0.0L, 0.002L},      {0.0045L, 0.0L},   {0.0045L, 0.0015L},
    {0.002L, 0.0L},     {0.001L, 0.002L},    {0.003L, 0.0035L}, {0.0L, 0.1L},
    {0.003L, 0.0007L},  {0.0045L, -0.0015L}, {0.002L, -0.004L}, {0.00005L, 0.006L},
    {0.0075L, 0.0055L}, {0.0062L, -0.0005L}, {0.03L, 0.02L},    {0.0001L, -0.0015L},
};

TEST(MagnetFieldTest, RingGivesReferenceFieldsOnAndOffTheAxis) {
  struct Case {
    long double r;
    long double z;
    const char* field;
  };
  const Case cases[] = {
      {0.0L, 0.0L, "-0.255395010585"},      {0.0L, 0.002L, "-0.0549892933416"},
      {0.0L, -0.002L, "-0.0549892933416"},  {0.0045L, 0.0L, "0.181130936910"},
      {0.0045L, 0.0015L, "0.135096627137"}, {0.002L, 0.0L, "0.0741405102485"},
      {0.001L, 0.002L, "-0.0348361121385"}, {0.003L, 0.0035L, "0.0981672075984"},
      {0.0L, 0.1L, "2.186769623e-5"},
  };
  const TransducerParams p = DefaultInputs();
  for (const Case& c : cases) {
    // The coordinates are cast to double only so the trace message can print them.
    SCOPED_TRACE(testing::Message()
                 << "r " << static_cast<double>(c.r) << ", z " << static_cast<double>(c.z));
    EXPECT_DIGITS(MagnetFieldZ(p, c.r, c.z, kBr), c.field);
  }
}

// A bore of zero or less must drop the bore term entirely, so a negative D1 has to match the
// cylinder exactly at every point, not just closely.
TEST(MagnetFieldTest, CylinderHasNoBoreTermForAnyBoreDiameterUpToZero) {
  const TransducerParams cylinder = MagnetWithBore(0.0L);
  // On the axis at the centre: Br * (hh/2) / sqrt((D2/2)^2 + (hh/2)^2).
  EXPECT_DIGITS(MagnetFieldZ(cylinder, 0.0L, 0.0L, kBr), "0.284604989415");

  const TransducerParams negativeBore = MagnetWithBore(-0.001L);
  for (const FieldPoint& point : kPoints) {
    SCOPED_TRACE(testing::Message()
                 << "r " << static_cast<double>(point.r) << ", z " << static_cast<double>(point.z));
    EXPECT_EQ(MagnetFieldZ(negativeBore, point.r, point.z, kBr),
              MagnetFieldZ(cylinder, point.r, point.z, kBr));
  }
}

// Both tests are exact comparisons: mirroring z or scaling Br by a power of two or by -1 must not
// change a single rounding.
TEST(MagnetFieldTest, EvenInZAndExactlyProportionalToBr) {
  for (const TransducerParams& p : {DefaultInputs(), MagnetWithBore(0.0L)}) {
    SCOPED_TRACE(testing::Message() << "D1 " << static_cast<double>(p.D1));
    for (const FieldPoint& point : kPoints) {
      SCOPED_TRACE(testing::Message() << "r " << static_cast<double>(point.r) << ", z "
                                      << static_cast<double>(point.z));
      const long double field = MagnetFieldZ(p, point.r, point.z, kBr);
      EXPECT_EQ(MagnetFieldZ(p, point.r, -point.z, kBr), field);
      // Br enters as one factor: doubling or negating it scales without rounding.
      EXPECT_EQ(MagnetFieldZ(p, point.r, point.z, 2.0L * kBr), 2.0L * field);
      EXPECT_EQ(MagnetFieldZ(p, point.r, point.z, -kBr), -field);
    }
  }
}

// The thin ring, with D1 = 0.0085 and hh = 0.012, adds a bore close to the outer diameter and a
// taller magnet to the two bore cases and the cylinder.
TEST(MagnetFieldTest, SameBitsAsTheTermByTermEvaluation) {
  TransducerParams thinRing = DefaultInputs();
  thinRing.D1 = 0.0085L;
  thinRing.hh = 0.012L;
  for (const TransducerParams& p :
       {DefaultInputs(), MagnetWithBore(0.0L), MagnetWithBore(-0.001L), thinRing}) {
    SCOPED_TRACE(testing::Message()
                 << "D1 " << static_cast<double>(p.D1) << ", hh " << static_cast<double>(p.hh));
    for (const FieldPoint& point : kPoints) {
      SCOPED_TRACE(testing::Message() << "r " << static_cast<double>(point.r) << ", z "
                                      << static_cast<double>(point.z));
      EXPECT_EQ(MagnetFieldZ(p, point.r, point.z, kBr),
                LiteralMagnetFieldZ(p, point.r, point.z, kBr));
      // Several axial positions at once, as the EMF grid evaluates them.
      const std::array<long double, 4> z = {point.z, -point.z, point.z + 0.001L, point.z - 0.003L};
      const std::array<long double, 4> fields = MagnetFieldsZ(p, point.r, z, kBr);
      for (std::size_t n = 0; n < z.size(); ++n) {
        EXPECT_EQ(fields[n], LiteralMagnetFieldZ(p, point.r, z[n], kBr)) << "z[" << n << "]";
      }
    }
  }
}

}  // namespace
