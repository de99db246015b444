// Which floating-point fault a request reports when its inputs would raise
// more than one: always the first in the written order of the checks and the
// models, whatever the program's evaluation shares or the compiler moves.
// Each expected fault is worked out by hand from the order of the formulas.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "calc/calc_request.h"
#include "model/winding.h"
#include "tests/default_texts.h"

namespace {

// A magnet and coils so small that every squared in-plane distance of the
// field underflows to zero, and a magnet so tall that the squared axial
// distances overflow: the first azimuth term's weight divides by zero before
// its axial distances are even formed.
InputTexts VanishingGeometry(std::initializer_list<std::pair<Field, const char*>> changes) {
  InputTexts texts = With({{kD1, "0"},
                           {kD2, "1E-2480"},
                           {khh, "1E2467"},
                           {kR1, "1E-2480"},
                           {kR2, "2E-2480"},
                           {kH, "1E-2480"},
                           {kss, "1E-2480"},
                           {kD, "-0.0001"},
                           {kvv, "1"}});
  for (const auto& [field, text] : changes) {
    texts[field] = text;
  }
  return texts;
}

// A bore of 1E-4000 in a winding of outer radius 1E2000: the radius ratio
// R1/R2 underflows to zero, and a tiny resistivity keeps the resistance
// finite. The magnet fits the gap s = 0.004.
InputTexts HugeWinding(std::initializer_list<std::pair<Field, const char*>> changes) {
  InputTexts texts =
      With({{kR1, "1E-4000"}, {kR2, "1E2000"}, {kRoe, "1E-4000"}, {kss, "0.004"}, {kvv, "1"}});
  for (const auto& [field, text] : changes) {
    texts[field] = text;
  }
  return texts;
}

struct FaultCase {
  const char* order;  // the two faults, the first one first
  InputTexts texts;
  const char* message;
};

const FaultCase kFaultCases[] = {
    {"check 12: the gap test 2|Delta z| + h overflows before check 13 fails on Roe = 0",
     With({{kR1, "0.004"}, {kDeltaz, "1E4932"}, {kRoe, "0"}}), "Floating point overflow"},
    {"check 12: the magnet fits the bore, the gap test is never formed; the resistance then "
     "divides by the zero wire",
     With({{kDeltaz, "1E4932"}, {kD, "0"}}), "Floating point division by zero"},
    {"resistance: R2 * R2 overflows in the numerator before the division by the zero wire",
     With({{kR2, "1E2500"}, {kD, "0"}}), "Floating point overflow"},
    {"short coil L(H), negative length: ln(4/l) of the sheet series is invalid before q^4 of "
     "the depth series overflows",
     With({{kH, "-1E-1236"}, {kD, "-0.0001"}}), "Invalid floating point operation"},
    {"long coil L(H): its current sheet's N * N overflows before the small-bore L(s) takes the "
     "logarithm of the vanished radius ratio",
     HugeWinding({{kH, "1E2001"}}), "Floating point overflow"},
    {"small-bore coil L(H): ln r of the sheet fit divides by zero before q^4 of the length "
     "series overflows",
     HugeWinding({}), "Floating point division by zero"},
    {"thick coil L(s): q^4 of the length series overflows before the field divides by zero",
     VanishingGeometry({{kss, "1E-3720"}}), "Floating point overflow"},
    {"field: the first azimuth term's weight divides by zero before the squared axial distance "
     "overflows",
     VanishingGeometry({}), "Floating point division by zero"},
    {"EMF: the field of the first grid point divides by zero before the final factor "
     "(Lambda * 8) * v overflows",
     VanishingGeometry({{kvv, "1E4932"}}), "Floating point division by zero"},
};

TEST(FaultOrderTest, TheFirstFaultInTheWrittenOrderIsReported) {
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.order);
    TransducerParams params;
    ShownTexts shown;
    EXPECT_EQ(CalculationRequest(params, c.texts, shown, '.'), c.message);
  }
}

// Every field's ten value bytes alike (the padding after each is not a value).
bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// After a fault the parameter set holds the results stored before it, in the
// order Rdif, Ldif, N, Edif, and N as the last coil that began stored it.
class StateAfterAFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CalculationRequest(params, With({{kvv, "1"}}), shown, '.'), std::nullopt);
    earlier = params;
  }
  TransducerParams params;
  TransducerParams earlier;
  ShownTexts shown;
};

TEST_F(StateAfterAFaultTest, FaultInTheFirstCoilKeepsTheResistanceAndItsTurns) {
  ASSERT_EQ(CalculationRequest(params, With({{kH, "-1E-1236"}, {kD, "-0.0001"}}), shown, '.'),
            "Invalid floating point operation");
  TransducerParams inputs = params;
  EXPECT_TRUE(SameBits(params.Rdif, WindingResistance(inputs)));
  // The first coil, of length H, stored N(H) = 4 Lambda (R2 - R1) H / (pi D^2).
  const long double turns = (((4.0L * params.Lambda) * (params.R2 - params.R1)) * params.H) /
                            ((3.1415926L * params.D) * params.D);
  EXPECT_TRUE(SameBits(params.N, turns));
  EXPECT_TRUE(SameBits(params.Ldif, earlier.Ldif));
  EXPECT_TRUE(SameBits(params.Edif, earlier.Edif));
  EXPECT_EQ(shown.ready, "Ждите ...");
  EXPECT_EQ(shown.Edif, "5.531");
}

TEST_F(StateAfterAFaultTest, FaultInTheFieldKeepsTheThreeResultsBeforeIt) {
  ASSERT_EQ(CalculationRequest(params, VanishingGeometry({}), shown, '.'),
            "Floating point division by zero");
  // Every turn count underflows to zero, and so do the resistance and all
  // four coil inductances; the EMF keeps the earlier request's value.
  EXPECT_EQ(params.Rdif, 0.0L);
  EXPECT_EQ(params.Ldif, 0.0L);
  EXPECT_EQ(params.N, 0.0L);
  EXPECT_TRUE(SameBits(params.Edif, earlier.Edif));
}

}  // namespace
