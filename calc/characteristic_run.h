#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_request.h"
#include "calc/sweep.h"
#include "calc/usable_stroke.h"

// The transducer's characteristic: a Delta z sweep of the thirteen input
// texts and its usable strokes.
struct Characteristic {
  InputTexts texts;  // the texts it was computed for; their Delta z is ignored
  std::vector<SweepPoint> points;
  StrokeSummary stroke;
};

// The message of the first text other than Delta z that does not convert, in
// the order a request converts them, as the error box words it before its
// closing period; none when they all convert.
std::optional<std::string> CharacteristicInputError(const InputTexts& texts, char decimalSeparator);

// Sweeps Delta z over `count` points from `from` to `to` (m) on up to `jobs`
// threads, then finds the usable strokes. Every text but Delta z must convert.
// progress(done) reports the points done, on the calling thread. Nothing is
// returned once `cancel` is set.
std::optional<Characteristic> RunCharacteristic(const InputTexts& texts, long double from,
                                                long double to, int count, char decimalSeparator,
                                                int jobs,
                                                const std::function<void(size_t done)>& progress,
                                                const std::atomic<bool>& cancel);
