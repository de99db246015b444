#include "app/main_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWindow>
#include <optional>
#include <string>
#include <utility>

#include "app/accuracy_window.h"
#include "app/application_setup.h"
#include "app/characteristic_window.h"
#include "app/click_label.h"
#include "app/error_box.h"
#include "app/window_font.h"
#include "app/window_layout.h"
#include "app/window_placement.h"
#include "calc/calc_request.h"

namespace {

const char kReady[] = "Готов ...";
const char kDontClick[] = "Не щелкай";
const char kCharacteristicEntry[] = "Характеристика преобразователя...";
const char kAccuracyEntry[] = "Точность моделей...";

// A window of its own beside the main one: it does not keep the program
// running once the main window is closed, and it is deleted when closed.
void ShowBeside(QWidget* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->show();
}

void Raise(QWidget* window) {
  window->showNormal();
  window->raise();
  window->activateWindow();
}

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

template <typename Control>
Control* TfmQuorvel10::control(const QString& name) const {
  Control* found = findChild<Control*>(name);
  Q_ASSERT_X(found != nullptr, "TfmQuorvel10", "a control of the layout is missing");
  return found;
}

TfmQuorvel10::TfmQuorvel10(char decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      decimalSeparator_(decimalSeparator),
      reportError_([this](const QString& text) { ShowErrorBox(this, text); }) {
  setWindowTitle(QStringLiteral("Quorvel V1.0"));
  setFont(WindowFont());
  setFixedSize(kClientWidth, kClientHeight);
  BuildWindowControls(this);

  for (int i = 0; i < kInputCount; ++i) {
    inputEdits_[i] = control<QLineEdit>(QLatin1String("e") + QLatin1String(kParamFields[i].name));
  }
  eN = control<QLineEdit>(QStringLiteral("eN"));
  eRdif = control<QLineEdit>(QStringLiteral("eRdif"));
  eLdif = control<QLineEdit>(QStringLiteral("eLdif"));
  eEdif = control<QLineEdit>(QStringLiteral("eEdif"));
  eReady = control<QLineEdit>(QStringLiteral("eReady"));
  bCalc = control<QPushButton>(QStringLiteral("bCalc"));
  bClear = control<QPushButton>(QStringLiteral("bClear"));
  BitBtn1 = control<QPushButton>(QStringLiteral("BitBtn1"));

  // Every button clicks itself on Enter while it has the focus; Enter in an
  // edit field reaches keyPressEvent and clicks the default button bCalc.
  for (QPushButton* button : {bCalc, bClear, BitBtn1}) {
    button->setAutoDefault(true);
  }
  bCalc->setDefault(true);
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  connect(bCalc, &QPushButton::clicked, this, &TfmQuorvel10::bCalcClick);
  connect(bClear, &QPushButton::clicked, this, &TfmQuorvel10::bClearClick);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(control<ClickLabel>(QStringLiteral("l_21")), &ClickLabel::clicked, this,
          &TfmQuorvel10::l_21Click);
  connect(control<ClickLabel>(QStringLiteral("l_22")), &ClickLabel::clicked, this,
          &TfmQuorvel10::l_22Click);
  connect(control<ClickLabel>(QStringLiteral("l_23")), &ClickLabel::clicked, this,
          &TfmQuorvel10::l_23Click);

  // Where the platform names a minimised window or its task-bar entry apart
  // from its caption (the X11 icon name), that name is the application title.
  setWindowIconText(QString::fromUtf8(kApplicationTitle));
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TfmQuorvel10::showWhatEnterDoes);

  // The characteristic and the accuracy: F3 and F4 from whichever control has
  // the focus, the context menu, and the picture's tooltip to find them by.
  auto* characteristicKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
  characteristicKey->setContext(Qt::WindowShortcut);
  connect(characteristicKey, &QShortcut::activated, this, &TfmQuorvel10::showCharacteristic);
  auto* accuracyKey = new QShortcut(QKeySequence(Qt::Key_F4), this);
  accuracyKey->setContext(Qt::WindowShortcut);
  connect(accuracyKey, &QShortcut::activated, this, &TfmQuorvel10::showAccuracy);
  control<QLabel>(QStringLiteral("iMV"))
      ->setToolTip(QStringLiteral("Правая кнопка мыши или F3: характеристика преобразователя\n"
                                  "Правая кнопка мыши или F4: точность моделей"));

  placeOnScreen();
  bCalc->setFocus();
}

// QWidget's destructor hides the window and so moves the focus; by then this
// class's part is gone and must not hear of it.
TfmQuorvel10::~TfmQuorvel10() {
  disconnect(focusWatch_);
  delete characteristicWindow_;
  delete accuracyWindow_;
}

void TfmQuorvel10::placeOnScreen() {
  if (const QScreen* shownOn = screen()) {
    move(CentredFramePosition(frameGeometry().size(), shownOn->availableGeometry()));
  }
}

// The frame's size is known only once the window manager has framed the
// window; at its first exposure the window is centred again with it.
void TfmQuorvel10::showEvent(QShowEvent* event) {
  if (!placedWithFrame_ && windowHandle() != nullptr) {
    windowHandle()->installEventFilter(this);
  }
  QWidget::showEvent(event);
}

bool TfmQuorvel10::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() &&
      !placedWithFrame_) {
    placedWithFrame_ = true;
    windowHandle()->removeEventFilter(this);
    placeOnScreen();
  }
  return QWidget::eventFilter(watched, event);
}

// As in a dialog: a button drawn as the default one is what Enter clicks. That
// is the focused button, or bCalc while an edit has the focus.
void TfmQuorvel10::showWhatEnterDoes(QWidget*, QWidget* now) {
  if (now == nullptr || now->window() != this) {
    return;
  }
  auto* focusedButton = qobject_cast<QPushButton*>(now);
  for (QPushButton* button : {bCalc, bClear, BitBtn1}) {
    button->setDefault(focusedButton != nullptr ? button == focusedButton : button == bCalc);
  }
}

void TfmQuorvel10::setErrorReporter(ErrorReporter reporter) {
  reportError_ = std::move(reporter);
}

InputTexts TfmQuorvel10::inputTexts() const {
  InputTexts inputs;
  for (int i = 0; i < kInputCount; ++i) {
    inputs[i] = inputEdits_[i]->text().toStdString();
  }
  return inputs;
}

CharacteristicWindow* TfmQuorvel10::characteristicWindow() const {
  return characteristicWindow_;
}

AccuracyWindow* TfmQuorvel10::accuracyWindow() const {
  return accuracyWindow_;
}

void TfmQuorvel10::showCharacteristic() {
  if (characteristicWindow_) {
    Raise(characteristicWindow_);
    return;
  }
  characteristicWindow_ =
      new CharacteristicWindow([this] { return inputTexts(); }, decimalSeparator_);
  ShowBeside(characteristicWindow_);
  characteristicWindow_->compute();
}

void TfmQuorvel10::showAccuracy() {
  if (accuracyWindow_) {
    Raise(accuracyWindow_);
    return;
  }
  accuracyWindow_ = new AccuracyWindow([this] { return inputTexts(); }, decimalSeparator_);
  ShowBeside(accuracyWindow_);
  accuracyWindow_->compute();
}

// Edits keep their own menu; everything else of the window offers these.
void TfmQuorvel10::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* characteristic = menu.addAction(QString::fromUtf8(kCharacteristicEntry));
  characteristic->setShortcut(QKeySequence(Qt::Key_F3));
  connect(characteristic, &QAction::triggered, this, &TfmQuorvel10::showCharacteristic);
  QAction* accuracy = menu.addAction(QString::fromUtf8(kAccuracyEntry));
  accuracy->setShortcut(QKeySequence(Qt::Key_F4));
  connect(accuracy, &QAction::triggered, this, &TfmQuorvel10::showAccuracy);
  menu.exec(event->globalPos());
}

void TfmQuorvel10::bCalcClick() {
  const InputTexts inputs = inputTexts();
  ShownTexts shown{eN->text().toStdString(), eRdif->text().toStdString(),
                   eLdif->text().toStdString(), eEdif->text().toStdString(),
                   eReady->text().toStdString()};
  const std::optional<std::string> error =
      CalculationRequest(transducerParams, inputs, shown, decimalSeparator_);

  // The fields show what the request had written when it ended, also after an error.
  eN->setText(ToQString(shown.N));
  eRdif->setText(ToQString(shown.Rdif));
  eLdif->setText(ToQString(shown.Ldif));
  eEdif->setText(ToQString(shown.Edif));
  eReady->setText(ToQString(shown.ready));
  if (error) {
    reportError_(ToQString(*error + "."));
  }
}

void TfmQuorvel10::bClearClick() {
  for (QLineEdit* result : {eN, eRdif, eLdif, eEdif}) {
    result->clear();
  }
  eReady->setText(QString::fromUtf8(kReady));
}

void TfmQuorvel10::l_21Click() {
  showDontClick();
}
void TfmQuorvel10::l_22Click() {
  showDontClick();
}
void TfmQuorvel10::l_23Click() {
  showDontClick();
}

void TfmQuorvel10::showDontClick() {
  eReady->setText(QString::fromUtf8(kDontClick));
}

// Only Enter that an edit field left unhandled gets here (a focused button takes
// its own); every other key, Escape included, does nothing.
void TfmQuorvel10::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    bCalc->click();
    return;
  }
  QWidget::keyPressEvent(event);
}
