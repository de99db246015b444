// The default Delta z range of the characteristic, and the check that bounds it.

#include "calc/characteristic_range.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "calc/printf_number.h"
#include "tests/default_texts.h"

namespace {

// The status line of a request at that Delta z.
std::string StatusAt(const InputTexts& texts, long double deltaz) {
  InputTexts at = texts;
  at[kDeltaz] = FullPrecisionText(deltaz);
  TransducerParams params;
  ShownTexts shown;
  CalculationRequest(params, at, shown, '.');
  return shown.ready;
}

TEST(CharacteristicRangeTest, WholeStrokeTheChecksAllow) {
  struct Case {
    const char* name;
    InputTexts texts;
    bool magnetInGap;
    long double half;  // m
  };
  const Case cases[] = {
      // Magnet radius 4.5 mm inside the 5 mm bore: out to the coils' outer
      // ends, 0.5 mm of half gap plus 5 mm of coil.
      {"magnet in the bore", kDefaultTexts, false, 0.0055L},
      // Magnet radius 6 mm over the 5 mm bore, 5 mm gap, 3 mm magnet: 1 mm
      // of play either way.
      {"magnet in the gap", With({{kD2, "0.012"}, {kss, "0.005"}}), true, 0.001L},
      // Magnet radius exactly the bore's: it must stay in the gap, which at
      // 1 mm is narrower than the 3 mm magnet.
      {"gap narrower than the magnet", With({{kD2, "0.01"}}), true, 0.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<DeltazRange> range = DefaultDeltazRange(c.texts, '.');
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->magnetInGap, c.magnetInGap);
    EXPECT_NEAR(static_cast<double>(range->to), static_cast<double>(c.half), 1e-15);
    EXPECT_EQ(range->from, -range->to);
  }
}

TEST(CharacteristicRangeTest, GapRangeEndsWhereTheClearanceCheckStartsFailing) {
  const InputTexts texts = With({{kD2, "0.012"}, {kss, "0.005"}});
  const std::optional<DeltazRange> range = DefaultDeltazRange(texts, '.');
  ASSERT_TRUE(range.has_value());
  const std::string clearance = "Введите R1 > 0.5D2 или s > h + 2 |Delta z|";
  for (const long double side : {-1.0L, 1.0L}) {
    EXPECT_NE(StatusAt(texts, side * (range->to - 1e-6L)), clearance);
    EXPECT_EQ(StatusAt(texts, side * (range->to + 1e-6L)), clearance);
  }
}

TEST(CharacteristicRangeTest, NoneWhenAGeometryTextDoesNotConvert) {
  for (const Field field : {kD2, khh, kR1, kH, kss}) {
    SCOPED_TRACE(field);
    EXPECT_FALSE(DefaultDeltazRange(With({{field, "5 mm"}}), '.').has_value());
  }
  // The decimal separator is the program's: a comma locale rejects the point.
  EXPECT_FALSE(DefaultDeltazRange(kDefaultTexts, ',').has_value());
  // Texts the range does not read may be anything.
  EXPECT_TRUE(DefaultDeltazRange(With({{kBr, "x"}, {kDeltaz, "y"}}), '.').has_value());
}

}  // namespace
