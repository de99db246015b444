#pragma once

#include "calc/command_line.h"

// quorvel-calc --sweep: converts the bounds and the other texts (the first
// that does not convert ends the command with its "error:" line and exit
// status 1), runs the sweep, with --exact the exact references of its points,
// and for a Delta z sweep the usable stroke, and writes them in the format
// asked for. Returns the exit status.
int RunSweepCommand(const SweepArguments& arguments, char decimalSeparator);
