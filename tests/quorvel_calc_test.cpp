// The headless driver as scripts use it: its output lines and exit codes.

#include <gtest/gtest.h>

#include <string>

#include "tests/run_driver.h"

namespace {

// The thirteen inputs in usage order, D1 through v. With Deltaz and v both 0 the request succeeds,
// and the other tests change one position of this line at a time.
const std::string kDefaults = "0.004 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0 0";

using Outcome = DriverOutcome;

// Results are printed even at v = 0, but Edif stays 0 and the status differs. Setting only v, the
// last value, to 1 gives Edif 5.531 and leaves N, Rdif and Ldif unchanged.
TEST(QuorvelCalcTest, PrintsStatusAndResultsOfOneRequest) {
  Outcome o = RunDriver(kDefaults);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out,
            "status: Расчет для нулевой осевой скорости\n"
            "N: 1910\n"
            "Rdif: 382.7\n"
            "Ldif: 0.05518\n"
            "Edif: 0\n");

  o = RunDriver("0.004 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0 1");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out, "status: Готов ...\nN: 1910\nRdif: 382.7\nLdif: 0.05518\nEdif: 5.531\n");
}

// A zero R1, the fifth value, fails a check. The status names the rule, every result line is
// printed empty, and the exit code is still 0.
TEST(QuorvelCalcTest, FailedCheckEmptiesTheResultsAndExitsZero) {
  const Outcome o = RunDriver("0.004 0.009 0.003 0.9 0 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0 0");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out, "status: Введите R1 > 0\nN: \nRdif: \nLdif: \nEdif: \n");
}

// Errors print the status and result lines first, then one error line. A non-numeric text keeps
// the starting status, while D of 0, the ninth value, reaches a different status before the
// division fault.
TEST(QuorvelCalcTest, ErrorsEndWithTheBoxMessageAndExitOne) {
  Outcome o = RunDriver("abc 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 1.67E-8 0.6 0 0");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out,
            "status: Готов ...\nN: \nRdif: \nLdif: \nEdif: \n"
            "error: 'abc' is not a valid floating point value.\n");

  o = RunDriver("0.004 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0 1.67E-8 0.6 0 0");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out,
            "status: Ждите ...\nN: \nRdif: \nLdif: \nEdif: \n"
            "error: Floating point division by zero.\n");
}

// --params appends every input and result as NAME=value in field order, with enough digits to show
// the extended value each text became. For example, 0.005 appears as 0.0049999999999999999999. The
// blanks quoted around 0.25 are trimmed, and the failed D1 check leaves the results at 0.
TEST(QuorvelCalcTest, ParamsFollowInFieldOrder) {
  const Outcome o = RunDriver(
      "--params -0.001 0.009 0.003 0.9 0.005 0.01 0.005 0.001 0.0001 "
      "1.67E-8 0.6 \" 0.25 \" 3");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out,
            "status: Введите D1 >= 0\nN: \nRdif: \nLdif: \nEdif: \n"
            "D1=-0.000999999999999999999958\n"
            "D2=0.00900000000000000000016\n"
            "hh=0.00299999999999999999998\n"
            "Br=0.899999999999999999978\n"
            "R1=0.0049999999999999999999\n"
            "R2=0.0099999999999999999998\n"
            "H=0.0049999999999999999999\n"
            "ss=0.000999999999999999999958\n"
            "D=0.000100000000000000000001\n"
            "Roe=1.66999999999999999993e-08\n"
            "Lambda=0.600000000000000000022\n"
            "Deltaz=0.25\n"
            "vv=3\n"
            "N=0\n"
            "Rdif=0\n"
            "Ldif=0\n"
            "Edif=0\n");
}

TEST(QuorvelCalcTest, WrongArgumentCountsExitTwo) {
  // Wrong value counts, --help with an argument and the unknown --vers all exit 2 with nothing on
  // standard output.
  for (const char* arguments : {"", "--params", "1 2 3", "--params 1 2 3 4 5 6 7 8 9 10 11 12",
                                "1 2 3 4 5 6 7 8 9 10 11 12 13 14", "--help 1", "--vers"}) {
    SCOPED_TRACE(arguments);
    const Outcome o = RunDriver(arguments);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "");
  }
}

TEST(QuorvelCalcTest, HelpAndVersionPrintAndExitZero) {
  Outcome o = RunDriver("--help");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(
      o.out.rfind("usage: quorvel-calc [--params] D1 D2 h Br R1 R2 H s D Roe Lambda Deltaz v\n", 0),
      0u);
  // Every mode and option has its line.
  for (const char* usage :
       {"quorvel-calc --sweep NAME=FROM:TO:COUNT [--format table|csv|json] [--exact]", "--exact",
        "quorvel-calc --batch [--jobs N] [FILE]", "quorvel-calc --accuracy [--format table|json]",
        "quorvel-calc --help | --version", "--params", "--format table", "csv", "json",
        "--jobs N"}) {
    EXPECT_NE(o.out.find(usage), std::string::npos) << usage;
  }
  EXPECT_EQ(o.err, "");
  o = RunDriver("--version");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out, "quorvel-calc " QUORVEL_VERSION "\n");
}

TEST(QuorvelCalcTest, DecimalSeparatorFollowsTheLocale) {
  // The set-up script generates ru_RU.UTF-8; elsewhere it may be missing.
  const Outcome locales = RunDriver("", "locale -a | grep -qix ru_RU.utf8 &&");
  if (locales.exitCode != 2) {
    GTEST_SKIP() << "no ru_RU.UTF-8 locale on this system";
  }
  // Under this locale the period is no separator, so the first value already fails and the error
  // quotes it.
  Outcome o = RunDriver(kDefaults, "LC_ALL=ru_RU.UTF-8");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out,
            "status: Готов ...\nN: \nRdif: \nLdif: \nEdif: \n"
            "error: '0.004' is not a valid floating point value.\n");

  o = RunDriver("0,004 0,009 0,003 0,9 0,005 0,01 0,005 0,001 0,0001 1,67E-8 0,6 0 0",
                "LC_ALL=ru_RU.UTF-8");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_NE(o.out.find("Rdif: 382,7\nLdif: 0,05518\n"), std::string::npos);
}

}  // namespace
