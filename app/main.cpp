// quorvel: the desktop program, one window around the calculation request.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/application_setup.h"
#include "app/characteristic_export.h"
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
      "      --export-characteristic FILE.svg|FILE.png D1 D2 h Br R1 R2 H s D Roe Lambda\n"
      "                   Deltaz v\n"
      "                   write the plot of the window \"Характеристика\n"
      "                   преобразователя\" for the thirteen input texts, with no\n"
      "                   window and no display: the sensitivity k against Delta z\n"
      "                   over the whole stroke the input checks allow (201 points),\n"
      "                   the 1 % and 5 % usable strokes, the given Delta z, and the\n"
      "                   EMF at v when v is not 0; exit status 0 when written, 1\n"
      "                   when a text does not convert or the file cannot be\n"
      "                   written, 2 for a wrong command line\n"
      "\n"
      "In the window, F3 or the context menu opens the characteristic, F4 the\n"
      "accuracy of the models against their exact references.\n"
      "\n"
      "Qt's own options are accepted too, for example -platform offscreen.\n"
      "\n"
      "The window needs a display (DISPLAY or WAYLAND_DISPLAY). Without a screen,\n"
      "run it on a virtual one: xvfb-run -a quorvel\n"
      "\n"
      "The same calculation without the window: quorvel-calc --help\n",
      stdout);
}

// --export-characteristic FILE T1 ... T13, with no window: on Qt's offscreen
// platform unless the caller names one.
int ExportCharacteristicCommand(int argc, char* argv[]) {
  // The count is the program name, the option, the file and kInputCount texts, so with thirteen
  // texts argc must be 16. A file name that IsChartFileName rejects is also a wrong command line,
  // with status 2.
  if (argc != 3 + kInputCount || !IsChartFileName(QString::fromLocal8Bit(argv[2]))) {
    std::fputs(
        "Usage: quorvel --export-characteristic FILE.svg|FILE.png D1 D2 h Br R1 R2 H s D "
        "Roe Lambda Deltaz v\n",
        stderr);
    return 2;
  }
  InputTexts texts;
  for (int i = 0; i < kInputCount; ++i) {
    // argv[3] is D1 and argv[15] is v, in the order of the usage line; the texts are kept
    // unconverted here.
    texts[static_cast<size_t>(i)] = argv[3 + i];
  }
  // Set before the QApplication exists, because Qt chooses its platform while the application
  // object is built; a platform the caller named is left as it is.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const char decimalSeparator = ReadLocaleDecimalSeparator();
  // Qt sees only the program name, so the file and the input texts are never taken for Qt options.
  // qtArgc must outlive the application, which keeps a reference to it.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  SetUpApplication();
  // The export's result is the exit status: 0 when written, 1 when a text does not convert or the
  // file cannot be written.
  return ExportCharacteristic(QString::fromLocal8Bit(argv[2]), texts, decimalSeparator);
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version count only as the sole argument; with anything beside them the window
  // path is taken.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    PrintHelp();
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("quorvel " QUORVEL_VERSION);
    return 0;
  }
  // Checked before the display test, so the export runs even with no display variable set.
  if (argc >= 2 && std::strcmp(argv[1], "--export-characteristic") == 0) {
    return ExportCharacteristicCommand(argc, argv);
  }
  // Without any display Qt would abort with a message about platform plugins.
  if (!DisplayIsNamed()) {
    ReportNoDisplay();
    return 1;
  }

  const char decimalSeparator = ReadLocaleDecimalSeparator();
  // The guard spans only the QApplication construction. A display that is named but cannot be
  // opened ends the process there with status 1. reset() replays the held messages before
  // SetUpApplication runs.
  auto guard = std::make_unique<PlatformStartGuard>();
  QApplication application(argc, argv);
  guard.reset();
  SetUpApplication();

  TfmQuorvel10 fmQuorvel10(decimalSeparator);
  fmQuorvel10.show();
  return QApplication::exec();
}
