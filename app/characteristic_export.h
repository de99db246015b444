#pragma once

#include <QString>

#include "calc/calc_request.h"

// Whether the file name asks for a format the export writes: .svg or .png.
bool IsChartFileName(const QString& path);

// quorvel --export-characteristic: the plot of the characteristic window for
// the thirteen texts, over the default range with 201 points, written to
// `path` as SVG or PNG. Needs a QApplication (any platform, offscreen too).
// Messages go to standard error; returns the exit status: 0 when written, 1
// when a text does not convert or the file cannot be written.
int ExportCharacteristic(const QString& path, const InputTexts& texts, char decimalSeparator);
