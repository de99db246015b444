/*
 * Checks the input texts and runs the characteristic: a Delta z sweep through
 * RunSweepUnlessCancelled, then FindUsableStrokes on its points. Delta z's field index comes from
 * the swept-input table, so its text is skipped in the check and replaced by the sweep's values.
 */
#include "calc/characteristic_run.h"

#include "calc/text_to_number.h"

namespace {

// The optional is dereferenced as is, so the swept-input table must hold "Deltaz".
int DeltazField() {
  return SweptInputBySymbol("Deltaz")->field;
}

}  // namespace

std::optional<std::string> CharacteristicInputError(const InputTexts& texts,
                                                    char decimalSeparator) {
  for (int field = 0; field < kInputCount; ++field) {
    const std::string& text = texts[static_cast<size_t>(field)];
    // The sweep supplies every Delta z, so that text may be anything. The first other failing text
    // in field order gives the message.
    if (field != DeltazField() && !TextToNumber(text, decimalSeparator)) {
      return ConversionErrorMessage(text);
    }
  }
  return std::nullopt;
}

std::optional<Characteristic> RunCharacteristic(const InputTexts& texts, long double from,
                                                long double to, int count, char decimalSeparator,
                                                int jobs,
                                                const std::function<void(size_t done)>& progress,
                                                const std::atomic<bool>& cancel) {
  std::optional<std::vector<SweepPoint>> points = RunSweepUnlessCancelled(
      texts, DeltazField(), SweepValues(from, to, count), decimalSeparator, jobs, progress, cancel);
  // Cancel is read again after the sweep returns, so a cancellation at its very end still gives
  // nothing and skips the stroke search.
  if (!points || cancel) {
    return std::nullopt;
  }
  Characteristic characteristic{texts, std::move(*points), {}};
  // The points are moved into the characteristic first, so the stroke search reads them from
  // there.
  characteristic.stroke = FindUsableStrokes(texts, characteristic.points, decimalSeparator, jobs);
  return characteristic;
}
