// Texts of the paper devices: HarfBuzz shapes, cairo draws the glyphs with their text.
#include "cad/page_module/page_text.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <string>

#include "base/utf8.h"

namespace kv40::cad {

// Layout units per em: the texts are measured and drawn at this size, then scaled; with hinting
// off, every size is the same outline scaled.
constexpr double kLayoutSize = 100;
// Texts wider than their box are pressed together in steps of a twentieth, rounded down, so
// that a table's texts share a few widths: cairo makes a font, and loads its glyphs, for every
// width a text is drawn at.
constexpr double kSqueezeSteps = 20;

// A drawing font: HarfBuzz's for shaping, cairo's for drawing (from the same file).
struct PageFace {
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
  cairo_font_face_t* cairo = nullptr;
  double scale = 1;  // layout units per font unit

  bool Has(char32_t c) const {
    hb_codepoint_t glyph = 0;
    return hb != nullptr && hb_font_get_nominal_glyph(hb, c, &glyph);
  }
};

namespace {

// The font file of a family: its Debian place, else the file fontconfig finds (with the
// system's configuration) nearest to the family.
std::string FontFile(const char* known, const char* family, int& index) {
  index = 0;
  std::error_code ec;
  if (std::filesystem::is_regular_file(known, ec)) return known;
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (pattern == nullptr) return file;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) {
      file = reinterpret_cast<const char*>(name);
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

PageFace OpenFace(FT_Library library, const char* known, const char* family) {
  PageFace face;
  int index = 0;
  const std::string file = FontFile(known, family, index);
  if (file.empty() || FT_New_Face(library, file.c_str(), index, &face.ft) != 0) return {};
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* shaping = hb_face_create(blob, static_cast<unsigned>(index));
  hb_blob_destroy(blob);
  face.scale = kLayoutSize / std::max(1u, hb_face_get_upem(shaping));
  face.hb = hb_font_create(shaping);
  hb_face_destroy(shaping);
  face.cairo = cairo_ft_font_face_create_for_ft_face(face.ft, 0);
  return face;
}

// The drawing fonts and how cairo draws them, set up once for the whole run (the module stays
// loaded); FreeType and fontconfig are not otherwise asked. The fall-back is opened when a text
// first needs it: osifont has every character of the drawings.
struct Fonts {
  Fonts() {
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    if (FT_Init_FreeType(&library) != 0) return;
    primary = OpenFace(library, kOsifontFile, "osifont");
    for (char32_t c = 0; c < inPrimary.size(); ++c)
      inPrimary[c] = primary.Has(c);
  }
  // The font that has the character: osifont, else DejaVu Sans, else osifont's blank box.
  const PageFace* For(char32_t c) const {
    if (c < inPrimary.size() ? inPrimary[c] : primary.Has(c)) return &primary;
    const PageFace& other = Fallback();
    if (other.Has(c)) return &other;
    if (primary.hb != nullptr) return &primary;
    return other.hb != nullptr ? &other : nullptr;
  }
  const PageFace& Fallback() const {
    std::call_once(fallbackOpened, [this] {
      if (library != nullptr) fallback = OpenFace(library, kDejaVuSansFile, "DejaVu Sans");
    });
    return fallback;
  }

  FT_Library library = nullptr;
  PageFace primary;
  std::array<bool, 256> inPrimary{};  // Latin-1, asked for every character of every text
  mutable PageFace fallback;
  mutable std::once_flag fallbackOpened;
  cairo_font_options_t* options = cairo_font_options_create();
};

const Fonts& TheFonts() {
  static const Fonts fonts;
  return fonts;
}

// Control characters drawn as blanks (no text may break a line), bytes that are no UTF-8 as
// the replacement character.
std::string Clean(const std::string& text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = base::DecodeUtf8(text, at);
    base::AppendUtf8(clean, c < 0x20 || c == 0x7F ? U' ' : c);
  }
  return clean;
}

constexpr double kDegToRad = std::numbers::pi / 180;

}  // namespace

PageText::PageText() {
  const Fonts& fonts = TheFonts();
  const PageFace* face = fonts.For(U'H');
  hb_codepoint_t glyph = 0;
  hb_glyph_extents_t ink{};
  if (face != nullptr && hb_font_get_nominal_glyph(face->hb, U'H', &glyph) &&
      hb_font_get_glyph_extents(face->hb, glyph, &ink) && ink.height < 0)
    capHeight_ = -ink.height * face->scale;
}

std::string PageText::CapitalFont() const {
  const PageFace* face = TheFonts().For(U'H');
  return face != nullptr && face->ft->family_name != nullptr ? face->ft->family_name : "";
}

void PageText::ShapeRun(const PageFace& face, std::size_t begin, std::size_t end) {
  static const hb_language_t german = hb_language_from_string("de", -1);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text_.data(), static_cast<int>(text_.size()),
                     static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, german);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.hb, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
  Run& run = runs_.emplace_back();
  run.face = &face;
  run.begin = begin;
  run.end = end;
  run.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    run.glyphs.push_back(
        {info[i].codepoint, width_ + pos[i].x_offset * face.scale, -pos[i].y_offset * face.scale});
    width_ += pos[i].x_advance * face.scale;
    // a glyph of a new character group begins a cluster; its bytes reach to the next one's
    if (i == 0 || info[i].cluster != info[i - 1].cluster) {
      if (!run.clusters.empty())
        run.clusters.back().num_bytes = static_cast<int>(info[i].cluster - info[i - 1].cluster);
      run.clusters.push_back({0, 0});
    }
    ++run.clusters.back().num_glyphs;
  }
  if (count > 0) {
    run.clusters.back().num_bytes = static_cast<int>(end - info[count - 1].cluster);
    // left to right the clusters rise from the run's first byte to its last; else the glyphs
    // go without their text rather than with a wrong one
    const bool tied = info[0].cluster == begin &&
                      std::all_of(run.clusters.begin(), run.clusters.end(),
                                  [](const cairo_text_cluster_t& c) { return c.num_bytes > 0; });
    if (!tied) run.clusters.clear();
  }
  hb_buffer_destroy(buffer);
}

double PageText::Shape(const std::string& text) {
  if (shaped_ && text == text_) return width_;
  text_ = text;
  shaped_ = true;
  runs_.clear();
  width_ = 0;
  const Fonts& fonts = TheFonts();
  // runs of the characters that come from one font
  for (std::size_t at = 0; at < text_.size();) {
    const std::size_t begin = at;
    const PageFace* face = nullptr;
    while (at < text_.size()) {
      std::size_t next = at;
      const PageFace* f = fonts.For(base::DecodeUtf8(text_, next));
      if (face != nullptr && f != face) break;
      face = f;
      at = next;
    }
    if (face != nullptr) ShapeRun(*face, begin, at);
  }
  return width_;
}

double PageText::NaturalWidth(const std::string& text, const CadTextFormat& f) {
  return Shape(Clean(text)) * static_cast<double>(f.height) / capHeight_;
}

void PageText::Draw(const cairo_matrix_t& m, const std::string& text, double x, double y,
                    const CadTextFormat& f, Rgb colour) {
  const double h = static_cast<double>(f.height);
  const double cell = h * static_cast<double>(f.width);  // the kernel's room per character
  const double k = h / capHeight_;                       // layout units to drawing units
  // Leading blanks place a text in the kernel's character cells (a number right-aligned in a
  // column of six): they stand for whole cells, not for the font's narrow blank.
  std::string shown = Clean(text);
  const std::size_t lead = std::min(shown.find_first_not_of(' '), shown.size());
  shown.erase(0, lead);
  if (shown.empty()) return;
  const double natural = Shape(shown) * k;
  const double box = static_cast<double>(base::CharCount(shown)) * cell;
  double squeeze = natural > box && box > 0 ? box / natural : 1;
  if (squeeze < 1 && squeeze * kSqueezeSteps >= 1)
    squeeze = std::floor(squeeze * kSqueezeSteps) / kSqueezeSteps;
  const double width = natural * squeeze;
  if (!(k > 0) || !std::isfinite(k * squeeze) || !std::isfinite(box)) return;
  // the kernel centred or right-aligned the box; the text goes where the box wanted it
  if (f.justifyH == 1) x += (box - width) / 2;
  if (f.justifyH == 2) x += box - width;
  cairo_matrix_t t = m;
  cairo_matrix_translate(&t, x, y);
  cairo_matrix_rotate(&t, static_cast<double>(f.angle) * kDegToRad);
  cairo_matrix_translate(&t, static_cast<double>(lead) * cell, 0);
  const cairo_matrix_t slant{1, 0, std::tan(static_cast<double>(f.oblique) * kDegToRad), 1, 0, 0};
  cairo_matrix_multiply(&t, &slant, &t);
  cairo_matrix_scale(&t, k * squeeze, -k);  // the glyphs' y runs down
  cairo_matrix_t inverse = t;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return;  // squeezed to nothing
  // the text's user space without its translation, the base point then in that space
  cairo_matrix_t space = t;
  space.x0 = space.y0 = 0;
  double ox = t.x0, oy = t.y0;
  cairo_matrix_transform_distance(&inverse, &ox, &oy);
  for (const Run& run : runs_) {
    Batch& batch = BatchFor(run.face, space, colour, !run.clusters.empty());
    for (cairo_glyph_t g : run.glyphs) {
      g.x += ox;
      g.y += oy;
      batch.glyphs.push_back(g);
    }
    if (!batch.tied) continue;
    batch.text.append(text_, run.begin, run.end - run.begin);
    batch.clusters.insert(batch.clusters.end(), run.clusters.begin(), run.clusters.end());
  }
}

PageText::Batch& PageText::BatchFor(const PageFace* face, const cairo_matrix_t& space, Rgb colour,
                                    bool tied) {
  for (Batch& b : batches_)
    if (b.face == face && b.tied == tied && b.colour == colour && b.space.xx == space.xx &&
        b.space.yx == space.yx && b.space.xy == space.xy && b.space.yy == space.yy)
      return b;
  Batch& b = batches_.emplace_back();
  b.face = face;
  b.space = space;
  b.colour = colour;
  b.tied = tied;
  return b;
}

void PageText::Flush(cairo_t* cr) {
  if (batches_.empty()) return;
  cairo_save(cr);
  cairo_set_font_options(cr, TheFonts().options);
  for (const Batch& b : batches_) {
    cairo_set_matrix(cr, &b.space);
    SetSourceColour(cr, b.colour);
    cairo_set_font_face(cr, b.face->cairo);
    cairo_set_font_size(cr, kLayoutSize);
    const auto glyphs = static_cast<int>(b.glyphs.size());
    if (b.tied) {
      cairo_show_text_glyphs(cr, b.text.data(), static_cast<int>(b.text.size()), b.glyphs.data(),
                             glyphs, b.clusters.data(), static_cast<int>(b.clusters.size()),
                             cairo_text_cluster_flags_t{});
    } else {
      cairo_show_glyphs(cr, b.glyphs.data(), glyphs);
    }
  }
  cairo_restore(cr);
  batches_.clear();
}

}  // namespace kv40::cad
