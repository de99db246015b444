#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/calc_request.h"
#include "calc/emf_error_split.h"
#include "exact/exact_result.h"
#include "model/coil_shape.h"

// The program's value of one quantity beside its exact reference, the same
// idealised transducer with its integrals converged.
struct AccuracyValue {
  std::optional<long double> legacy;  // none where the program has no value
  ExactResult exact;
};

// One of the four coils behind Ldif, with the regime formula the program used.
struct CoilAccuracy {
  long double length = 0.0L;  // m, formed as the program forms it
  CoilRegime regime = CoilRegime::kLong;
  AccuracyValue inductance;  // H
};

struct AccuracyComparison {
  // L(H), L(2H + s), L(H + s), L(s), in the order of the program.
  std::array<CoilAccuracy, 4> coils;
  AccuracyValue Ldif;  // H
  AccuracyValue Edif;  // V, at the user's velocity
  AccuracyValue k;     // V per m/s: Edif at v = 1
  // The exact k of the same transducer with the magnet centred, Deltaz = 0:
  // the scale of the characteristic, for judging EMF differences near its
  // sign change, where the relative difference means little.
  ExactResult kAtCentre;
  long double vv = 0.0L;  // the user's velocity, m/s
  // k with one of the program's two EMF rules at a time, when asked for.
  std::optional<EmfErrorSplit> emfSplit;
};

// One accuracy check of the thirteen input texts: the calculation request as
// the single-request mode runs it, and after its normal end the comparison.
// A failed check or an error leaves the request's texts and no comparison.
struct AccuracyResult {
  ShownTexts shown;
  std::optional<std::string> error;  // the request's error message, as CalculationRequest gives it
  TransducerParams params;           // the parameter set after the request
  std::optional<AccuracyComparison> comparison;
};

// Runs the calculation request on a fresh parameter set and fresh result
// texts, exactly as the single-request mode does; after its normal end, the
// program's four coil inductances (CoilInductance on a copy of the parameter
// set, as DifferentialInductance calls it) with their regimes, its Ldif and
// Edif, its k (the Edif of the same inputs at v = 1, which the request gives
// from its own EMF integration), and the exact references of all of them.
// With `splitEmf` also SplitEmfError, which costs about four times the rest.
AccuracyResult RunAccuracy(const InputTexts& inputs, char decimalSeparator, bool splitEmf = false);

// (program - exact) / exact; none without both values or for an exact 0.
std::optional<double> RelativeDifference(const AccuracyValue& value);

// program - exact, in the quantity's unit; none without both values.
std::optional<double> Difference(const AccuracyValue& value);

// program - exact over the exact value with the magnet centred, Deltaz = 0:
// for Edif over vv * kAtCentre, for k over kAtCentre. None without the values
// or for a zero scale.
std::optional<double> EdifDifferenceOverCentre(const AccuracyComparison& comparison);
std::optional<double> KDifferenceOverCentre(const AccuracyComparison& comparison);

// One of the split's k against the exact k: (k - exact) / exact, and over the
// exact k at Deltaz = 0. None without the values or for a zero scale.
std::optional<double> SplitRelativeDifference(const ExactResult& k,
                                              const AccuracyComparison& comparison);
std::optional<double> SplitDifferenceOverCentre(const ExactResult& k,
                                                const AccuracyComparison& comparison);
