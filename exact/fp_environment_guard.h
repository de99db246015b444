#pragma once

// Part of the exact references, which compute in double (converged integrals
// of the idealised transducer, not the program's fixed formulas).

#include <fenv.h>

// Brackets one exact reference: saves the caller's floating-point environment,
// then runs with the default environment (every exception masked, flags clear,
// rounding to nearest), and puts the caller's environment back, flags
// included. The references underflow and divide by zero inside the special
// functions as a matter of course; a caller with unmasked exceptions, such as
// a calculation request, must never receive a trap from them.
class MaskedFpEnvironment {
 public:
  MaskedFpEnvironment();
  ~MaskedFpEnvironment();
  MaskedFpEnvironment(const MaskedFpEnvironment&) = delete;
  MaskedFpEnvironment& operator=(const MaskedFpEnvironment&) = delete;

 private:
  fenv_t saved_;
};
