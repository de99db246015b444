#pragma once

#include <QFont>
#include <QStringList>

// The free faces that stand in for the window's font, in order of preference:
// each has Cyrillic glyphs and the advance widths of Arial, so the captions
// keep the widths the labels were made for. Without any of them the system's
// default sans face (usually DejaVu Sans, about 13 % wider) clips the longer
// captions.
QStringList WindowFaces();

// The same for the serif lettering of the transducer picture (widths of Times New Roman).
QStringList LetteringFaces();

// The window's font: "MS Sans Serif", 8 points (11 pixels high at 96 dpi),
// drawn with the first installed face of WindowFaces().
QFont WindowFont();
