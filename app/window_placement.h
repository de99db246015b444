#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the top-left corner of a window's frame goes, `frameSize` being the
// window with its title bar and borders: centred in `available`, the screen
// less its panels. A window taller or wider than that area is moved down or
// right to its top or left edge instead, so that the title bar (to move the
// window) and the system menu never leave the work area.
QPoint CentredFramePosition(QSize frameSize, const QRect& available);
