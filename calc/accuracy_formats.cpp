/*
 * Turns an AccuracyResult into one of two reports: a terminal table or a single JSON object. Every
 * number goes through CFormat, which prints in the "C" locale so the decimal point is always '.'.
 * The table then swaps that '.' for the caller's separator, while JSON keeps it. Both reports
 * print the request's part first and stop there when there is no comparison. Both take their
 * differences from the helpers in accuracy.cpp, so the table and JSON always agree on when a
 * difference is missing.
 */
#include "calc/accuracy_formats.h"

#include <locale.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "calc/c_locale.h"

namespace {

// printf in the "C" locale, whatever the process locale.
std::string CFormat(const char* format, ...) {
  // uselocale changes only the calling thread's locale, and the saved one is restored before
  // returning, so formatting never disturbs other threads or the process locale.
  const locale_t saved = uselocale(CLocale());
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  uselocale(saved);
  return buffer;
}

// ---- JSON ----

std::string JsonString(const std::string& text) {
  // Error messages quote the input text, which may be any bytes: invalid
  // UTF-8 is replaced rather than breaking the document.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// JSON has no NaN or infinity, so those become null along with a missing value. "%.16e" gives 17
// significant digits, enough to read the double back unchanged: 0.1 prints as
// 1.0000000000000001e-01.
std::string JsonNumber(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) {
    return "null";
  }
  return CFormat("%.16e", *value);
}

// The long double overload prints 21 significant digits, matching the header's promise for the
// program's extended values.
std::string JsonNumber(std::optional<long double> value) {
  if (!value || !std::isfinite(*value)) {
    return "null";
  }
  return CFormat("%.20Le", *value);
}

std::string JsonExactNumber(const ExactResult& exact) {
  return JsonNumber(exact.value);
}

// "failure" is null whenever the exact value exists, so a reader finds exactly one of "exact" and
// "failure" set.
std::string JsonFailure(const ExactResult& exact) {
  return exact.value ? "null" : JsonString(exact.failure);
}

// "legacy", "exact", "relativeDifference", "failure", without the braces.
std::string JsonValueFields(const AccuracyValue& value) {
  // relativeDifference is null when either value is missing or the exact value is 0, as
  // RelativeDifference decides.
  return "\"legacy\": " + JsonNumber(value.legacy) +
         ", \"exact\": " + JsonExactNumber(value.exact) +
         ", \"relativeDifference\": " + JsonNumber(RelativeDifference(value)) +
         ", \"failure\": " + JsonFailure(value.exact);
}

// The EMF entries add the absolute difference and the caller's difference over the centred scale
// to the common fields.
std::string JsonEmf(const AccuracyValue& value, std::optional<double> overCentre) {
  // Appended, not "{" + ...: GCC 12 at -O3 warns of an overlapping copy there
  // (-Wrestrict), wrongly.
  std::string json = "{";
  json += JsonValueFields(value);
  json += ", \"difference\": " + JsonNumber(Difference(value));
  json += ", \"differenceOverCentre\": " + JsonNumber(overCentre) + "}";
  return json;
}

// One of the split's k: {"value", "relativeDifference", "differenceOverCentre",
// "failure"}.
std::string JsonSplitValue(const ExactResult& k, const AccuracyComparison& comparison) {
  return "{\"value\": " + JsonExactNumber(k) +
         ", \"relativeDifference\": " + JsonNumber(SplitRelativeDifference(k, comparison)) +
         ", \"differenceOverCentre\": " + JsonNumber(SplitDifferenceOverCentre(k, comparison)) +
         ", \"failure\": " + JsonFailure(k) + "}";
}

// The key stays present as null when the split was not asked for, so the document keeps the same
// shape.
std::string JsonEmfSplit(const AccuracyComparison& comparison) {
  if (!comparison.emfSplit) {
    return "null";
  }
  return "{\"gridOnly\": " + JsonSplitValue(comparison.emfSplit->gridOnly, comparison) +
         ", \"azimuthOnly\": " + JsonSplitValue(comparison.emfSplit->azimuthOnly, comparison) + "}";
}

std::string JsonRequest(const AccuracyResult& result) {
  const TransducerParams& p = result.params;
  const bool done = result.comparison.has_value();
  // Before a normal end the parameter set may hold partial values, so every number is printed as
  // null unless the comparison exists.
  auto value = [done](long double v) {
    return JsonNumber(done ? std::optional<long double>(v) : std::nullopt);
  };
  // The status text comes from the shown texts and is printed even after an error.
  return "{\"status\": " + JsonString(result.shown.ready) + ", \"N\": " + value(p.N) +
         ", \"Rdif\": " + value(p.Rdif) + ", \"Ldif\": " + value(p.Ldif) +
         ", \"Edif\": " + value(p.Edif) +
         ", \"error\": " + (result.error ? JsonString(*result.error) : "null") + "}";
}

// ---- table ----

std::string WithSeparator(std::string text, char decimalSeparator) {
  // Only the decimal point can be a '.' in C-locale printf output, so replacing every '.' is
  // enough: with ',' the text "1.5e-03" becomes "1,5e-03".
  for (char& c : text) {
    if (c == '.') {
      c = decimalSeparator;
    }
  }
  return text;
}

std::string TableNumber(std::optional<double> value, const char* format, char decimalSeparator) {
  // A missing value prints as "-" so the table columns still line up.
  return value ? WithSeparator(CFormat(format, *value), decimalSeparator) : "-";
}

std::string TableNumber(std::optional<long double> value, char decimalSeparator) {
  return value ? WithSeparator(CFormat("%.16Lg", *value), decimalSeparator) : "-";
}

std::string TableRow(const char* name, const char* regime, const AccuracyValue& value,
                     const char* unit, char decimalSeparator) {
  const std::string legacy = TableNumber(value.legacy, decimalSeparator);
  const std::string exact = TableNumber(value.exact.value, "%.16g", decimalSeparator);
  const std::string relative = TableNumber(RelativeDifference(value), "%+.3e", decimalSeparator);
  // Fixed widths (8, 10, 24, 24, 7) match the header row written by FormatAccuracyTable, so each
  // value sits under its heading.
  return CFormat("%-8s %-10s %24s %24s %-7s %s\n", name, regime, legacy.c_str(), exact.c_str(),
                 unit, relative.c_str());
}

// The split's k beside the program's, each against the exact k.
std::string EmfSplitTable(const AccuracyComparison& c, char decimalSeparator) {
  // The heading and all three rows share one format string, so the columns align.
  const char* const kFormat = "%-40s %24s %-12s %s\n";
  auto row = [&](const char* name, const std::string& k, std::optional<double> relative,
                 std::optional<double> overCentre) {
    return CFormat(kFormat, name, k.c_str(),
                   TableNumber(relative, "%+.3e", decimalSeparator).c_str(),
                   TableNumber(overCentre, "%+.3e", decimalSeparator).c_str());
  };
  // Holds references into c.emfSplit, so this function needs the split present;
  // FormatAccuracyTable calls it only then.
  const struct {
    const char* name;
    const char* failedName;
    const ExactResult& k;
  } split[] = {
      {"50 x 50 grid on the exact field", "the grid on the exact field", c.emfSplit->gridOnly},
      {"60-point azimuth field, grid converged", "the azimuth field, converged",
       c.emfSplit->azimuthOnly},
  };
  std::string out = "\nk with one EMF rule at a time, the other converged:\n";
  out += CFormat(kFormat, "", "k, V/(m/s)", "vs exact k", "vs exact k at Deltaz = 0");
  // Failure messages are gathered apart and appended after the last row, so they do not break up
  // the table.
  std::string failures;
  for (const auto& rule : split) {
    out += row(rule.name, TableNumber(rule.k.value, "%.16g", decimalSeparator),
               SplitRelativeDifference(rule.k, c), SplitDifferenceOverCentre(rule.k, c));
    if (!rule.k.value) {
      failures += std::string("k by ") + rule.failedName + " failed: " + rule.k.failure + "\n";
    }
  }
  // The program's own k, with both rules applied, is set against the same exact k and centred
  // scale as the split rows.
  out += row("both (the program)", TableNumber(c.k.legacy, decimalSeparator),
             RelativeDifference(c.k), KDifferenceOverCentre(c));
  return out + failures;
}

std::string EmfDifferenceLine(const char* name, const AccuracyValue& value, const char* unit,
                              std::optional<double> overCentre, const char* scaleName,
                              char decimalSeparator) {
  // A line such as "k - exact: +1.2000e-06 V/(m/s), +3.0000e-04 of the exact k at Deltaz = 0" puts
  // the absolute difference beside the same difference as a fraction of the centred value.
  return std::string(name) +
         " - exact: " + TableNumber(Difference(value), "%+.4e", decimalSeparator) + " " + unit +
         ", " + TableNumber(overCentre, "%+.4e", decimalSeparator) + " of " + scaleName +
         " at Deltaz = 0\n";
}

}  // namespace

const char* CoilRegimeName(CoilRegime regime) {
  // There is no default case: kSmallBore breaks out to the final return, and so would any value
  // outside the four named ones.
  switch (regime) {
    case CoilRegime::kLong:
      return "long";
    case CoilRegime::kShort:
      return "short";
    case CoilRegime::kThick:
      return "thick";
    case CoilRegime::kSmallBore:
      break;
  }
  return "smallBore";
}

std::string FormatAccuracyTable(const AccuracyResult& result, char decimalSeparator) {
  const ShownTexts& shown = result.shown;
  // These lines copy the request's own texts, not the parameter set, so they read as the
  // single-request mode prints them.
  std::string out = "status: " + shown.ready + "\nN: " + shown.N + "\nRdif: " + shown.Rdif +
                    "\nLdif: " + shown.Ldif + "\nEdif: " + shown.Edif + "\n";
  if (result.error) {
    // The message is printed with a full stop appended.
    out += "error: " + *result.error + ".\n";
  }
  if (!result.comparison) {
    // Without a comparison, after an error or a failed check, the report ends with the request's
    // lines.
    return out;
  }
  const AccuracyComparison& c = *result.comparison;
  // The names follow the order of the coils array filled by ProgramCoils.
  static const char* const kCoilNames[4] = {"L(H)", "L(2H+s)", "L(H+s)", "L(s)"};

  out += "\nexact: the same idealised transducer with its integrals converged\n";
  out += CFormat("%-8s %-10s %24s %24s %-7s %s\n", "", "regime", "program", "exact", "unit",
                 "(program - exact) / exact");
  for (std::size_t i = 0; i < c.coils.size(); ++i) {
    out += TableRow(kCoilNames[i], CoilRegimeName(c.coils[i].regime), c.coils[i].inductance, "H",
                    decimalSeparator);
  }
  out += TableRow("Ldif", "", c.Ldif, "H", decimalSeparator);
  out += TableRow("Edif", "", c.Edif, "V", decimalSeparator);
  out += TableRow("k", "", c.k, "V/(m/s)", decimalSeparator);
  out += EmfDifferenceLine("Edif", c.Edif, "V", EdifDifferenceOverCentre(c), "the exact EMF",
                           decimalSeparator);
  out += EmfDifferenceLine("k", c.k, "V/(m/s)", KDifferenceOverCentre(c), "the exact k",
                           decimalSeparator);

  // Exact failures come after the table and the difference lines, one line for each exact value
  // that is missing.
  for (std::size_t i = 0; i < c.coils.size(); ++i) {
    if (!c.coils[i].inductance.exact.value) {
      out += std::string("exact ") + kCoilNames[i] +
             " failed: " + c.coils[i].inductance.exact.failure + "\n";
    }
  }
  if (!c.k.exact.value) {
    out += "exact EMF failed: " + c.k.exact.failure + "\n";
  }
  if (!c.kAtCentre.value) {
    out += "exact k at Deltaz = 0 failed: " + c.kAtCentre.failure + "\n";
  }
  if (c.emfSplit) {
    out += EmfSplitTable(c, decimalSeparator);
  }
  return out;
}

std::string FormatAccuracyJson(const AccuracyResult& result) {
  std::string out = "{\"request\": " + JsonRequest(result);
  // After an error or a failed check the keys are still written, each set to null, so readers
  // always find the same keys.
  if (!result.comparison) {
    return out +
           ", \"coils\": null, \"Ldif\": null, \"Edif\": null, \"k\": null, \"emfSplit\": null}\n";
  }
  const AccuracyComparison& c = *result.comparison;
  out += ", \"coils\": [";
  for (std::size_t i = 0; i < c.coils.size(); ++i) {
    const CoilAccuracy& coil = c.coils[i];
    // Every coil after the first is preceded by a comma, so the array has no trailing comma.
    out += (i == 0 ? "" : ", ");
    out += "{\"length\": " + JsonNumber(std::optional<long double>(coil.length)) +
           ", \"regime\": " + JsonString(CoilRegimeName(coil.regime)) + ", " +
           JsonValueFields(coil.inductance) + "}";
  }
  out += "], \"Ldif\": {" + JsonValueFields(c.Ldif) + "}";
  out += ", \"Edif\": " + JsonEmf(c.Edif, EdifDifferenceOverCentre(c));
  out += ", \"k\": " + JsonEmf(c.k, KDifferenceOverCentre(c));
  out += ", \"emfSplit\": " + JsonEmfSplit(c);
  return out + "}\n";
}
