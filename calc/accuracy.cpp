#include "calc/accuracy.h"

#include "calc/exact_transducer.h"
#include "calc/fp_traps.h"
#include "exact/differential_inductance_exact.h"
#include "exact/emf_exact.h"
#include "model/coil_inductance.h"

namespace {

// The four coils as DifferentialInductance evaluates them: the same arguments
// in the same order, each on the parameter set the request left (a copy, so
// the stored N of each does not touch the result), in the request's
// floating-point setting, so each value is bit for bit the one inside Ldif.
std::array<CoilAccuracy, 4> ProgramCoils(const TransducerParams& params) {
  TransducerParams p = params;
  const RequestFpuScope fpu;
  const std::array<long double, 4> lengths = {p.H, (p.H + p.H) + p.ss, p.H + p.ss, p.ss};
  std::array<CoilAccuracy, 4> coils;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    coils[i].length = lengths[i];
    coils[i].regime = SelectCoilRegime(MakeCoilShape(p.R1, p.R2, lengths[i], p.D, p.Lambda));
    coils[i].inductance.legacy = CoilInductance(p, p.R1, p.R2, lengths[i], p.D, p.Lambda);
  }
  return coils;
}

std::optional<double> OverScale(std::optional<double> difference, const ExactResult& scale,
                                long double factor) {
  if (!difference || !scale.value || factor * *scale.value == 0.0L) {
    return std::nullopt;
  }
  return static_cast<double>(*difference / (factor * *scale.value));
}

// k by one rule at a time less the exact k; none without both.
std::optional<double> SplitDifference(const ExactResult& k, const AccuracyComparison& comparison) {
  if (!k.value || !comparison.k.exact.value) {
    return std::nullopt;
  }
  return *k.value - *comparison.k.exact.value;
}

}  // namespace

AccuracyResult RunAccuracy(const InputTexts& inputs, char decimalSeparator, bool splitEmf) {
  AccuracyResult result;
  // The request gives k from its own EMF integration: bit for bit the Edif of
  // a request with the velocity text "1", at no second integration.
  std::optional<long double> sensitivity;
  result.error =
      CalculationRequest(result.params, inputs, result.shown, decimalSeparator, &sensitivity);
  // Only a normal end writes the result texts; a fresh N text is empty.
  if (result.error || result.shown.N.empty()) {
    return result;
  }
  const TransducerParams& p = result.params;
  AccuracyComparison c;
  c.vv = p.vv;
  c.coils = ProgramCoils(p);
  c.Ldif.legacy = p.Ldif;
  c.Edif.legacy = p.Edif;
  c.k.legacy = sensitivity;

  const ExactTransducer exact = ExactTransducerOf(p);
  const ExactSolenoidInductance inductance = ExactDifferentialInductance(exact.solenoid);
  for (std::size_t i = 0; i < c.coils.size(); ++i) {
    c.coils[i].inductance.exact = inductance.coils[i];
  }
  c.Ldif.exact = inductance.Ldif;
  // One integral gives k; the EMF at the user's velocity is vv times it.
  c.k.exact = ExactEmfConstant(exact);
  c.Edif.exact = ExactEdifFromK(c.k.exact, exact.vv);
  ExactTransducer centred = exact;
  centred.Deltaz = 0.0;
  c.kAtCentre = exact.Deltaz == 0.0 ? c.k.exact : ExactEmfConstant(centred);
  if (splitEmf) {
    c.emfSplit = SplitEmfError(p);
  }
  result.comparison = c;
  return result;
}

std::optional<double> RelativeDifference(const AccuracyValue& value) {
  if (!value.legacy || !value.exact.value || *value.exact.value == 0.0) {
    return std::nullopt;
  }
  return static_cast<double>((*value.legacy - *value.exact.value) / *value.exact.value);
}

std::optional<double> Difference(const AccuracyValue& value) {
  if (!value.legacy || !value.exact.value) {
    return std::nullopt;
  }
  return static_cast<double>(*value.legacy - *value.exact.value);
}

std::optional<double> EdifDifferenceOverCentre(const AccuracyComparison& comparison) {
  return OverScale(Difference(comparison.Edif), comparison.kAtCentre, comparison.vv);
}

std::optional<double> KDifferenceOverCentre(const AccuracyComparison& comparison) {
  return OverScale(Difference(comparison.k), comparison.kAtCentre, 1.0L);
}

std::optional<double> SplitRelativeDifference(const ExactResult& k,
                                              const AccuracyComparison& comparison) {
  return OverScale(SplitDifference(k, comparison), comparison.k.exact, 1.0L);
}

std::optional<double> SplitDifferenceOverCentre(const ExactResult& k,
                                                const AccuracyComparison& comparison) {
  return OverScale(SplitDifference(k, comparison), comparison.kAtCentre, 1.0L);
}
