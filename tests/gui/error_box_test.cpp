// The real error box, shown by the window for a text that does not convert,
// inspected and closed while it runs its own event loop.

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QtMath>
#include <QtTest>

#include "app/application_setup.h"
#include "app/error_box.h"
#include "app/main_window.h"
#include "calc/transducer_params.h"
#include "gui_test_main.h"

namespace {

// What the box showed, recorded before it was closed.
struct SeenBox {
  bool seen = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  qsizetype buttonCount = 0;
  bool modal = false;
  const QWidget* parent = nullptr;
  QSize size;
  int labelWidth = 0;      // the message label's width
  int labelTextWidth = 0;  // the width its text needs at that width
};

// The width of the widest line of a word-wrapped label's text, laid out at the
// label's width as the label lays it out (breaking where the text allows).
int LaidOutWidth(const QLabel* label) {
  QTextDocument document;
  document.setDefaultFont(label->font());
  document.setDocumentMargin(0);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  document.setDefaultTextOption(option);
  document.setPlainText(label->text());
  document.setTextWidth(label->width());
  return qCeil(document.idealWidth());
}

// Waits, inside the box's own event loop, until a modal box is up, records it
// and presses its OK button. Without a box the test ends at its CTest time limit.
void CloseBoxWhenShown(SeenBox& seen) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    seen = {true,
            box->icon(),
            box->windowTitle(),
            box->text(),
            box->standardButtons(),
            box->buttons().size(),
            box->isModal(),
            box->parentWidget(),
            box->size()};
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      seen.labelWidth = label->width();
      seen.labelTextWidth = LaidOutWidth(label);
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    }
    poll->deleteLater();
  });
  poll->start(0);
}

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { transducerParams = TransducerParams{}; }

  void windowShowsTheCriticalBox() {
    TfmQuorvel10 window('.');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit*>(QStringLiteral("eD1"))->setText(QStringLiteral("abc"));

    SeenBox seen;
    CloseBoxWhenShown(seen);
    window.findChild<QPushButton*>(QStringLiteral("bCalc"))->click();

    QVERIFY(seen.seen);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QString::fromUtf8(kApplicationTitle));
    QCOMPARE(seen.text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(seen.modal);
    QCOMPARE(seen.parent, &window);

    // After OK the program goes on.
    QVERIFY(window.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("eReady"))->text(),
             QStringLiteral("Готов ..."));
  }

  // Window managers draw the caption in a bold face beside their buttons: the
  // box leaves room for it so, and for at least three buttons as wide as the
  // title bar (about a line of that face) is tall.
  void captionFitsTheTitleBar() {
    SeenBox seen;
    CloseBoxWhenShown(seen);
    ShowErrorBox(nullptr, QStringLiteral("Floating point overflow."));
    QVERIFY(seen.seen);
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int room =
        metrics.horizontalAdvance(QString::fromUtf8(kApplicationTitle)) + 3 * metrics.height();
    QVERIFY2(seen.size.width() >= room,
             qPrintable(QStringLiteral("%1 < %2").arg(seen.size.width()).arg(room)));
  }

  // An input of any length: the box fits the screen and still shows the
  // opening quote, the closing quote and the whole message.
  void longInvalidText_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a line") << 80 << true;
    QTest::newRow("a few lines") << 300 << true;
    QTest::newRow("the most an edit holds") << 32767 << false;
  }

  void longInvalidText() {
    QFETCH(int, length);
    QFETCH(bool, whole);
    const QString input(length, QLatin1Char('7'));
    const QString message =
        QStringLiteral("'") + input + QStringLiteral("' is not a valid floating point value.");
    SeenBox seen;
    CloseBoxWhenShown(seen);
    ShowErrorBox(nullptr, message);
    QVERIFY(seen.seen);

    // Zero-width spaces may mark where the input's digits can break.
    const QString shown = QString(seen.text).remove(QChar(0x200B));
    if (whole) {
      QCOMPARE(shown, message);
    } else {
      QVERIFY(shown.size() < message.size());
      QVERIFY(shown.startsWith(QStringLiteral("'777")));
      QVERIFY(shown.contains(QChar(0x2026)));  // the ellipsis where the middle was
      QVERIFY(shown.endsWith(QStringLiteral("777' is not a valid floating point value.")));
    }
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(seen.size.width() <= screen.width() && seen.size.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(seen.size.width()).arg(seen.size.height())));

    // Every line of the text lies within the label: none runs past its right edge.
    QVERIFY2(seen.labelTextWidth <= seen.labelWidth,
             qPrintable(QStringLiteral("%1 > %2").arg(seen.labelTextWidth).arg(seen.labelWidth)));
  }

  void boxReturnsAfterOk() {
    SeenBox seen;
    CloseBoxWhenShown(seen);
    ShowErrorBox(nullptr, QStringLiteral("Floating point overflow."));
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(seen.title, QString::fromUtf8(kApplicationTitle));
  }
};

int main(int argc, char* argv[]) {
  return RunGuiTest<ErrorBoxTest>(argc, argv);
}

#include "error_box_test.moc"
