#include "calc/calc_request.h"

#include "calc/fp_traps.h"
#include "calc/input_checks.h"
#include "calc/number_to_text.h"
#include "calc/text_to_number.h"
#include "model/differential_inductance.h"
#include "model/induced_emf.h"
#include "model/literal_models.h"
#include "model/winding.h"

namespace {

// The models in their fixed order, each result stored as soon as it is known;
// the EMF's section sum is kept for the sensitivity. Their evaluation shares
// work between end planes and azimuth terms and the compiler may move
// arithmetic that raises no visible effect, so a trap here says that some
// fault occurred, not which one comes first.
void ComputeResults(TransducerParams& p, long double& emfSectionSum) {
  p.Rdif = WindingResistance(p);
  DifferentialInductance(p);  // stores Ldif
  p.N = WindingTurns(p);
  emfSectionSum = EmfSectionSum(p);
  p.Edif = -EmfFromSectionSum(p, emfSectionSum, p.vv);
}

// Edif at v = 1 from the section sum of a request that ended normally, under
// traps of its own: a fault here is the one a request with v = 1 would have
// raised, and leaves the sensitivity without a value.
std::optional<long double> SensitivityFromSectionSum(const TransducerParams& p,
                                                     long double emfSectionSum) {
  long double sensitivity = 0.0L;
  auto atUnitVelocity = [&] { sensitivity = -EmfFromSectionSum(p, emfSectionSum, 1.0L); };
  if (RunTrapped(atUnitVelocity) != FpError::kNone) {
    return std::nullopt;
  }
  return sensitivity;
}

}  // namespace

std::optional<std::string> CalculationRequest(TransducerParams& params, const InputTexts& inputs,
                                              ShownTexts& shown, char decimalSeparator) {
  return CalculationRequest(params, inputs, shown, decimalSeparator, nullptr);
}

std::optional<std::string> CalculationRequest(TransducerParams& params, const InputTexts& inputs,
                                              ShownTexts& shown, char decimalSeparator,
                                              std::optional<long double>* sensitivity) {
  const RequestFpuScope fpu;
  if (sensitivity != nullptr) {
    sensitivity->reset();
  }

  for (int i = 0; i < kInputCount; ++i) {
    const std::optional<long double> value = TextToNumber(inputs[i], decimalSeparator);
    if (!value) {
      return ConversionErrorMessage(inputs[i]);
    }
    params.*kParamFields[i].member = *value;
  }

  const char* failedCheck = nullptr;
  auto checks = [&] { failedCheck = FirstFailedCheck(params); };
  if (const FpError error = RunTrapped(checks); error != FpError::kNone) {
    return FpErrorMessage(error);
  }
  if (failedCheck != nullptr) {
    shown.ready = failedCheck;
    shown.N.clear();
    shown.Rdif.clear();
    shown.Ldif.clear();
    shown.Edif.clear();
    return std::nullopt;
  }

  shown.ready = "Ждите ...";
  const TransducerParams beforeModels = params;
  long double emfSectionSum = 0.0L;
  auto models = [&] { ComputeResults(params, emfSectionSum); };
  if (const FpError error = RunTrapped(models); error != FpError::kNone) {
    // Every operation of the shared evaluation is one of the literal
    // evaluation's, on the same operands, so the replay meets a fault too: the
    // first in the written order. It also leaves the results stored before
    // that fault, and N as its last coil stored it.
    params = beforeModels;
    auto replay = [&] { ModelsInLiteralOrder(params); };
    const FpError first = RunTrapped(replay);
    return FpErrorMessage(first != FpError::kNone ? first : error);
  }

  shown.N = NumberToText(params.N, decimalSeparator);
  shown.Rdif = NumberToText(params.Rdif, decimalSeparator);
  shown.Ldif = NumberToText(params.Ldif, decimalSeparator);
  shown.Edif = NumberToText(params.Edif, decimalSeparator);
  shown.ready = params.vv != 0.0L ? "Готов ..." : "Расчет для нулевой осевой скорости";
  if (sensitivity != nullptr) {
    *sensitivity = SensitivityFromSectionSum(params, emfSectionSum);
  }
  return std::nullopt;
}
