#include "calc/usable_stroke.h"

#include <algorithm>
#include <cmath>

#include "calc/fp_traps.h"
#include "calc/parallel_runner.h"

namespace {

constexpr int kDeltazField = 11;

bool HoldsTolerance(const std::optional<long double>& k, long double k0, long double tolerance) {
  return k && fabsl(*k - k0) <= tolerance * fabsl(k0);
}

// The grid points on one side of 0 (direction +1 or -1), nearest first.
std::vector<const SweepPoint*> PointsOutward(const std::vector<SweepPoint>& points, int direction) {
  std::vector<const SweepPoint*> side;
  for (const SweepPoint& point : points) {
    if (point.value * direction > 0.0L) {
      side.push_back(&point);
    }
  }
  std::sort(side.begin(), side.end(), [](const SweepPoint* a, const SweepPoint* b) {
    return fabsl(a->value) < fabsl(b->value);
  });
  return side;
}

struct EndSearch {
  const InputTexts& texts;
  const std::vector<SweepPoint>& points;  // the grid
  char decimalSeparator;
  long double k0;
  long double tolerance;
};

// Narrows [inner, outer], inner holding the tolerance and outer not, to the
// resolution by requests at midpoints; returns the inner bound.
long double Bisect(const EndSearch& search, long double inner, long double outer) {
  while (fabsl(outer - inner) > kStrokeResolution) {
    const long double middle = inner + (outer - inner) * 0.5L;
    if (middle == inner || middle == outer) {
      break;  // no extended value left between them
    }
    const SweepPoint point =
        RunSweepPoint(search.texts, kDeltazField, middle, search.decimalSeparator);
    if (HoldsTolerance(point.sensitivity, search.k0, search.tolerance)) {
      inner = middle;
    } else {
      outer = middle;
    }
  }
  return inner;
}

// The end of the stroke on one side of 0: walks the grid outward from 0 to
// the first point that fails the tolerance (or has no k: a failed check, a
// floating-point error) and bisects between it and the point before; the
// last grid point on that side when none fails, 0 when there is none.
long double StrokeEnd(const EndSearch& search, int direction) {
  long double inner = 0.0L;
  for (const SweepPoint* point : PointsOutward(search.points, direction)) {
    if (!HoldsTolerance(point->sensitivity, search.k0, search.tolerance)) {
      return Bisect(search, inner, point->value);
    }
    inner = point->value;
  }
  return inner;
}

}  // namespace

StrokeSummary FindUsableStrokes(const InputTexts& texts, const std::vector<SweepPoint>& points,
                                char decimalSeparator, int jobs) {
  StrokeSummary summary;
  summary.sensitivityAtCentre =
      RunSweepPoint(texts, kDeltazField, 0.0L, decimalSeparator).sensitivity;
  // The grid's first and last values are the range's bounds.
  const bool rangeHoldsZero = !points.empty() &&
                              std::min(points.front().value, points.back().value) <= 0.0L &&
                              std::max(points.front().value, points.back().value) >= 0.0L;

  for (int t = 0; t < kStrokeToleranceCount; ++t) {
    summary.strokes[t].tolerance = kStrokeTolerances[t];
  }
  if (!summary.sensitivityAtCentre || !rangeHoldsZero) {
    return summary;
  }

  // Both ends at both tolerances: four independent searches.
  long double ends[kStrokeToleranceCount][2];
  RunInParallel(2 * kStrokeToleranceCount, jobs, [&](size_t task) {
    const RequestFpuScope fpu;  // midpoints and comparisons in 64-bit precision
    const int t = static_cast<int>(task / 2);
    const int direction = task % 2 == 0 ? -1 : 1;
    const EndSearch search{texts, points, decimalSeparator, *summary.sensitivityAtCentre,
                           kStrokeTolerances[t]};
    ends[t][task % 2] = StrokeEnd(search, direction);
  });
  for (int t = 0; t < kStrokeToleranceCount; ++t) {
    summary.strokes[t].from = ends[t][0];
    summary.strokes[t].to = ends[t][1];
  }
  return summary;
}
