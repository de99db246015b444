#pragma once

#include <optional>

#include "calc/calc_request.h"

// The default range of Delta z for the transducer's characteristic: the
// whole stroke the input checks allow.
struct DeltazRange {
  long double from = 0.0L;  // m
  long double to = 0.0L;    // m
  // The magnet is wider than the coils' bore (R1 <= D2/2), so it must stay in
  // the gap between them: |Delta z| < (s - h)/2. Otherwise it passes through
  // the bore, and the range is its travel out to the coils' outer ends,
  // |Delta z| <= s/2 + H.
  bool magnetInGap = false;
};

// The range for the thirteen input texts; none when R1, D2, h, H or s does
// not convert. A gap no wider than the magnet gives the empty range [0, 0].
std::optional<DeltazRange> DefaultDeltazRange(const InputTexts& texts, char decimalSeparator);
