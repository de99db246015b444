#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <thread>

#include "calc/accuracy.h"

class QLabel;
class QPushButton;
class QTableWidget;

// "Точность моделей": for the main window's thirteen texts, the program's
// four coil inductances (with the regime formula each used), Ldif, Edif (when
// v is not 0) and k beside their exact references and the relative
// difference. The references take a tenth of a second or so, so the check
// runs on a worker thread and its result comes back queued.
class AccuracyWindow : public QWidget {
  Q_OBJECT

 public:
  using TextsSource = std::function<InputTexts()>;

  AccuracyWindow(TextsSource readTexts, char decimalSeparator, QWidget* parent = nullptr);
  ~AccuracyWindow() override;

  bool isComputing() const { return worker_.joinable(); }

 public slots:
  // Reads the main window's texts and runs the check.
  void compute();

 signals:
  void computationEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showResult(int run, std::shared_ptr<AccuracyResult> result);
  void stopWorker();

  TextsSource readTexts_;
  const char decimalSeparator_;
  std::thread worker_;
  int run_ = 0;
  QTableWidget* table_;
  QLabel* status_;
  QPushButton* computeButton_;
};
