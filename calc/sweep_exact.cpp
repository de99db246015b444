/*
 * Computes the exact k and Edif for each sweep point in parallel. Each task writes only its own
 * slot of a vector sized to the points.
 */
#include "calc/sweep_exact.h"

#include "calc/exact_transducer.h"
#include "calc/parallel_runner.h"
#include "exact/emf_exact.h"

SweepExactColumns RunSweepExact(const std::vector<SweepPoint>& points, int jobs,
                                const std::function<void(size_t done)>& progress) {
  SweepExactColumns columns(points.size());
  RunInParallel(
      points.size(), jobs,
      [&](size_t i) {
        // Points without results keep an empty slot.
        if (!points[i].HasResults()) {
          return;
        }
        const ExactTransducer transducer = ExactTransducerOf(points[i].params);
        const ExactResult k = ExactEmfConstant(transducer);
        columns[i] = SweepPointExact{k, ExactEdifFromK(k, transducer.vv)};
      },
      progress);
  return columns;
}
