#pragma once

// EMF model: the flux linkage of the turns, uniformly spread over the
// winding section, changes with an axial motion only through the coils' end
// planes (Faraday's law applied to the flux through each turn's disc), so
// the EMF is a two-fold integral of the field over the end planes. It is taken
// by midpoint rules, 50 points across the winding's radius and 50 across each
// turn's disc, on the field of magnet_field.h. Against the exact reference
// (exact/emf_exact.h, the same integral converged with the closed-form flux)
// the default transducer's Edif is 5.5308 V against 5.4646 V, 1.21 % high:
// the 50 x 50 grid alone (on the exact field) makes 0.66 %, the 60-point
// azimuth rule alone (with converged radial integrals) 1.17 %; they do not
// add, as on the program's own field the grid errs by only 0.04 %. Near a
// sign change of the characteristic the relative error is large: at Deltaz =
// 4 mm, -0.06563 V against -0.04937 V. See docs/accuracy.md.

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
