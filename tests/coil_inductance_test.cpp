/*
 * Checks CoilInductance against reference digits for a table of coils: the four coils of the
 * default differential solenoid, a long coil, and shapes exactly at and just past each regime
 * threshold. The same table checks that the returned value is bit-equal to the formula of the
 * regime the shape selects, and that SelectCoilRegime names that formula. It also checks that the
 * term-by-term LiteralCoilInductance gives the same inductance and turns. The remaining tests pin
 * the shape's ratios at the thresholds, the arguments the shape keeps, and that N is stored before
 * a zero length traps.
 */
#include "model/coil_inductance.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calc/fp_traps.h"
#include "model/coil_regimes.h"
#include "model/literal_models.h"
#include "tests/coil_case.h"
#include "tests/reference_digits.h"

namespace {

using RegimeFormula = long double (*)(const CoilShape&, const TransducerParams&);

// One coil of the table: its arguments, the formula its shape must select, and the expected
// inductance and turns as decimal digits.
struct RegimeCase {
  const char* name;
  CoilArgs args;
  RegimeFormula regime;
  const char* inductance;
  const char* turns;  // nullptr where no reference is given
};

// The four coils of the default differential solenoid, a long coil, and each
// threshold exactly and just past it.
const RegimeCase kRegimeCases[] = {
    {"L(H) of the default inputs, thickLenRatio exactly 1",
     {0.005L, 0.01L, 0.005L, 0.0001L, 0.6L},
     ShortCoilInductance,
     "0.04650947405811195",
     "1909.859349681432"},
    {"L(2H + ss) of the default inputs",
     {0.005L, 0.01L, 0.011L, 0.0001L, 0.6L},
     ShortCoilInductance,
     "0.1610047056356319",
     "4201.690569299151"},
    {"L(H + ss) of the default inputs",
     {0.005L, 0.01L, 0.006L, 0.0001L, 0.6L},
     ShortCoilInductance,
     "0.06284025492308818",
     "2291.831219617719"},
    {"L(ss) of the default inputs",
     {0.005L, 0.01L, 0.001L, 0.0001L, 0.6L},
     ThickCoilInductance,
     "0.002516678220690145",
     "381.9718699362865"},
    {"long coil",
     {0.005L, 0.01L, 0.02L, 0.0001L, 0.6L},
     LongCoilInductance,
     "0.3705203376190122",
     "7639.437398725729"},
    {"lenRatio exactly 0.75",
     {0.25L, 0.5L, 0.5625L, 0.001L, 0.5L},
     LongCoilInductance,
     "3607.569886531337",
     nullptr},
    {"lenRatio just below 0.75",
     {0.25L, 0.5L, 0.5624999L, 0.001L, 0.5L},
     ShortCoilInductance,
     "3611.157316683300",
     nullptr},
    {"thickLenRatio exactly 1",
     {0.25L, 0.5L, 0.25L, 0.001L, 0.5L},
     ShortCoilInductance,
     "1009.320183552777",
     "39788.73645169651"},
    {"thickLenRatio just above 1",
     {0.25L, 0.5L, 0.2499999L, 0.001L, 0.5L},
     ThickCoilInductance,
     "1009.316324558194",
     nullptr},
    {"thickDiamRatio exactly 0.5",
     {0.25L, 0.75L, 0.125L, 0.001L, 0.5L},
     ThickCoilInductance,
     "1411.632978438895",
     nullptr},
    {"thickDiamRatio just above 0.5",
     {0.25L, 0.7500001L, 0.125L, 0.001L, 0.5L},
     SmallBoreCoilInductance,
     "1411.689356419138",
     nullptr},
};

TEST(CoilInductanceTest, GivesReferenceInductanceAndTurns) {
  // The table fixes each boundary. lenRatio exactly 0.75 is long and just below is short;
  // thickLenRatio exactly 1 is short and just above is thick; thickDiamRatio exactly 0.5 is thick
  // and just above is small bore.
  for (const RegimeCase& c : kRegimeCases) {
    SCOPED_TRACE(c.name);
    const EvaluatedCoil coil = EvaluateCoil(c.args);
    EXPECT_DIGITS(coil.inductance, c.inductance);
    // Turns are compared only where the table gives them; the L(H) coil's 1909.859... is also the
    // N that a full request stores for the default inputs.
    if (c.turns != nullptr) {
      EXPECT_DIGITS(coil.p.N, c.turns);
    }
  }
}

TEST(CoilInductanceTest, ReturnsExactlyTheValueOfTheRegimeOfItsShape) {
  for (const RegimeCase& c : kRegimeCases) {
    SCOPED_TRACE(c.name);
    const EvaluatedCoil coil = EvaluateCoil(c.args);
    // This is exact equality, not a tolerance: CoilInductance must reach the same bits as calling
    // the selected formula on the shape.
    EXPECT_EQ(coil.inductance, c.regime(coil.shape, coil.p));
  }
}

// The replay after a floating-point trap evaluates every coil term by term in
// the written order; on every shape it must give the program's bits, N too.
TEST(CoilInductanceTest, LiteralOrderEvaluationGivesTheSameBits) {
  std::vector<std::pair<const char*, CoilArgs>> coils;
  for (const RegimeCase& c : kRegimeCases) {
    coils.emplace_back(c.name, c.args);
  }
  // These add small-bore shapes far from the threshold and a winding that fills the bore.
  coils.emplace_back("small bore, radiusRatio 0.2", CoilArgs{0.002L, 0.01L, 0.001L, 0.0001L, 0.6L});
  coils.emplace_back("small bore, radiusRatio 1e-4",
                     CoilArgs{0.000001L, 0.01L, 0.001L, 0.0001L, 0.6L});
  coils.emplace_back("winding filling the bore", CoilArgs{0.001L, 0.1L, 0.5L, 0.001L, 0.9L});
  for (const auto& [name, args] : coils) {
    SCOPED_TRACE(name);
    const EvaluatedCoil coil = EvaluateCoil(args);
    // A fresh parameter set, so the turns that the literal replay stores can be compared with the
    // program's.
    TransducerParams p;
    const long double literal =
        LiteralCoilInductance(p, args.R1, args.R2, args.x, args.D, args.Lambda);
    EXPECT_EQ(literal, coil.inductance);
    EXPECT_EQ(p.N, coil.p.N);
  }
}

CoilRegime RegimeOfFormula(RegimeFormula formula) {
  if (formula == LongCoilInductance) {
    return CoilRegime::kLong;
  }
  if (formula == ShortCoilInductance) {
    return CoilRegime::kShort;
  }
  // Any formula other than the first three maps to small bore, the fourth regime in the table.
  return formula == ThickCoilInductance ? CoilRegime::kThick : CoilRegime::kSmallBore;
}

// The regime reported for a shape is the one whose formula gave its value,
// also exactly at each threshold and just past it.
TEST(CoilInductanceTest, SelectedRegimeNamesTheFormulaOfTheShape) {
  for (const RegimeCase& c : kRegimeCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SelectCoilRegime(EvaluateCoil(c.args).shape), RegimeOfFormula(c.regime));
  }
}

TEST(CoilInductanceTest, ThresholdCoilsHaveTheirRatioExactlyAtTheThreshold) {
  // These shapes land exactly on the threshold in long double, so the table's exactly-at rows test
  // the boundary itself and not a nearby value.
  EXPECT_EQ(EvaluateCoil({0.25L, 0.5L, 0.5625L, 0.001L, 0.5L}).shape.lenRatio, 0.75L);
  EXPECT_EQ(EvaluateCoil({0.25L, 0.5L, 0.25L, 0.001L, 0.5L}).shape.thickLenRatio, 1.0L);
  EXPECT_EQ(EvaluateCoil({0.005L, 0.01L, 0.005L, 0.0001L, 0.6L}).shape.thickLenRatio, 1.0L);
  EXPECT_EQ(EvaluateCoil({0.25L, 0.75L, 0.125L, 0.001L, 0.5L}).shape.thickDiamRatio, 0.5L);
}

TEST(CoilInductanceTest, ShapeKeepsTheArgumentsBesideTheirRatios) {
  const CoilShape shape = MakeCoilShape(0.25L, 0.5L, 0.5625L, 0.001L, 0.5L);
  EXPECT_DIGITS(shape.axialCos, "0.5547001962252291");
  EXPECT_DIGITS(shape.thickDiamRatio, "0.3333333333333333");
  EXPECT_EQ(shape.radiusRatio, 0.5L);
  EXPECT_EQ(shape.R1, 0.25L);
  EXPECT_EQ(shape.R2, 0.5L);
  EXPECT_EQ(shape.x, 0.5625L);
  EXPECT_EQ(shape.D, 0.001L);
  EXPECT_EQ(shape.Lambda, 0.5L);
}

TEST(CoilInductanceTest, ZeroLengthTrapsAfterTheTurnsAreStored) {
  TransducerParams p;
  // N starts at 1, so reading 0 afterwards shows that the zero-length coil stored its turns before
  // dividing by its length.
  p.N = 1.0L;
  auto body = [&] { CoilInductance(p, 0.005L, 0.01L, 0.0L, 0.0001L, 0.6L); };
  EXPECT_EQ(RunTrapped(body), FpError::kDivisionByZero);
  EXPECT_EQ(p.N, 0.0L);
}

}  // namespace
