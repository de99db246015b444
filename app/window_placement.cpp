/*
 * Centres a frame in the work area, clamping its corner so that an oversized frame starts at the
 * area's top-left.
 */
#include "app/window_placement.h"

#include <algorithm>

QPoint CentredFramePosition(QSize frameSize, const QRect& available) {
  const int left = available.left() + (available.width() - frameSize.width()) / 2;
  const int top = available.top() + (available.height() - frameSize.height()) / 2;
  return QPoint(std::max(left, available.left()), std::max(top, available.top()));
}
