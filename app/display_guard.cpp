/*
 * Tells whether a display is named, and while the application object is created, diverts Qt's
 * messages into a list. A fatal message ends the process with one line naming the set display
 * variables. The guard's destructor replays the other messages through the handler it replaced.
 * The previous handler and the held list are file-wide state shared by the constructor, the
 * handler and the destructor.
 */
#include "app/display_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

const char kVirtualDisplayHint[] =
    "to run it without a screen use a virtual one: xvfb-run -a quorvel";

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// "DISPLAY=:1 WAYLAND_DISPLAY=wayland-0": the variables that named the display.
QByteArray NamedDisplays() {
  QByteArray named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) {
      if (!named.isEmpty()) {
        named += ' ';
      }
      named += QByteArray(variable) + '=' + qgetenv(variable);
    }
  }
  return named;
}

// Qt's only fatal message while the application object is created is the one
// for a platform that could not start.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "quorvel: cannot open the display (%s); %s\n", NamedDisplays().constData(),
                 kVirtualDisplayHint);
    std::fflush(stderr);
    // _Exit ends the process at once, without atexit handlers or static destructors, so the abort
    // Qt would follow its fatal message with never runs.
    std::_Exit(1);
  }
  heldMessages.append({type, QByteArray(context.category), text});
}

}  // namespace

bool DisplayIsNamed() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void ReportNoDisplay() {
  std::fprintf(stderr, "quorvel: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; %s\n",
               kVirtualDisplayHint);
}

PlatformStartGuard::PlatformStartGuard() {
  heldMessages.clear();
  previousHandler = qInstallMessageHandler(HoldMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    // The rebuilt context carries only the category, so replayed messages keep their type,
    // category and text but lose their file, line and function.
    previousHandler(message.type, context, message.text);
  }
  heldMessages.clear();
}
