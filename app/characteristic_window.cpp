/*
 * A window that sweeps Delta z over a range entered in millimetres, then plots k and lists every
 * point in a table. compute() starts RunCharacteristic on a worker thread with a progress callback
 * and the cancel_ flag. Progress and the result come back as queued calls tagged with the run
 * number. showProgress and showCharacteristic ignore any tag that no longer equals run_.
 * stopWorker() raises cancel_, joins and bumps run_. The last finished characteristic_ is what
 * saveTo() writes as CSV, and the chart shown is what it writes as PNG or SVG.
 */
#include "app/characteristic_window.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "app/characteristic_chart.h"
#include "app/chart_files.h"
#include "app/text_table_model.h"
#include "calc/characteristic_range.h"
#include "calc/number_to_text.h"
#include "calc/parallel_runner.h"
#include "calc/sweep_formats.h"

namespace {

constexpr int kDefaultPointCount = 201;
constexpr double kMillimetresPerMetre = 1000.0;
// Bounds of both range spin boxes, ±10000 mm.
constexpr double kLargestRangeMm = 1.0e4;

// Explains where the default range came from: either the magnet stays in the gap or it passes into
// the coils' bore. When no range could be derived, it says the sizes cannot be read.
QString RangeNote(const std::optional<DeltazRange>& range) {
  if (!range) {
    return QStringLiteral(
        "Диапазон по умолчанию — весь ход, который допускают проверки; "
        "сейчас размеры магнита и катушек не читаются.");
  }
  return range->magnetInGap ? QStringLiteral(
                                  "Диапазон по умолчанию — весь ход, который допускают проверки: "
                                  "магнит шире отверстия катушек (R1 ≤ D2/2) и остаётся в зазоре, "
                                  "|Δz| < (s − h)/2.")
                            : QStringLiteral(
                                  "Диапазон по умолчанию — весь ход, который допускают проверки: "
                                  "магнит проходит в отверстие катушек (R1 > D2/2), до их внешних "
                                  "торцов, |Δz| ≤ s/2 + H.");
}

// The program's decimal separator, and a true minus sign as on the plot.
QString WithSeparator(QString text, char decimalSeparator) {
  // Example: "-0.5" with ',' becomes "−0,5".
  text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
  return text.replace(QLatin1Char('-'), QChar(0x2212));
}

// A point counts as missing when it lacks results or a sensitivity. Each tolerance is rounded to a
// whole percent, e.g. 0.05 × 100 + 0.5 = 5.5 → 5. Stroke ends are converted from metres to mm with
// 4 decimals, e.g. 0.0012 m gives "1,2000".
QString StrokeSummaryText(const Characteristic& c, char decimalSeparator) {
  int missing = 0;
  for (const SweepPoint& point : c.points) {
    missing += point.HasResults() && point.sensitivity ? 0 : 1;
  }
  QString text;
  if (c.stroke.sensitivityAtCentre) {
    text = QStringLiteral("k(0) = %1 В/(м/с).")
               .arg(QString::fromStdString(
                   NumberToText(*c.stroke.sensitivityAtCentre, decimalSeparator)));
    for (const UsableStroke& s : c.stroke.strokes) {
      const int percent = static_cast<int>(s.tolerance * 100.0L + 0.5L);
      if (s.from && s.to) {
        text +=
            QStringLiteral(" Ход при %1 %: %2 … %3 мм.")
                .arg(percent)
                .arg(WithSeparator(QString::number(static_cast<double>(*s.from) * 1000.0, 'f', 4),
                                   decimalSeparator),
                     WithSeparator(QString::number(static_cast<double>(*s.to) * 1000.0, 'f', 4),
                                   decimalSeparator));
      } else {
        // A stroke with either end missing gets this text instead of a span.
        text += QStringLiteral(" Ход при %1 %: нет, 0 вне диапазона.").arg(percent);
      }
    }
  } else {
    text = QStringLiteral("k(0) не имеет значения при этих данных.");
  }
  if (missing > 0) {
    text += QStringLiteral(" Точек без значения: %1 (причина — в таблице).").arg(missing);
  }
  return text;
}

}  // namespace

// By default errors go to a warning box titled like the window; setErrorReporter() can replace
// this.
CharacteristicWindow::CharacteristicWindow(TextsSource readTexts, char decimalSeparator,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      readTexts_(std::move(readTexts)),
      decimalSeparator_(decimalSeparator),
      reportError_(
          [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); }) {
  setWindowTitle(QStringLiteral("Характеристика преобразователя"));

  from_ = new QDoubleSpinBox;
  to_ = new QDoubleSpinBox;
  // Both ends show 4 decimals and step by 0.1 mm.
  for (QDoubleSpinBox* end : {from_, to_}) {
    end->setDecimals(4);
    end->setRange(-kLargestRangeMm, kLargestRangeMm);
    end->setSingleStep(0.1);
  }
  from_->setObjectName(QStringLiteral("from"));
  to_->setObjectName(QStringLiteral("to"));
  count_ = new QSpinBox;
  count_->setObjectName(QStringLiteral("count"));
  count_->setRange(kMinSweepCount, kMaxSweepCount);
  count_->setValue(kDefaultPointCount);
  computeButton_ = new QPushButton(QStringLiteral("Рассчитать"));
  computeButton_->setObjectName(QStringLiteral("compute"));
  computeButton_->setToolTip(
      QStringLiteral("Заново читает тринадцать полей главного окна и рассчитывает в диапазоне"));
  cancelButton_ = new QPushButton(QStringLiteral("Отмена"));
  cancelButton_->setObjectName(QStringLiteral("cancel"));
  saveButton_ = new QPushButton(QStringLiteral("Сохранить..."));
  saveButton_->setObjectName(QStringLiteral("save"));
  progress_ = new QProgressBar;
  progress_->setObjectName(QStringLiteral("progress"));

  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(QStringLiteral("Δz от")));
  controls->addWidget(from_);
  controls->addWidget(new QLabel(QStringLiteral("до")));
  controls->addWidget(to_);
  controls->addWidget(new QLabel(QStringLiteral("мм, точек")));
  controls->addWidget(count_);
  controls->addWidget(computeButton_);
  controls->addWidget(progress_, 1);
  controls->addWidget(cancelButton_);
  controls->addWidget(saveButton_);

  rangeNote_ = new QLabel;
  rangeNote_->setWordWrap(true);

  // Starts with an empty chart, so showCharacteristic() always has a previous chart to replace.
  chartView_ = new QChartView(new QChart);
  chartView_->setRenderHint(QPainter::Antialiasing);
  chartView_->setMinimumHeight(300);
  rows_ = new TextTableModel(this);
  table_ = new QTableView;
  table_->setObjectName(QStringLiteral("rows"));
  table_->setModel(rows_);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  MakeTableCopyable(table_);
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(chartView_);
  splitter->addWidget(table_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  // The sizes set a 3:1 ratio, giving the plot three quarters of the height.
  splitter->setSizes({3000, 1000});  // three quarters of the height for the plot

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(rangeNote_);
  layout->addWidget(splitter, 1);
  layout->addWidget(status_);

  connect(computeButton_, &QPushButton::clicked, this, &CharacteristicWindow::compute);
  connect(cancelButton_, &QPushButton::clicked, this, &CharacteristicWindow::cancel);
  connect(saveButton_, &QPushButton::clicked, this, &CharacteristicWindow::save);
  // Initial button state: compute and save enabled, cancel disabled.
  setComputing(false);
  resize(960, 720);

  // The spin boxes open on the default range of the texts at construction time.
  resetRangeToDefault(readTexts_());
}

CharacteristicWindow::~CharacteristicWindow() {
  stopWorker();
}

void CharacteristicWindow::setErrorReporter(ErrorReporter reporter) {
  reportError_ = std::move(reporter);
}

// Metres to the spin boxes' millimetres, e.g. 0.0025 m shows as 2.5.
void CharacteristicWindow::setRange(long double from, long double to, int count) {
  from_->setValue(static_cast<double>(from) * kMillimetresPerMetre);
  to_->setValue(static_cast<double>(to) * kMillimetresPerMetre);
  count_->setValue(count);
}

bool CharacteristicWindow::isComputing() const {
  return computing_;
}

// The note and the tooltips are updated every time. When no default range exists, the spin boxes
// keep their values and the point count is not reset.
void CharacteristicWindow::resetRangeToDefault(const InputTexts& texts) {
  const std::optional<DeltazRange> range = DefaultDeltazRange(texts, decimalSeparator_);
  rangeNote_->setText(RangeNote(range));
  for (QDoubleSpinBox* end : {from_, to_}) {
    end->setToolTip(RangeNote(range));
  }
  if (range) {
    setRange(range->from, range->to, kDefaultPointCount);
  }
}

// An input error is shown without starting a thread, yet computationEnded is still emitted. The
// spin box values go from mm to metres, e.g. 2.5 → 0.0025.
void CharacteristicWindow::compute() {
  stopWorker();
  const InputTexts texts = readTexts_();
  if (const std::optional<std::string> error = CharacteristicInputError(texts, decimalSeparator_)) {
    status_->setText(QString::fromStdString(*error + "."));
    emit computationEnded();
    return;
  }
  const long double from = static_cast<long double>(from_->value()) / 1000.0L;
  const long double to = static_cast<long double>(to_->value()) / 1000.0L;
  const int count = count_->value();
  const char separator = decimalSeparator_;
  const int run = ++run_;
  // Cleared after stopWorker() has raised it, so the new run does not start out cancelled.
  cancel_ = false;
  progress_->setRange(0, count);
  progress_->setValue(0);
  status_->setText(QStringLiteral("Расчет ..."));
  setComputing(true);
  worker_ = std::thread([this, run, texts, from, to, count, separator] {
    // Each report carries the run number, so reports left in the queue after stopWorker() are
    // dropped by showProgress.
    auto reportProgress = [this, run](size_t done) {
      QMetaObject::invokeMethod(
          this, [this, run, done] { showProgress(run, done); }, Qt::QueuedConnection);
    };
    // An empty optional is shown as an interrupted run in showCharacteristic.
    auto result = std::make_shared<std::optional<Characteristic>>(RunCharacteristic(
        texts, from, to, count, separator, DefaultJobCount(), reportProgress, cancel_));
    QMetaObject::invokeMethod(
        this, [this, run, result] { showCharacteristic(run, result); }, Qt::QueuedConnection);
  });
}

// Only raises the flag; the worker still posts its result, and showCharacteristic sets the final
// status.
void CharacteristicWindow::cancel() {
  if (computing_) {
    cancel_ = true;
    status_->setText(QStringLiteral("Прерывание ..."));
  }
}

// Waits for the worker; the reports it has queued are then out of date.
void CharacteristicWindow::stopWorker() {
  // The flag is raised before the join, so RunCharacteristic, which receives it, can end early
  // rather than run the whole sweep.
  if (worker_.joinable()) {
    cancel_ = true;
    worker_.join();
    ++run_;
  }
  // Runs even without a worker, so the buttons are always left in the idle state.
  setComputing(false);
}

void CharacteristicWindow::showProgress(int run, size_t done) {
  if (run == run_) {
    progress_->setValue(static_cast<int>(done));
  }
}

void CharacteristicWindow::showCharacteristic(
    int run, std::shared_ptr<std::optional<Characteristic>> result) {
  // Stale results are dropped; the join then leaves worker_ non-joinable for the next compute().
  if (run != run_) {
    return;
  }
  worker_.join();  // it has nothing left to do but return
  setComputing(false);
  // An interrupted run keeps the previous characteristic_, chart and table.
  if (!*result) {
    status_->setText(QStringLiteral("Расчет прерван."));
    emit computationEnded();
    return;
  }
  characteristic_ = std::move(*result);

  // QChartView releases the old chart without deleting it, so it is deleted here after the new one
  // is set.
  QChart* previous = chartView_->chart();
  chartView_->setChart(NewCharacteristicChart(*characteristic_, decimalSeparator_));
  delete previous;

  // The table uses the same columns and fields as the CSV file, so what is shown matches what is
  // saved.
  QStringList header;
  for (const std::string& column : SweepCsvColumns(*SweptInputBySymbol("Deltaz"))) {
    header << QString::fromStdString(column);
  }
  QVector<QStringList> rows;
  rows.reserve(static_cast<qsizetype>(characteristic_->points.size()));
  for (const SweepPoint& point : characteristic_->points) {
    QStringList cells;
    for (const std::string& field : SweepCsvFields(point)) {
      cells << QString::fromStdString(field);
    }
    rows.push_back(cells);
  }
  rows_->setRows(header, std::move(rows));
  status_->setText(StrokeSummaryText(*characteristic_, decimalSeparator_));
  emit computationEnded();
}

// Save is disabled while computing, so saveTo() cannot run while characteristic_ is being
// replaced.
void CharacteristicWindow::setComputing(bool computing) {
  computing_ = computing;
  computeButton_->setEnabled(!computing);
  cancelButton_->setEnabled(computing);
  saveButton_->setEnabled(!computing);
}

void CharacteristicWindow::closeEvent(QCloseEvent* event) {
  stopWorker();
  QWidget::closeEvent(event);
}

void CharacteristicWindow::save() {
  QString filter;
  QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Сохранить характеристику"), QStringLiteral("characteristic.csv"),
      QStringLiteral("CSV (*.csv);;PNG (*.png);;SVG (*.svg)"), &filter);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) {
    return;
  }
  const QString suffix = QFileInfo(path).suffix().toLower();
  // A name without a known suffix gets the suffix of the chosen filter, e.g. "plot" with "PNG
  // (*.png)" becomes "plot.png".
  if (suffix != QLatin1String("csv") && suffix != QLatin1String("png") &&
      suffix != QLatin1String("svg")) {
    path += filter.startsWith(QLatin1String("PNG"))   ? QStringLiteral(".png")
            : filter.startsWith(QLatin1String("SVG")) ? QStringLiteral(".svg")
                                                      : QStringLiteral(".csv");
  }
  saveTo(path);
}

// Returns false after passing the reason to reportError_. With nothing computed yet, no file is
// written.
bool CharacteristicWindow::saveTo(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  std::optional<QString> failure;
  if (!characteristic_) {
    failure = QStringLiteral("характеристика ещё не рассчитана");
  } else if (suffix == QLatin1String("csv")) {
    const QByteArray text = QByteArray::fromStdString(
        SweepCsvText(*SweptInputBySymbol("Deltaz"), characteristic_->points));
    // Counts as a failure unless every byte of the CSV text is written.
    failure = SaveFileAtomically(
        path, [&text](QIODevice& file) { return file.write(text) == text.size(); });
  } else if (suffix == QLatin1String("png")) {
    failure = SaveWidgetPng(*chartView_, path);
  } else if (suffix == QLatin1String("svg")) {
    failure = SaveWidgetSvg(*chartView_, path, windowTitle());
  } else {
    // Reached only when saveTo() is called directly with another suffix, since save() always
    // appends one of the three.
    failure = QStringLiteral("расширение имени должно быть .csv, .png или .svg");
  }
  if (failure) {
    reportError_(QStringLiteral("Не удалось сохранить файл %1: %2.")
                     .arg(QDir::toNativeSeparators(path), *failure));
    return false;
  }
  return true;
}
