// Program entry: batch runs stay in the core; an interactive start loads the GUI module.
#include "app/startup.h"

#if defined(__SANITIZE_ADDRESS__)
// Only in the sanitizer build (GCC defines the macro there): the fonts of the GUI and of the PDF
// and SVG drawings come through fontconfig, whose caches, kept for the whole run, the leak
// checker counts as lost at exit and then ends the run with an error.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv) {
  return kv40::app::Main(argc, argv);
}
