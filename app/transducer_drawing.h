#pragma once

#include <QImage>
#include <QtGlobal>

class QPainter;

// The program icon, designed on a grid of 32 x 32 units (one unit is a pixel of
// the 32-pixel icon): a silver square in a black frame, two coil sections on
// either side, the magnet (blue over red) between them and an arrow below it
// pointing up.
inline constexpr int kIconGrid = 32;

// The sizes, in pixels, at which the icon is drawn for the window and the desktop.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Paints the icon over the square (0, 0)-(32, 32) of the painter's coordinates,
// whatever transform maps them to the device. Every part is a filled shape, so
// the same code draws a crisp bitmap at any size and a clean scalable file;
// `lineWidth` is the width of the outlines in grid units (1, or more where a
// unit is smaller than a pixel).
void PaintTransducerIcon(QPainter& painter, qreal lineWidth);

// The icon drawn at `size` x `size` pixels. Needs no QGuiApplication.
QImage DrawTransducerIcon(int size = kIconGrid);

// The 150 x 150 section through the transducer shown beside the inputs: the
// axis, the four coil sections, the magnet around its bore, the dimension
// lines R1, R2, H, s, D1, D2 and three lines of text. Drawn for a screen with
// `devicePixelRatio` device pixels per logical pixel (the image carries that
// ratio), so that lines and lettering stay sharp on scaled screens. Draws text,
// so a QGuiApplication must exist.
QImage DrawTransducerPicture(qreal devicePixelRatio = 1);
