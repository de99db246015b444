#pragma once

#include "calc/command_line.h"

// quorvel-calc --accuracy: runs the calculation request exactly as the
// single-request mode does and, after its normal end, the exact references of
// the same inputs; writes the report in the format asked for. Returns the
// exit status of the single-request mode: 0 when the request ended normally
// or with a failed check, 1 after a conversion or floating-point error.
int RunAccuracyCommand(const AccuracyArguments& arguments, char decimalSeparator);
