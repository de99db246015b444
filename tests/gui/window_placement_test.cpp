// Where the framed window goes on screens of different sizes, scales and
// panels. Each case gives the screen's available area in logical pixels and
// the size of the window with its frame; the expected corner is worked out by
// hand: centred, but never with the title bar above the work area or the
// system menu left of it.

#include <QtTest>

#include "app/window_placement.h"
#include "gui_test_main.h"

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void framedWindow_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    // The client area 616 x 574 with a 24-pixel title bar and 2-pixel borders.
    const QSize frame(620, 600);
    QTest::newRow("1920x1080, panel below") << QRect(0, 0, 1920, 1040) << frame << QPoint(650, 220);
    QTest::newRow("1920x1080 at 200 %, panel above")
        << QRect(0, 24, 960, 516) << frame << QPoint(170, 24);
    QTest::newRow("1024x600, panel above") << QRect(0, 24, 1024, 576) << frame << QPoint(202, 24);
    QTest::newRow("1366x768 at 125 %, panels left and below")
        << QRect(48, 0, 1044, 582) << frame << QPoint(260, 0);
    QTest::newRow("second screen right of the first")
        << QRect(1920, 0, 1280, 1024) << frame << QPoint(2250, 212);
    QTest::newRow("narrower than the window") << QRect(0, 0, 600, 800) << frame << QPoint(0, 100);
  }

  void framedWindow() {
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredFramePosition(frame, available), expected);
  }
};

int main(int argc, char* argv[]) {
  return RunGuiTest<WindowPlacementTest>(argc, argv);
}

#include "window_placement_test.moc"
