/*
 * Saves files so that a failed write leaves any old file in place. SaveFileAtomically runs the
 * caller's writer on a QSaveFile and commits only on success; the PNG and SVG savers render a
 * widget inside such a writer.
 */
#include "app/chart_files.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

std::optional<QString> SaveFileAtomically(const QString& path,
                                          const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return file.errorString();
  }
  // The error string is read before cancelWriting, which discards the temporary file and leaves
  // the target as it was.
  if (!write(file)) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) {
    return file.errorString();
  }
  return std::nullopt;
}

std::optional<QString> SaveWidgetPng(QWidget& widget, const QString& path) {
  const qreal scale = widget.devicePixelRatioF();
  // Sized in device pixels: a 400x300 widget at ratio 2 gives an 800x600 image, and setting the
  // ratio back lets the widget paint in its logical coordinates.
  QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    widget.render(&painter);
  }
  return SaveFileAtomically(path, [&image](QIODevice& file) { return image.save(&file, "PNG"); });
}

std::optional<QString> SaveWidgetSvg(QWidget& widget, const QString& path, const QString& title) {
  return SaveFileAtomically(path, [&](QIODevice& file) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(widget.size());
    generator.setViewBox(QRect(QPoint(0, 0), widget.size()));
    generator.setTitle(title);
    {
      QPainter painter(&generator);
      widget.render(&painter);
    }
    return true;  // a write that failed fails the commit
  });
}
