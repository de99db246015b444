#pragma once

#include "model/transducer_params.h"

// The models evaluated term by term in the written order of their formulas:
// no value is shared between end planes, azimuth terms or grid points, and no
// term is formed before its turn. Every operation sees the same operands as
// in the program's evaluation, so every value agrees bit for bit with it; but
// where several operations would raise a floating-point fault, the one this
// evaluation meets first is the first in the written order (see
// model/in_order.h). Far slower than the program's evaluation of the EMF.

// Rdif, Ldif (each coil storing its N), N and Edif, stored in this order as
// each is known, exactly as the calculation request runs the models.
void ModelsInLiteralOrder(TransducerParams& p);

// Self-inductance of one coil; stores its turns N(x) in p.N first.
long double LiteralCoilInductance(TransducerParams& p, long double R1, long double R2,
                                  long double x, long double D, long double Lambda);

// B_z of the magnet at (r, z).
long double LiteralMagnetFieldZ(const TransducerParams& p, long double r, long double z,
                                long double Br);

// The EMF, before the request negates it.
long double LiteralInducedEmf(const TransducerParams& p);
