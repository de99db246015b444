/*
 * Tests CalculationRequest, which turns thirteen input texts into a TransducerParams, checks them,
 * computes the results and fills the shown texts, returning an error message or nullopt. The
 * fixture keeps one parameter set and one set of shown texts across the requests of a test, so
 * ShowEarlierResults can show results that a later request is then seen to keep or replace. The
 * cases follow the request's stages. Conversion stops at the first text that fails and changes no
 * shown text. A failed check stores every input, puts its message in the status and resets the
 * four result texts. A floating-point error ends the request and leaves the results shown before
 * it.
 */
#include "calc/calc_request.h"

#include <gtest/gtest.h>

#include <fenv.h>

#include <cstring>
#include <string>

#include "tests/default_texts.h"
#include "tests/reference_digits.h"

namespace {

// The texts the window starts with, in field order.
// One program state: a fresh parameter set and the window's texts, on which
// requests run one after another.
class CalcRequestTest : public ::testing::Test {
 protected:
  std::optional<std::string> Run(const InputTexts& texts, char separator = '.') {
    return CalculationRequest(params, texts, shown, separator);
  }
  // Results shown by an earlier request, so that a later one can be seen to
  // leave them alone.
  void ShowEarlierResults() {
    // A failing ASSERT here only returns from this helper, and the calling test goes on. Velocity
    // 1 gives results with a non-zero Edif, so a later request can be seen to keep or reset them.
    ASSERT_EQ(Run(With({{kvv, "1"}})), std::nullopt);
    before = shown;
    paramsBefore = params;
  }
  // The four result fields, to compare them at once.
  static std::array<std::string, 4> Results(const ShownTexts& texts) {
    return {texts.N, texts.Rdif, texts.Ldif, texts.Edif};
  }
  // Every field's ten value bytes alike (the padding after each is not a value).
  static bool SameBits(const TransducerParams& a, const TransducerParams& b) {
    for (const ParamField& field : kParamFields) {
      // memcmp rather than == makes +0 and -0 differ and makes identical NaN bits count as equal.
      if (std::memcmp(&(a.*field.member), &(b.*field.member), 10) != 0) {
        return false;
      }
    }
    return true;
  }

  TransducerParams params;
  ShownTexts shown;
  ShownTexts before;
  TransducerParams paramsBefore;
};

TEST_F(CalcRequestTest, DefaultInputsShowTheFourResultsForZeroVelocity) {
  EXPECT_EQ(Run(kDefaultTexts), std::nullopt);
  // The shown texts keep four significant digits: 1909.859... shows as "1910" and 382.7358 as
  // "382.7".
  EXPECT_EQ(shown.N, "1910");
  EXPECT_EQ(shown.Rdif, "382.7");
  EXPECT_EQ(shown.Ldif, "0.05518");
  EXPECT_EQ(shown.Edif, "0");
  EXPECT_EQ(shown.ready, "Расчет для нулевой осевой скорости");
  EXPECT_DIGITS(params.N, "1909.859349681432");
  EXPECT_DIGITS(params.Rdif, "382.7358");
  EXPECT_DIGITS(params.Ldif, "0.05517807410607819");
  EXPECT_EQ(params.Edif, 0.0L);
}

TEST_F(CalcRequestTest, NonZeroVelocityShowsTheEmfAndEndsReady) {
  EXPECT_EQ(Run(With({{kvv, "1"}})), std::nullopt);
  EXPECT_EQ(shown.N, "1910");
  EXPECT_EQ(shown.Rdif, "382.7");
  EXPECT_EQ(shown.Ldif, "0.05518");
  // Edif scales with the velocity: 5.53082 at v = 1 shows as "5.531", and v = -2 below shows
  // -11.06.
  EXPECT_EQ(shown.Edif, "5.531");
  EXPECT_EQ(shown.ready, "Готов ...");
  EXPECT_DIGITS(params.Edif, "5.53082100089");
  EXPECT_DIGITS(params.N, "1909.859349681432");  // the turns of one coil overwrite N(ss)

  EXPECT_EQ(Run(With({{kvv, "-2"}})), std::nullopt);
  EXPECT_EQ(shown.Edif, "-11.06");
  EXPECT_EQ(shown.ready, "Готов ...");
}

TEST_F(CalcRequestTest, RepeatedAndNegativeWireDiameterRequestsGiveTheSameResults) {
  ASSERT_EQ(Run(kDefaultTexts), std::nullopt);
  const ShownTexts first = shown;
  const TransducerParams firstParams = params;
  ASSERT_EQ(Run(kDefaultTexts), std::nullopt);
  EXPECT_TRUE(SameBits(params, firstParams));

  // A negative wire diameter gives the same N, Rdif and Ldif as the positive one, both as texts
  // and as values.
  ASSERT_EQ(Run(With({{kD, "-0.0001"}})), std::nullopt);
  EXPECT_EQ(shown.N, first.N);
  EXPECT_EQ(shown.Rdif, first.Rdif);
  EXPECT_EQ(shown.Ldif, first.Ldif);
  EXPECT_EQ(params.N, firstParams.N);
  EXPECT_EQ(params.Rdif, firstParams.Rdif);
  EXPECT_EQ(params.Ldif, firstParams.Ldif);
}

TEST_F(CalcRequestTest, ConversionFailureStopsAtItsFieldAndChangesNoText) {
  ShowEarlierResults();
  InputTexts texts = With({{kD1, "0.002"}, {kD2, "0.008"}, {khh, "0.002"}, {kBr, "1.1"}});
  texts[kR1] = " \t0.004 m ";
  texts[kR2] = "0.02";

  // Conversion runs in field order and stops at R1, whose text the message quotes without its
  // surrounding blanks; D1, D2, hh and Br already hold their new values.
  EXPECT_EQ(Run(texts), "'0.004 m' is not a valid floating point value");
  EXPECT_EQ(params.D1, 0.002L);
  EXPECT_EQ(params.D2, 0.008L);
  EXPECT_EQ(params.hh, 0.002L);
  EXPECT_EQ(params.Br, 1.1L);
  // The four converted fields are set back so that a single bit comparison covers every other
  // field.
  TransducerParams rest = params;
  rest.D1 = paramsBefore.D1;
  rest.D2 = paramsBefore.D2;
  rest.hh = paramsBefore.hh;
  rest.Br = paramsBefore.Br;
  EXPECT_TRUE(SameBits(rest, paramsBefore));  // R1 to vv and all results untouched
  EXPECT_EQ(shown.ready, before.ready);
  EXPECT_EQ(shown.N, before.N);
  EXPECT_EQ(shown.Edif, before.Edif);
}

TEST_F(CalcRequestTest, EmptySecondFieldUpdatesOnlyTheFirst) {
  // With no earlier request, and no text changed by a conversion failure, the status and N below
  // are a fresh ShownTexts's own.
  EXPECT_EQ(Run(With({{kD1, "0.001"}, {kD2, ""}})), "'' is not a valid floating point value");
  EXPECT_EQ(params.D1, 0.001L);
  EXPECT_EQ(params.D2, 0.0L);
  EXPECT_EQ(shown.ready, "Готов ...");
  EXPECT_EQ(shown.N, "");
}

TEST_F(CalcRequestTest, CommaSeparatorRejectsTheDefaultTexts) {
  EXPECT_EQ(Run(kDefaultTexts, ','), "'0.004' is not a valid floating point value");
  // The first text already fails, so the parameter set stays bit-equal to a fresh one.
  EXPECT_TRUE(SameBits(params, TransducerParams{}));

  InputTexts commaTexts = kDefaultTexts;
  for (std::string& text : commaTexts) {
    for (char& c : text) {
      // With every point turned into a comma, the texts are valid for this separator, and the
      // results are shown with a comma too.
      c = c == '.' ? ',' : c;
    }
  }
  EXPECT_EQ(Run(commaTexts, ','), std::nullopt);
  EXPECT_EQ(shown.Rdif, "382,7");
  EXPECT_EQ(shown.Ldif, "0,05518");
}

struct CheckCase {
  InputTexts texts;
  const char* message;
};

TEST_F(CalcRequestTest, FirstFailingCheckDecidesAndEmptiesTheResults) {
  // Each case also sets a second field that a later check would reject, so the message shows which
  // check runs first; R1 is checked before D1 even though D1 converts first. In the clearance
  // rows, 0.5 D2 is 0.0045 and h + 2|Delta z| is 0.003 against s = 0.001, so R1 = 0.004 or 0.0045
  // fails both sides.
  const CheckCase cases[] = {
      {With({{kR1, "0"}, {kD1, "-1"}}), "Введите R1 > 0"},
      {With({{kD1, "-0.001"}, {kD2, "0"}}), "Введите D1 >= 0"},
      {With({{kD2, "0.004"}}), "Введите D2 > D1"},
      {With({{khh, "0"}, {kBr, "0"}}), "Введите h > 0"},
      {With({{kBr, "-0.9"}}), "Введите Br > 0"},
      {With({{kR2, "0.005"}, {kD, "1"}}), "Введите R2 > R1"},
      {With({{kD, "0.005"}}), "Введите D < R2 - R1"},
      {With({{kH, "0.0001"}}), "Введите D < H"},
      {With({{kss, "0"}, {kLambda, "0"}}), "Введите s > 0"},
      {With({{kLambda, "0"}}), "Введите Lambda > 0"},
      {With({{kLambda, "1"}}), "Введите Lambda < 1"},
      {With({{kR1, "0.004"}, {kRoe, "0"}}), "Введите R1 > 0.5D2 или s > h + 2 |Delta z|"},
      {With({{kR1, "0.0045"}}), "Введите R1 > 0.5D2 или s > h + 2 |Delta z|"},
      {With({{kRoe, "-1.67E-8"}}), "Введите Roe > 0"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.message);
    ShowEarlierResults();
    EXPECT_EQ(Run(c.texts), std::nullopt);
    EXPECT_EQ(shown.ready, c.message);
    EXPECT_EQ(Results(shown), Results(ShownTexts{}));
    // Every input is updated, every result kept.
    EXPECT_EQ(params.N, paramsBefore.N);
    EXPECT_EQ(params.Rdif, paramsBefore.Rdif);
    EXPECT_EQ(params.Ldif, paramsBefore.Ldif);
    EXPECT_EQ(params.Edif, paramsBefore.Edif);
  }
}

TEST_F(CalcRequestTest, FailedCheckKeepsAllThirteenNewInputs) {
  // Lambda = 1 fails its check, yet Delta z and vv, which come after it in field order, are stored
  // too.
  ASSERT_EQ(Run(With({{kLambda, "1"}, {kDeltaz, "0.25"}, {kvv, "3"}})), std::nullopt);
  EXPECT_EQ(params.Lambda, 1.0L);
  EXPECT_EQ(params.Deltaz, 0.25L);
  EXPECT_EQ(params.vv, 3.0L);
}

TEST_F(CalcRequestTest, MagnetMayFitTheGapInsteadOfTheBore) {
  // R1 = 0.004 is below 0.5 D2 = 0.0045, but s = 0.004 exceeds h + 2|Delta z| = 0.0038, so the
  // clearance check passes on its second side.
  EXPECT_EQ(Run(With({{kR1, "0.004"}, {kss, "0.004"}, {kDeltaz, "0.0004"}})), std::nullopt);
  EXPECT_EQ(shown.ready, "Расчет для нулевой осевой скорости");
  EXPECT_NE(shown.N, "");
}

struct ErrorCase {
  const char* what;
  InputTexts texts;
  const char* message;
};

TEST_F(CalcRequestTest, FloatingPointErrorsEndTheRequestAndKeepTheShownTexts) {
  // 1E-1300 converts to a tiny non-zero long double whose fourth power underflows to zero. 1E3000
  // is within long double range, so its overflow comes from the calculation and not from the
  // conversion.
  const ErrorCase cases[] = {
      {"zero wire diameter", With({{kD, "0"}}), "Floating point division by zero"},
      {"D^4 underflows to zero", With({{kD, "1E-1300"}}), "Floating point division by zero"},
      {"huge radii", With({{kR2, "1E3000"}}), "Floating point overflow"},
      {"logarithm of a negative coil length", With({{kD, "-0.002"}, {kH, "-0.001"}}),
       "Invalid floating point operation"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShowEarlierResults();
    EXPECT_EQ(Run(c.texts), c.message);
    // An error replaces the status with its own text but leaves the four result texts as they
    // were.
    EXPECT_EQ(shown.ready, "Ждите ...");
    EXPECT_EQ(Results(shown), Results(before));
    EXPECT_EQ(params.Edif, paramsBefore.Edif);
  }
}

TEST_F(CalcRequestTest, OverflowInTheChecksKeepsTheOldStatus) {
  ShowEarlierResults();
  // 1E4932 lies near the long double maximum. With R1 below 0.5 D2, the check reaches 2|Delta z|,
  // which overflows, so the status stays at the earlier one while Delta z is already stored.
  EXPECT_EQ(Run(With({{kR1, "0.004"}, {kDeltaz, "1E4932"}})), "Floating point overflow");
  EXPECT_EQ(shown.ready, "Готов ...");
  EXPECT_EQ(shown.N, before.N);
  EXPECT_EQ(params.Deltaz, 1E4932L);
}

TEST_F(CalcRequestTest, ResultsStoredBeforeAnErrorStay) {
  ShowEarlierResults();
  // Rdif divides by zero first: nothing is stored.
  ASSERT_EQ(Run(With({{kD, "0"}})), "Floating point division by zero");
  EXPECT_EQ(params.Rdif, paramsBefore.Rdif);
  EXPECT_EQ(params.N, paramsBefore.N);
  EXPECT_EQ(params.Ldif, paramsBefore.Ldif);

  // A coil of zero length: Rdif is 0, then the first coil stores N(0) = 0 and
  // divides by its zero length.
  ASSERT_EQ(Run(With({{kD, "-1"}, {kH, "0"}})), "Floating point division by zero");
  EXPECT_EQ(params.Rdif, 0.0L);
  EXPECT_EQ(params.N, 0.0L);
  EXPECT_EQ(params.Ldif, paramsBefore.Ldif);
  EXPECT_EQ(params.Edif, paramsBefore.Edif);
}

TEST_F(CalcRequestTest, RequestAfterAnErrorGivesTheRightResults) {
  for (int i = 0; i < 3; ++i) {
    // Alternating two different traps three times must leave behind no flag or mode that changes
    // the default results afterwards.
    ASSERT_EQ(Run(With({{kD, "0"}})), "Floating point division by zero");
    ASSERT_EQ(Run(With({{kR2, "1E3000"}})), "Floating point overflow");
  }
  ASSERT_EQ(Run(kDefaultTexts), std::nullopt);
  EXPECT_EQ(shown.Rdif, "382.7");
  EXPECT_DIGITS(params.Ldif, "0.05517807410607819");
}

// The request sets its own precision and rounding, and leaves the caller's
// floating-point environment exactly as it found it.
TEST_F(CalcRequestTest, OwnFloatingPointSettingsAndCallersEnvironmentRestored) {
  TransducerParams reference;
  ShownTexts referenceShown;
  ASSERT_EQ(CalculationRequest(reference, kDefaultTexts, referenceShown, '.'), std::nullopt);

  unsigned short doublePrecisionUpward = 0x0B7F;  // 53-bit significand, rounding up
  // The precision is set through the x87 control word directly, because fesetround cannot change
  // it.
  asm volatile("fldcw %0" : : "m"(doublePrecisionUpward));
  // A raised flag shows whether the request restores the caller's flags rather than merely
  // clearing them.
  feraiseexcept(FE_INEXACT);
  fenv_t callers;
  fegetenv(&callers);

  for (const InputTexts& texts : {kDefaultTexts, With({{kD, "0"}}), With({{kD1, "x"}})}) {
    Run(texts);
    fenv_t after;
    fegetenv(&after);
    // These glibc x86 fenv_t fields hold the x87 control word, its exception flags, and the SSE
    // control and status register.
    EXPECT_EQ(after.__control_word, callers.__control_word);
    EXPECT_EQ(after.__status_word & FE_ALL_EXCEPT, callers.__status_word & FE_ALL_EXCEPT);
    EXPECT_EQ(after.__mxcsr, callers.__mxcsr);
    if (texts == kDefaultTexts) {
      // The default texts, run under the caller's lower precision and upward rounding, must still
      // give the reference bits.
      EXPECT_TRUE(SameBits(params, reference));
      EXPECT_EQ(shown.Ldif, referenceShown.Ldif);
    }
  }
  fesetenv(FE_DFL_ENV);
}

}  // namespace
