/*
 * Converts the long double parameter set to the double-precision types of the exact references,
 * and scales an exact k by velocity.
 */
#include "calc/exact_transducer.h"

#include <cmath>

ExactTransducer ExactTransducerOf(const TransducerParams& p) {
  ExactTransducer t;
  t.magnet = {static_cast<double>(p.D1), static_cast<double>(p.D2), static_cast<double>(p.hh),
              static_cast<double>(p.Br)};
  t.solenoid = {static_cast<double>(p.R1), static_cast<double>(p.R2),
                static_cast<double>(p.H),  static_cast<double>(p.ss),
                static_cast<double>(p.D),  static_cast<double>(p.Lambda)};
  t.Deltaz = static_cast<double>(p.Deltaz);
  t.vv = static_cast<double>(p.vv);
  return t;
}

ExactResult ExactEdifFromK(const ExactResult& k, double vv) {
  // A failed k is passed on unchanged, reason and all.
  if (!k.value) {
    return k;
  }
  const double emf = vv * *k.value;
  // k = 2.5 and vv = 0.4 give 1.0 V. A product that leaves the range of double becomes a failure
  // rather than an infinite value.
  if (!std::isfinite(emf)) {
    return ExactResult::Failed("the exact EMF at this velocity is beyond the range of a double");
  }
  return ExactResult::Of(emf);
}
