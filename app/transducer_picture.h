#pragma once

#include <QLabel>

// The picture iMV: the transducer drawing at its natural size in the control's
// top-left corner, drawn for the device pixel ratio of the screen the window is
// on and drawn again when that ratio changes (another screen, another scale).
class TransducerPicture : public QLabel {
  Q_OBJECT

 public:
  explicit TransducerPicture(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawForScreen();
};
