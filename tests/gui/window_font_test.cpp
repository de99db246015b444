// The stand-in faces of the window's font and the picture's lettering: each
// one that is installed must give the captions the widths of the first, or the
// labels made for them would clip the longer ones.

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QtTest>
#include <algorithm>

#include "app/main_window.h"
#include "app/window_font.h"
#include "gui_test_main.h"

namespace {

// Russian and Latin captions of the window and the picture, the longest first.
const char* const kSamples[] = {
    "Если магнит совершает колебания с частотой f (Гц)",
    "Параметры дифференциального соленоида:",
    " движущийся кольцевой (цилиндрический)",
    "E-mail: quorvel@example.org",
    "Сдвиг Delta z",
};

qreal Advance(const QString& family, const QString& text) {
  QFont font(family);
  font.setPixelSize(11);
  font.setHintingPreference(QFont::PreferNoHinting);  // the faces' own widths
  return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

class WindowFontTest : public QObject {
  Q_OBJECT

 private slots:
  void standInFacesKeepTheWidths_data() {
    QTest::addColumn<QStringList>("faces");
    QTest::newRow("window") << WindowFaces();
    QTest::newRow("lettering") << LetteringFaces();
  }

  void standInFacesKeepTheWidths() {
    QFETCH(QStringList, faces);
    const QString reference = faces.front();
    QVERIFY2(QFontDatabase::hasFamily(reference), qPrintable(reference + " is not installed"));
    for (const QString& face : faces.mid(1)) {
      // A family name that fontconfig merely maps to another face says nothing.
      QFont probe(face);
      if (!QFontDatabase::hasFamily(face) || !QFontInfo(probe).family().startsWith(face)) {
        continue;
      }
      for (const char* sample : kSamples) {
        const QString text = QString::fromUtf8(sample);
        const qreal ratio = Advance(face, text) / Advance(reference, text);
        QVERIFY2(qAbs(ratio - 1) < 0.01,
                 qPrintable(QStringLiteral("%1: %2 for \"%3\"").arg(face).arg(ratio).arg(text)));
      }
    }
  }

  void windowUsesAStandInFace() {
    const TfmQuorvel10 window('.');
    const QString resolved = QFontInfo(window.font()).family();
    const QStringList faces = WindowFaces();
    QVERIFY2(std::any_of(faces.begin(), faces.end(),
                         [&](const QString& face) { return resolved.startsWith(face); }),
             qPrintable(resolved));
  }
};

int main(int argc, char* argv[]) {
  return RunGuiTest<WindowFontTest>(argc, argv);
}

#include "window_font_test.moc"
