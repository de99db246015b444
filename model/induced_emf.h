#pragma once

#include "model/transducer_params.h"

// EMF, in volts, that the magnet moving along the axis at vv induces in the
// differential solenoid: the flux of the magnet through the turns of the four
// coil end planes, integrated over the winding section by a 50 x 50 midpoint
// grid, outer ends counted positive and inner ends negative. Negative for
// vv > 0 with the magnet centred between the coils; the request stores its
// negation as Edif.
long double InducedEmf(const TransducerParams& p);

// The part of InducedEmf that needs the field: the signed end-plane fluxes
// integrated over the winding section, divided by 2 pi (the sum P of the
// grid). It does not depend on the velocity.
long double EmfSectionSum(const TransducerParams& p);

// The EMF at the given velocity from a section sum P of the same geometry:
// ((Lambda * 8) * velocity) * P / (D * D). InducedEmf(p) is
// EmfFromSectionSum(p, EmfSectionSum(p), p.vv), so one integration serves
// every velocity.
long double EmfFromSectionSum(const TransducerParams& p, long double sectionSum,
                              long double velocity);
