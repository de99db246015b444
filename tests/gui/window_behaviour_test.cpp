// What the main window does: focus and keys, the calculate and clear buttons,
// the contact labels, the exit button and the errors it reports.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "calc/transducer_params.h"
#include "gui_test_main.h"

namespace {

// eReady shows this text at the start and after a clear.
const QString kReady = QStringLiteral("Готов ...");
// After a division by zero, eReady is left showing this text.
const QString kWait = QStringLiteral("Ждите ...");
// Shown after a successful calculation while evv is 0.
const QString kZeroVelocity = QStringLiteral("Расчет для нулевой осевой скорости");
// Shown after a click on any contact label.
const QString kDontClick = QStringLiteral("Не щелкай");

// The result edits in the order that ResultTexts returns them and that every result comparison
// lists.
const char* const kResultEdits[] = {"eN", "eRdif", "eLdif", "eEdif"};

using Texts = QMap<QString, QString>;  // edit name -> text

}  // namespace

// Each test gets a window using the '.' separator, with a reporter that collects error messages in
// reported_ instead of showing a box. The global parameters are reset to their defaults.
// Calculate, EditTexts and ResultTexts drive the window and read its edits.
class WindowBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Without this reset, parameters left by the previous test's calculation would carry over.
    transducerParams = TransducerParams{};
    reported_.clear();
    window_ = NewWindow('.');
    // ShowWindow also makes the window active, so that key clicks reach it.
    QVERIFY(ShowWindow());
  }

  void cleanup() { window_.reset(); }

  void startsWithDefaultsAndFocusOnCalc() {
    const Texts expected = {
        {"eD1", "0.004"}, {"eD2", "0.009"},    {"ehh", "0.003"},   {"eBr", "0.9"},
        {"eR1", "0.005"}, {"eR2", "0.01"},     {"eH", "0.005"},    {"ess", "0.001"},
        {"eD", "0.0001"}, {"eRoe", "1.67E-8"}, {"eLambda", "0.6"}, {"eDeltaz", "0"},
        {"evv", "0"},     {"eN", ""},          {"eRdif", ""},      {"eLdif", ""},
        {"eEdif", ""},    {"eReady", kReady},
    };
    QCOMPARE(EditTexts(), expected);
    QCOMPARE(QApplication::focusWidget(), button("bCalc"));
  }

  void tabRunsRoundFromCalcToCalc() {
    const QStringList expected = {"bClear",  "BitBtn1", "eD1",  "eD2", "ehh",   "eBr",
                                  "eR1",     "eR2",     "eH",   "ess", "eD",    "eRoe",
                                  "eLambda", "eDeltaz", "evv",  "eN",  "eRdif", "eLdif",
                                  "eEdif",   "eReady",  "bCalc"};
    QStringList visited;
    // The loop makes as many Tab presses as there are names, so the last press must bring the
    // focus back to bCalc.
    for (int i = 0; i < expected.size(); ++i) {
      // Each press goes to the current focus widget, so each step starts from where the previous
      // one ended.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);

    // Backtab from bCalc goes to eReady, the last control before it in the chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("eReady"));
  }

  void enterInAnEditCalculates_data() {
    QTest::addColumn<QString>("editName");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return in eD1") << "eD1" << int(Qt::Key_Return) << int(Qt::NoModifier);
    // Keypad Enter carries KeypadModifier, as a real keypad press does.
    QTest::newRow("keypad Enter in evv") << "evv" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Return in a result") << "eN" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Return in eReady") << "eReady" << int(Qt::Key_Return) << int(Qt::NoModifier);
  }

  void enterInAnEditCalculates() {
    QFETCH(QString, editName);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QLineEdit* target = edit(editName);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // With the default texts, N comes out as 1910, and the zero velocity selects the zero-velocity
    // status.
    QCOMPARE(text("eN"), QStringLiteral("1910"));
    QCOMPARE(text("eReady"), kZeroVelocity);
  }

  // The button drawn as the default one is the one Enter clicks: the focused
  // button, or bCalc while an edit has the focus, also after the focus has
  // passed through the other buttons.
  void defaultButtonShowsWhatEnterDoes() {
    // Read in pairs: after step i the focus is on focusSteps[i], and expected[i] is the only
    // default button. Comparing one-element lists also proves that no other button is default.
    const QStringList expected = {"bClear", "BitBtn1", "bCalc", "bCalc", "bCalc"};
    const QStringList focusSteps = {"bClear", "BitBtn1", "eD1", "eD2", "eReady"};
    for (int i = 0; i < focusSteps.size(); ++i) {
      if (focusSteps[i] == QLatin1String("eReady")) {
        // eReady is reached by a mouse focus rather than Tab, because a Tab from eD2 would move to
        // ehh.
        edit("eReady")->setFocus(Qt::MouseFocusReason);
      } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(QApplication::focusWidget()->objectName(), focusSteps[i]);
      QCOMPARE(DefaultButtons(), QStringList({expected[i]}));
    }
    // Back on a button by the mouse's focus.
    button("bClear")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(DefaultButtons(), QStringList({"bClear"}));
  }

  void enterOnAFocusedButtonClicksIt() {
    QPushButton* calc = button("bCalc");
    calc->setFocus();
    QTest::keyClick(calc, Qt::Key_Return);
    // Return on the focused bCalc calculates, so Rdif shows its default result.
    QCOMPARE(text("eRdif"), QStringLiteral("382.7"));

    QPushButton* clear = button("bClear");
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Return);
    QCOMPARE(text("eRdif"), QString());
    QCOMPARE(text("eReady"), kReady);

    QPushButton* exit = button("BitBtn1");
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);
    // Return on the focused exit button hides the window.
    QVERIFY(!window_->isVisible());
  }

  void escapeDoesNothing_data() {
    QTest::addColumn<QString>("focusName");
    QTest::newRow("on bCalc") << "bCalc";
    QTest::newRow("in eD1") << "eD1";
    QTest::newRow("in eReady") << "eReady";
  }

  void escapeDoesNothing() {
    QFETCH(QString, focusName);
    QWidget* focus = window_->findChild<QWidget*>(focusName);
    focus->setFocus();
    // All edit texts are recorded before Escape, so the comparison catches any change, including
    // to the results and the status.
    const Texts before = EditTexts();
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QCOMPARE(EditTexts(), before);
    QCOMPARE(QApplication::focusWidget(), focus);
  }

  void defaultInputs() {
    Calculate();
    // These are the defaults' results. Edif is 0 because evv is 0.
    QCOMPARE(ResultTexts(), QStringList({"1910", "382.7", "0.05518", "0"}));
    QCOMPARE(text("eReady"), kZeroVelocity);
    QVERIFY(reported_.isEmpty());
  }

  void unitVelocity() {
    edit("evv")->setText("1");
    Calculate();
    // With evv = 1, Edif becomes 5.531 and the status returns to kReady.
    QCOMPARE(ResultTexts(), QStringList({"1910", "382.7", "0.05518", "5.531"}));
    QCOMPARE(text("eReady"), kReady);
    QVERIFY(reported_.isEmpty());
  }

  // A failed check empties the results and shows its message; a corrected input
  // fills them again.
  void failedCheck_data() {
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("Lambda = 1") << "eLambda"
                                << "1" << QStringLiteral("Введите Lambda < 1");
    QTest::newRow("D2 = D1") << "eD2"
                             << "0.004" << QStringLiteral("Введите D2 > D1");
    QTest::newRow("magnet in the winding")
        << "eR1"
        << "0.004" << QStringLiteral("Введите R1 > 0.5D2 или s > h + 2 |Delta z|");
  }

  void failedCheck() {
    QFETCH(QString, editName);
    QFETCH(QString, input);
    QFETCH(QString, message);
    Calculate();
    // The edit's text is saved after a first calculation, so the later restore brings back a text
    // that passes the check.
    const QString original = text(editName);

    edit(editName)->setText(input);
    Calculate();
    QCOMPARE(text("eReady"), message);
    QCOMPARE(ResultTexts(), QStringList({"", "", "", ""}));
    // A failed check is shown only in eReady. It never reaches the error reporter.
    QVERIFY(reported_.isEmpty());

    edit(editName)->setText(original);
    Calculate();
    QCOMPARE(text("eRdif"), QStringLiteral("382.7"));
    QCOMPARE(text("eReady"), kZeroVelocity);
  }

  void clearTouchesOnlyResultsAndStatus() {
    Calculate();
    const Texts before = EditTexts();
    // The parameters are copied after a calculation, so the comparison proves that Clear leaves
    // the global untouched.
    const TransducerParams params = transducerParams;

    QTest::mouseClick(button("bClear"), Qt::LeftButton);
    Texts expected = before;
    for (const char* result : kResultEdits) {
      expected[result] = QString();
    }
    expected["eReady"] = kReady;
    QCOMPARE(EditTexts(), expected);
    QVERIFY(SameParams(transducerParams, params));
  }

  void clearAfterAFailedCheck() {
    edit("eLambda")->setText("1");
    Calculate();
    QTest::mouseClick(button("bClear"), Qt::LeftButton);
    QCOMPARE(text("eReady"), kReady);
  }

  void contactLabelClick_data() {
    QTest::addColumn<QString>("labelName");
    QTest::newRow("l_21") << "l_21";
    QTest::newRow("l_22") << "l_22";
    QTest::newRow("l_23") << "l_23";
  }

  void contactLabelClick() {
    QFETCH(QString, labelName);
    Calculate();
    const Texts before = EditTexts();
    const TransducerParams params = transducerParams;

    // A click on a contact label changes only the status text.
    QTest::mouseClick(window_->findChild<QLabel*>(labelName), Qt::LeftButton);
    Texts expected = before;
    expected["eReady"] = kDontClick;
    QCOMPARE(EditTexts(), expected);
    QVERIFY(SameParams(transducerParams, params));
    QVERIFY(reported_.isEmpty());
    QVERIFY(window_->isVisible());
  }

  void textThatDoesNotConvert() {
    Calculate();
    edit("eD1")->setText("abc");
    const Texts before = EditTexts();
    Calculate();
    // A text that fails to convert goes to the reporter. The edits, including the previous
    // results, stay as they were.
    QCOMPARE(reported_, QStringList({"'abc' is not a valid floating point value."}));
    QCOMPARE(EditTexts(), before);
    QVERIFY(window_->isVisible());
  }

  void divisionByZero() {
    Calculate();
    const QStringList results = ResultTexts();
    edit("eD")->setText("0");
    Calculate();
    // A zero wire diameter produces this single report, the status stays at kWait, and the
    // previous results are kept.
    QCOMPARE(reported_, QStringList({"Floating point division by zero."}));
    QCOMPARE(text("eReady"), kWait);
    QCOMPARE(ResultTexts(), results);

    // The program goes on: the next request with a valid wire works.
    edit("eD")->setText("0.0001");
    Calculate();
    QCOMPARE(text("eReady"), kZeroVelocity);
  }

  // The window converts and shows numbers with the separator it was given.
  void commaSeparator() {
    // Assigning the new window destroys the '.' window, and the new one replaces it in every
    // helper.
    window_ = NewWindow(',');
    QVERIFY(ShowWindow());
    Calculate();
    // The default texts use '.', so they fail under ','. Exactly one message, for eD1's 0.004, is
    // reported.
    QCOMPARE(reported_, QStringList({"'0.004' is not a valid floating point value."}));

    reported_.clear();
    for (int i = 0; i < kInputCount; ++i) {
      // The first kInputCount fields each have an edit named "e" followed by the field's name.
      QLineEdit* input = edit(QLatin1String("e") + QLatin1String(kParamFields[i].name));
      input->setText(input->text().replace('.', ','));
    }
    Calculate();
    QVERIFY(reported_.isEmpty());
    // The result is shown with the same separator, so 382.7 appears as 382,7.
    QCOMPARE(text("eRdif"), QStringLiteral("382,7"));
  }

  void exitButtonClosesWithoutAsking() {
    QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());
    QVERIFY(reported_.isEmpty());
  }

  // close returns true only if the window accepted the close.
  void titleBarCloseIsAccepted() { QVERIFY(window_->close()); }

 private:
  std::unique_ptr<TfmQuorvel10> NewWindow(char decimalSeparator) {
    auto window = std::make_unique<TfmQuorvel10>(decimalSeparator);
    // The reporter stands in for the error box. The lambda writes into reported_, which each test
    // reads.
    window->setErrorReporter([this](const QString& text) { reported_ << text; });
    return window;
  }

  bool ShowWindow() const {
    window_->show();
    // The window is made active before waiting, so that qWaitForWindowActive can succeed.
    QApplication::setActiveWindow(window_.get());
    return QTest::qWaitForWindowActive(window_.get());
  }

  QLineEdit* edit(const QString& name) const {
    auto* found = window_->findChild<QLineEdit*>(name);
    if (found == nullptr) {
      // An unknown name aborts the run at once, instead of leaving a null pointer to crash later.
      qFatal("no edit %s", qPrintable(name));
    }
    return found;
  }

  QPushButton* button(const QString& name) const {
    auto* found = window_->findChild<QPushButton*>(name);
    if (found == nullptr) {
      qFatal("no button %s", qPrintable(name));
    }
    return found;
  }

  QString text(const QString& editName) const { return edit(editName)->text(); }

  // Lists every button whose isDefault is set. Comparing the list with a single name shows that
  // exactly one default exists.
  QStringList DefaultButtons() const {
    QStringList names;
    for (const QPushButton* b : window_->findChildren<QPushButton*>()) {
      if (b->isDefault()) {
        names << b->objectName();
      }
    }
    return names;
  }

  // Collects every QLineEdit in the window keyed by its object name, so each comparison covers
  // inputs, results and eReady together.
  Texts EditTexts() const {
    Texts texts;
    for (const QLineEdit* e : window_->findChildren<QLineEdit*>()) {
      texts[e->objectName()] = e->text();
    }
    return texts;
  }

  QStringList ResultTexts() const {
    QStringList texts;
    for (const char* result : kResultEdits) {
      texts << text(result);
    }
    return texts;
  }

  // A real mouse click on bCalc, so the click goes through the same path a user's click takes.
  void Calculate() const { QTest::mouseClick(button("bCalc"), Qt::LeftButton); }

  // Compares only the fields listed in kParamFields, one field at a time.
  static bool SameParams(const TransducerParams& a, const TransducerParams& b) {
    for (const ParamField& field : kParamFields) {
      if (!(a.*field.member == b.*field.member)) {
        return false;
      }
    }
    return true;
  }

  // Replaced by init and by commaSeparator, and reset by cleanup.
  std::unique_ptr<TfmQuorvel10> window_;
  // Each message the window reported during the current test, in order. init clears it.
  QStringList reported_;
};

int main(int argc, char* argv[]) {
  return RunGuiTest<WindowBehaviourTest>(argc, argv);
}

#include "window_behaviour_test.moc"
