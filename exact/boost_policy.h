#pragma once

// Part of the exact references, which compute in double (converged integrals
// of the idealised transducer, not the program's fixed formulas).

#include <boost/math/policies/policy.hpp>

// Boost.Math's default policy, errors thrown, but without evaluating double
// functions in long double: double's own accuracy is ample here, and the
// special functions run several times faster.
using ExactPolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
