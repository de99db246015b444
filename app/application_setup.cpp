#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QStyle>

#include "app/qt_translations.h"
#include "app/transducer_drawing.h"

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("quorvel"));
  QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  InstallQtTranslations(QLocale::system());

  // One built-in style with its own palette, so that the window looks the same
  // whatever desktop theme is installed.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setPalette(QApplication::style()->standardPalette());

  // Drawn at every size, so that no size is a scaled copy of another.
  QIcon icon;
  for (const int size : kIconSizes) {
    icon.addPixmap(QPixmap::fromImage(DrawTransducerIcon(size)));
  }
  QApplication::setWindowIcon(icon);
}
