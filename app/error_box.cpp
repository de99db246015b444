#include "app/error_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

#include "app/application_setup.h"

namespace {

// Room beside the caption for the title bar's icon and buttons, in heights of
// the caption's line: window managers draw four or so buttons about as wide as
// the bar is tall.
constexpr int kTitleBarReserve = 6;

// The box shows at most this many half widths of its caption's room of text.
constexpr int kTextHalfWidths = 12;

// Where a line may break without a visible mark.
constexpr QChar kZeroWidthSpace(0x200B);

// How wide the box must be for window managers to show its caption whole: they
// draw it in a bold face beside their buttons, where Qt's message box leaves
// room for it in the ordinary face only.
int CaptionRoom(const QString& caption) {
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  return metrics.horizontalAdvance(caption) + kTitleBarReserve * metrics.height();
}

// A text the box can lay out within its width. A text too long for a box on
// any screen (an invalid input of thousands of characters) loses its middle,
// keeping its beginning and its end with the input's closing quote and the
// message. A run of characters without a space wider than half a line gets a
// break opportunity after each character: Qt's message box would otherwise
// widen itself beyond the screen or cut the lines at its right edge.
QString FittedText(const QString& text, const QFontMetrics& metrics, int lineWidth) {
  const int room = kTextHalfWidths * lineWidth / 2;
  const QString shortened = metrics.horizontalAdvance(text) <= room
                                ? text
                                : metrics.elidedText(text, Qt::ElideMiddle, room);
  QString fitted;
  for (const QString& run : shortened.split(QLatin1Char(' '))) {
    if (!fitted.isEmpty()) {
      fitted += QLatin1Char(' ');
    }
    if (metrics.horizontalAdvance(run) <= lineWidth / 2) {
      fitted += run;
      continue;
    }
    for (const QChar c : run) {
      fitted += c;
      fitted += kZeroWidthSpace;
    }
  }
  return fitted;
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
  const QString caption = QString::fromUtf8(kApplicationTitle);
  QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent);
  const int width = CaptionRoom(caption);
  box.setText(FittedText(text, box.fontMetrics(), width));
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}
