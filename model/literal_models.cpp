// The winding formulas and the whole sequence of the models in the written
// order, one operation a statement (see model/in_order.h).

#include "model/literal_models.h"

#include "model/in_order.h"
#include "model/truncated_pi.h"

namespace {

// Evaluates 32 Roe Lambda H (R2^2 - R1^2) / (pi D^4), the resistance of both coils, one
// multiplication at a time from left to right.
long double WindingResistance(const TransducerParams& p) {
  Ordered numerator = p.R2 * p.R2;
  Ordered inner = p.R1 * p.R1;
  numerator = numerator - inner;
  Ordered wire = p.Roe * 16.0L;
  wire = wire * p.Lambda;
  wire = wire * p.H;
  numerator = numerator * wire;
  numerator = numerator * 2.0L;
  Ordered denominator = kPi * p.D;
  denominator = denominator * p.D;
  denominator = denominator * p.D;
  denominator = denominator * p.D;
  return numerator / denominator;
}

long double WindingTurns(const TransducerParams& p) {
  Ordered numerator = p.H * 4.0L;
  Ordered depth = p.R2 - p.R1;
  numerator = numerator * depth;
  numerator = numerator * p.Lambda;
  Ordered denominator = kPi * p.D;
  denominator = denominator * p.D;
  return numerator / denominator;
}

// Builds Ldif as 2 L(H) - L(2H + ss) + 2 L(H + ss) - L(ss). Each call overwrites p.N with the
// turns of its own length, so p.N ends as N(ss).
void DifferentialInductance(TransducerParams& p) {
  Ordered inductance = LiteralCoilInductance(p, p.R1, p.R2, p.H, p.D, p.Lambda);
  inductance = inductance * 2.0L;
  Ordered length = p.H + p.H;
  length = length + p.ss;
  Ordered coil = LiteralCoilInductance(p, p.R1, p.R2, length, p.D, p.Lambda);
  inductance = inductance - coil;
  length = p.H + p.ss;
  coil = LiteralCoilInductance(p, p.R1, p.R2, length, p.D, p.Lambda);
  coil = coil * 2.0L;
  inductance = inductance + coil;
  coil = LiteralCoilInductance(p, p.R1, p.R2, p.ss, p.D, p.Lambda);
  inductance = inductance - coil;
  StoreInOrder(p.Ldif, inductance);
}

}  // namespace

// N is stored only after DifferentialInductance has left p.N at N(ss), which puts back the turns
// of one coil before the EMF reads p.
void ModelsInLiteralOrder(TransducerParams& p) {
  StoreInOrder(p.Rdif, WindingResistance(p));
  DifferentialInductance(p);
  StoreInOrder(p.N, WindingTurns(p));
  Ordered emf = LiteralInducedEmf(p);
  StoreInOrder(p.Edif, -emf);
}
