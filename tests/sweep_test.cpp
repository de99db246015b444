// The sweep's grid and the inputs it may sweep.

#include "calc/sweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "calc/parallel_runner.h"

namespace {

TEST(SweepTest, GridIsFromPlusIStepsWithTheExactLastValue) {
  struct Case {
    const char* range;
    std::vector<long double> expected;
  };
  // Each step is worked out here as (to - from) / (count - 1) and each value
  // as from + i * step, in extended precision; the last value is `to`.
  const long double symmetric = (0.003L - -0.003L) / 6.0L;
  const long double descending = (0.1L - 0.3L) / 2.0L;
  const long double shrinking = (0.0001L - 0.001L) / 3.0L;
  const Case cases[] = {
      {"-0.003:0.003:7",
       {-0.003L, -0.003L + symmetric, -0.003L + 2.0L * symmetric, -0.003L + 3.0L * symmetric,
        -0.003L + 4.0L * symmetric, -0.003L + 5.0L * symmetric, 0.003L}},
      {"0.3:0.1:3", {0.3L, 0.3L + descending, 0.1L}},
      {"0.001:0.0001:4", {0.001L, 0.001L + shrinking, 0.001L + 2.0L * shrinking, 0.0001L}},
      {"-1:1:2", {-1.0L, 1.0L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const int count = static_cast<int>(c.expected.size());
    const std::vector<long double> values =
        SweepValues(c.expected.front(), c.expected.back(), count);
    ASSERT_EQ(values.size(), c.expected.size());
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(values[i], c.expected[i]) << "value " << i;
    }
  }
  // The fixtures matter: in these ranges the steps do not add up to `to`,
  // and the middle of the symmetric range is not 0.
  EXPECT_NE(-0.003L + 6.0L * symmetric, 0.003L);
  EXPECT_NE(-0.003L + 3.0L * symmetric, 0.0L);
  EXPECT_NE(0.3L + 2.0L * descending, 0.1L);
  EXPECT_NE(0.001L + 3.0L * shrinking, 0.0001L);
}

TEST(SweepTest, EveryWindowSymbolNamesItsInputAndColumn) {
  // The window's symbols in field order; h, s and v are the fields hh, ss, vv.
  const char* symbols[kInputCount] = {"D1", "D2", "h",   "Br",     "R1",     "R2", "H",
                                      "s",  "D",  "Roe", "Lambda", "Deltaz", "v"};
  const char* columns[kInputCount] = {"D1_m",   "D2_m",     "h_m",      "Br_T", "R1_m",
                                      "R2_m",   "H_m",      "s_m",      "D_m",  "Roe_Ohm_m",
                                      "Lambda", "Deltaz_m", "v_m_per_s"};
  for (int field = 0; field < kInputCount; ++field) {
    SCOPED_TRACE(symbols[field]);
    const std::optional<SweptInput> input = SweptInputBySymbol(symbols[field]);
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->field, field);
    EXPECT_STREQ(input->column, columns[field]);
  }
  for (const char* unknown : {"hh", "vv", "ss", "deltaz", "N", "Edif", ""}) {
    EXPECT_FALSE(SweptInputBySymbol(unknown).has_value()) << unknown;
  }
}

TEST(SweepTest, CancelStopsTakingTasks) {
  constexpr size_t kCount = 100000;
  constexpr size_t kCancelAt = 5;
  std::atomic<bool> cancel{false};
  std::atomic<size_t> started{0};
  size_t lastProgress = 0;
  const size_t ran = RunInParallel(
      kCount, 2,
      [&](size_t i) {
        ++started;
        if (i == kCancelAt) {
          cancel = true;
        }
      },
      [&](size_t done) { lastProgress = done; }, &cancel);
  // Tasks up to the one that cancels, and at most one more per other worker.
  EXPECT_GT(ran, kCancelAt);
  EXPECT_LE(ran, kCancelAt + 2);
  EXPECT_EQ(ran, started.load());
  EXPECT_EQ(lastProgress, ran);
}

TEST(SweepTest, CancellableSweepGivesTheSweepOrNothing) {
  const InputTexts texts = {"0.004", "0.009",  "0.003",   "0.9", "0.005", "0.01", "0.005",
                            "0.001", "0.0001", "1.67E-8", "0.6", "0",     "0.1"};
  const std::vector<long double> values = SweepValues(-0.002L, 0.002L, 5);
  std::atomic<bool> cancel{false};
  const auto points = RunSweepUnlessCancelled(texts, 11, values, '.', 2, {}, cancel);
  const std::vector<SweepPoint> plain = RunSweep(texts, 11, values, '.', 2);
  ASSERT_TRUE(points.has_value());
  ASSERT_EQ(points->size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ((*points)[i].params.Edif, plain[i].params.Edif) << i;
    EXPECT_EQ((*points)[i].sensitivity, plain[i].sensitivity) << i;
  }

  cancel = true;
  EXPECT_FALSE(
      RunSweepUnlessCancelled(texts, 11, SweepValues(-0.002L, 0.002L, 100000), '.', 2, {}, cancel)
          .has_value());
}

}  // namespace
