// The window on a scaled screen (run with QT_SCALE_FACTOR set, e.g. 1.5 or 2):
// the layout keeps its logical pixels, every caption still fits its control,
// and the picture and the icon are drawn for the device pixels, not enlarged.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtMath>
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "app/transducer_drawing.h"
#include "gui_test_main.h"
#include "shown_text.h"

namespace {

// How far right, in logical pixels, the text inks when drawn from x = 0 in
// `font` on a device of `ratio` device pixels per logical pixel, as the
// control draws it.
qreal InkWidth(const QFont& font, const QString& text, qreal ratio) {
  const QFontMetrics metrics(font);
  const int width = qCeil((metrics.horizontalAdvance(text) + 20) * ratio);
  QImage image(width, qCeil(metrics.height() * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
  }
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = inked; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        inked = x + 1;
      }
    }
  }
  return inked / ratio;
}

}  // namespace

class WindowScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<TfmQuorvel10>('.');
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    ratio_ = window_->devicePixelRatioF();
  }
  void cleanup() { window_.reset(); }

  void screenIsScaled() {
    const qreal wanted = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(wanted > 1, "run with QT_SCALE_FACTOR above 1");
    QCOMPARE(ratio_, wanted);
    QCOMPARE(window_->size(), QSize(616, 574));
  }

  void captionsFitTheirControls() {
    for (const QWidget* control : window_->findChildren<QWidget*>()) {
      const QString text = ShownText(control);
      const QString name = control->objectName();
      if (text.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
        continue;
      }
      const qreal ink = InkWidth(control->font(), text, ratio_);
      int room = control->width();
      if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        room -= 8 + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
      } else if (qobject_cast<const QGroupBox*>(control) != nullptr) {
        room -= 8 + 4;  // the title starts at x = 8, clear of the frame's right edge
      } else if (qobject_cast<const QLineEdit*>(control) != nullptr) {
        room -= 8;
      }
      QVERIFY2(ink <= room, qPrintable(QStringLiteral("%1: %2 > %3").arg(name).arg(ink).arg(room)));
    }
  }

  void pictureHasTheScreensPixels() {
    const auto* picture = window_->findChild<QLabel*>(QStringLiteral("iMV"));
    QVERIFY(picture != nullptr);
    window_->grab();  // paints the picture
    const QPixmap pixmap = picture->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), ratio_);
    QCOMPARE(pixmap.width(), qCeil(150 * ratio_));
    QCOMPARE(pixmap.height(), qCeil(150 * ratio_));
    QVERIFY(pixmap.deviceIndependentSize().width() <= picture->width());

    // Enlarged from 150 pixels by 2, every 2 x 2 block of the lettering
    // would be one colour; drawn at the device's resolution its glyphs have
    // edges inside the blocks.
    if (ratio_ == 2) {
      const QImage image = pixmap.toImage();
      bool edgeInsideABlock = false;
      for (int y = 204; y + 1 < 296 && !edgeInsideABlock; y += 2) {
        for (int x = 8; x + 1 < 296 && !edgeInsideABlock; x += 2) {
          const QRgb corner = image.pixel(x, y);
          edgeInsideABlock = image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                             image.pixel(x + 1, y + 1) != corner;
        }
      }
      QVERIFY(edgeInsideABlock);
    }
  }

  // Where the icon set has the device size of a 32-pixel icon, that size is
  // drawn for it rather than scaled from another.
  void iconHasTheScreensPixels() {
    const int deviceSize = qRound(32 * ratio_);
    if (std::find(std::begin(kIconSizes), std::end(kIconSizes), deviceSize) ==
        std::end(kIconSizes)) {
      QSKIP("no icon of this device size");
    }
    const QPixmap pixmap = window_->windowIcon().pixmap(32, 32);
    QCOMPARE(pixmap.size(), QSize(deviceSize, deviceSize));
    QImage pixels = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    QCOMPARE(pixels, DrawTransducerIcon(deviceSize));
  }

 private:
  std::unique_ptr<TfmQuorvel10> window_;
  qreal ratio_ = 1;
};

int main(int argc, char* argv[]) {
  return RunGuiTest<WindowScalingTest>(argc, argv);
}

#include "window_scaling_test.moc"
