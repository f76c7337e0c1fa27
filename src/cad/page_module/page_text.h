// Drawing texts as real text with pango: the technical-drawing font osifont (ISO 3098 style),
// DejaVu Sans where it lacks a character or is not installed, capital letters as high as the
// kernel's text height, never wider than the kernel's text box.
#pragma once

#include <cairo.h>

#include <string>

#include "cad/cad_output.h"

typedef struct _PangoLayout PangoLayout;

namespace kv40::cad {

inline constexpr const char* kPageFonts = "osifont, DejaVu Sans";
// Where Debian's fonts-osifont and fonts-dejavu-core put them, and where fontconfig keeps
// what it knows of them.
inline constexpr const char* kOsifontDir = "/usr/share/fonts/truetype/osifont";
inline constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu";
inline constexpr const char* kFontCacheDir = "/var/cache/fontconfig";

class PageText {
 public:
  // fontconfigInUse: another part of the program uses fontconfig; else it may be given a
  // configuration of the drawing fonts alone.
  explicit PageText(bool fontconfigInUse);
  ~PageText();
  PageText(const PageText&) = delete;
  PageText& operator=(const PageText&) = delete;

  // Width (in the units of the height) of the text in the style f, before it is fitted into its
  // box.
  double NaturalWidth(const std::string& text, const CadTextFormat& f);
  // Draws the text with its base point at (x, y) of the user space m (y up): capitals f.height
  // high, turned by f.angle, slanted by f.oblique, pressed together where it is wider than the
  // kernel's box of characters x height x width factor and placed in that box as the kernel's
  // justification asks; leading blanks count as whole characters of the box. Nothing for a
  // text without size.
  void Draw(cairo_t* cr, const cairo_matrix_t& m, const std::string& text, double x, double y,
            const CadTextFormat& f);
  // The family of the font the capitals come from ("osifont", or the fall-back).
  std::string CapitalFont() const { return capitalFont_; }

 private:
  // Sets the layout's text; its width in layout units.
  double SetText(const std::string& text);

  PangoLayout* layout_ = nullptr;
  double capHeight_ = 1;  // of "H", in layout units
  std::string capitalFont_;
};

}  // namespace kv40::cad
