/*
 * Runs the --sweep mode in stages. Every text and both bounds are converted first. Then the grid
 * is built and checked for overflow, and the points run. The optional exact references follow,
 * and, for a Delta z sweep outside CSV, the usable stroke. One writer then prints them all. Each
 * parallel stage has a terminal progress display of its own.
 */
#include "calc/sweep_command.h"

#include <cmath>
#include <cstdio>

#include "calc/sweep.h"
#include "calc/sweep_exact.h"
#include "calc/sweep_formats.h"
#include "calc/terminal_progress.h"
#include "calc/text_to_number.h"
#include "calc/usable_stroke.h"

namespace {

// The texts in the order a request would convert them, the swept input's
// place taken by the two bounds; prints the conversion error of the first
// that fails.
bool AllTextsConvert(const SweepArguments& arguments, int sweptField, char decimalSeparator) {
  for (int field = 0; field < kInputCount; ++field) {
    // Each field's text is checked in field order. The swept field's own text is replaced by the
    // two bounds, so an unconvertible text there does not matter.
    std::vector<std::string> texts = {arguments.texts[static_cast<size_t>(field)]};
    if (field == sweptField) {
      texts = {arguments.fromText, arguments.toText};
    }
    for (const std::string& text : texts) {
      if (!TextToNumber(text, decimalSeparator)) {
        std::printf("error: %s.\n", ConversionErrorMessage(text).c_str());
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int RunSweepCommand(const SweepArguments& arguments, char decimalSeparator) {
  // arguments.symbol must be one of the sweepable symbols.
  const SweptInput input = *SweptInputBySymbol(arguments.symbol);
  if (!AllTextsConvert(arguments, input.field, decimalSeparator)) {
    return 1;
  }
  // Both bounds were converted above, so these conversions succeed.
  const std::vector<long double> values =
      SweepValues(*TextToNumber(arguments.fromText, decimalSeparator),
                  *TextToNumber(arguments.toText, decimalSeparator), arguments.count);
  // A non-finite value comes from the step, e.g. bounds of opposite sign near the long double
  // limit whose difference overflows. This case gives exit status 2, not 1.
  for (const long double value : values) {
    if (!std::isfinite(value)) {
      std::fputs("quorvel-calc: the sweep's step overflows; choose a narrower range\n", stderr);
      return 2;
    }
  }

  std::vector<SweepPoint> points;
  {
    TerminalProgress progress("sweep", values.size());
    points = RunSweep(arguments.texts, input.field, values, decimalSeparator, arguments.jobs,
                      [&](size_t done) { progress.Show(done); });
  }
  SweepExactColumns exact;
  if (arguments.exact) {
    TerminalProgress progress("exact references", points.size());
    exact = RunSweepExact(points, arguments.jobs, [&](size_t done) { progress.Show(done); });
  }
  const SweepExactColumns* exactOrNull = arguments.exact ? &exact : nullptr;

  std::optional<StrokeSummary> stroke;
  if (input.field == SweptInputBySymbol("Deltaz")->field && arguments.format != SweepFormat::kCsv) {
    stroke = FindUsableStrokes(arguments.texts, points, decimalSeparator, arguments.jobs);
  }

  const StrokeSummary* strokeOrNull = stroke ? &*stroke : nullptr;
  switch (arguments.format) {
    case SweepFormat::kTable:
      WriteSweepTable(stdout, input, points, strokeOrNull, decimalSeparator, exactOrNull);
      break;
    case SweepFormat::kCsv:
      WriteSweepCsv(stdout, input, points, exactOrNull);
      break;
    case SweepFormat::kJson:
      WriteSweepJson(stdout, input, points, strokeOrNull, exactOrNull);
      break;
  }
  // Exit status 0 even when points ended in errors, since those are reported in the output rows.
  return 0;
}
