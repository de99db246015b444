// The sensitivity k a request gives beside its results: the Edif of the same
// inputs at v = 1, from the one EMF integration.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "calc/calc_request.h"
#include "tests/default_texts.h"

namespace {

// What one request on a fresh parameter set leaves behind.
struct Outcome {
  TransducerParams params;
  ShownTexts shown;
  std::optional<std::string> error;
  std::optional<long double> sensitivity;
};

Outcome RunRequest(const InputTexts& texts, bool withSensitivity) {
  Outcome o;
  o.error = withSensitivity ? CalculationRequest(o.params, texts, o.shown, '.', &o.sensitivity)
                            : CalculationRequest(o.params, texts, o.shown, '.');
  return o;
}

// The ten value bytes of an extended number (the padding is not a value).
bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

bool SameOutcome(const Outcome& a, const Outcome& b) {
  for (const ParamField& field : kParamFields) {
    if (!SameBits(a.params.*field.member, b.params.*field.member)) {
      return false;
    }
  }
  return a.error == b.error && a.shown.ready == b.shown.ready && a.shown.N == b.shown.N &&
         a.shown.Rdif == b.shown.Rdif && a.shown.Ldif == b.shown.Ldif &&
         a.shown.Edif == b.shown.Edif;
}

TEST(SensitivityTest, EqualsTheEdifOfTheSameRequestWithUnitVelocityBitForBit) {
  const std::pair<const char*, InputTexts> cases[] = {
      {"defaults at rest", kDefaultTexts},
      {"defaults, v -2", With({{kvv, "-2"}})},
      {"centred in one coil, v 0.37", With({{kDeltaz, "0.004"}, {kvv, "0.37"}})},
      {"cylinder reaching into a coil, v 1E-3",
       With({{kD1, "0"}, {kDeltaz, "-0.0025"}, {kvv, "1E-3"}})},
      {"magnet in the gap, negative wire diameter, v 250",
       With({{kR1, "0.004"}, {kss, "0.004"}, {kDeltaz, "0.0004"}, {kD, "-0.0001"}, {kvv, "250"}})},
  };
  for (const auto& [name, texts] : cases) {
    SCOPED_TRACE(name);
    InputTexts atUnitVelocity = texts;
    atUnitVelocity[kvv] = "1";
    const Outcome unit = RunRequest(atUnitVelocity, false);
    ASSERT_EQ(unit.error, std::nullopt);

    const Outcome o = RunRequest(texts, true);
    ASSERT_TRUE(o.sensitivity.has_value());
    EXPECT_TRUE(SameBits(*o.sensitivity, unit.params.Edif))
        << static_cast<double>(*o.sensitivity) << " against "
        << static_cast<double>(unit.params.Edif);
    // Asking for k changes nothing of the request itself.
    EXPECT_TRUE(SameOutcome(o, RunRequest(texts, false)));
  }
}

TEST(SensitivityTest, NoValueWithoutResults) {
  const std::pair<const char*, InputTexts> cases[] = {
      {"failed check", With({{kR1, "0"}, {kvv, "1"}})},
      {"conversion error", With({{kD2, "abc"}, {kvv, "1"}})},
      {"division by zero", With({{kD, "0"}, {kvv, "1"}})},
  };
  for (const auto& [name, texts] : cases) {
    SCOPED_TRACE(name);
    const Outcome o = RunRequest(texts, true);
    EXPECT_EQ(o.sensitivity, std::nullopt);
    EXPECT_TRUE(SameOutcome(o, RunRequest(texts, false)));
  }
}

// A remanence near the top of the extended range: at v = 1E-10 the EMF is
// finite, at v = 1 it overflows. k has no value, exactly as the request with
// v = 1 ends in an overflow, and the request itself still ends normally.
TEST(SensitivityTest, FaultAtUnitVelocityLeavesNoValueAndTheRequestAlone) {
  const InputTexts slow = With({{kBr, "5E4931"}, {kvv, "1E-10"}});
  const Outcome o = RunRequest(slow, true);
  EXPECT_EQ(o.error, std::nullopt);
  EXPECT_EQ(o.shown.ready, "Готов ...");
  EXPECT_EQ(o.sensitivity, std::nullopt);
  EXPECT_TRUE(SameOutcome(o, RunRequest(slow, false)));

  EXPECT_EQ(RunRequest(With({{kBr, "5E4931"}, {kvv, "1"}}), false).error,
            "Floating point overflow");
}

}  // namespace
