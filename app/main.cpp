// quorvel: the desktop program, one window around the calculation request.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/application_setup.h"
#include "app/display_guard.h"
#include "app/main_window.h"
#include "calc/decimal_separator.h"

namespace {

void PrintHelp() {
  std::fputs(
      "Usage: quorvel [OPTION]...\n"
      "Opens the window of Quorvel, the calculator for a moving-magnet transducer: a\n"
      "ring (or cylindrical) permanent magnet moving along the axis of a differential\n"
      "solenoid. From the thirteen inputs typed into the window it computes the turns\n"
      "of one coil, the resistance and the inductance of the solenoid and the EMF the\n"
      "moving magnet induces.\n"
      "\n"
      "      --help       display this help and exit\n"
      "      --version    output version information and exit\n"
      "\n"
      "Qt's own options are accepted too, for example -platform offscreen.\n"
      "\n"
      "The window needs a display (DISPLAY or WAYLAND_DISPLAY). Without a screen,\n"
      "run it on a virtual one: xvfb-run -a quorvel\n"
      "\n"
      "The same calculation without the window: quorvel-calc --help\n",
      stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    PrintHelp();
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("quorvel " QUORVEL_VERSION);
    return 0;
  }
  // Without any display Qt would abort with a message about platform plugins.
  if (!DisplayIsNamed()) {
    ReportNoDisplay();
    return 1;
  }

  const char decimalSeparator = ReadLocaleDecimalSeparator();
  auto guard = std::make_unique<PlatformStartGuard>();
  QApplication application(argc, argv);
  guard.reset();
  SetUpApplication();

  TfmQuorvel10 fmQuorvel10(decimalSeparator);
  fmQuorvel10.show();
  return QApplication::exec();
}
