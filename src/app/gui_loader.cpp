// The interactive start: the GUI module, with a clear message when it cannot be loaded.
#include "app/gui_loader.h"

#include <cstdio>
#include <cstdlib>

namespace kv40::app {
namespace {

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

}  // namespace

bool DisplayAvailable() {
  return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("QT_QPA_PLATFORM");
}

int RunGuiModule(Program& p, int argc, char** argv) {
  const base::ModuleLoad load = base::LoadModule(kGuiModule, {"kv40_gui_run"});
  if (!load.module) {
    std::fprintf(stderr, "KV40: %s\nOhne Oberfläche: kv40 <Datei>.k40 /I /NOGUI\n",
                 load.error.c_str());
    return 1;
  }
  return load.module->Function<GuiRunFn>("kv40_gui_run")(&p, argc, argv);
}

}  // namespace kv40::app
