// quorvel-calc --sweep --exact: the exact Edif and k of every point beside
// the program's, and nothing else of the sweep changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/emf_exact.h"
#include "tests/driver_output.h"
#include "tests/driver_texts.h"
#include "tests/exact_expect.h"
#include "tests/run_driver.h"

namespace {

// The window's default texts with v = 0.37, so that Edif and k differ.
const std::vector<std::string> kTexts = DefaultTextsWith("0", "0.37");

std::string Texts(InputField field = kD1, const std::string& text = "") {
  return Arguments(kTexts, field, text);
}

const std::string kHeader =
    "Deltaz_m,status,N_turns,Rdif_Ohm,Ldif_H,Edif_V,k_V_per_m_per_s,error,"
    "Edif_exact_V,k_exact_V_per_m_per_s,exact_failure";
constexpr size_t kProgramColumns = 8;
enum ExactColumn { kEdifExact = kProgramColumns, kKExact, kExactFailure };

// The lines of a csv, each split into its fields.
std::vector<std::vector<std::string>> CsvLines(const std::string& out) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : SplitLines(out)) {
    lines.push_back(CsvFields(line));
  }
  return lines;
}

// The converged k of the default transducer (two independent routes,
// to 1e-11) at Deltaz 0, 2 mm and 4 mm, near the sign change.
TEST(QuorvelCalcSweepExactTest, CsvAddsTheConvergedValuesAfterTheUnchangedColumns) {
  const std::string sweep = "--sweep Deltaz=0:0.004:3 --format csv";
  const DriverOutcome exact = RunDriver(sweep + " --exact" + Texts());
  const DriverOutcome plain = RunDriver(sweep + Texts());
  ASSERT_EQ(exact.exitCode, 0);
  EXPECT_EQ(exact.err, "");

  const std::vector<std::vector<std::string>> lines = CsvLines(exact.out);
  const std::vector<std::vector<std::string>> plainLines = CsvLines(plain.out);
  ASSERT_EQ(lines.size(), 4u);
  ASSERT_EQ(plainLines.size(), 4u);
  EXPECT_EQ(SplitLines(exact.out)[0], kHeader);
  for (size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), kProgramColumns + 3);
    EXPECT_EQ(std::vector<std::string>(lines[i].begin(), lines[i].begin() + kProgramColumns),
              plainLines[i]);
  }

  const double kExact[3] = {5.464642152808660, 3.403317141639690, -0.04937464656471499};
  for (size_t row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const std::vector<std::string>& cells = lines[row + 1];
    EXPECT_TRUE(
        RelativelyNear(ExactResult::Of(std::stod(cells[kKExact])), kExact[row], kTableTolerance));
    EXPECT_TRUE(RelativelyNear(ExactResult::Of(std::stod(cells[kEdifExact])), 0.37 * kExact[row],
                               kTableTolerance));
    EXPECT_EQ(cells[kExactFailure], "");

    // The library's value for the row's transducer, every bit of it.
    // The program's extended values rounded to double, as the references take them.
    ExactTransducer t = {{0.004, 0.009, 0.003, 0.9},
                         {0.005, 0.01, 0.005, 0.001, 0.0001, 0.6},
                         static_cast<double>(ExactNumber(cells[0])),
                         static_cast<double>(0.37L)};
    EXPECT_EQ(std::stod(cells[kKExact]), *ExactEmfConstant(t).value);
    EXPECT_EQ(std::stod(cells[kEdifExact]), *ExactDifferentialEmf(t).value);
  }
}

// Rows without results have no exact values either; a reference that fails
// says why in its own column, and the program's columns stay as they are.
TEST(QuorvelCalcSweepExactTest, RowsWithoutValuesAndFailedReferences) {
  // D through 0: a division by zero at 0; k is even in D.
  DriverOutcome o = RunDriver("--sweep D=-0.0001:0.0001:3 --exact --format csv" + Texts());
  ASSERT_EQ(o.exitCode, 0);
  std::vector<std::vector<std::string>> lines = CsvLines(o.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2][7], "Floating point division by zero.");
  EXPECT_EQ(lines[2][kEdifExact], "");
  EXPECT_EQ(lines[2][kKExact], "");
  EXPECT_EQ(lines[2][kExactFailure], "");
  EXPECT_NE(lines[1][kKExact], "");
  EXPECT_EQ(lines[1][kKExact], lines[3][kKExact]);

  // A remanence beyond a double's range: the program computes at v = 1E-10
  // (its k at v = 1 overflows), the exact references cannot take the magnet.
  o = RunDriver("--sweep v=1E-10:2E-10:2 --exact --format csv" + Texts(kBr, "5E4931"));
  ASSERT_EQ(o.exitCode, 0);
  lines = CsvLines(o.out);
  ASSERT_EQ(lines.size(), 3u);
  for (size_t row = 1; row < 3; ++row) {
    EXPECT_NE(lines[row][5], "");  // Edif
    EXPECT_EQ(lines[row][6], "");  // k
    EXPECT_EQ(lines[row][kEdifExact], "");
    EXPECT_EQ(lines[row][kKExact], "");
    EXPECT_NE(lines[row][kExactFailure], "");
  }

  // A velocity whose exact EMF exceeds a double while the program's extended
  // Edif does not: k stays, Edif fails with its reason; the table says so.
  const std::string fast = "--sweep v=1E307:1E308:2 --exact";
  lines = CsvLines(RunDriver(fast + " --format csv" + Texts()).out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1][kEdifExact], "");
  EXPECT_EQ(lines[2][kEdifExact], "");
  EXPECT_EQ(lines[2][kKExact], lines[1][kKExact]);
  EXPECT_NE(lines[2][kExactFailure], "");
  const DriverOutcome table = RunDriver(fast + Texts());
  EXPECT_NE(table.out.find("exact reference failed at 1e+308: " + lines[2][kExactFailure]),
            std::string::npos)
      << table.out;
}

// JSON carries the same values as the csv, under its own keys, and reads
// back; with one job or two the bytes are the same. (A sweep of the magnet's
// height: a Deltaz sweep would add the usable stroke's many requests.)
TEST(QuorvelCalcSweepExactTest, JsonReadsBackWithTheCsvsValuesOnAnyNumberOfJobs) {
  const std::string sweep = "--sweep h=0.001:0.005:7 --exact";
  const DriverOutcome csv = RunDriver(sweep + " --format csv" + Texts());
  const DriverOutcome one = RunDriver(sweep + " --format json --jobs 1" + Texts());
  const DriverOutcome two = RunDriver(sweep + " --format json --jobs 2" + Texts());
  ASSERT_EQ(one.exitCode, 0);
  EXPECT_EQ(one.out, two.out);
  ASSERT_TRUE(ExactJson::accept(one.out)) << one.out;
  const ExactJson json = ExactJson::parse(one.out);
  const std::vector<std::vector<std::string>> lines = CsvLines(csv.out);
  ASSERT_EQ(json["rows"].size() + 1, lines.size());
  for (size_t r = 0; r < json["rows"].size(); ++r) {
    const ExactJson& row = json["rows"][r];
    EXPECT_EQ(row.size(), 11u);
    EXPECT_EQ(static_cast<double>(row["EdifExact"].get<long double>()),
              std::stod(lines[r + 1][kEdifExact]));
    EXPECT_EQ(static_cast<double>(row["kExact"].get<long double>()),
              std::stod(lines[r + 1][kKExact]));
    EXPECT_TRUE(row["exactFailure"].is_null());
  }

  const DriverOutcome table = RunDriver(sweep + " --jobs 2" + Texts());
  EXPECT_NE(SplitLines(table.out)[0].find("k_exact_V_per_m_per_s  status"), std::string::npos)
      << table.out;
}

}  // namespace
