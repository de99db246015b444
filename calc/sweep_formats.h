#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calc/sweep.h"
#include "calc/sweep_exact.h"
#include "calc/usable_stroke.h"

// The three ways quorvel-calc writes a sweep. Numbers in csv and json are
// printed with 21 significant digits and a '.' whatever the locale, so that
// every bit of the extended values survives; a point without a value leaves
// its field empty (csv) or null (json). Column names carry SI units.
//
// With `exact` (--exact), each format adds the exact references of every
// point after its other columns, which stay exactly as without them: the
// exact Edif and k (csv Edif_exact_V and k_exact_V_per_m_per_s, json
// "EdifExact" and "kExact"; doubles, printed with 17 significant digits,
// enough for every bit), and why a reference failed (csv exact_failure,
// json "exactFailure"). A point without results has neither.

// One header line, then one line per point: the swept value, status, N,
// Rdif, Ldif, Edif, k and the error.
void WriteSweepCsv(std::FILE* out, const SweptInput& input, const std::vector<SweepPoint>& points,
                   const SweepExactColumns* exact = nullptr);

// The same CSV as one text.
std::string SweepCsvText(const SweptInput& input, const std::vector<SweepPoint>& points,
                         const SweepExactColumns* exact = nullptr);

// The CSV's column names, and one point's fields in their order before CSV
// quoting, for showing the rows elsewhere.
std::vector<std::string> SweepCsvColumns(const SweptInput& input, bool withExact = false);
std::vector<std::string> SweepCsvFields(const SweepPoint& point,
                                        const std::optional<SweepPointExact>* exact = nullptr);

// One object: {"parameter": NAME, "rows": [...], "k0": ..., "usableStroke":
// [...]}, the last two only when `stroke` is given (a Delta z sweep).
void WriteSweepJson(std::FILE* out, const SweptInput& input, const std::vector<SweepPoint>& points,
                    const StrokeSummary* stroke, const SweepExactColumns* exact = nullptr);

// Aligned columns for a terminal, with the four results and k to four
// significant digits as the window shows them (the exact Edif and k too),
// then the failures of exact references, and the usable stroke when `stroke`
// is given. Numbers use the program's decimal separator.
void WriteSweepTable(std::FILE* out, const SweptInput& input, const std::vector<SweepPoint>& points,
                     const StrokeSummary* stroke, char decimalSeparator,
                     const SweepExactColumns* exact = nullptr);
