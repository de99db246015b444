#pragma once

// The combination of four self-inductances is exact for coils of one section
// and winding density, so Ldif inherits the errors of the coil formulas
// (coil_regimes.h): for the default transducer it is 0.21 % above the exact
// reference (0.05517807 H against 0.05506007 H). See docs/accuracy.md.

#include "model/transducer_params.h"

// Inductance of the differential solenoid, the two coils of height H and gap
// ss in series opposition: 2 L(H) - L(2H + ss) + 2 L(H + ss) - L(ss), from
// the self-inductances of coils of the same section. Stores it in p.Ldif and
// leaves N(ss) of its last coil in p.N.
void DifferentialInductance(TransducerParams& p);
