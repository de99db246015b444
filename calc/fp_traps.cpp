#include "calc/fp_traps.h"

#include <setjmp.h>
#include <signal.h>

#include <cfenv>

namespace {

// x87 control word of a request: all six exceptions masked, precision control
// 11 (64-bit significand), rounding control 00 (to nearest).
constexpr unsigned short kRequestControlWord = 0x037F;

constexpr int kTrappedExceptions = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// A trap is delivered to the thread that raised it, so every thread keeps its
// own way back and its own flag; the handler itself is the process's, set once.
thread_local sigjmp_buf trapReturn;
thread_local volatile sig_atomic_t trapCode = 0;
thread_local volatile sig_atomic_t insideTrappedRegion = 0;

// The SIGFPE action the process had before the handler was installed.
struct sigaction actionBefore = {};

void OnFloatingPointTrap(int, siginfo_t* info, void*) {
  if (insideTrappedRegion == 0) {
    // Not ours: let the faulting instruction run again under the action the
    // process had before, which ends it as it would without this handler.
    sigaction(SIGFPE, &actionBefore, nullptr);
    return;
  }
  trapCode = info->si_code;
  // The handler runs with a fresh FPU state; RunTrapped restores its own.
  siglongjmp(trapReturn, 1);
}

// Installs the handler the first time any thread gets here; later calls,
// from any thread, find it in place.
void InstallHandlerOnce() {
  static const bool installed = [] {
    struct sigaction action = {};
    action.sa_sigaction = OnFloatingPointTrap;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, &actionBefore);
    return true;
  }();
  (void)installed;
}

FpError FromSignalCode(int code) {
  switch (code) {
    case FPE_FLTDIV:
      return FpError::kDivisionByZero;
    case FPE_FLTOVF:
      return FpError::kOverflow;
    default:  // FPE_FLTINV, and an x87 stack fault, which reports as invalid
      return FpError::kInvalidOperation;
  }
}

}  // namespace

const char* FpErrorMessage(FpError error) {
  switch (error) {
    case FpError::kDivisionByZero:
      return "Floating point division by zero";
    case FpError::kInvalidOperation:
      return "Invalid floating point operation";
    case FpError::kOverflow:
      return "Floating point overflow";
    case FpError::kNone:
      break;
  }
  return "";
}

RequestFpuScope::RequestFpuScope() {
  fegetenv(&saved_);
  fesetenv(FE_DFL_ENV);  // flags clear, SSE unit at its defaults
  unsigned short controlWord = kRequestControlWord;
  asm volatile("fldcw %0" : : "m"(controlWord));
}

RequestFpuScope::~RequestFpuScope() {
  fesetenv(&saved_);
}

FpError RunTrapped(void (*body)(void*), void* context) {
  InstallHandlerOnce();

  fenv_t outside;
  fegetenv(&outside);
  FpError error = FpError::kNone;
  // Saving the signal mask matters: it unblocks SIGFPE again on the way back,
  // or the next trap would end the process.
  if (sigsetjmp(trapReturn, 1) == 0) {
    feclearexcept(FE_ALL_EXCEPT);
    insideTrappedRegion = 1;
    feenableexcept(kTrappedExceptions);
    body(context);
    // x87 exceptions are delivered at the next x87 instruction: make sure a
    // pending one fires here, inside the region.
    asm volatile("fwait");
    fedisableexcept(kTrappedExceptions);
    insideTrappedRegion = 0;
  } else {
    insideTrappedRegion = 0;
    error = FromSignalCode(trapCode);
  }
  fesetenv(&outside);
  return error;
}
