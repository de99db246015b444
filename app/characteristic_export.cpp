/*
 * Writes the characteristic plot to an SVG or PNG file without a window, for the command line. It
 * checks the texts first, then sweeps the default Delta z range with 201 points on the default
 * number of jobs. It builds the same chart as the characteristic window and renders it by file
 * suffix. It reports on standard error and returns the exit status.
 */
#include "app/characteristic_export.h"

#include <QChartView>
#include <QFileInfo>
#include <atomic>
#include <cstdio>

#include "app/characteristic_chart.h"
#include "app/chart_files.h"
#include "calc/characteristic_range.h"
#include "calc/parallel_runner.h"

namespace {

constexpr int kPointCount = 201;
constexpr int kWidth = 960;
constexpr int kHeight = 600;

}  // namespace

// The comparison ignores case, so "plot.PNG" is accepted too.
bool IsChartFileName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("svg") || suffix == QLatin1String("png");
}

int ExportCharacteristic(const QString& path, const InputTexts& texts, char decimalSeparator) {
  if (const std::optional<std::string> error = CharacteristicInputError(texts, decimalSeparator)) {
    std::fprintf(stderr, "error: %s.\n", error->c_str());
    return 1;
  }
  const std::optional<DeltazRange> range = DefaultDeltazRange(texts, decimalSeparator);
  // A flag that is never set serves as the cancel input, and the progress callback is left empty.
  const std::atomic<bool> never{false};
  const std::optional<Characteristic> characteristic = RunCharacteristic(
      texts, range->from, range->to, kPointCount, decimalSeparator, DefaultJobCount(), {}, never);

  QChartView view(NewCharacteristicChart(*characteristic, decimalSeparator));
  view.setRenderHint(QPainter::Antialiasing);
  view.resize(kWidth, kHeight);
  // Any suffix other than svg is written as PNG.
  const bool svg = QFileInfo(path).suffix().toLower() == QLatin1String("svg");
  const std::optional<QString> failure =
      svg ? SaveWidgetSvg(view, path, QStringLiteral("Характеристика преобразователя"))
          : SaveWidgetPng(view, path);
  if (failure) {
    std::fprintf(stderr, "quorvel: cannot write %s: %s\n", qPrintable(path), qPrintable(*failure));
    return 1;
  }
  return 0;
}
