#pragma once

#include "calc/command_line.h"

// quorvel-calc --batch: answers every line of FILE (or standard input) on
// standard output. Returns the exit status: 0 when every line was answered,
// 1 when reading failed midway, 2 when FILE does not open.
int RunBatchCommand(const BatchArguments& arguments, char decimalSeparator);
