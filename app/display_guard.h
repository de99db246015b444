#pragma once

// Whether a display is named at all: DISPLAY, WAYLAND_DISPLAY, or a platform
// chosen explicitly with QT_QPA_PLATFORM (offscreen, vnc ...).
bool DisplayIsNamed();

// Prints the one line that says there is no display and how to run the
// program on a virtual one.
void ReportNoDisplay();

// Held while the QApplication is created. Qt answers a display that is named
// but cannot be opened (no server, no permission) with a few lines about
// platform plugins and an abort; while the guard lives, Qt's messages are held
// back, and that failure ends the process with one plain line and exit status
// 1. When the guard ends, the held messages go out as usual.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
