#pragma once

#include "exact/emf_exact.h"
#include "exact/exact_result.h"
#include "model/transducer_params.h"

// The program's parameter set as the exact references take it: the same
// transducer, each value rounded to double (the references' precision).
ExactTransducer ExactTransducerOf(const TransducerParams& params);

// The exact EMF in volts at velocity vv from the exact k of the same
// transducer: vv times k, or k's failure, or a failure where the product
// overflows.
ExactResult ExactEdifFromK(const ExactResult& k, double vv);
