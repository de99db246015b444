#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_request.h"
#include "calc/transducer_params.h"

// One input the user may sweep: its symbol in the window and the column name
// that carries its SI unit.
struct SweptInput {
  int field;           // index into the inputs, in field order
  const char* symbol;  // D1 D2 h Br R1 R2 H s D Roe Lambda Deltaz v
  const char* column;  // e.g. "Deltaz_m"
};

// The input with that window symbol, if any.
std::optional<SweptInput> SweptInputBySymbol(std::string_view symbol);

inline constexpr int kMinSweepCount = 2;
inline constexpr int kMaxSweepCount = 100000;

// The sweep's grid: step = (to - from) / (count - 1) and value i = from +
// i * step in extended precision, except that the last value is `to` itself.
// count must be at least 2.
std::vector<long double> SweepValues(long double from, long double to, int count);

// One point of a sweep: a calculation request of its own, on a fresh
// parameter set and fresh window texts, with the swept input's text replaced
// by the value's full-precision text.
struct SweepPoint {
  long double value = 0.0L;
  TransducerParams params;  // as the request left them
  ShownTexts shown;
  std::optional<std::string> error;        // a floating-point error's message
  std::optional<long double> sensitivity;  // k, V/(m/s)

  // The request ended normally with every check passed: params holds the
  // four results of this point.
  bool HasResults() const;
};

// Runs one point. The other inputs' texts must convert (the caller checks
// them once for the whole sweep).
SweepPoint RunSweepPoint(const InputTexts& texts, int field, long double value,
                         char decimalSeparator);

// Runs every point of the grid on up to `jobs` threads; the points come back
// in grid order and do not depend on the number of jobs.
std::vector<SweepPoint> RunSweep(const InputTexts& texts, int field,
                                 const std::vector<long double>& values, char decimalSeparator,
                                 int jobs, const std::function<void(size_t done)>& progress = {});

// RunSweep that stops when `cancel` is set: the points already running
// finish, no further point starts, and nothing is returned.
std::optional<std::vector<SweepPoint>> RunSweepUnlessCancelled(
    const InputTexts& texts, int field, const std::vector<long double>& values,
    char decimalSeparator, int jobs, const std::function<void(size_t done)>& progress,
    const std::atomic<bool>& cancel);
