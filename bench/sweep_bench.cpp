// A 101-point Delta z sweep of the default transducer at v = 1, from -5 mm to
// 5 mm: on two jobs and on one, against the same 101 requests run one after
// another in the calling thread, and the sweep with the exact references of
// every point (--exact). Wall-clock time, since the sweep's work runs in
// worker threads. The "per_point" counter is the time per point, to set
// beside one whole request (BM_CalculationRequest).

#include <benchmark/benchmark.h>

#include <vector>

#include "calc/calc_request.h"
#include "calc/printf_number.h"
#include "calc/sweep.h"
#include "calc/sweep_exact.h"

namespace {

constexpr int kPoints = 101;
constexpr int kDeltazField = 11;

const InputTexts kTexts = {"0.004", "0.009",  "0.003",   "0.9", "0.005", "0.01", "0.005",
                           "0.001", "0.0001", "1.67E-8", "0.6", "0",     "1"};

std::vector<long double> Grid() {
  return SweepValues(-0.005L, 0.005L, kPoints);
}

void SetPerPoint(benchmark::State& state) {
  state.counters["per_point"] = benchmark::Counter(
      kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Sweep101(benchmark::State& state) {
  const std::vector<long double> grid = Grid();
  const int jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunSweep(kTexts, kDeltazField, grid, '.', jobs));
  }
  SetPerPoint(state);
}
BENCHMARK(BM_Sweep101)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same sweep with --exact: the 101 points, then the exact k and Edif of
// each, both on the same number of jobs.
void BM_ExactSweep101(benchmark::State& state) {
  const std::vector<long double> grid = Grid();
  const int jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const std::vector<SweepPoint> points = RunSweep(kTexts, kDeltazField, grid, '.', jobs);
    benchmark::DoNotOptimize(RunSweepExact(points, jobs));
  }
  SetPerPoint(state);
}
BENCHMARK(BM_ExactSweep101)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What --exact adds to the sweep: the exact k and Edif of the 101 points.
void BM_SweepExactReferences101(benchmark::State& state) {
  const std::vector<SweepPoint> points = RunSweep(kTexts, kDeltazField, Grid(), '.', 1);
  const int jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunSweepExact(points, jobs));
  }
  SetPerPoint(state);
}
BENCHMARK(BM_SweepExactReferences101)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same 101 requests, each on a fresh parameter set, in a plain loop.
void BM_101RequestsInOneThread(benchmark::State& state) {
  std::vector<InputTexts> texts(kPoints, kTexts);
  const std::vector<long double> grid = Grid();
  for (int i = 0; i < kPoints; ++i) {
    texts[i][kDeltazField] = FullPrecisionInputText(grid[i], '.');
  }
  for (auto _ : state) {
    for (const InputTexts& t : texts) {
      TransducerParams params;
      ShownTexts shown;
      benchmark::DoNotOptimize(CalculationRequest(params, t, shown, '.'));
      benchmark::DoNotOptimize(params.Edif);
    }
  }
  SetPerPoint(state);
}
BENCHMARK(BM_101RequestsInOneThread)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
