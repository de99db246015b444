#include "app/transducer_drawing.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QtMath>
#include <algorithm>

#include "app/classic_colors.h"
#include "app/window_font.h"

// Both drawings are pixel art in a few palette colours, drawn without smoothing
// and only from filled shapes in the coordinates of their design grid, where
// (x, y) is the top-left corner of the square pixel x, y. Under the painter's
// scale a line one grid pixel wide covers exactly the device pixels of that
// grid pixel, and the fills beside it meet it without a gap, at any size.

namespace {

const QColor kInk(kBlack);

// A line one grid pixel wide through the pixels from `from` to `to`, both
// included; horizontal or vertical.
void FillLine(QPainter& painter, QPoint from, QPoint to) {
  painter.fillRect(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                   kInk);
}

// The outline covering the border pixels of `r`, `width` grid units thick.
void FillOutline(QPainter& painter, const QRectF& r, qreal width) {
  painter.fillRect(QRectF(r.left(), r.top(), r.width(), width), kInk);
  painter.fillRect(QRectF(r.left(), r.bottom() - width, r.width(), width), kInk);
  painter.fillRect(QRectF(r.left(), r.top(), width, r.height()), kInk);
  painter.fillRect(QRectF(r.right() - width, r.top(), width, r.height()), kInk);
}

// The same rectangle reflected in the vertical line x = axis2 / 2 of pixel centres.
QRect Mirrored(const QRect& r, int axis2) {
  return QRect(axis2 - r.right(), r.top(), r.width(), r.height());
}

// A winding in section: a framed rectangle crossed by both diagonals, each a
// band `width` wide across, so that it takes one pixel per row (the sections
// are at least as tall as they are wide).
void FillCoilSection(QPainter& painter, const QRectF& r, qreal width) {
  FillOutline(painter, r, width);
  const qreal l = r.left();
  const qreal t = r.top();
  const qreal rr = r.right();
  const qreal b = r.bottom();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawPolygon(QPolygonF({{l, t}, {l + width, t}, {rr, b}, {rr - width, b}}));
  painter.drawPolygon(QPolygonF({{rr, t}, {rr - width, t}, {l, b}, {l + width, b}}));
  painter.setBrush(Qt::NoBrush);
}

// A solid arrowhead whose tip is the pixel `tip`, pointing along `direction`, a
// unit step along x or y: five pixels long, widening by a pixel on each side
// every second pixel back from the tip.
void FillArrowhead(QPainter& painter, QPoint tip, QPoint direction) {
  const QPointF centre = QPointF(tip) + QPointF(0.5, 0.5);
  const QPointF along(direction);
  const QPointF across(direction.y(), direction.x());
  const QPointF base = centre - along * 4.5;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawPolygon(QPolygonF({centre + along * 0.5, base + across * 2.5, base - across * 2.5}));
  painter.setBrush(Qt::NoBrush);
}

// A horizontal or vertical dimension line whose arrowheads touch both end pixels.
void FillDimension(QPainter& painter, QPoint from, QPoint to) {
  FillLine(painter, from, to);
  const QPoint delta = to - from;
  const QPoint step(delta.x() > 0 ? 1 : (delta.x() < 0 ? -1 : 0),
                    delta.y() > 0 ? 1 : (delta.y() < 0 ? -1 : 0));
  FillArrowhead(painter, from, -step);
  FillArrowhead(painter, to, step);
}

// The axis: a vertical dash-dot line through the pixels from `top` to `bottom`.
void FillAxis(QPainter& painter, int x, int top, int bottom) {
  constexpr int kDash = 6;
  constexpr int kDot = 1;
  constexpr int kGap = 2;
  int y = top;
  while (y <= bottom) {
    FillLine(painter, QPoint(x, y), QPoint(x, std::min(y + kDash - 1, bottom)));
    y += kDash + kGap;
    if (y <= bottom) {
      FillLine(painter, QPoint(x, y), QPoint(x, y + kDot - 1));
    }
    y += kDot + kGap;
  }
}

// Monochrome serif lettering: the glyphs stay pure black, without grey edges.
QFont LetteringFont(int pixelSize) {
  QFont font;
  font.setFamilies(LetteringFaces());
  font.setStyleHint(QFont::Serif, QFont::NoAntialias);
  font.setPixelSize(pixelSize);
  return font;
}

void DrawLettering(QPainter& painter, const QRect& box, Qt::Alignment alignment, const char* text) {
  painter.setPen(kInk);
  painter.drawText(box, alignment | Qt::AlignTop, QString::fromUtf8(text));
}

// The magnet's section on one side of its bore, magnetised along the axis.
void FillMagnetSection(QPainter& painter, const QRect& r) {
  const int upperHeight = r.height() / 2;
  painter.fillRect(QRect(r.left(), r.top(), r.width(), upperHeight), QColor(kBlue));
  painter.fillRect(QRect(r.left(), r.top() + upperHeight, r.width(), r.height() - upperHeight),
                   QColor(kMaroon));
  FillOutline(painter, r, 1);
}

}  // namespace

void PaintTransducerIcon(QPainter& painter, qreal lineWidth) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(0, 0, kIconGrid, kIconGrid), QColor(kSilver));
  FillOutline(painter, QRect(0, 0, kIconGrid, kIconGrid), lineWidth);

  constexpr int kMirror = kIconGrid - 1;  // reflects pixel x into 31 - x
  for (const QRect& coil : {QRect(3, 3, 9, 9), QRect(3, 13, 9, 9)}) {
    FillCoilSection(painter, coil, lineWidth);
    FillCoilSection(painter, Mirrored(coil, kMirror), lineWidth);
  }

  // The magnet, level with the gap between the coils.
  painter.fillRect(QRect(13, 7, 6, 6), QColor(kBlue));
  painter.fillRect(QRect(13, 13, 6, 6), QColor(kRed));

  // The arrow below it: a head widening downwards over a two-pixel shaft.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawPolygon(QPolygonF({{15, 20}, {17, 20}, {20, 24}, {12, 24}}));
  painter.setBrush(Qt::NoBrush);
  painter.fillRect(QRect(15, 24, 2, 6), kInk);
}

QImage DrawTransducerIcon(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  QPainter painter(&image);
  const qreal scale = qreal(size) / kIconGrid;
  painter.scale(scale, scale);
  // Outlines never thinner than one device pixel.
  PaintTransducerIcon(painter, std::max<qreal>(1, 1 / scale));
  return image;
}

QImage DrawTransducerPicture(qreal devicePixelRatio) {
  constexpr int kSize = 150;
  constexpr int kAxisX = 75;
  constexpr int kMirror = 2 * kAxisX;
  // Coil sections: the upper coil, a gap of s, the lower coil, on the left of the
  // axis; the right ones are their mirror images.
  const QRect upperCoil(24, 18, 22, 36);
  const QRect lowerCoil(24, 64, 22, 36);
  // The magnet's left section, level with the gap and inside the coils' bore.
  const QRect magnet(55, 47, 14, 24);

  const int deviceSize = qCeil(kSize * devicePixelRatio);
  QImage image(deviceSize, deviceSize, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(kSilver);
  QPainter painter(&image);  // in logical pixels: the painter applies the ratio
  painter.setRenderHint(QPainter::Antialiasing, false);
  FillOutline(painter, QRect(0, 0, kSize, kSize), 1);
  FillAxis(painter, kAxisX, 4, 100);

  for (const QRect& coil : {upperCoil, lowerCoil}) {
    FillCoilSection(painter, coil, 1);
    FillCoilSection(painter, Mirrored(coil, kMirror), 1);
  }
  FillMagnetSection(painter, magnet);
  FillMagnetSection(painter, Mirrored(magnet, kMirror));

  const int innerLeft = upperCoil.right();
  const int outerRight = Mirrored(upperCoil, kMirror).right();
  const int boreLeft = magnet.right();
  const int boreRight = Mirrored(magnet, kMirror).left();
  const int magnetRight = Mirrored(magnet, kMirror).right();

  // R1 and R2 along the top, measured from the axis.
  FillLine(painter, QPoint(innerLeft, 11), QPoint(innerLeft, upperCoil.top() - 1));
  FillLine(painter, QPoint(outerRight, 11), QPoint(outerRight, upperCoil.top() - 1));
  FillDimension(painter, QPoint(innerLeft, 14), QPoint(kAxisX, 14));
  FillDimension(painter, QPoint(kAxisX, 14), QPoint(outerRight, 14));

  // H and s at the left edge.
  for (const int y : {upperCoil.top(), upperCoil.bottom(), lowerCoil.top()}) {
    FillLine(painter, QPoint(5, y), QPoint(upperCoil.left() - 1, y));
  }
  FillDimension(painter, QPoint(8, upperCoil.top()), QPoint(8, upperCoil.bottom()));
  FillDimension(painter, QPoint(8, upperCoil.bottom()), QPoint(8, lowerCoil.top()));

  // D1 across the bore, D2 below the magnet.
  FillDimension(painter, QPoint(boreLeft, 51), QPoint(boreRight, 51));
  FillLine(painter, QPoint(magnet.left(), magnet.bottom() + 1),
           QPoint(magnet.left(), magnet.bottom() + 8));
  FillLine(painter, QPoint(magnetRight, magnet.bottom() + 1),
           QPoint(magnetRight, magnet.bottom() + 8));
  FillDimension(painter, QPoint(magnet.left(), 77), QPoint(magnetRight, 77));

  painter.setFont(LetteringFont(11));
  DrawLettering(painter, QRect(50, 2, 20, 11), Qt::AlignHCenter, "R1");
  DrawLettering(painter, QRect(90, 2, 20, 11), Qt::AlignHCenter, "R2");
  DrawLettering(painter, QRect(11, 29, 12, 12), Qt::AlignLeft, "H");
  DrawLettering(painter, QRect(12, 52, 10, 12), Qt::AlignLeft, "s");
  DrawLettering(painter, QRect(52, 34, 21, 11), Qt::AlignRight, "D1");
  DrawLettering(painter, QRect(78, 79, 20, 11), Qt::AlignLeft, "D2");

  painter.setFont(LetteringFont(12));
  DrawLettering(painter, QRect(4, 102, 144, 15), Qt::AlignLeft, "Высота магнита h");
  DrawLettering(painter, QRect(4, 117, 144, 15), Qt::AlignLeft, "Осевая скорость v");
  DrawLettering(painter, QRect(4, 132, 144, 15), Qt::AlignLeft, "Сдвиг Delta z");
  return image;
}
