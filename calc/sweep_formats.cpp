/*
 * Writes a finished sweep as CSV, JSON or an aligned table. The three writers share helpers that
 * reduce a point to its values (only where it has results), its error with the printed final
 * period, and its exact references with the failure to report. CSV and JSON carry numbers at full
 * precision from the parameter set, while the table shows the window's own texts.
 */
#include "calc/sweep_formats.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "calc/json_text.h"
#include "calc/number_to_text.h"
#include "calc/printf_number.h"

namespace {

// The CSV columns after the swept value's; SweepCsvFields must push its fields in this order.
constexpr const char* kResultColumns[] = {"status", "N_turns",         "Rdif_Ohm", "Ldif_H",
                                          "Edif_V", "k_V_per_m_per_s", "error"};
constexpr const char* kExactColumns[] = {"Edif_exact_V", "k_exact_V_per_m_per_s", "exact_failure"};

// The exact references of one point where it has them, and why they failed.
struct ExactCells {
  std::optional<double> Edif;
  std::optional<double> k;
  std::optional<std::string> failure;
};

ExactCells ExactCellsOf(const std::optional<SweepPointExact>& exact) {
  if (!exact) {
    return {};
  }
  ExactCells cells{exact->Edif.value, exact->k.value, std::nullopt};
  // A failed k gives the reason first; otherwise Edif's failure is reported. A point with both
  // values has no failure.
  if (!exact->k.value) {
    cells.failure = exact->k.failure;
  } else if (!exact->Edif.value) {
    cells.failure = exact->Edif.failure;
  }
  return cells;
}

// A double with 17 significant digits, which tell every double apart.
std::string DoubleText(double value) {
  // Widened to long double only because PrintfNumber takes one. The point is always '.', whatever
  // the separator.
  return PrintfNumber("%.17Lg", static_cast<long double>(value), '.');
}

// The error as quorvel-calc prints it after "error: ".
std::optional<std::string> PrintedError(const SweepPoint& point) {
  if (!point.error) {
    return std::nullopt;
  }
  // The final period matches the single request's "error: <message>." line.
  return *point.error + ".";
}

// N, Rdif, Ldif, Edif and k of a point, where it has them.
std::array<std::optional<long double>, 5> ResultValues(const SweepPoint& point) {
  // Five empty entries where the request did not end normally. The order N, Rdif, Ldif, Edif, k is
  // the one the JSON writer indexes.
  if (!point.HasResults()) {
    return {};
  }
  return {point.params.N, point.params.Rdif, point.params.Ldif, point.params.Edif,
          point.sensitivity};
}

std::string CsvField(std::string_view text) {
  // Only a field holding a comma, quote, CR or LF is quoted. Inside the quotes each quote is
  // doubled, so a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

// Characters on a terminal: UTF-8 continuation bytes take no column.
size_t DisplayWidth(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // A two-byte UTF-8 letter thus counts as one column, as an ASCII character does.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void WriteStrokeTable(std::FILE* out, const StrokeSummary& stroke, char decimalSeparator) {
  std::fputs("\n", out);
  if (!stroke.sensitivityAtCentre) {
    std::fputs("usable stroke: none, k(0) has no value at these inputs\n", out);
    return;
  }
  std::fprintf(out, "k(0) = %s V/(m/s)\n",
               NumberToText(*stroke.sensitivityAtCentre, decimalSeparator).c_str());
  std::fputs("usable stroke, |k - k(0)| <= tolerance * |k(0)|, ends to 1e-7 m:\n", out);
  for (const UsableStroke& s : stroke.strokes) {
    // Adding 0.5 before truncating rounds to the nearest percent, so a tolerance of 0.05 held as
    // slightly less than 0.05 still prints 5.
    const int percent = static_cast<int>(s.tolerance * 100.0L + 0.5L);
    // A missing end means 0 lies outside the swept range, so no interval around it was found.
    if (!s.from || !s.to) {
      std::fprintf(out, "  %d %%  none, 0 is outside the swept range\n", percent);
      continue;
    }
    std::fprintf(out, "  %d %%  %s m to %s m\n", percent,
                 PrintfNumber("%.7Lf", *s.from, decimalSeparator).c_str(),
                 PrintfNumber("%.7Lf", *s.to, decimalSeparator).c_str());
  }
}

}  // namespace

// One name per field that SweepCsvFields writes: the swept value, seven result columns, then three
// exact columns when asked for.
std::vector<std::string> SweepCsvColumns(const SweptInput& input, bool withExact) {
  std::vector<std::string> columns = {input.column};
  columns.insert(columns.end(), std::begin(kResultColumns), std::end(kResultColumns));
  if (withExact) {
    columns.insert(columns.end(), std::begin(kExactColumns), std::end(kExactColumns));
  }
  return columns;
}

std::vector<std::string> SweepCsvFields(const SweepPoint& point,
                                        const std::optional<SweepPointExact>* exact) {
  // The value at 21 digits and the status text, then five numbers, the error and, optionally,
  // three exact cells. That makes 8 or 11 fields, as many as the columns.
  std::vector<std::string> fields = {FullPrecisionText(point.value), point.shown.ready};
  for (const std::optional<long double>& value : ResultValues(point)) {
    fields.push_back(value ? FullPrecisionText(*value) : std::string());
  }
  fields.push_back(PrintedError(point).value_or(""));
  if (exact != nullptr) {
    const ExactCells cells = ExactCellsOf(*exact);
    for (const std::optional<double>& value : {cells.Edif, cells.k}) {
      fields.push_back(value ? DoubleText(*value) : std::string());
    }
    fields.push_back(cells.failure.value_or(""));
  }
  return fields;
}

std::string SweepCsvText(const SweptInput& input, const std::vector<SweepPoint>& points,
                         const SweepExactColumns* exact) {
  auto line = [](const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
      text += (i == 0 ? "" : ",") + CsvField(fields[i]);
    }
    return text + "\n";
  };
  std::string text = line(SweepCsvColumns(input, exact != nullptr));
  for (size_t i = 0; i < points.size(); ++i) {
    // The exact entries are in grid order, so index i belongs to point i.
    text += line(SweepCsvFields(points[i], exact != nullptr ? &(*exact)[i] : nullptr));
  }
  return text;
}

void WriteSweepCsv(std::FILE* out, const SweptInput& input, const std::vector<SweepPoint>& points,
                   const SweepExactColumns* exact) {
  std::fputs(SweepCsvText(input, points, exact).c_str(), out);
}

void WriteSweepJson(std::FILE* out, const SweptInput& input, const std::vector<SweepPoint>& points,
                    const StrokeSummary* stroke, const SweepExactColumns* exact) {
  // The object is assembled with printf rather than the library, so its numbers keep full long
  // double precision through JsonNumber.
  std::fprintf(out, "{\"parameter\": %s, \"rows\": [", JsonString(input.symbol).c_str());
  // Each row starts on its own line. The separator becomes ",\n" after the first row, so no
  // trailing comma appears.
  const char* separator = "\n";
  for (size_t i = 0; i < points.size(); ++i) {
    const SweepPoint& point = points[i];
    const auto values = ResultValues(point);
    std::fprintf(out,
                 "%s{\"value\": %s, \"status\": %s, \"N\": %s, \"Rdif\": %s, \"Ldif\": %s, "
                 "\"Edif\": %s, \"k\": %s, \"error\": %s",
                 separator, JsonNumber(point.value).c_str(), JsonString(point.shown.ready).c_str(),
                 JsonOptionalNumber(values[0]).c_str(), JsonOptionalNumber(values[1]).c_str(),
                 JsonOptionalNumber(values[2]).c_str(), JsonOptionalNumber(values[3]).c_str(),
                 JsonOptionalNumber(values[4]).c_str(),
                 JsonOptionalString(PrintedError(point)).c_str());
    if (exact != nullptr) {
      const ExactCells cells = ExactCellsOf((*exact)[i]);
      // With --exact these three keys appear on every row, as null where a value or failure is
      // absent.
      std::fprintf(out, ", \"EdifExact\": %s, \"kExact\": %s, \"exactFailure\": %s",
                   cells.Edif ? DoubleText(*cells.Edif).c_str() : "null",
                   cells.k ? DoubleText(*cells.k).c_str() : "null",
                   JsonOptionalString(cells.failure).c_str());
    }
    std::fputs("}", out);
    separator = ",\n";
  }
  std::fputs("\n]", out);
  // k0 and usableStroke are added only when a stroke summary is passed.
  if (stroke != nullptr) {
    std::fprintf(out, ", \"k0\": %s, \"usableStroke\": [",
                 JsonOptionalNumber(stroke->sensitivityAtCentre).c_str());
    for (int t = 0; t < kStrokeToleranceCount; ++t) {
      const UsableStroke& s = stroke->strokes[t];
      // The tolerance text is written as it stands, unquoted, beside the two ends or null.
      std::fprintf(out, "%s{\"tolerance\": %s, \"from\": %s, \"to\": %s}", t == 0 ? "" : ", ",
                   kStrokeToleranceTexts[t], JsonOptionalNumber(s.from).c_str(),
                   JsonOptionalNumber(s.to).c_str());
    }
    std::fputs("]", out);
  }
  std::fputs("}\n", out);
}

void WriteSweepTable(std::FILE* out, const SweptInput& input, const std::vector<SweepPoint>& points,
                     const StrokeSummary* stroke, char decimalSeparator,
                     const SweepExactColumns* exact) {
  // Cells of every line, the header first; the last column, status or
  // error, is not padded.
  std::vector<std::vector<std::string>> lines;
  // The header has no separate error column as CSV does: the last column holds the error line when
  // there is one, else the status.
  lines.push_back({input.column, "N_turns", "Rdif_Ohm", "Ldif_H", "Edif_V", "k_V_per_m_per_s"});
  if (exact != nullptr) {
    lines[0].insert(lines[0].end(), {kExactColumns[0], kExactColumns[1]});
  }
  lines[0].push_back("status");
  const size_t columnCount = lines[0].size();
  std::string failures;
  for (size_t i = 0; i < points.size(); ++i) {
    const SweepPoint& point = points[i];
    // Six fixed cells, then the two exact cells, then the last column: as many cells as there are
    // header names.
    std::vector<std::string> cells(6);
    cells[0] = PrintfNumber("%.10Lg", point.value, decimalSeparator);
    // The result cells are the window's texts as the request left them, empty where it wrote none.
    cells[1] = point.shown.N;
    cells[2] = point.shown.Rdif;
    cells[3] = point.shown.Ldif;
    cells[4] = point.shown.Edif;
    // k has no window text of its own, so it is formatted here, and only for a point with results.
    if (point.HasResults() && point.sensitivity) {
      cells[5] = NumberToText(*point.sensitivity, decimalSeparator);
    }
    if (exact != nullptr) {
      const ExactCells exactCells = ExactCellsOf((*exact)[i]);
      for (const std::optional<double>& value : {exactCells.Edif, exactCells.k}) {
        cells.push_back(value ? NumberToText(*value, decimalSeparator) : std::string());
      }
      if (exactCells.failure) {
        // Failures are printed below the table, one line each, named by the point's value as the
        // table shows it.
        failures += "exact reference failed at " + cells[0] + ": " + *exactCells.failure + "\n";
      }
    }
    cells.push_back(point.error ? "error: " + *PrintedError(point) : point.shown.ready);
    lines.push_back(cells);
  }
  // Widths come from every line, header included, so each column is as wide as its widest cell.
  std::vector<size_t> widths(columnCount);
  for (const auto& cells : lines) {
    for (size_t c = 0; c < columnCount; ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(cells[c]));
    }
  }
  for (const auto& cells : lines) {
    std::string line;
    for (size_t c = 0; c + 1 < columnCount; ++c) {
      // Two spaces beyond the widest cell separate the columns. DisplayWidth keeps non-ASCII texts
      // from misaligning them.
      line += cells[c] + std::string(widths[c] - DisplayWidth(cells[c]) + 2, ' ');
    }
    line += cells[columnCount - 1];
    std::fprintf(out, "%s\n", line.c_str());
  }
  std::fputs(failures.c_str(), out);
  if (stroke != nullptr) {
    // The stroke section follows the table and any failure lines.
    WriteStrokeTable(out, *stroke, decimalSeparator);
  }
}
