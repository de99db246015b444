#pragma once

#include "calc/characteristic_run.h"

class QChart;

// The plot of a characteristic: the sensitivity k in V/(m/s) (equal to the
// force constant in N/A) against Delta z in mm, broken where a point has no
// value; the 1 % and 5 % usable strokes as shaded bands with their ends
// labelled; the Delta z of the texts as a vertical line; and, when their
// velocity is not 0, the EMF at it on a second axis. The caller owns the chart.
QChart* NewCharacteristicChart(const Characteristic& characteristic, char decimalSeparator);
