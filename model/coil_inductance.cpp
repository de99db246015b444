#include "model/coil_inductance.h"

#include "model/coil_regimes.h"
#include "model/coil_shape.h"
#include "model/truncated_pi.h"

long double CoilInductance(TransducerParams& p, long double R1, long double R2, long double x,
                           long double D, long double Lambda) {
  // Turns of this coil: the winding section (R2 - R1) * x filled to Lambda
  // with wire of section pi * D^2 / 4.
  p.N = (((4.0L * Lambda) * (R2 - R1)) * x) / ((kPi * D) * D);

  const CoilShape shape = MakeCoilShape(R1, R2, x, D, Lambda);
  switch (SelectCoilRegime(shape)) {
    case CoilRegime::kLong:
      return LongCoilInductance(shape, p);
    case CoilRegime::kShort:
      return ShortCoilInductance(shape, p);
    case CoilRegime::kThick:
      return ThickCoilInductance(shape, p);
    case CoilRegime::kSmallBore:
      break;
  }
  return SmallBoreCoilInductance(shape, p);
}
