/*
 * Shows, in a table, how close the program's coil inductances, Ldif, Edif and k come to their
 * exact references for the main window's current texts. compute() copies the texts and starts
 * RunAccuracy on a worker thread. The worker posts the result back as a queued call tagged with a
 * run number. showResult() fills the table only if that number still equals run_. stopWorker()
 * joins the thread and bumps run_, so a result already queued by a joined worker is dropped.
 */
#include "app/accuracy_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "app/text_table_model.h"
#include "calc/accuracy_formats.h"

namespace {

// Column indices of the table; kColumnCount comes last, so it equals the number of columns (4) and
// sizes the table.
enum Column { kQuantity, kLegacy, kExact, kRelative, kColumnCount };

// The role that holds a cell's number in full, beside its shown digits.
constexpr int kValueRole = Qt::UserRole;

// Russian label of the formula regime a coil used; a value matching none of the four cases falls
// through to an empty label.
const char* RegimeText(CoilRegime regime) {
  switch (regime) {
    case CoilRegime::kLong:
      return "длинная катушка";
    case CoilRegime::kShort:
      return "короткая катушка";
    case CoilRegime::kThick:
      return "толстая катушка";
    case CoilRegime::kSmallBore:
      return "малое отверстие";
  }
  return "";
}

// Formats with Qt and then swaps '.' for the program's separator, e.g. 0.5 with ',' gives "0,5".
QString Number(double value, char format, int precision, char decimalSeparator) {
  return QString::number(value, format, precision)
      .replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
}

// A right-aligned cell; with no value it shows `missing` and sets no kValueRole data, so only
// cells with a number carry the full value.
QTableWidgetItem* NumberItem(std::optional<double> value, char format, int precision,
                             char decimalSeparator, const QString& missing = QString()) {
  auto* item =
      new QTableWidgetItem(value ? Number(*value, format, precision, decimalSeparator) : missing);
  if (value) {
    item->setData(kValueRole, *value);
  }
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// Narrows long double to double and keeps an empty optional empty, so NumberItem can take legacy
// values.
std::optional<double> AsDouble(const std::optional<long double>& value) {
  return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

}  // namespace

// readTexts_ is called on each compute(), not here, so every run sees the main window's texts as
// they are at that moment.
AccuracyWindow::AccuracyWindow(TextsSource readTexts, char decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      readTexts_(std::move(readTexts)),
      decimalSeparator_(decimalSeparator) {
  setWindowTitle(QStringLiteral("Точность моделей"));

  // Starts with no rows; showResult() rebuilds them on every run.
  table_ = new QTableWidget(0, kColumnCount);
  table_->setObjectName(QStringLiteral("comparison"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Величина"), QStringLiteral("Программа"),
                                     QStringLiteral("Точное значение"),
                                     QStringLiteral("Относительная разность")});
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Every column stretches except the quantity names, which are sized to their text.
  table_->horizontalHeader()->setSectionResizeMode(kQuantity, QHeaderView::ResizeToContents);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MakeTableCopyable(table_);

  auto* meaning = new QLabel(QStringLiteral(
      "«Точное» значение — для того же идеализированного преобразователя (магнит намагничен "
      "однородно, витки равномерно распределены по прямоугольному сечению обмотки), но с "
      "интегралами, вычисленными до сходимости, и полным числом π."));
  meaning->setWordWrap(true);

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  computeButton_ = new QPushButton(QStringLiteral("Рассчитать"));
  computeButton_->setObjectName(QStringLiteral("compute"));
  computeButton_->setToolTip(QStringLiteral("Заново читает тринадцать полей главного окна"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(computeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addWidget(meaning);
  layout->addLayout(bottom);

  connect(computeButton_, &QPushButton::clicked, this, &AccuracyWindow::compute);
  resize(800, 340);
}

// Joins any running worker before the members go, since the worker's lambda captures this.
AccuracyWindow::~AccuracyWindow() {
  stopWorker();
}

// There is no cancel flag here, so the join waits for RunAccuracy to finish. run_ is bumped only
// when a thread was joined: the showResult call that thread queued then sees a different number
// and returns.
void AccuracyWindow::stopWorker() {
  if (worker_.joinable()) {
    worker_.join();
    ++run_;
  }
}

void AccuracyWindow::closeEvent(QCloseEvent* event) {
  stopWorker();
  QWidget::closeEvent(event);
}

// stopWorker() comes first because assigning to a still joinable std::thread calls std::terminate.
// The texts and separator are copied on the GUI thread so the worker reads no members. Example:
// run_ goes 0 → 1 and the result comes back tagged 1.
void AccuracyWindow::compute() {
  stopWorker();
  const InputTexts texts = readTexts_();
  const char separator = decimalSeparator_;
  const int run = ++run_;
  computeButton_->setEnabled(false);
  status_->setText(QStringLiteral("Расчет ..."));
  // The result sits in a shared_ptr so the queued lambda can carry it. With this as context,
  // invokeMethod runs showResult on the window's own thread.
  worker_ = std::thread([this, run, texts, separator] {
    auto result = std::make_shared<AccuracyResult>(RunAccuracy(texts, separator));
    QMetaObject::invokeMethod(
        this, [this, run, result] { showResult(run, result); }, Qt::QueuedConnection);
  });
}

// Example: if a closeEvent joined run 1 and bumped run_ to 2, the queued result tagged 1 is
// ignored here.
void AccuracyWindow::showResult(int run, std::shared_ptr<AccuracyResult> result) {
  if (run != run_) {
    return;
  }
  // The join leaves worker_ non-joinable, so isComputing() turns false and the next compute() may
  // assign a new thread.
  worker_.join();  // it has nothing left to do but return
  computeButton_->setEnabled(true);
  // Old rows are cleared for every outcome, so an error or a failed check leaves the table empty.
  table_->setRowCount(0);
  // As the main window words them: an error's message with its period, or
  // the failed check's message in the status line.
  if (result->error) {
    status_->setText(QString::fromStdString(*result->error + "."));
    emit computationEnded();
    return;
  }
  if (!result->comparison) {
    status_->setText(QString::fromStdString(result->shown.ready));
    emit computationEnded();
    return;
  }
  const AccuracyComparison& c = *result->comparison;
  // Each row has its legacy value and exact value with 10 significant digits, or "нет: " plus the
  // failure text when the exact value is missing. The relative difference is in 'e' format with 2
  // decimals, e.g. 0.00123 becomes "1,23e-03" with ','.
  auto addRow = [this](const QString& name, const AccuracyValue& value) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, kQuantity, new QTableWidgetItem(name));
    table_->setItem(row, kLegacy, NumberItem(AsDouble(value.legacy), 'g', 10, decimalSeparator_));
    table_->setItem(
        row, kExact,
        NumberItem(value.exact.value, 'g', 10, decimalSeparator_,
                   QStringLiteral("нет: ") + QString::fromStdString(value.exact.failure)));
    table_->setItem(row, kRelative,
                    NumberItem(RelativeDifference(value), 'e', 2, decimalSeparator_));
  };
  // Paired with c.coils by index, so the i-th name labels the i-th coil.
  const char* coilNames[] = {"L(H)", "L(2H + s)", "L(H + s)", "L(s)"};
  for (size_t i = 0; i < c.coils.size(); ++i) {
    addRow(QStringLiteral("%1, Гн (%2)")
               .arg(QLatin1String(coilNames[i]), QString::fromUtf8(RegimeText(c.coils[i].regime))),
           c.coils[i].inductance);
  }
  addRow(QStringLiteral("Ldif, Гн"), c.Ldif);
  // The Edif row is left out when c.vv is exactly zero.
  if (c.vv != 0.0L) {
    addRow(QStringLiteral("Edif, В"), c.Edif);
  }
  addRow(QStringLiteral("k, В/(м/с) = Н/А"), c.k);
  table_->resizeRowsToContents();
  status_->setText(QString::fromStdString(result->shown.ready));
  // computationEnded is emitted on each of the three endings: error, failed check and filled
  // table.
  emit computationEnded();
}
