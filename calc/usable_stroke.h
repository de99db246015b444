#pragma once

#include <optional>
#include <vector>

#include "calc/calc_request.h"
#include "calc/sweep.h"

// The tolerances the usable stroke is reported for: 1 % and 5 %.
inline constexpr long double kStrokeTolerances[] = {0.01L, 0.05L};
inline constexpr const char* kStrokeToleranceTexts[] = {"0.01", "0.05"};
inline constexpr int kStrokeToleranceCount = 2;

// Ends of the stroke are located to within this, in metres.
inline constexpr long double kStrokeResolution = 1e-7L;

// The usable stroke at one tolerance: the largest interval of Delta z that
// contains 0 and over which |k(Delta z) - k(0)| <= tolerance * |k(0)|, within
// the swept range and short of the first failed check. No ends when 0 lies
// outside the swept range or k(0) has no value.
struct UsableStroke {
  long double tolerance = 0.0L;
  std::optional<long double> from;
  std::optional<long double> to;
};

struct StrokeSummary {
  std::optional<long double> sensitivityAtCentre;  // k(0), V/(m/s)
  UsableStroke strokes[kStrokeToleranceCount];
};

// The usable strokes of a Delta z sweep. Each end is bracketed by the grid
// (the last point on its side of 0 that still holds the tolerance, with
// nothing failing between it and 0, and the next one out) and then located
// by bisection on requests of their own to within kStrokeResolution; the end
// reported is the inner bound, a point that holds the tolerance. The four
// searches run on up to `jobs` threads. `texts` are the sweep's input texts.
StrokeSummary FindUsableStrokes(const InputTexts& texts, const std::vector<SweepPoint>& points,
                                char decimalSeparator, int jobs);
