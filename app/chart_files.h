#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;
class QWidget;

// Writes a file through a temporary file in its folder that replaces it only
// once written whole, so that a failed write keeps the old file. `write`
// returns false when it could not write. Returns the reason of a failure.
std::optional<QString> SaveFileAtomically(const QString& path,
                                          const std::function<bool(QIODevice&)>& write);

// The widget as drawn, as a PNG picture (at the screen's device pixels) or
// as SVG drawing; the reason of a failure.
std::optional<QString> SaveWidgetPng(QWidget& widget, const QString& path);
std::optional<QString> SaveWidgetSvg(QWidget& widget, const QString& path, const QString& title);
