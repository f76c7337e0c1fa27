// The one Qt application of a GUI test process, for every GUI test file that shares it.
#pragma once

#include <QApplication>

namespace kv40::test {

// Made on first use, so a test can set what Qt reads at its start (the locale) before; never
// destroyed: widgets of the program instance may outlive the tests, and Qt's input devices must
// not outlive the application at exit.
inline QApplication& GuiApp() {
  static int argc = 1;
  static char name[] = "kv40test";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace kv40::test
