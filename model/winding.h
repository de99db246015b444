#pragma once

// Winding model: the idealised winding of the inductance and EMF models, N
// turns spread at the density Lambda / (pi D^2 / 4) over the rectangular
// section, the wire as long as the turns' circumferences summed over the
// section. For that winding both formulas are exact but for pi, which they
// take truncated to 3.1415926: measured against the exact references' full
// pi, N and Rdif of the default transducer are 1.7e-8 high. Real windings
// differ by their layering, which no model here describes. See
// docs/accuracy.md.

#include "model/transducer_params.h"

// Turns of one coil of height H: the winding section (R2 - R1) * H filled to
// the fraction Lambda with wire of section pi * D^2 / 4.
long double WindingTurns(const TransducerParams& p);

// Resistance of both coils in series: Roe times the total wire length over the
// wire section.
long double WindingResistance(const TransducerParams& p);
