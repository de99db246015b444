// quorvel-icon-writer: draws the program icon, with the window's own icon
// code, at every size of the desktop's icon theme and as a scalable SVG:
//
//   quorvel-icon-writer DIR NAME
//
// writes DIR/<size>x<size>/apps/NAME.png for each size and DIR/scalable/apps/NAME.svg.

#include <QDir>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "app/transducer_drawing.h"

namespace {

bool WriteSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kIconGrid, kIconGrid));
  svg.setViewBox(QRect(0, 0, kIconGrid, kIconGrid));
  svg.setTitle(QStringLiteral("Quorvel"));
  svg.setDescription(QStringLiteral("A magnet between the two coils of a differential solenoid"));
  QPainter painter;
  if (!painter.begin(&svg)) {
    return false;
  }
  PaintTransducerIcon(painter, 1);
  return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: quorvel-icon-writer DIR NAME\n", stderr);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);

  QStringList failed;
  for (const int size : kIconSizes) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = dir.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (!dir.mkpath(folder) || !DrawTransducerIcon(size).save(path, "PNG")) {
      failed << path;
    }
  }
  const QString svgPath =
      dir.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"));
  if (!dir.mkpath(QStringLiteral("scalable/apps")) || !WriteSvg(svgPath)) {
    failed << svgPath;
  }

  for (const QString& path : failed) {
    std::fprintf(stderr, "quorvel-icon-writer: cannot write %s\n", qPrintable(path));
  }
  return failed.isEmpty() ? 0 : 1;
}
