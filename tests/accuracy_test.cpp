// The accuracy check at the level of the calculation: the request as the
// single-request mode runs it, the program's values behind it, the exact
// references, and both reports, the JSON parsed back.

#include "calc/accuracy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "calc/accuracy_formats.h"
#include "exact/differential_inductance_exact.h"
#include "exact/emf_exact.h"
#include "tests/driver_output.h"
#include "tests/exact_expect.h"
#include "tests/reference_digits.h"

namespace {

using Json = nlohmann::json;

enum Field { kD1, kD2, khh, kBr, kR1, kR2, kH, kss, kD, kRoe, kLambda, kDeltaz, kvv };

InputTexts Defaults(std::initializer_list<std::pair<Field, const char*>> changes) {
  InputTexts texts = {"0.004", "0.009",  "0.003",   "0.9", "0.005", "0.01", "0.005",
                      "0.001", "0.0001", "1.67E-8", "0.6", "0",     "0"};
  for (const auto& [field, text] : changes) {
    texts[field] = text;
  }
  return texts;
}

// The default transducer, 1 mm off centre, at 2 m/s.
const InputTexts kOffCentre = Defaults({{kDeltaz, "0.001"}, {kvv, "2"}});

// The request as the single-request mode runs it, on a fresh state.
struct Request {
  TransducerParams params;
  ShownTexts shown;
  std::optional<std::string> error;
};
Request RunRequest(const InputTexts& texts, char separator = '.') {
  Request r;
  r.error = CalculationRequest(r.params, texts, r.shown, separator);
  return r;
}

TEST(AccuracyTest, ProgramValuesAreThoseOfTheRequest) {
  const AccuracyResult result = RunAccuracy(kOffCentre, '.');
  const Request request = RunRequest(kOffCentre);
  ASSERT_TRUE(result.comparison);
  const AccuracyComparison& c = *result.comparison;
  EXPECT_EQ(result.shown.ready, request.shown.ready);
  EXPECT_EQ(result.shown.Edif, request.shown.Edif);
  EXPECT_EQ(*c.Ldif.legacy, request.params.Ldif);
  EXPECT_EQ(*c.Edif.legacy, request.params.Edif);

  // The four coils of the default solenoid: their regimes and values, and,
  // combined in the program's order, bit for bit the request's Ldif.
  const CoilRegime regimes[4] = {CoilRegime::kShort, CoilRegime::kShort, CoilRegime::kShort,
                                 CoilRegime::kThick};
  const char* inductances[4] = {"0.04650947405811195", "0.1610047056356319", "0.06284025492308818",
                                "0.002516678220690145"};
  const long double lengths[4] = {0.005L, 0.011L, 0.006L, 0.001L};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.coils[i].regime, regimes[i]);
    EXPECT_DIGITS(*c.coils[i].inductance.legacy, inductances[i]);
    EXPECT_NEAR(c.coils[i].length, lengths[i], 1e-18L);
  }
  const long double L[4] = {*c.coils[0].inductance.legacy, *c.coils[1].inductance.legacy,
                            *c.coils[2].inductance.legacy, *c.coils[3].inductance.legacy};
  EXPECT_EQ(((L[0] * 2.0L - L[1]) + L[2] * 2.0L) - L[3], request.params.Ldif);

  // k is the request's Edif at v = 1: InducedEmf -4.925651 V at Deltaz 1 mm,
  // bit for bit what a request with the velocity text "1" stores.
  EXPECT_DIGITS(*c.k.legacy, "4.925651");
  InputTexts unitVelocity = kOffCentre;
  unitVelocity[kvv] = "1";
  const long double unitEdif = RunRequest(unitVelocity).params.Edif;
  EXPECT_EQ(std::memcmp(&*c.k.legacy, &unitEdif, 10), 0);
  EXPECT_EQ(c.vv, 2.0L);
}

// A remanence near the top of the extended range: at v = 1E-10 the request
// ends normally, at v = 1 its EMF would overflow. The program has no k, and
// the report says so rather than giving a number; the magnet's remanence is
// out of the exact references' double range, so they fail with a reason.
TEST(AccuracyTest, NoProgramKWhereTheRequestAtUnitVelocityOverflows) {
  const AccuracyResult result = RunAccuracy(Defaults({{kBr, "5E4931"}, {kvv, "1E-10"}}), '.');
  ASSERT_TRUE(result.comparison);
  EXPECT_EQ(result.error, std::nullopt);
  EXPECT_FALSE(result.comparison->k.legacy);
  EXPECT_TRUE(result.comparison->Edif.legacy);
  // The program's values exceed a double: read them as extended values.
  const ExactJson json = ExactJson::parse(FormatAccuracyJson(result));
  EXPECT_TRUE(json.at("k").at("legacy").is_null());
  EXPECT_TRUE(json.at("k").at("relativeDifference").is_null());
  EXPECT_TRUE(json.at("k").at("failure").is_string());
  EXPECT_TRUE(json.at("Edif").at("legacy").is_number());
}

TEST(AccuracyTest, ExactValuesAreThoseOfTheExactReferences) {
  const AccuracyResult result = RunAccuracy(kOffCentre, '.');
  ASSERT_TRUE(result.comparison);
  const AccuracyComparison& c = *result.comparison;

  const ExactSolenoid solenoid{0.005, 0.01, 0.005, 0.001, 0.0001, 0.6};
  const ExactSolenoidInductance inductance = ExactDifferentialInductance(solenoid);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(RelativelyNear(c.coils[i].inductance.exact, *inductance.coils[i].value, 1e-14));
  }
  EXPECT_TRUE(RelativelyNear(c.Ldif.exact, 0.05506007369124168, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(c.k.exact, 4.876069320668508, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(c.Edif.exact, 2.0 * 4.876069320668508, kTableTolerance));
  EXPECT_TRUE(RelativelyNear(c.kAtCentre, 5.464642152808660, kTableTolerance));

  const double kLegacy = static_cast<double>(*c.k.legacy);
  EXPECT_NEAR(*RelativeDifference(c.k), (kLegacy - 4.876069320668508) / 4.876069320668508, 1e-9);
  EXPECT_NEAR(*Difference(c.k), kLegacy - 4.876069320668508, 1e-9);
  EXPECT_NEAR(*KDifferenceOverCentre(c), (kLegacy - 4.876069320668508) / 5.464642152808660, 1e-9);
  EXPECT_NEAR(*EdifDifferenceOverCentre(c), *Difference(c.Edif) / (2.0 * 5.464642152808660), 1e-12);
}

// Every number of the report, parsed back, against the result it reports.
TEST(AccuracyTest, JsonCarriesEveryValueToSeventeenDigits) {
  const AccuracyResult result = RunAccuracy(kOffCentre, '.');
  ASSERT_TRUE(result.comparison);
  const AccuracyComparison& c = *result.comparison;
  const Json json = Json::parse(FormatAccuracyJson(result));

  const Json& request = json.at("request");
  EXPECT_EQ(request.at("status"), "Готов ...");
  EXPECT_TRUE(request.at("error").is_null());
  EXPECT_EQ(request.at("N").get<double>(), static_cast<double>(result.params.N));
  EXPECT_EQ(request.at("Rdif").get<double>(), static_cast<double>(result.params.Rdif));
  EXPECT_EQ(request.at("Ldif").get<double>(), static_cast<double>(result.params.Ldif));
  EXPECT_EQ(request.at("Edif").get<double>(), static_cast<double>(result.params.Edif));

  auto expectValue = [](const Json& object, const AccuracyValue& value) {
    EXPECT_EQ(object.at("legacy").get<double>(), static_cast<double>(*value.legacy));
    EXPECT_EQ(object.at("exact").get<double>(), *value.exact.value);
    EXPECT_EQ(object.at("relativeDifference").get<double>(), *RelativeDifference(value));
    EXPECT_TRUE(object.at("failure").is_null());
  };
  const char* regimes[4] = {"short", "short", "short", "thick"};
  ASSERT_EQ(json.at("coils").size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Json& coil = json.at("coils").at(i);
    EXPECT_EQ(coil.at("regime"), regimes[i]);
    EXPECT_EQ(coil.at("length").get<double>(), static_cast<double>(c.coils[i].length));
    expectValue(coil, c.coils[i].inductance);
  }
  expectValue(json.at("Ldif"), c.Ldif);
  expectValue(json.at("Edif"), c.Edif);
  expectValue(json.at("k"), c.k);
  EXPECT_EQ(json.at("Edif").at("difference").get<double>(), *Difference(c.Edif));
  EXPECT_EQ(json.at("k").at("differenceOverCentre").get<double>(), *KDifferenceOverCentre(c));
}

// The EMF split, when asked for: k with one rule at a time, each against the
// exact k, in both reports; without it, null.
TEST(AccuracyTest, EmfSplitOnlyWhenAskedFor) {
  EXPECT_TRUE(
      Json::parse(FormatAccuracyJson(RunAccuracy(kOffCentre, '.'))).at("emfSplit").is_null());

  const AccuracyResult result = RunAccuracy(kOffCentre, '.', true);
  ASSERT_TRUE(result.comparison && result.comparison->emfSplit);
  const EmfErrorSplit split = SplitEmfError(result.params);
  const Json json = Json::parse(FormatAccuracyJson(result)).at("emfSplit");
  // At Deltaz 1 mm: the exact k 4.876069320668508, at the centre 5.464642152808660.
  for (const auto& [key, k] :
       {std::pair{"gridOnly", split.gridOnly}, std::pair{"azimuthOnly", split.azimuthOnly}}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(k.value) << k.failure;
    EXPECT_EQ(json.at(key).at("value").get<double>(), *k.value);
    EXPECT_NEAR(json.at(key).at("relativeDifference").get<double>(),
                (*k.value - 4.876069320668508) / 4.876069320668508, 1e-9);
    EXPECT_NEAR(json.at(key).at("differenceOverCentre").get<double>(),
                (*k.value - 4.876069320668508) / 5.464642152808660, 1e-9);
    EXPECT_TRUE(json.at(key).at("failure").is_null());
  }
  const std::string table = FormatAccuracyTable(result, '.');
  for (const char* row : {"\n50 x 50 grid on the exact field ",
                          "\n60-point azimuth field, grid converged ", "\nboth (the program) "}) {
    EXPECT_NE(table.find(row), std::string::npos) << row << table;
  }
}

// A velocity of 0: no relative difference of a zero EMF, and none over the
// centre's EMF either; k still has both.
TEST(AccuracyTest, ZeroVelocityLeavesTheEmfDifferencesWithoutScale) {
  const Json json = Json::parse(FormatAccuracyJson(RunAccuracy(Defaults({}), '.')));
  EXPECT_EQ(json.at("request").at("status"), "Расчет для нулевой осевой скорости");
  EXPECT_EQ(json.at("Edif").at("legacy").get<double>(), 0.0);
  EXPECT_EQ(json.at("Edif").at("exact").get<double>(), 0.0);
  EXPECT_TRUE(json.at("Edif").at("relativeDifference").is_null());
  EXPECT_TRUE(json.at("Edif").at("differenceOverCentre").is_null());
  EXPECT_TRUE(json.at("k").at("relativeDifference").is_number());
  EXPECT_EQ(json.at("k").at("relativeDifference"), json.at("k").at("differenceOverCentre"));
}

// A failed check and a conversion error: the request's texts as the
// single-request mode prints them, and no references.
TEST(AccuracyTest, FailedCheckOrErrorReportsTheRequestOnly) {
  struct Case {
    const char* what;
    InputTexts texts;
    const char* status;
    const char* error;  // nullptr for none
  };
  const Case cases[] = {
      {"failed check", Defaults({{kR1, "0"}}), "Введите R1 > 0", nullptr},
      {"conversion error", Defaults({{kD, "0,0001"}}), "Готов ...",
       "'0,0001' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AccuracyResult result = RunAccuracy(c.texts, '.');
    EXPECT_FALSE(result.comparison);
    const std::string error = c.error ? std::string("error: ") + c.error + ".\n" : "";
    EXPECT_EQ(FormatAccuracyTable(result, '.'),
              std::string("status: ") + c.status + "\nN: \nRdif: \nLdif: \nEdif: \n" + error);
    const Json json = Json::parse(FormatAccuracyJson(result));
    EXPECT_EQ(json.at("request").at("status"), c.status);
    EXPECT_TRUE(json.at("request").at("N").is_null());
    EXPECT_EQ(json.at("request").at("error").is_null(), c.error == nullptr);
    for (const char* key : {"coils", "Ldif", "Edif", "k", "emfSplit"}) {
      EXPECT_TRUE(json.at(key).is_null()) << key;
    }
  }
}

// A gap far thinner than the radii: the request ends normally, but the flat
// coil L(s) defeats its exact reference. The report says so and gives no
// number for it or for Ldif; the other references stand.
TEST(AccuracyTest, FailedReferenceIsReportedWithoutANumber) {
  const AccuracyResult result = RunAccuracy(Defaults({{kss, "0.000001"}}), '.');
  ASSERT_TRUE(result.comparison);
  const Json json = Json::parse(FormatAccuracyJson(result));
  const Json& flat = json.at("coils").at(3);
  EXPECT_TRUE(flat.at("legacy").is_number());
  EXPECT_TRUE(flat.at("exact").is_null());
  EXPECT_TRUE(flat.at("relativeDifference").is_null());
  EXPECT_TRUE(flat.at("failure").is_string());
  EXPECT_TRUE(json.at("Ldif").at("exact").is_null());
  EXPECT_TRUE(json.at("coils").at(0).at("exact").is_number());
  EXPECT_TRUE(json.at("k").at("exact").is_number());
  EXPECT_NE(FormatAccuracyTable(result, '.').find("exact L(s) failed: "), std::string::npos);
}

// With a comma locale the request reads commas, and the table shows them;
// JSON keeps its points.
TEST(AccuracyTest, TableUsesTheDecimalSeparatorAndJsonDoesNot) {
  InputTexts texts = kOffCentre;
  for (std::string& text : texts) {
    for (char& ch : text) {
      ch = ch == '.' ? ',' : ch;
    }
  }
  const AccuracyResult result = RunAccuracy(texts, ',');
  ASSERT_TRUE(result.comparison);
  const std::string table = FormatAccuracyTable(result, ',');
  EXPECT_NE(table.find("Ldif: 0,05518\n"), std::string::npos) << table;
  const std::string ldifRow = table.substr(table.find("\nLdif "));
  EXPECT_NE(ldifRow.find("0,05517807410607819"), std::string::npos) << table;
  EXPECT_EQ(ldifRow.substr(0, ldifRow.find('\n', 1)).find('.'), std::string::npos) << table;
  EXPECT_NO_THROW(Json::parse(FormatAccuracyJson(result)));
}

}  // namespace
