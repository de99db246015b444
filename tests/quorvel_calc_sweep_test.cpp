// quorvel-calc --sweep: every row is what a single quorvel-calc run prints
// for the same texts, in three formats that read back.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/driver_output.h"
#include "tests/driver_texts.h"
#include "tests/run_driver.h"

namespace {

// The window's default texts with v = 0.37, so that Edif and k differ.
const std::vector<std::string> kTexts = DefaultTextsWith("0", "0.37");

std::string Texts(InputField field = kD1, const std::string& text = "") {
  return Arguments(kTexts, field, text);
}

std::string FullPrecision(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
  return buffer;
}

const std::vector<std::string> kCsvHeaderAfterValue = {
    "status", "N_turns", "Rdif_Ohm", "Ldif_H", "Edif_V", "k_V_per_m_per_s", "error"};

// The csv rows after checking the header.
std::vector<std::vector<std::string>> CsvRows(const std::string& out, const std::string& column) {
  const std::vector<std::string> lines = SplitLines(out);
  std::vector<std::vector<std::string>> rows;
  if (lines.empty()) {
    ADD_FAILURE() << "no csv output";
    return rows;
  }
  std::vector<std::string> header = {column};
  header.insert(header.end(), kCsvHeaderAfterValue.begin(), kCsvHeaderAfterValue.end());
  EXPECT_EQ(CsvFields(lines[0]), header);
  for (size_t i = 1; i < lines.size(); ++i) {
    rows.push_back(CsvFields(lines[i]));
    EXPECT_EQ(rows.back().size(), header.size()) << lines[i];
  }
  return rows;
}

enum Column { kValue, kStatus, kN, kRdif, kLdif, kEdif, kK, kError };

// Every row against `quorvel-calc --params` on the thirteen texts with the
// swept one replaced by the row's value text: the status, the four results
// to the last digit of --params, and k against the Edif of a run with v = 1.
// The results are compared as texts: both are %.21Lg of the same bits.
void ExpectRowsAreSingleRuns(const std::vector<std::vector<std::string>>& rows, Field field,
                             const std::vector<std::string>& texts) {
  for (const std::vector<std::string>& row : rows) {
    SCOPED_TRACE(row[kValue]);
    const DriverOutcome single = RunDriver("--params" + Arguments(texts, field, row[kValue]));
    EXPECT_EQ(row[kStatus], LineValue(single.out, "status: "));
    const std::string error = LineValue(single.out, "error: ");
    EXPECT_EQ(row[kError], error == "(missing)" ? "" : error);
    const bool hasResults = LineValue(single.out, "N: ") != "";
    const char* names[] = {"N=", "Rdif=", "Ldif=", "Edif="};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(row[kN + i], hasResults ? LineValue(single.out, names[i]) : "") << names[i];
    }
    if (hasResults) {
      std::vector<std::string> atUnitVelocity = texts;
      atUnitVelocity[kvv] = "1";
      const DriverOutcome unit =
          RunDriver("--params" + Arguments(atUnitVelocity, field, row[kValue]));
      EXPECT_EQ(row[kK], LineValue(unit.out, "Edif="));
    } else {
      EXPECT_EQ(row[kK], "");
    }
  }
}

TEST(QuorvelCalcSweepTest, CsvRowsAreSingleRequestsBitForBitOnTheGrid) {
  const DriverOutcome o = RunDriver("--sweep Deltaz=-0.003:0.003:7 --format csv" + Texts());
  ASSERT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  const std::vector<std::vector<std::string>> rows = CsvRows(o.out, "Deltaz_m");
  ASSERT_EQ(rows.size(), 7u);
  // The grid, worked out here: from + i * step, and the last value `to`.
  const long double step = (0.003L - -0.003L) / 6.0L;
  for (int i = 0; i < 7; ++i) {
    const long double value = i == 6 ? 0.003L : -0.003L + static_cast<long double>(i) * step;
    EXPECT_EQ(rows[i][kValue], FullPrecision(value));
  }
  ExpectRowsAreSingleRuns({rows[0], rows[3], rows[6]}, kDeltaz, kTexts);
}

// The table shows the window's four-digit texts; a single run prints the same.
TEST(QuorvelCalcSweepTest, TableRowsShowTheSingleRequestTexts) {
  const DriverOutcome o = RunDriver("--sweep Deltaz=0.001:0.002:2" + Texts());
  ASSERT_EQ(o.exitCode, 0);
  const std::vector<std::string> lines = SplitLines(o.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Deltaz_m ", 0), 0u);
  for (const auto& [line, value] : {std::pair{1, "0.001"}, std::pair{2, "0.002"}}) {
    const DriverOutcome single = RunDriver(Texts(kDeltaz, value));
    std::string expected = value;
    for (const char* name : {"N: ", "Rdif: ", "Ldif: ", "Edif: "}) {
      expected += " " + LineValue(single.out, name);
    }
    // The row without its column padding, up to the status.
    const std::string& row = lines[line];
    std::string cells;
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] != ' ' || (i > 0 && row[i - 1] != ' ')) {
        cells += row[i];
      }
    }
    EXPECT_EQ(cells.rfind(expected + " ", 0), 0u) << cells << "\nexpected " << expected;
  }
  EXPECT_NE(o.out.find("usable stroke"), std::string::npos);
}

TEST(QuorvelCalcSweepTest, FailedChecksAndFloatingPointErrorsStayInTheirRows) {
  // D through 0: a division by zero at 0, the same results at -D and D.
  DriverOutcome o = RunDriver("--sweep D=-0.0001:0.0001:3 --format csv" + Texts());
  ASSERT_EQ(o.exitCode, 0);
  std::vector<std::vector<std::string>> rows = CsvRows(o.out, "D_m");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][kValue], "0");
  EXPECT_EQ(rows[1][kStatus], "Ждите ...");
  EXPECT_EQ(rows[1][kError], "Floating point division by zero.");
  for (int column = kN; column <= kK; ++column) {
    EXPECT_EQ(rows[1][column], "");
    EXPECT_NE(rows[0][column], "");
    EXPECT_EQ(rows[0][column], rows[2][column]);
  }
  ExpectRowsAreSingleRuns(rows, kD, kTexts);

  // The coils' bore narrower than the magnet: R1 = 0.004 and 0.0045 fail
  // check 12, 0.005 passes.
  o = RunDriver("--sweep R1=0.004:0.005:3 --format csv" + Texts());
  ASSERT_EQ(o.exitCode, 0);
  rows = CsvRows(o.out, "R1_m");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][kStatus], "Введите R1 > 0.5D2 или s > h + 2 |Delta z|");
  EXPECT_EQ(rows[2][kStatus], "Готов ...");
  ExpectRowsAreSingleRuns(rows, kR1, kTexts);
}

TEST(QuorvelCalcSweepTest, TextsThatLookLikeOptionsAreInputs) {
  const DriverOutcome o =
      RunDriver("--sweep Deltaz=-1E-3:-0.0005:2 --format csv" + Texts(kD1, "-0.001"));
  EXPECT_EQ(o.exitCode, 0);
  const std::vector<std::vector<std::string>> rows = CsvRows(o.out, "Deltaz_m");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][kStatus], "Введите D1 >= 0");
}

// The first text that does not convert, in the order a request converts
// them (the swept input's place taken by its bounds), ends the command as
// it ends a single run; the swept input's own text is never read.
TEST(QuorvelCalcSweepTest, ConversionErrorInATextOrABoundEndsTheCommand) {
  const struct {
    std::string arguments;
    std::string failing;  // the single run that fails on the same text
  } cases[] = {
      {"--sweep Deltaz=-0.001:0.00x:3" + Texts(), Texts(kDeltaz, "0.00x")},
      {"--sweep Deltaz=:0.001:3" + Texts(), Texts(kDeltaz, "''")},
      {"--sweep Deltaz=0:0.001:3" + Texts(kD2, "abc"), Texts(kD2, "abc")},
      {"--sweep Deltaz=x:0.001:3" + Texts(kD2, "abc"), Texts(kD2, "abc")},
      {"--sweep D1=0,001:0.002:3" + Texts(), Texts(kD1, "0,001")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const DriverOutcome o = RunDriver(c.arguments);
    EXPECT_EQ(o.exitCode, 1);
    const DriverOutcome single = RunDriver(c.failing);
    EXPECT_EQ(o.out, "error: " + LineValue(single.out, "error: ") + "\n");
  }
  const DriverOutcome ignored =
      RunDriver("--sweep Deltaz=0:0.001:2 --format csv" + Texts(kDeltaz, "junk"));
  EXPECT_EQ(ignored.exitCode, 0);
}

TEST(QuorvelCalcSweepTest, UsageErrorsGoToStandardErrorWithExitTwo) {
  const std::string texts = Texts();
  const std::string cases[] = {
      "--sweep",
      "--sweep Deltaz=0:1:1" + texts,
      "--sweep Deltaz=0:1:100001" + texts,
      "--sweep Deltaz=0:1:2x" + texts,
      "--sweep Deltax=0:1:2" + texts,
      "--sweep deltaz=0:1:2" + texts,
      "--sweep Deltaz=0:1" + texts,
      "--sweep Deltaz=0:1:2:3" + texts,
      "--sweep Deltaz=0:1:2 --format xml" + texts,
      "--sweep Deltaz=0:1:2 --jobs 0" + texts,
      "--sweep Deltaz=0:1:2 --jobs -1" + texts,
      "--sweep Deltaz=0:1:2 --format",
      "--sweep Deltaz=0:1:2" + texts + " 1",
      "--sweep Deltaz=0:1:2 1 2 3",
      "--sweep Deltaz=-1E4932:1E4932:3" + texts,  // the step overflows
  };
  for (const std::string& arguments : cases) {
    SCOPED_TRACE(arguments);
    const DriverOutcome o = RunDriver(arguments);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err, "");
  }
}

// A sweep with failed checks at both ends, in csv and json: the json reads
// back with the same bits as the csv, null where the csv is empty, and the
// usable stroke; neither has NaN or Infinity.
TEST(QuorvelCalcSweepTest, JsonAndCsvReadBackWithTheSameValues) {
  std::vector<std::string> gap = kTexts;
  gap[kR1] = "0.004";
  gap[kss] = "0.004";
  const DriverOutcome csv =
      RunDriver("--sweep Deltaz=-0.0006:0.0006:4 --format csv" + Arguments(gap));
  const DriverOutcome json =
      RunDriver("--sweep Deltaz=-0.0006:0.0006:4 --format json" + Arguments(gap));
  ASSERT_EQ(csv.exitCode, 0);
  ASSERT_EQ(json.exitCode, 0);
  for (const char* nonFinite : {"nan", "NaN", "inf", "Inf"}) {
    EXPECT_EQ(json.out.find(nonFinite), std::string::npos);
    EXPECT_EQ(csv.out.find(nonFinite), std::string::npos);
  }
  const std::vector<std::vector<std::string>> rows = CsvRows(csv.out, "Deltaz_m");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0][kN], "");  // -0.6 mm: the magnet would hit the winding
  EXPECT_NE(rows[1][kN], "");  // -0.2 mm

  ASSERT_TRUE(ExactJson::accept(json.out));
  const ExactJson parsed = ExactJson::parse(json.out);
  EXPECT_EQ(parsed.size(), 4u);
  EXPECT_EQ(parsed["parameter"], "Deltaz");
  ASSERT_EQ(parsed["rows"].size(), rows.size());
  const char* keys[] = {"value", "status", "N", "Rdif", "Ldif", "Edif", "k", "error"};
  for (size_t r = 0; r < rows.size(); ++r) {
    const ExactJson& row = parsed["rows"][r];
    SCOPED_TRACE(rows[r][kValue]);
    EXPECT_EQ(row.size(), 8u);
    for (int column = kValue; column <= kError; ++column) {
      const ExactJson& cell = row[keys[column]];
      if (rows[r][column].empty()) {
        EXPECT_TRUE(cell.is_null()) << keys[column];
      } else if (column == kStatus || column == kError) {
        EXPECT_EQ(cell, rows[r][column]);
      } else {
        ASSERT_TRUE(cell.is_number()) << keys[column];
        EXPECT_TRUE(SameBits(cell.get<long double>(), ExactNumber(rows[r][column])))
            << keys[column];
      }
    }
  }
  ASSERT_TRUE(parsed["k0"].is_number());
  const ExactJson& strokes = parsed["usableStroke"];
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0]["tolerance"], 0.01L);
  EXPECT_EQ(strokes[1]["tolerance"], 0.05L);
  for (const ExactJson& stroke : strokes) {
    EXPECT_LT(stroke["from"].get<long double>(), 0.0L);
    EXPECT_GT(stroke["to"].get<long double>(), 0.0L);
  }
}

TEST(QuorvelCalcSweepTest, SameBytesWithOneJobAndWithTwo) {
  const std::string sweep = "--sweep Deltaz=-0.002:0.002:9 --format json";
  const DriverOutcome one = RunDriver(sweep + " --jobs 1" + Texts());
  const DriverOutcome two = RunDriver(sweep + " --jobs=2" + Texts());
  ASSERT_EQ(one.exitCode, 0);
  EXPECT_EQ(one.out, two.out);
  // Standard error is no terminal here: no progress, however long the run.
  EXPECT_EQ(one.err, "");
  EXPECT_NE(one.out.find("\"usableStroke\""), std::string::npos);
}

// With a comma locale the texts and bounds take a comma; the csv keeps '.'
// and holds the very same values as a point-locale run.
TEST(QuorvelCalcSweepTest, CommaLocaleGivesTheSameCsv) {
  const DriverOutcome locales = RunDriver("", "locale -a | grep -qix ru_RU.utf8 &&");
  if (locales.exitCode != 2) {
    GTEST_SKIP() << "no ru_RU.UTF-8 locale on this system";
  }
  std::vector<std::string> commaTexts = kTexts;
  for (std::string& text : commaTexts) {
    for (char& c : text) {
      c = c == '.' ? ',' : c;
    }
  }
  const DriverOutcome point = RunDriver("--sweep Lambda=0.3:0.7:3 --format csv" + Texts());
  const DriverOutcome comma = RunDriver(
      "--sweep Lambda=0,3:0,7:3 --format csv" + Arguments(commaTexts), "LC_ALL=ru_RU.UTF-8");
  ASSERT_EQ(point.exitCode, 0);
  EXPECT_EQ(comma.exitCode, 0);
  EXPECT_EQ(comma.out, point.out);
}

}  // namespace
