/*
 * Turns a sweep into independent calculation requests. The symbol table finds the swept input's
 * field, SweepValues builds the grid, and each grid value becomes that field's text in a request
 * of its own. The runners fill a vector sized in advance, one slot per value, so the results come
 * back in grid order whatever the number of threads.
 */
#include "calc/sweep.h"

#include "calc/fp_traps.h"
#include "calc/parallel_runner.h"
#include "calc/printf_number.h"

namespace {

// Field numbers equal positions, so a symbol's entry also gives its index into the input texts.
constexpr SweptInput kSweptInputs[kInputCount] = {
    {0, "D1", "D1_m"},       {1, "D2", "D2_m"},        {2, "h", "h_m"},
    {3, "Br", "Br_T"},       {4, "R1", "R1_m"},        {5, "R2", "R2_m"},
    {6, "H", "H_m"},         {7, "s", "s_m"},          {8, "D", "D_m"},
    {9, "Roe", "Roe_Ohm_m"}, {10, "Lambda", "Lambda"}, {11, "Deltaz", "Deltaz_m"},
    {12, "v", "v_m_per_s"},
};

}  // namespace

std::optional<SweptInput> SweptInputBySymbol(std::string_view symbol) {
  for (const SweptInput& input : kSweptInputs) {
    // An exact, case-sensitive match: "deltaz" finds nothing.
    if (symbol == input.symbol) {
      return input;
    }
  }
  return std::nullopt;
}

std::vector<long double> SweepValues(long double from, long double to, int count) {
  const RequestFpuScope fpu;  // 64-bit significand, rounding to nearest, whoever calls
  // A count below 2 would divide by zero. For from 0, to 1, count 5: the step is 0.25 and the
  // values are 0, 0.25, 0.5, 0.75, then 1.
  const long double step = (to - from) / static_cast<long double>(count - 1);
  std::vector<long double> values(static_cast<size_t>(count));
  for (int i = 0; i < count - 1; ++i) {
    values[static_cast<size_t>(i)] = from + static_cast<long double>(i) * step;
  }
  // Set to `to` itself, since from + (count - 1) * step may differ from it by rounding.
  values.back() = to;
  return values;
}

bool SweepPoint::HasResults() const {
  // A request that passed its checks and ended normally always writes the
  // result fields; a failed check empties them, an error leaves them empty.
  return !error && !shown.N.empty();
}

SweepPoint RunSweepPoint(const InputTexts& texts, int field, long double value,
                         char decimalSeparator) {
  InputTexts pointTexts = texts;
  // The full-precision text converts back to exactly this value, so the request sees the grid
  // value and not a rounded one.
  pointTexts[static_cast<size_t>(field)] = FullPrecisionInputText(value, decimalSeparator);
  SweepPoint point;
  point.value = value;
  point.error = CalculationRequest(point.params, pointTexts, point.shown, decimalSeparator,
                                   &point.sensitivity);
  return point;
}

std::vector<SweepPoint> RunSweep(const InputTexts& texts, int field,
                                 const std::vector<long double>& values, char decimalSeparator,
                                 int jobs, const std::function<void(size_t done)>& progress) {
  std::vector<SweepPoint> points(values.size());
  RunInParallel(
      values.size(), jobs,
      [&](size_t i) { points[i] = RunSweepPoint(texts, field, values[i], decimalSeparator); },
      progress);
  return points;
}

std::optional<std::vector<SweepPoint>> RunSweepUnlessCancelled(
    const InputTexts& texts, int field, const std::vector<long double>& values,
    char decimalSeparator, int jobs, const std::function<void(size_t done)>& progress,
    const std::atomic<bool>& cancel) {
  std::vector<SweepPoint> points(values.size());
  const size_t ran = RunInParallel(
      values.size(), jobs,
      [&](size_t i) { points[i] = RunSweepPoint(texts, field, values[i], decimalSeparator); },
      progress, &cancel);
  // Fewer tasks ran than there are values only when cancel stopped the runner; the partial points
  // are then discarded.
  if (ran < values.size()) {
    return std::nullopt;
  }
  return points;
}
