// The EMF by one of the program's two rules at a time: the program's grid,
// which must be the very grid of the program, on the exact field, and the
// program's field with the section integral converged, which must be the
// exact EMF's integral.

#include "calc/emf_error_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_request.h"
#include "calc/exact_transducer.h"
#include "exact/emf_exact.h"
#include "tests/exact_expect.h"

namespace {

enum Field { kD1, kD2, khh, kBr, kR1, kR2, kH, kss, kD, kRoe, kLambda, kDeltaz, kvv };

// The parameter set after a request at v = 1, and the program's k.
struct Transducer {
  TransducerParams params;
  long double k = 0.0L;
};

using Changes = std::vector<std::pair<Field, const char*>>;

Transducer Requested(const Changes& changes) {
  InputTexts texts = {"0.004", "0.009",  "0.003",   "0.9", "0.005", "0.01", "0.005",
                      "0.001", "0.0001", "1.67E-8", "0.6", "0",     "1"};
  for (const auto& [field, text] : changes) {
    texts[field] = text;
  }
  Transducer t;
  ShownTexts shown;
  std::optional<long double> k;
  EXPECT_EQ(CalculationRequest(t.params, texts, shown, '.', &k), std::nullopt);
  t.k = k.value_or(NAN);
  return t;
}

// The default, off centre near the sign change of k, a cylinder reaching into
// a coil, and a magnet in the gap with a bore wider than the magnet.
const std::pair<const char*, Changes> kCases[] = {
    {"default", {}},
    {"Deltaz 4 mm", {{kDeltaz, "0.004"}}},
    {"cylinder, Deltaz -2.5 mm", {{kD1, "0"}, {kDeltaz, "-0.0025"}}},
    {"magnet in the gap", {{kR1, "0.004"}, {kss, "0.004"}, {kDeltaz, "0.0004"}}},
};

// The scale of the characteristic: |k| at the centre, about 5.5 V/(m/s).
constexpr double kScale = 5.5;

TEST(EmfErrorSplitTest, TheGridOnTheProgramsFieldIsTheProgramsEmf) {
  for (const auto& [name, changes] : kCases) {
    SCOPED_TRACE(name);
    const Transducer t = Requested(changes);
    const double k = EmfConstantOnProgramGrid(t.params, ProgramField(t.params));
    EXPECT_NEAR(k, static_cast<double>(t.k), 1e-12 * kScale);
  }
}

TEST(EmfErrorSplitTest, TheConvergedIntegralOfTheExactFieldIsTheExactEmf) {
  for (const auto& [name, changes] : kCases) {
    SCOPED_TRACE(name);
    const Transducer t = Requested(changes);
    const ExactResult exact = ExactEmfConstant(ExactTransducerOf(t.params));
    ASSERT_TRUE(exact.value) << exact.failure;
    const double k = EmfConstantConverged(t.params, ExactField(t.params));
    EXPECT_NEAR(k, *exact.value, 1e-9 * kScale);
  }
}

// The default transducer, against the converged k 5.464642152808660:
// the grid alone makes +0.66 %, the azimuth rule alone +1.17 % (measured
// with an independent prototype), the program both, +1.21 %.
TEST(EmfErrorSplitTest, SharesOfTheDefaultTransducer) {
  const Transducer t = Requested({});
  const EmfErrorSplit split = SplitEmfError(t.params);
  ASSERT_TRUE(split.gridOnly.value) << split.gridOnly.failure;
  ASSERT_TRUE(split.azimuthOnly.value) << split.azimuthOnly.failure;
  const double exact = 5.464642152808660;
  EXPECT_NEAR((*split.gridOnly.value - exact) / exact, 0.0066, 0.00005);
  EXPECT_NEAR((*split.azimuthOnly.value - exact) / exact, 0.0117, 0.00005);
  EXPECT_NEAR((static_cast<double>(t.k) - exact) / exact, 0.0121, 0.00005);
}

// A remanence beyond a double: the exact field cannot take the magnet, and
// the program's field comes out infinite in double. Both fail with a reason,
// never a number, and at once.
TEST(EmfErrorSplitTest, AFailureIsReportedAsSuch) {
  TransducerParams p = Requested({}).params;
  p.Br = 1e4000L;
  const EmfErrorSplit split = SplitEmfError(p);
  for (const ExactResult& k : {split.gridOnly, split.azimuthOnly}) {
    EXPECT_FALSE(k.value);
    EXPECT_NE(k.failure, "");
  }
}

}  // namespace
