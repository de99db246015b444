/*
 * Converts the five texts the stroke depends on and derives from them a Delta z range symmetric
 * about zero, choosing the limit by whether the magnet fits through the coils' bore.
 */
#include "calc/characteristic_range.h"

#include <algorithm>

#include "calc/text_to_number.h"

namespace {

// Field indexes of the inputs the range depends on.
constexpr int kD2 = 1;
constexpr int kH = 2;
constexpr int kR1 = 4;
constexpr int kCoilLength = 6;
constexpr int kGap = 7;

}  // namespace

std::optional<DeltazRange> DefaultDeltazRange(const InputTexts& texts, char decimalSeparator) {
  const auto d2 = TextToNumber(texts[kD2], decimalSeparator);
  const auto magnetLength = TextToNumber(texts[kH], decimalSeparator);
  const auto r1 = TextToNumber(texts[kR1], decimalSeparator);
  const auto coilLength = TextToNumber(texts[kCoilLength], decimalSeparator);
  const auto gap = TextToNumber(texts[kGap], decimalSeparator);
  if (!d2 || !magnetLength || !r1 || !coilLength || !gap) {
    return std::nullopt;
  }
  DeltazRange range;
  range.magnetInGap = !(*r1 > 0.5L * *d2);
  // With the magnet in the gap, s = 0.01 and h = 0.004 give half = 0.003. With s < h the max
  // clamps half to 0. Otherwise s = 0.01 and H = 0.02 give half = 0.025.
  const long double half =
      range.magnetInGap ? std::max(0.5L * (*gap - *magnetLength), 0.0L) : 0.5L * *gap + *coilLength;
  range.from = -half;
  range.to = half;
  return range;
}
