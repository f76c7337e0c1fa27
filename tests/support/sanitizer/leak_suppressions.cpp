// Linked into every test: fonts come through fontconfig (the GUI's, and the drawing fonts of
// the PDF and SVG devices, set up once per run), whose caches the leak checker of the
// sanitizer build counts as lost at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
