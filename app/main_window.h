#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "calc/calc_request.h"
#include "calc/transducer_params.h"

class AccuracyWindow;
class CharacteristicWindow;
class QContextMenuEvent;
class QKeyEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The program's one window: the thirteen inputs, the four results, the status
// line, the calculate, clear and exit buttons and the contact labels. It only
// moves texts between its fields and the calculation request; the values of a
// calculation live in transducerParams.
class TfmQuorvel10 : public QWidget {
  Q_OBJECT

 public:
  // Shows the text of a conversion or floating-point error (with its closing period).
  using ErrorReporter = std::function<void(const QString& text)>;

  // `decimalSeparator` is the locale's, read once at program start.
  explicit TfmQuorvel10(char decimalSeparator, QWidget* parent = nullptr);
  ~TfmQuorvel10() override;

  // Replaces the error box, e.g. by a recorder; the default is ShowErrorBox.
  void setErrorReporter(ErrorReporter reporter);

  // The thirteen input texts as the window shows them.
  InputTexts inputTexts() const;

  // The windows of the characteristic and of the accuracy, while open.
  CharacteristicWindow* characteristicWindow() const;
  AccuracyWindow* accuracyWindow() const;

 public slots:
  void bCalcClick();
  void bClearClick();
  void l_21Click();
  void l_22Click();
  void l_23Click();
  // Open the window, or raise it when it is open already.
  void showCharacteristic();
  void showAccuracy();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void placeOnScreen();
  void showWhatEnterDoes(QWidget* previous, QWidget* now);
  template <typename Control>
  Control* control(const QString& name) const;
  void showDontClick();

  const char decimalSeparator_;
  bool placedWithFrame_ = false;
  QMetaObject::Connection focusWatch_;
  ErrorReporter reportError_;
  std::array<QLineEdit*, kInputCount> inputEdits_;
  QLineEdit* eN;
  QLineEdit* eRdif;
  QLineEdit* eLdif;
  QLineEdit* eEdif;
  QLineEdit* eReady;
  QPushButton* bCalc;
  QPushButton* bClear;
  QPushButton* BitBtn1;
  QPointer<CharacteristicWindow> characteristicWindow_;
  QPointer<AccuracyWindow> accuracyWindow_;
};
