// quorvel-calc --accuracy: the request exactly as the single-request mode
// runs it, then the exact references of the same inputs, as a table or JSON.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/driver_output.h"
#include "tests/driver_texts.h"
#include "tests/run_driver.h"

namespace {

// The window's default texts, 2 mm off centre, at v = 0.5 m/s.
const std::vector<std::string> kTexts = DefaultTextsWith("0.002", "0.5");

std::string Texts(InputField field = kD1, const std::string& text = "") {
  return Arguments(kTexts, field, text);
}

// The converged values of the default transducer (two independent
// routes, 1e-11): Ldif, and k at Deltaz 0 and 2 mm.
constexpr double kExactLdif = 0.05506007369124168;
constexpr double kExactKAtCentre = 5.464642152808660;
constexpr double kExactKAt2mm = 3.403317141639690;

::testing::AssertionResult RelativelyNear(const ExactJson& value, double expected,
                                          double tolerance = 1e-9) {
  if (!value.is_number()) {
    return ::testing::AssertionFailure() << "no number: " << value.dump();
  }
  const double relative = (static_cast<double>(value.get<long double>()) - expected) / expected;
  if (std::fabs(relative) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << value.dump() << " against " << expected;
}

// The request's numbers carry every bit of the values --params prints; the
// references are the converged values; the differences are theirs.
TEST(QuorvelCalcAccuracyTest, JsonHasTheRequestsBitsAndTheConvergedValues) {
  const DriverOutcome o = RunDriver("--accuracy --format json" + Texts());
  ASSERT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  ASSERT_TRUE(ExactJson::accept(o.out)) << o.out;
  const ExactJson json = ExactJson::parse(o.out);

  const DriverOutcome single = RunDriver("--params" + Texts());
  const ExactJson& request = json["request"];
  EXPECT_EQ(request["status"], LineValue(single.out, "status: "));
  EXPECT_TRUE(request["error"].is_null());
  for (const char* name : {"N", "Rdif", "Ldif", "Edif"}) {
    EXPECT_TRUE(SameBits(request[name].get<long double>(),
                         ExactNumber(LineValue(single.out, std::string(name) + "="))))
        << name;
  }

  ASSERT_EQ(json["coils"].size(), 4u);
  const char* regimes[4] = {"short", "short", "short", "thick"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(json["coils"][i]["regime"], regimes[i]) << i;
  }
  EXPECT_TRUE(
      SameBits(json["Ldif"]["legacy"].get<long double>(), request["Ldif"].get<long double>()));
  EXPECT_TRUE(RelativelyNear(json["Ldif"]["exact"], kExactLdif));
  EXPECT_TRUE(RelativelyNear(json["k"]["exact"], kExactKAt2mm));
  EXPECT_TRUE(RelativelyNear(json["Edif"]["exact"], 0.5 * kExactKAt2mm));

  // k: the program's value is a run's Edif at v = 1, its difference is taken
  // against the exact k here and over the exact k at the centre.
  const DriverOutcome unit = RunDriver("--params" + Texts(kvv, "1"));
  const long double k = json["k"]["legacy"].get<long double>();
  EXPECT_TRUE(SameBits(k, ExactNumber(LineValue(unit.out, "Edif="))));
  const double kProgram = static_cast<double>(k);
  EXPECT_NEAR(json["k"]["relativeDifference"].get<long double>(),
              (kProgram - kExactKAt2mm) / kExactKAt2mm, 1e-9);
  EXPECT_NEAR(json["k"]["differenceOverCentre"].get<long double>(),
              (kProgram - kExactKAt2mm) / kExactKAtCentre, 1e-9);
  EXPECT_NEAR(json["Edif"]["difference"].get<long double>(), 0.5 * (kProgram - kExactKAt2mm), 1e-9);
}

// --emf-split, before or after --format: k with one EMF rule at a time. At
// the centre the grid alone makes +0.66 % and the azimuth rule alone
// +1.17 % (an independent prototype's figures), the program +1.21 %.
TEST(QuorvelCalcAccuracyTest, EmfSplitGivesTheShareOfEachRule) {
  const std::string centred = Texts(kDeltaz, "0");
  const DriverOutcome o = RunDriver("--accuracy --emf-split --format json" + centred);
  ASSERT_EQ(o.exitCode, 0);
  EXPECT_EQ(RunDriver("--accuracy --format=json --emf-split" + centred).out, o.out);
  const ExactJson json = ExactJson::parse(o.out);
  const ExactJson& split = json["emfSplit"];
  const struct {
    const char* key;
    double share;
  } rules[] = {{"gridOnly", 0.0066}, {"azimuthOnly", 0.0117}};
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.key);
    EXPECT_TRUE(
        RelativelyNear(split[rule.key]["value"], (1.0 + rule.share) * kExactKAtCentre, 0.00005));
    EXPECT_NEAR(split[rule.key]["relativeDifference"].get<long double>(), rule.share, 0.00005);
  }
  EXPECT_NEAR(json["k"]["relativeDifference"].get<long double>(), 0.0121, 0.00005);

  const DriverOutcome table = RunDriver("--accuracy --emf-split" + centred);
  EXPECT_NE(table.out.find("k with one EMF rule at a time"), std::string::npos) << table.out;
  EXPECT_EQ(RunDriver("--accuracy" + centred).out.find("k with one EMF rule"), std::string::npos);
}

// The table opens with the very lines a single run prints, then compares.
TEST(QuorvelCalcAccuracyTest, TableStartsWithTheSingleRunsLines) {
  const DriverOutcome o = RunDriver("--accuracy" + Texts());
  const DriverOutcome single = RunDriver(Texts());
  ASSERT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out.rfind(single.out + "\n", 0), 0u) << o.out;
  for (const char* row :
       {"\nL(H) ", "\nL(2H+s) ", "\nL(H+s) ", "\nL(s) ", "\nLdif ", "\nEdif ", "\nk "}) {
    EXPECT_NE(o.out.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(RunDriver("--accuracy --format=table" + Texts()).out, o.out);
}

// A failed check, a conversion error and a floating-point error: the report
// is the single run's, with its exit status, and no references.
TEST(QuorvelCalcAccuracyTest, FailedCheckOrErrorReportsAsASingleRun) {
  const struct {
    const char* what;
    std::string texts;
    int exitCode;
  } cases[] = {
      {"failed check", Texts(kR1, "0"), 0},
      {"an option-like text is an input", Texts(kD1, "-0.001"), 0},
      {"conversion error", Texts(kD, "0,0001"), 1},
      {"division by zero", Texts(kD, "0"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DriverOutcome single = RunDriver(c.texts);
    ASSERT_EQ(single.exitCode, c.exitCode);

    const DriverOutcome table = RunDriver("--accuracy" + c.texts);
    EXPECT_EQ(table.exitCode, c.exitCode);
    EXPECT_EQ(table.out, single.out);

    const DriverOutcome json = RunDriver("--accuracy --format json" + c.texts);
    EXPECT_EQ(json.exitCode, c.exitCode);
    ASSERT_TRUE(ExactJson::accept(json.out)) << json.out;
    const ExactJson parsed = ExactJson::parse(json.out);
    EXPECT_EQ(parsed["request"]["status"], LineValue(single.out, "status: "));
    const std::string error = LineValue(single.out, "error: ");
    if (error == "(missing)") {
      EXPECT_TRUE(parsed["request"]["error"].is_null());
    } else {
      EXPECT_EQ(parsed["request"]["error"].get<std::string>() + ".", error);
    }
    for (const char* key : {"coils", "Ldif", "Edif", "k", "emfSplit"}) {
      EXPECT_TRUE(parsed[key].is_null()) << key;
    }
  }
}

TEST(QuorvelCalcAccuracyTest, UsageErrorsGoToStandardErrorWithExitTwo) {
  const std::string texts = Texts();
  const std::string cases[] = {
      "--accuracy",
      "--accuracy --format csv" + texts,
      "--accuracy --format",
      "--accuracy --emf-split=1" + texts,
      "--accuracy --jobs 2" + texts,
      "--accuracy 1 2 3 4 5 6 7 8 9 10 11 12",
      "--accuracy" + texts + " 1",
      "--params --accuracy" + texts,
  };
  for (const std::string& arguments : cases) {
    SCOPED_TRACE(arguments);
    const DriverOutcome o = RunDriver(arguments);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err, "");
  }
}

}  // namespace
