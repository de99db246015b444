#include "app/characteristic_chart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/text_to_number.h"

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

struct Bounds {
  double low;
  double high;
};

QString Number(double value, char decimalSeparator) {
  QString text = QString::number(value, 'g', 4);
  text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
  text.replace(QLatin1Char('-'), QChar(0x2212));
  return text;
}

double Millimetres(long double metres) {
  return static_cast<double>(metres) * kMillimetresPerMetre;
}

// The points that have k, in runs between the points that have none: their
// k, or their Edif at the texts' velocity.
std::vector<std::vector<QPointF>> Runs(const std::vector<SweepPoint>& points, bool emf) {
  std::vector<std::vector<QPointF>> runs(1);
  for (const SweepPoint& point : points) {
    if (point.HasResults() && point.sensitivity) {
      runs.back().emplace_back(Millimetres(point.value),
                               static_cast<double>(emf ? point.params.Edif : *point.sensitivity));
    } else if (!runs.back().empty()) {
      runs.emplace_back();
    }
  }
  if (runs.back().empty()) {
    runs.pop_back();
  }
  return runs;
}

// The span of k over the plot, with a margin; [-1, 1] without any k.
Bounds SensitivityBounds(const std::vector<SweepPoint>& points) {
  std::optional<Bounds> k;
  for (const SweepPoint& point : points) {
    if (point.HasResults() && point.sensitivity) {
      const double value = static_cast<double>(*point.sensitivity);
      k = k ? Bounds{std::min(k->low, value), std::max(k->high, value)} : Bounds{value, value};
    }
  }
  if (!k) {
    return {-1.0, 1.0};
  }
  const double margin =
      k->high > k->low ? 0.05 * (k->high - k->low) : 0.05 * std::abs(k->high) + 1.0;
  return {k->low - margin, k->high + margin};
}

Bounds DeltazBounds(const std::vector<SweepPoint>& points) {
  const auto [lowest, highest] = std::minmax_element(
      points.begin(), points.end(),
      [](const SweepPoint& a, const SweepPoint& b) { return a.value < b.value; });
  Bounds x{Millimetres(lowest->value), Millimetres(highest->value)};
  if (!(x.high > x.low)) {
    x = {x.low - 1.0, x.high + 1.0};
  }
  return x;
}

void Attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// Only the first of a curve's runs appears in the legend.
void AddRuns(QChart* chart, const std::vector<std::vector<QPointF>>& runs, const QString& name,
             const QPen& pen, QValueAxis* x, QValueAxis* y) {
  for (size_t r = 0; r < runs.size(); ++r) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    series->append(QList<QPointF>(runs[r].begin(), runs[r].end()));
    Attach(chart, series, x, y);
    if (r > 0) {
      for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(false);
      }
    }
  }
}

// A tick step of 1, 2 or 5 times a power of ten that divides `span` into
// about ten intervals.
double TickInterval(double span) {
  const double rough = span / 10.0;
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double step : {1.0, 2.0, 5.0}) {
    if (step * decade >= rough) {
      return step * decade;
    }
  }
  return 10.0 * decade;
}

// One usable stroke as a band over the whole height, each end labelled by a
// small mark at its own height, so that ends close together stay readable.
void AddStrokeBand(QChart* chart, const UsableStroke& stroke, const QColor& colour,
                   const double (&labelHeights)[2], const Bounds& k, char decimalSeparator,
                   QValueAxis* x, QValueAxis* y) {
  const double from = Millimetres(*stroke.from);
  const double to = Millimetres(*stroke.to);
  const int percent = static_cast<int>(stroke.tolerance * 100.0L + 0.5L);
  auto* band = new QAreaSeries;
  auto* upper = new QLineSeries(band);
  auto* lower = new QLineSeries(band);
  upper->append({{from, k.high}, {to, k.high}});
  lower->append({{from, k.low}, {to, k.low}});
  band->setUpperSeries(upper);
  band->setLowerSeries(lower);
  band->setName(QStringLiteral("ход при %1 %: %2 … %3 мм")
                    .arg(percent)
                    .arg(Number(from, decimalSeparator), Number(to, decimalSeparator)));
  band->setColor(colour);
  band->setBorderColor(colour.darker(130));
  Attach(chart, band, x, y);

  // Each end a point of its own: its label is the series' label format.
  const double ends[] = {from, to};
  for (int e = 0; e < 2; ++e) {
    auto* mark = new QScatterSeries;
    mark->append(ends[e], labelHeights[e]);
    mark->setMarkerSize(5.0);
    mark->setColor(colour.darker(180));
    mark->setBorderColor(colour.darker(180));
    mark->setPointLabelsVisible(true);
    mark->setPointLabelsClipping(false);
    mark->setPointLabelsColor(colour.darker(300));
    mark->setPointLabelsFormat(Number(ends[e], decimalSeparator));
    Attach(chart, mark, x, y);
    for (QLegendMarker* marker : chart->legend()->markers(mark)) {
      marker->setVisible(false);
    }
  }
}

}  // namespace

QChart* NewCharacteristicChart(const Characteristic& characteristic, char decimalSeparator) {
  auto* chart = new QChart;
  chart->setTitle(QStringLiteral("Чувствительность k в зависимости от смещения магнита Δz"));
  chart->legend()->setAlignment(Qt::AlignBottom);

  const Bounds kValues = SensitivityBounds(characteristic.points);
  const Bounds deltaz = DeltazBounds(characteristic.points);
  // Delta z keeps the swept range exactly; its ticks stand at whole
  // multiples of a round step, each labelled by its own value.
  auto* x = new QCategoryAxis;
  x->setTitleText(QStringLiteral("Δz, мм"));
  x->setRange(deltaz.low, deltaz.high);
  x->setStartValue(deltaz.low);
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  const double step = TickInterval(deltaz.high - deltaz.low);
  for (double n = std::ceil(deltaz.low / step); n * step <= deltaz.high; n += 1.0) {
    x->append(Number(n * step + 0.0, decimalSeparator), n * step + 0.0);
  }
  auto* y = new QValueAxis;
  y->setTitleText(QStringLiteral("k, В/(м/с) = Н/А"));
  y->setRange(kValues.low, kValues.high);
  y->setLabelFormat(QStringLiteral("%.3g"));
  y->applyNiceNumbers();
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);

  // The axis as rounded: the bands and the Delta z line span its height.
  const Bounds k{y->min(), y->max()};
  // The wider band first, so that the narrower one shows on it. The four
  // ends' labels stand at four heights, so that close ends do not overwrite
  // each other.
  const double span = k.high - k.low;
  const QColor bandColours[] = {QColor(150, 215, 150), QColor(205, 235, 205)};
  const double labelHeights[][2] = {{k.low + 0.05 * span, k.low + 0.13 * span},
                                    {k.low + 0.21 * span, k.low + 0.29 * span}};
  for (int t = kStrokeToleranceCount - 1; t >= 0; --t) {
    const UsableStroke& stroke = characteristic.stroke.strokes[t];
    if (stroke.from && stroke.to) {
      AddStrokeBand(chart, stroke, bandColours[t], labelHeights[t], k, decimalSeparator, x, y);
    }
  }

  AddRuns(chart, Runs(characteristic.points, false), QStringLiteral("k, В/(м/с)"),
          QPen(QColor(20, 60, 170), 2.0), x, y);

  const int deltazField = SweptInputBySymbol("Deltaz")->field;
  const std::optional<long double> shownDeltaz =
      TextToNumber(characteristic.texts[static_cast<size_t>(deltazField)], decimalSeparator);
  if (shownDeltaz && Millimetres(*shownDeltaz) >= deltaz.low &&
      Millimetres(*shownDeltaz) <= deltaz.high) {
    auto* marker = new QLineSeries;
    marker->setName(QStringLiteral("Δz главного окна: %1 мм")
                        .arg(Number(Millimetres(*shownDeltaz), decimalSeparator)));
    marker->append({{Millimetres(*shownDeltaz), k.low}, {Millimetres(*shownDeltaz), k.high}});
    marker->setPen(QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
    Attach(chart, marker, x, y);
  }

  // Edif = v * k point by point: on an axis scaled by v the two curves coincide.
  const int velocityField = SweptInputBySymbol("v")->field;
  const std::optional<long double> velocity =
      TextToNumber(characteristic.texts[static_cast<size_t>(velocityField)], decimalSeparator);
  if (velocity && *velocity != 0.0L) {
    const double v = static_cast<double>(*velocity);
    auto* emfAxis = new QValueAxis;
    emfAxis->setTitleText(
        QStringLiteral("Edif при v = %1 м/с, В").arg(Number(v, decimalSeparator)));
    emfAxis->setRange(std::min(v * k.low, v * k.high), std::max(v * k.low, v * k.high));
    emfAxis->setReverse(v < 0.0);
    emfAxis->setLabelFormat(QStringLiteral("%.3g"));
    // Its ticks on the k axis's grid lines, which alone are drawn.
    emfAxis->setTickCount(y->tickCount());
    emfAxis->setGridLineVisible(false);
    chart->addAxis(emfAxis, Qt::AlignRight);
    AddRuns(chart, Runs(characteristic.points, true), QStringLiteral("Edif, В"),
            QPen(QColor(230, 140, 20), 1.0, Qt::DotLine), x, emfAxis);
  }
  return chart;
}
