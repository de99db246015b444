/*
 * Runs the guard's lifetime in the default floating-point environment, then restores the caller's.
 */
#include "exact/fp_environment_guard.h"

MaskedFpEnvironment::MaskedFpEnvironment() {
  fegetenv(&saved_);
  fesetenv(FE_DFL_ENV);
}

MaskedFpEnvironment::~MaskedFpEnvironment() {
  fesetenv(&saved_);
}
