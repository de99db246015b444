/*
 * Shows the transducer drawing rendered for the widget's device pixel ratio, and repaints it at
 * paint time whenever the pixmap's ratio no longer matches the widget's.
 */
#include "app/transducer_picture.h"

#include <QPixmap>

#include "app/transducer_drawing.h"

TransducerPicture::TransducerPicture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);  // natural size, never stretched
  drawForScreen();
}

void TransducerPicture::paintEvent(QPaintEvent* event) {
  if (pixmap().devicePixelRatio() != devicePixelRatioF()) {
    drawForScreen();
  }
  QLabel::paintEvent(event);
}

void TransducerPicture::drawForScreen() {
  setPixmap(QPixmap::fromImage(DrawTransducerPicture(devicePixelRatioF())));
}
