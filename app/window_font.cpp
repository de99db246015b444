#include "app/window_font.h"

#include <QFontInfo>
#include <QString>

QStringList WindowFaces() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("FreeSans")};
}

QStringList LetteringFaces() {
  return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
          QStringLiteral("Nimbus Roman"), QStringLiteral("FreeSerif")};
}

// A stand-in face is narrowed by 3 % so that every caption fits its label: the
// labels are exactly as wide as their texts in the original face.
QFont WindowFont() {
  const QString family = QStringLiteral("MS Sans Serif");
  QFont::insertSubstitutions(family, WindowFaces());
  QFont font(family, 8);
  if (QFontInfo(font).family() != family) {
    font.setStretch(97);
  }
  return font;
}
