#pragma once

#include <string>

#include "calc/accuracy.h"

// The regime's name in the reports: "long", "short", "thick" or "smallBore".
const char* CoilRegimeName(CoilRegime regime);

// The terminal report: the request's lines as the single-request mode prints
// them (status, N, Rdif, Ldif, Edif and, after an error, the error), then,
// after a normal end, a table of the program's and the exact values with
// their relative differences and the EMF differences in volts and over the
// exact k at Deltaz = 0, and, with the split, k with one EMF rule at a time.
// Numbers with the program's decimal separator.
std::string FormatAccuracyTable(const AccuracyResult& result, char decimalSeparator);

// The report as one JSON object:
//   {"request": {"status", "N", "Rdif", "Ldif", "Edif", "error"},
//    "coils": [4 x {"length", "regime", "legacy", "exact", "relativeDifference", "failure"}],
//    "Ldif": {"legacy", "exact", "relativeDifference", "failure"},
//    "Edif": {... and "difference", "differenceOverCentre"}, "k": {the same as Edif},
//    "emfSplit": {"gridOnly", "azimuthOnly": each {"value", "relativeDifference",
//                 "differenceOverCentre", "failure"}} or null when not asked for}
// Numbers in exponent form with 17 significant digits (21 for the program's
// extended values), null where there is no value; never NaN or infinity. The
// request's numbers are its parameter set's, after a normal end only; after a
// failed check or an error "coils", "Ldif", "Edif", "k" and "emfSplit" are
// null.
std::string FormatAccuracyJson(const AccuracyResult& result);
