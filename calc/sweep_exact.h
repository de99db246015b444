#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "calc/sweep.h"
#include "exact/exact_result.h"

// The exact references beside one point of a sweep: the same idealised
// transducer as the point's parameter set, its EMF integral converged.
struct SweepPointExact {
  ExactResult k;     // V/(m/s): the exact Edif at v = 1
  ExactResult Edif;  // V, at the point's velocity: vv times k
};

// One entry per point, in grid order: the exact k and Edif of every point
// whose request ended normally (each a value or the reference's failure),
// none for the others. Runs on up to `jobs` threads; the values do not
// depend on the number of jobs.
using SweepExactColumns = std::vector<std::optional<SweepPointExact>>;
SweepExactColumns RunSweepExact(const std::vector<SweepPoint>& points, int jobs,
                                const std::function<void(size_t done)>& progress = {});
