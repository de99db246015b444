// The cost of the exact references: all of one default calculation (four coil
// inductances with Ldif, and the EMF integral that gives Edif and k), one coil
// inductance, the EMF integral alone, one flux, and the whole accuracy check,
// with and without the EMF split.

#include <benchmark/benchmark.h>

#include "calc/accuracy.h"
#include "exact/coil_self_inductance.h"
#include "exact/emf_exact.h"
#include "exact/magnet_flux.h"

namespace {

// The window's default transducer at v = 1 m/s.
ExactTransducer DefaultTransducer() {
  return {{0.004, 0.009, 0.003, 0.9}, {0.005, 0.01, 0.005, 0.001, 0.0001, 0.6}, 0.0, 1.0};
}

void BM_ExactReferencesOfOneCalculation(benchmark::State& state) {
  const ExactTransducer t = DefaultTransducer();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExactDifferentialInductance(t.solenoid));
    benchmark::DoNotOptimize(ExactEmfConstant(t));
  }
}
BENCHMARK(BM_ExactReferencesOfOneCalculation)->Unit(benchmark::kMillisecond);

// L(H) of the default solenoid.
void BM_ExactCoilInductance(benchmark::State& state) {
  const ExactSolenoid s = DefaultTransducer().solenoid;
  const ExactCoil coil{s.R1, s.R2, s.H, ExactTurns(s, s.H)};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExactCoilInductance(coil));
  }
}
BENCHMARK(BM_ExactCoilInductance)->Unit(benchmark::kMillisecond);

void BM_ExactEmfConstant(benchmark::State& state) {
  ExactTransducer t = DefaultTransducer();
  t.Deltaz = static_cast<double>(state.range(0)) * 0.001;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExactEmfConstant(t));
  }
}
BENCHMARK(BM_ExactEmfConstant)->ArgName("Deltaz_mm")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ExactMagnetFlux(benchmark::State& state) {
  const ExactMagnet magnet = DefaultTransducer().magnet;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExactMagnetFlux(magnet, 0.006, 0.0035));
  }
}
BENCHMARK(BM_ExactMagnetFlux);

// The default texts with v = 1: the request (which gives k too), the
// program's coils and the exact references; with the argument 1 also the
// EMF split, k with one of the program's EMF rules at a time.
void BM_AccuracyCheck(benchmark::State& state) {
  const InputTexts texts = {"0.004", "0.009",  "0.003",   "0.9", "0.005", "0.01", "0.005",
                            "0.001", "0.0001", "1.67E-8", "0.6", "0",     "1"};
  const bool splitEmf = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunAccuracy(texts, '.', splitEmf));
  }
}
BENCHMARK(BM_AccuracyCheck)->ArgName("emf_split")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
