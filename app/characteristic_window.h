#pragma once

#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "calc/characteristic_run.h"

class QChartView;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class TextTableModel;

// "Характеристика преобразователя": the sensitivity k against Delta z for the
// thirteen texts of the main window, as a plot and a table, with its usable
// strokes. The sweep runs on a worker thread (which spreads it over the
// calculation's own threads); its progress and its result come back to this
// window's thread queued. Each point is a request on its own parameter set:
// nothing here touches the main window's.
class CharacteristicWindow : public QWidget {
  Q_OBJECT

 public:
  using TextsSource = std::function<InputTexts()>;
  // Shows the message of a failed save; the default is a warning box.
  using ErrorReporter = std::function<void(const QString& text)>;

  // `readTexts` gives the main window's thirteen texts at the moment it is
  // called: when the window opens and at every "Рассчитать".
  CharacteristicWindow(TextsSource readTexts, char decimalSeparator, QWidget* parent = nullptr);
  ~CharacteristicWindow() override;

  void setErrorReporter(ErrorReporter reporter);
  // Sets the range (m) and the number of points; the next computation uses them.
  void setRange(long double from, long double to, int count);

  bool isComputing() const;
  // The last computation that ran to its end.
  const std::optional<Characteristic>& characteristic() const { return characteristic_; }

 public slots:
  // Reads the main window's texts and computes over the range in the fields.
  void compute();
  void cancel();
  // Asks for a file name and saves there.
  void save();
  // Saves as CSV, PNG or SVG by the name's extension; reports a failure.
  // Returns whether the file was written.
  bool saveTo(const QString& path);

 signals:
  // A computation ended: finished whole, cancelled or refused.
  void computationEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void resetRangeToDefault(const InputTexts& texts);
  void stopWorker();
  void showProgress(int run, size_t done);
  void showCharacteristic(int run, std::shared_ptr<std::optional<Characteristic>> result);
  void setComputing(bool computing);

  TextsSource readTexts_;
  const char decimalSeparator_;
  ErrorReporter reportError_;

  std::thread worker_;
  std::atomic<bool> cancel_{false};
  bool computing_ = false;
  int run_ = 0;  // which computation the queued reports belong to
  std::optional<Characteristic> characteristic_;

  QDoubleSpinBox* from_;
  QDoubleSpinBox* to_;
  QSpinBox* count_;
  QLabel* rangeNote_;
  QPushButton* computeButton_;
  QPushButton* cancelButton_;
  QPushButton* saveButton_;
  QProgressBar* progress_;
  QLabel* status_;
  QChartView* chartView_;
  QTableView* table_;
  TextTableModel* rows_;
};
