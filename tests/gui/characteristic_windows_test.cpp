// The characteristic and accuracy windows: how the main window opens them,
// what they compute for its texts, that they leave its parameter set and
// texts alone, cancelling, and saving.

#include <signal.h>
#include <sys/resource.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/accuracy_window.h"
#include "app/characteristic_window.h"
#include "app/main_window.h"
#include "calc/accuracy_formats.h"
#include "calc/transducer_params.h"
#include "gui_test_main.h"

namespace {

// Upper bound in milliseconds for every QTRY wait on a window's background computation, so a
// computation that never finishes fails the test instead of hanging it.
constexpr int kWaitMs = 40000;
// The clearance check's message, which pointsWhoseCheckFailsAreGaps expects in the status column
// of each point that lies outside the allowed displacement.
const QString kClearance = QStringLiteral("Введите R1 > 0.5D2 или s > h + 2 |Delta z|");

// A parameter set no calculation would leave: every field its own value.
TransducerParams Sentinel() {
  TransducerParams p;
  // Field i gets 1000 + i: field 0 holds 1000.0 and field 3 holds 1003.0. No two fields share a
  // value, so a calculation that writes any field, or swaps two of them, shows up in SameParams.
  for (int i = 0; i < kParamCount; ++i) {
    p.*kParamFields[i].member = 1000.0L + i;
  }
  return p;
}

// Compares only the fields listed in kParamFields, through their member pointers. Because the test
// is written as !(a == b), a NaN in either set counts as a difference.
bool SameParams(const TransducerParams& a, const TransducerParams& b) {
  for (const ParamField& field : kParamFields) {
    if (!(a.*field.member == b.*field.member)) {
      return false;
    }
  }
  return true;
}

// Reads the display text of one cell. An index outside the model is invalid, and its data converts
// to an empty string.
QString Cell(const QAbstractItemModel* model, int row, int column) {
  return model->index(row, column).data().toString();
}

}  // namespace

// Each test gets a freshly shown main window in init, and that window is destroyed in cleanup. The
// tests open the two child windows with F3 and F4 presses sent through press, then poll
// isComputing until the background work ends.
class CharacteristicWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The global is set before the window exists. Each test can then check that opening the child
    // windows and computing in them left it untouched.
    transducerParams = Sentinel();
    // The argument is the decimal separator. '.' matches the default texts, such as 0.004.
    window_ = std::make_unique<TfmQuorvel10>('.');
    window_->show();
    // Key presses are sent to this window, so it must be mapped before any test runs. A failed
    // QVERIFY here returns from init and fails the test function.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Resetting in cleanup means that a test which fails midway still leaves no window, and no
  // running computation, for the next test.
  void cleanup() { window_.reset(); }

  void keysOpenTheWindowsFromAnyControl() {
    edit("eD1")->setFocus();
    // F3 is pressed on an edit field here, and F4 on the calc button below. The keys work
    // whichever control has the focus.
    press(edit("eD1"), Qt::Key_F3);
    QVERIFY(window_->characteristicWindow() != nullptr);
    QVERIFY(window_->characteristicWindow()->isVisible());
    QCOMPARE(window_->characteristicWindow()->windowTitle(),
             QStringLiteral("Характеристика преобразователя"));

    auto* calc = window_->findChild<QPushButton*>(QStringLiteral("bCalc"));
    calc->setFocus();
    press(calc, Qt::Key_F4);
    QVERIFY(window_->accuracyWindow() != nullptr);
    QVERIFY(window_->accuracyWindow()->isVisible());
    QCOMPARE(window_->accuracyWindow()->windowTitle(), QStringLiteral("Точность моделей"));

    // Again: the same windows, raised.
    CharacteristicWindow* first = window_->characteristicWindow();
    // A second F3 from another edit must give back the same pointer, not build a second window.
    press(edit("evv"), Qt::Key_F3);
    QCOMPARE(window_->characteristicWindow(), first);
    // Both windows start computing when they open. Waiting here keeps cleanup from destroying them
    // while a computation is still running.
    waitForBoth();
  }

  void contextMenuOffersBothWindows_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("characteristic") << QStringLiteral("Характеристика преобразователя...");
    QTest::newRow("accuracy") << QStringLiteral("Точность моделей...");
  }

  void contextMenuOffersBothWindows() {
    QFETCH(QString, entry);
    QStringList offered;
    // The single-shot timer fires only once control reaches an event loop, and while the popup is
    // open that loop is the menu's. The lambda records every entry, triggers the entry under test,
    // and closes the menu so that sendEvent can return.
    QTimer::singleShot(0, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // QVERIFY inside the lambda returns only from the lambda. A missing menu therefore also
      // shows up as an empty offered list in the comparison below.
      QVERIFY(menu != nullptr);
      for (QAction* action : menu->actions()) {
        offered << action->text();
        if (action->text() == entry) {
          action->trigger();
        }
      }
      menu->close();
    });
    // A right click on the picture, which has no menu of its own.
    QWidget* picture = window_->findChild<QWidget*>(QStringLiteral("iMV"));
    // The event carries the local and global position of the click, as a real right click on the
    // picture would.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            picture->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(picture, &click);
    QCOMPARE(offered, QStringList({QStringLiteral("Характеристика преобразователя..."),
                                   QStringLiteral("Точность моделей...")}));
    // Only the chosen window gets created. Triggering the characteristic entry leaves
    // accuracyWindow null, and triggering the accuracy entry leaves characteristicWindow null.
    const bool characteristic = entry.startsWith(QStringLiteral("Характеристика"));
    QCOMPARE(window_->characteristicWindow() != nullptr, characteristic);
    QCOMPARE(window_->accuracyWindow() != nullptr, !characteristic);
    QVERIFY(window_->findChild<QWidget*>(QStringLiteral("iMV"))->toolTip().contains("F3"));
    QVERIFY(window_->findChild<QWidget*>(QStringLiteral("iMV"))->toolTip().contains("F4"));
    waitForBoth();
  }

  // The default transducer passes through the bore: no point fails, and the
  // usable strokes are about +-0.3 mm at 1 % and +-0.6 to 0.7 mm at 5 %.
  void defaultTextsGiveTheUsableStrokes() {
    edit("evv")->setText(QStringLiteral("0.1"));
    const InputTexts before = window_->inputTexts();
    press(window_.get(), Qt::Key_F3);
    CharacteristicWindow* chart = window_->characteristicWindow();
    // The sweep runs in the background. QTRY processes events and polls until it finishes or
    // kWaitMs passes.
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    QVERIFY(chart->characteristic().has_value());
    const Characteristic& c = *chart->characteristic();
    // 201 points is the sweep count when setRange has not been called. Over -5.5 to 5.5 mm, that
    // gives a step of 11 mm / 200 = 0.055 mm.
    QCOMPARE(c.points.size(), size_t(201));
    // Out to the coils' outer ends: s/2 + H = 5.5 mm.
    QCOMPARE(static_cast<double>(c.points.front().value), -0.0055);
    QCOMPARE(static_cast<double>(c.points.back().value), 0.0055);
    // Row t bounds the magnitude of both ends of stroke t. For t = 0 the bound is 0.28 to 0.32 mm,
    // and for t = 1 it is 0.60 to 0.70 mm.
    const double expected[][2] = {{0.28e-3, 0.32e-3}, {0.60e-3, 0.70e-3}};
    for (int t = 0; t < kStrokeToleranceCount; ++t) {
      const UsableStroke& s = c.stroke.strokes[t];
      // An unset end fails here, before it would be dereferenced below.
      QVERIFY(s.from && s.to);
      // The lower end lies at negative displacement, so it is negated before the check. For
      // example, from = -0.3e-3 becomes 0.3e-3, which falls inside 0.28e-3 to 0.32e-3.
      QVERIFY(-static_cast<double>(*s.from) > expected[t][0]);
      QVERIFY(-static_cast<double>(*s.from) < expected[t][1]);
      QVERIFY(static_cast<double>(*s.to) > expected[t][0]);
      QVERIFY(static_cast<double>(*s.to) < expected[t][1]);
    }
    // The table holds one row per point. Column 0 is Delta z and column 6 the sensitivity, the
    // same order as the CSV header checked in savesCsvPngAndSvg.
    const auto* rows = chart->findChild<QTableView*>(QStringLiteral("rows"))->model();
    QCOMPARE(rows->rowCount(), 201);
    QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Deltaz_m"));
    QCOMPARE(rows->headerData(6, Qt::Horizontal).toString(), QStringLiteral("k_V_per_m_per_s"));
    // The status line shows the sensitivity at zero displacement, with the four digits that
    // window_behaviour_test expects in eEdif for evv = 1.
    QVERIFY(chart->findChild<QLabel*>(QStringLiteral("status"))->text().contains("k(0) = 5.531"));

    // The window computes from the texts it read when it opened. Neither the edits nor the global
    // parameter set may change.
    QCOMPARE(window_->inputTexts(), before);
    QVERIFY(SameParams(transducerParams, Sentinel()));
  }

  // A magnet wider than the bore must stay in the 5 mm gap: with the 3 mm
  // magnet, |Delta z| < 1 mm. Points beyond are gaps with the check's message.
  void pointsWhoseCheckFailsAreGaps() {
    // Case worked from the defaults: R1 = 0.005 is not greater than 0.5 * 0.012 = 0.006, so the
    // other condition must hold. That condition, s > h + 2|Delta z|, becomes 0.005 > 0.003 +
    // 2|Delta z|, which gives |Delta z| < 1 mm.
    edit("eD2")->setText(QStringLiteral("0.012"));
    edit("ess")->setText(QStringLiteral("0.005"));
    press(window_.get(), Qt::Key_F3);
    CharacteristicWindow* chart = window_->characteristicWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    chart->setRange(-0.002L, 0.002L, 21);  // 0.2 mm apart
    // compute starts a new sweep over the range just set. The earlier wait ensured that the
    // opening sweep had already ended.
    chart->compute();
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    const Characteristic& c = *chart->characteristic();
    const auto* rows = chart->findChild<QTableView*>(QStringLiteral("rows"))->model();
    for (int i = 0; i < 21; ++i) {
      // Point i lies at (i - 10) * 0.2 mm. At i = 14 it is 0.8 mm, which is inside. At i = 15 it
      // is exactly 1 mm, which is not strictly below the limit, so that point is a gap.
      const bool inside = std::abs(i - 10) < 5;  // |Delta z| < 1 mm
      QCOMPARE(c.points[i].sensitivity.has_value(), inside);
      // At a gap, column 1 holds the check's message instead of a status, and column 6 (k) is
      // empty.
      QCOMPARE(Cell(rows, i, 1) == kClearance, !inside);
      QCOMPARE(Cell(rows, i, 6).isEmpty(), !inside);
    }
    QVERIFY(SameParams(transducerParams, Sentinel()));
  }

  void cancelStopsALongSweep() {
    press(window_.get(), Qt::Key_F3);
    CharacteristicWindow* chart = window_->characteristicWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    // With the largest sweep count, the sweep is still running when compute returns, so the cancel
    // click lands midway through it.
    chart->setRange(-0.005L, 0.005L, kMaxSweepCount);
    chart->compute();
    QVERIFY(chart->isComputing());
    chart->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    QVERIFY(chart->findChild<QProgressBar*>(QStringLiteral("progress"))->value() < 1000);
    // A cancelled sweep keeps the result of the previous complete sweep.
    QCOMPARE(chart->characteristic()->points.size(), size_t(201));  // the earlier one stays
    QVERIFY(chart->findChild<QLabel*>(QStringLiteral("status"))->text().contains("прерван"));

    // Closing during a sweep cancels it: the window is gone with its worker.
    chart->compute();
    QVERIFY(chart->isComputing());
    chart->close();
    // The main window's pointer goes null only after the close has been processed by events, hence
    // QTRY rather than a direct check.
    QTRY_VERIFY_WITH_TIMEOUT(window_->characteristicWindow() == nullptr, kWaitMs);
  }

  void savesCsvPngAndSvg() {
    press(window_.get(), Qt::Key_F3);
    CharacteristicWindow* chart = window_->characteristicWindow();
    // The range is set before the opening sweep ends. The explicit compute after the wait is what
    // produces the 5-point result that gets saved.
    chart->setRange(-0.001L, 0.001L, 5);
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    chart->compute();
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    QTemporaryDir dir;
    // The format follows the file's suffix: csv, png and svg are all checked here.
    QVERIFY(chart->saveTo(dir.filePath("c.csv")));
    QFile csv(dir.filePath("c.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.front(),
             QByteArray("Deltaz_m,status,N_turns,Rdif_Ohm,Ldif_H,Edif_V,k_V_per_m_per_s,error"));
    QCOMPARE(lines.size(), 1 + 5 + 1);  // header, rows, the end after the last newline
    QVERIFY(chart->saveTo(dir.filePath("c.png")));
    QVERIFY(!QImage(dir.filePath("c.png")).isNull());
    QVERIFY(chart->saveTo(dir.filePath("c.svg")));
    QVERIFY(QSvgRenderer(dir.filePath("c.svg")).isValid());
  }

  // A write that fails (here a file size limit, as a full disk would) keeps
  // the old file and reports the path and the reason.
  void failedSaveKeepsTheOldFileAndReports() {
    press(window_.get(), Qt::Key_F3);
    CharacteristicWindow* chart = window_->characteristicWindow();
    QStringList reported;
    // The reporter collects messages in a list in place of a box, so each failure is counted and
    // read.
    chart->setErrorReporter([&reported](const QString& text) { reported << text; });
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isComputing(), kWaitMs);
    QTemporaryDir dir;
    const QString path = dir.filePath("old.csv");
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      // Four bytes fit under the 64-byte limit set later. The file is closed when the block ends,
      // before the limit is lowered.
      old.write("old\n");
    }
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered. The hard limit stays as it was, so the saved soft limit can
    // be restored afterwards.
    const rlimit small{64, saved.rlim_max};
    // Exceeding the size limit raises SIGXFSZ, which would kill the process. With the signal
    // ignored, the write fails with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = chart->saveTo(path);
    // The limit is restored right after the save and before any QVERIFY, which could return early
    // and leave the limit in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!written);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old contents survive the failed save, so the file was not truncated before the write
    // failed.
    QCOMPARE(old.readAll(), QByteArray("old\n"));
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.front().contains(path));

    // The folder does not exist, so the save fails without writing. This produces the second
    // report.
    const QString nowhere = dir.filePath("no such folder/c.png");
    QVERIFY(!chart->saveTo(nowhere));
    QCOMPARE(reported.size(), 2);
    QVERIFY(reported.back().contains(nowhere));
  }

  // The table's numbers are the accuracy report's, as the driver prints it.
  void accuracyTableIsTheDriversReport() {
    edit("evv")->setText(QStringLiteral("0.1"));
    edit("eDeltaz")->setText(QStringLiteral("0.0004"));
    const InputTexts before = window_->inputTexts();
    press(window_.get(), Qt::Key_F4);
    AccuracyWindow* accuracy = window_->accuracyWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!accuracy->isComputing(), kWaitMs);
    // The expected numbers are not fixed. They come from RunAccuracy on the same texts, formatted
    // as JSON and parsed back.
    const nlohmann::json report =
        nlohmann::json::parse(FormatAccuracyJson(RunAccuracy(before, '.')));
    // The order is every coils entry, then Ldif, Edif and k. Row 0 of the table is the first coils
    // entry.
    std::vector<nlohmann::json> expected(report["coils"].begin(), report["coils"].end());
    expected.push_back(report["Ldif"]);
    expected.push_back(report["Edif"]);
    expected.push_back(report["k"]);
    const auto* table = accuracy->findChild<QTableWidget*>(QStringLiteral("comparison"));
    QCOMPARE(table->rowCount(), 7);
    for (int row = 0; row < 7; ++row) {
      const char* keys[] = {"legacy", "exact", "relativeDifference"};
      for (int column = 1; column <= 3; ++column) {
        // The comparison reads the unrounded value stored under UserRole, not the shown text. The
        // tolerance is relative: for a driver value of 0.05518 it is about 5.5e-17, and for a
        // value of 0 it demands exact equality.
        const double shown = table->item(row, column)->data(Qt::UserRole).toDouble();
        const double driver = expected[row][keys[column - 1]].get<double>();
        QVERIFY2(std::abs(shown - driver) <= 1e-15 * std::abs(driver),
                 qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
      }
    }
    QCOMPARE(table->item(0, 0)->text().startsWith("L(H)"), true);
    QCOMPARE(window_->inputTexts(), before);
    QVERIFY(SameParams(transducerParams, Sentinel()));
  }

  void accuracyWordsErrorsAsTheMainWindow_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");
    // The rows column gives the expected table size: 0 when a text fails to convert or a check
    // fails, and 6 when a zero velocity drops the Edif row.
    QTest::newRow("conversion") << "eR1"
                                << "5 mm"
                                << "'5 mm' is not a valid floating point value." << 0;
    QTest::newRow("check") << "eR1"
                           << "0"
                           << "Введите R1 > 0" << 0;
    QTest::newRow("no velocity, no Edif row") << "evv"
                                              << "0"
                                              << "Расчет для нулевой осевой скорости" << 6;
  }

  void accuracyWordsErrorsAsTheMainWindow() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, rows);
    // The fetched QString named edit hides the member function, so the call needs this->.
    this->edit(edit)->setText(text);
    press(window_.get(), Qt::Key_F4);
    AccuracyWindow* accuracy = window_->accuracyWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!accuracy->isComputing(), kWaitMs);
    QCOMPARE(accuracy->findChild<QLabel*>(QStringLiteral("status"))->text(), message);
    QCOMPARE(accuracy->findChild<QTableWidget*>(QStringLiteral("comparison"))->rowCount(), rows);
  }

 private:
  // findChild returns null for an unknown name, and callers dereference the result directly.
  QLineEdit* edit(const QString& name) const { return window_->findChild<QLineEdit*>(name); }

  // A key on a control of the main window, with the main window active as
  // when the user types into it.
  void press(QWidget* target, Qt::Key key) {
    window_->activateWindow();
    // A QVERIFY failure returns only from press. The calling test is marked failed but still goes
    // on to its next step.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(target, key);
  }

  void waitForBoth() {
    // Only windows that exist are waited for. A test that opened just one window leaves the other
    // pointer null.
    if (CharacteristicWindow* c = window_->characteristicWindow()) {
      QTRY_VERIFY_WITH_TIMEOUT(!c->isComputing(), kWaitMs);
    }
    if (AccuracyWindow* a = window_->accuracyWindow()) {
      QTRY_VERIFY_WITH_TIMEOUT(!a->isComputing(), kWaitMs);
    }
  }

  // Recreated by init and destroyed by cleanup for each test.
  std::unique_ptr<TfmQuorvel10> window_;
};

int main(int argc, char* argv[]) {
  return RunGuiTest<CharacteristicWindowsTest>(argc, argv);
}

#include "characteristic_windows_test.moc"
