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

// The models in their fixed order, each result stored as soon as it is known.
// Their evaluation shares work between end planes and azimuth terms and the
// compiler may move arithmetic that raises no visible effect, so a trap here
// says that some fault occurred, not which one comes first.
void ComputeResults(TransducerParams& p) {
  p.Rdif = WindingResistance(p);
  DifferentialInductance(p);  // stores Ldif
  p.N = WindingTurns(p);
  p.Edif = -InducedEmf(p);
}

}  // namespace

std::optional<std::string> CalculationRequest(TransducerParams& params, const InputTexts& inputs,
                                              ShownTexts& shown, char decimalSeparator) {
  const RequestFpuScope fpu;

  for (int i = 0; i < kInputCount; ++i) {
    const std::optional<long double> value = TextToNumber(inputs[i], decimalSeparator);
    if (!value) {
      return "'" + std::string(TrimBlanks(inputs[i])) + "' is not a valid floating point value";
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
  auto models = [&] { ComputeResults(params); };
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
  return std::nullopt;
}
