// The usable stroke of a Delta z sweep, checked against its definition with
// requests of the test's own, and against the reference EMFs.

#include "calc/usable_stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "calc/printf_number.h"
#include "tests/default_texts.h"

namespace {

struct Sensitivity {
  std::optional<long double> k;
  std::string status;
};

// One request of the test's own at the given Delta z.
Sensitivity SensitivityAt(const InputTexts& texts, long double deltaz) {
  InputTexts at = texts;
  at[kDeltaz] = FullPrecisionText(deltaz);
  TransducerParams params;
  ShownTexts shown;
  Sensitivity s;
  CalculationRequest(params, at, shown, '.', &s.k);
  s.status = shown.ready;
  return s;
}

bool Holds(const Sensitivity& s, long double k0, long double tolerance) {
  return s.k && fabsl(*s.k - k0) <= tolerance * fabsl(k0);
}

StrokeSummary StrokeOfSweep(const InputTexts& texts, long double from, long double to, int count,
                            int jobs = 2) {
  const std::vector<SweepPoint> points =
      RunSweep(texts, kDeltaz, SweepValues(from, to, count), '.', jobs);
  return FindUsableStrokes(texts, points, '.', jobs);
}

// Each end holds the tolerance and a point 1e-7 m further out does not.
void ExpectEndsBound(const InputTexts& texts, const StrokeSummary& summary) {
  ASSERT_TRUE(summary.sensitivityAtCentre.has_value());
  const long double k0 = *summary.sensitivityAtCentre;
  for (const UsableStroke& stroke : summary.strokes) {
    SCOPED_TRACE(testing::Message() << "tolerance " << static_cast<double>(stroke.tolerance));
    ASSERT_TRUE(stroke.from && stroke.to);
    EXPECT_LT(*stroke.from, 0.0L);
    EXPECT_GT(*stroke.to, 0.0L);
    for (const auto& [end, outward] :
         {std::pair{*stroke.from, -1.0L}, std::pair{*stroke.to, 1.0L}}) {
      EXPECT_TRUE(Holds(SensitivityAt(texts, end), k0, stroke.tolerance));
      EXPECT_FALSE(
          Holds(SensitivityAt(texts, end + outward * kStrokeResolution), k0, stroke.tolerance));
    }
  }
}

TEST(UsableStrokeTest, DefaultGeometryNearThreeAndSixTenthsOfAMillimetre) {
  const InputTexts texts = With({{kvv, "1"}});
  const StrokeSummary summary = StrokeOfSweep(texts, -0.002L, 0.002L, 5);
  ExpectEndsBound(texts, summary);

  // Near the centre k is even in Delta z and close to k(0) (1 - c Delta z^2);
  // the reference EMFs at 0 and at 1 mm (5.530821 V and 4.925651 V) give c,
  // and an end sits where c Delta z^2 reaches the tolerance.
  const long double c = (1.0L - 4.925651L / 5.530821L) / (0.001L * 0.001L);
  for (const UsableStroke& stroke : summary.strokes) {
    const long double quadraticEnd = sqrtl(stroke.tolerance / c);
    SCOPED_TRACE(testing::Message() << "tolerance " << static_cast<double>(stroke.tolerance)
                                    << ", quadratic end " << static_cast<double>(quadraticEnd));
    EXPECT_NEAR(static_cast<double>(*stroke.to), static_cast<double>(quadraticEnd),
                0.03 * static_cast<double>(quadraticEnd));
    EXPECT_NEAR(static_cast<double>(*stroke.from), -static_cast<double>(*stroke.to),
                2.0 * static_cast<double>(kStrokeResolution));
  }
  // The figures issue 10 quotes: about 0.3 mm at 1 %, about 0.6 mm at 5 %.
  EXPECT_NEAR(static_cast<double>(*summary.strokes[0].to), 0.0003, 0.00005);
  EXPECT_NEAR(static_cast<double>(*summary.strokes[1].to), 0.0006, 0.0001);
}

// Coils 2 mm high: k turns negative before 3 mm. On a grid of three points
// both outer ones are past the change of sign; the ends are the same, to the
// resolution, as those found on a finer grid.
TEST(UsableStrokeTest, StopsBeforeTheChangeOfSignWhateverTheGrid) {
  const InputTexts texts = With({{kH, "0.002"}, {kvv, "1"}});
  ASSERT_LT(*SensitivityAt(texts, 0.003L).k, 0.0L);
  ASSERT_GT(*SensitivityAt(texts, 0.002L).k, 0.0L);

  const StrokeSummary coarse = StrokeOfSweep(texts, -0.003L, 0.003L, 3);
  const StrokeSummary fine = StrokeOfSweep(texts, -0.003L, 0.003L, 13);
  ExpectEndsBound(texts, coarse);
  for (int t = 0; t < kStrokeToleranceCount; ++t) {
    EXPECT_LE(fabsl(*coarse.strokes[t].from - *fine.strokes[t].from), kStrokeResolution);
    EXPECT_LE(fabsl(*coarse.strokes[t].to - *fine.strokes[t].to), kStrokeResolution);
  }
}

// Coil bore narrower than the magnet, the magnet in a 4 mm gap: beyond
// |Delta z| = 0.5 mm it would hit the winding and the check fails. The 5 %
// stroke reaches that far and stops there; the 1 % stroke ends before.
TEST(UsableStrokeTest, StopsWhereACheckFails) {
  const InputTexts texts = With({{kR1, "0.004"}, {kss, "0.004"}, {kvv, "1"}});
  const StrokeSummary summary = StrokeOfSweep(texts, -0.0006L, 0.0006L, 7);
  ExpectEndsBound(texts, summary);

  const UsableStroke& fivePercent = summary.strokes[1];
  for (const long double end : {*fivePercent.from, *fivePercent.to}) {
    EXPECT_LE(0.0005L - fabsl(end), kStrokeResolution);
    const long double beyond = end + (end > 0.0L ? 1.0L : -1.0L) * kStrokeResolution;
    EXPECT_EQ(SensitivityAt(texts, beyond).status, "Введите R1 > 0.5D2 или s > h + 2 |Delta z|");
  }
  EXPECT_LT(*summary.strokes[0].to, 0.0005L - kStrokeResolution);
}

TEST(UsableStrokeTest, ClippedToTheSweptRange) {
  // Within 0.2 mm of the centre k holds even the 1 % tolerance.
  const StrokeSummary summary = StrokeOfSweep(With({{kvv, "1"}}), -0.0001L, 0.0002L, 4);
  for (const UsableStroke& stroke : summary.strokes) {
    EXPECT_EQ(stroke.from, -0.0001L);
    EXPECT_EQ(stroke.to, 0.0002L);
  }
}

TEST(UsableStrokeTest, NoStrokeWhenTheRangeMissesZeroButKAtZeroAllTheSame) {
  const InputTexts texts = With({{kvv, "1"}});
  const StrokeSummary summary = StrokeOfSweep(texts, 0.001L, 0.002L, 2);
  ASSERT_TRUE(summary.sensitivityAtCentre.has_value());
  EXPECT_EQ(*summary.sensitivityAtCentre, *SensitivityAt(texts, 0.0L).k);
  for (const UsableStroke& stroke : summary.strokes) {
    EXPECT_FALSE(stroke.from.has_value());
    EXPECT_FALSE(stroke.to.has_value());
  }
}

}  // namespace
