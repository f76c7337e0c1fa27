// Drawing texts as real text: the technical-drawing font osifont (ISO 3098 style), DejaVu Sans
// where it lacks a character or is not installed, shaped by HarfBuzz (the font's ligatures and
// kerning) and drawn by cairo together with their characters, capital letters as high as the
// kernel's text height, never wider than the kernel's text box.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "cad/cad_output.h"
#include "cad/graphic_colors.h"

namespace kv40::cad {

// Where Debian's fonts-osifont and fonts-dejavu-core put the drawing fonts; without them there,
// fontconfig is asked for the families.
inline constexpr const char* kOsifontFile = "/usr/share/fonts/truetype/osifont/osifont.ttf";
inline constexpr const char* kDejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct PageFace;

// cairo's source in a colour of the drawing.
inline void SetSourceColour(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

class PageText {
 public:
  PageText();

  // Width (in the units of the height) of the text in the style f, before it is fitted into its
  // box.
  double NaturalWidth(const std::string& text, const CadTextFormat& f);
  // Draws the text with its base point at (x, y) of the user space m (y up): capitals f.height
  // high, turned by f.angle, slanted by f.oblique, pressed together (in steps of a twentieth)
  // where it is wider than the kernel's box of characters x height x width factor and placed in
  // that box as the kernel's justification asks; leading blanks count as whole characters of
  // the box, in the colour given. Nothing for a text without size. The text waits for Flush.
  void Draw(const cairo_matrix_t& m, const std::string& text, double x, double y,
            const CadTextFormat& f, Rgb colour);
  // Hands the waiting texts to cairo, those of one font, colour and user space (height, angle,
  // slant and width) in one call: cairo makes a font of its own for every such space, and what
  // a call costs it outweighs the glyphs. Texts end up above the lines drawn before Flush.
  void Flush(cairo_t* cr);
  // The family of the font the capitals come from ("osifont", or the fall-back).
  std::string CapitalFont() const;

 private:
  // The characters of one font, shaped: glyphs in layout units (baseline at y = 0, y down) and
  // the clusters that tie them to their bytes of the text.
  struct Run {
    const PageFace* face = nullptr;
    std::size_t begin = 0, end = 0;  // bytes of the text
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;  // empty: the glyphs alone
  };

  // Shapes the (clean) text unless it is the one shaped last; its width in layout units.
  double Shape(const std::string& text);
  void ShapeRun(const PageFace& face, std::size_t begin, std::size_t end);

  // Texts waiting for Flush that share font, colour and user space; their glyphs are placed in
  // that space without its translation.
  struct Batch {
    const PageFace* face = nullptr;
    cairo_matrix_t space{};
    Rgb colour;
    bool tied = false;  // glyphs with their text and clusters
    std::string text;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
  };
  Batch& BatchFor(const PageFace* face, const cairo_matrix_t& space, Rgb colour, bool tied);

  std::vector<Batch> batches_;
  std::string text_;  // shaped last
  bool shaped_ = false;
  std::vector<Run> runs_;
  double width_ = 0;
  double capHeight_ = 1;  // of "H", in layout units
};

}  // namespace kv40::cad
