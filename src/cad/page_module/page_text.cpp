// Texts of the paper devices through pango.
#include "cad/page_module/page_text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "base/utf8.h"

namespace kv40::cad {
namespace {

// The layouts are measured and drawn at this size, then scaled: with hinting off, every size
// is the same outline scaled.
constexpr double kLayoutSize = 100;

// The drawing fonts alone, so that a drawing looks the same whatever the desktop's font
// settings; nullptr when osifont is not where Debian puts it (the system's fonts are used).
FcConfig* DrawingFonts() {
  std::error_code ec;
  if (!std::filesystem::is_directory(kOsifontDir, ec)) return nullptr;
  const std::string xml = std::string("<?xml version=\"1.0\"?><fontconfig><dir>") + kOsifontDir +
                          "</dir><dir>" + kDejaVuDir + "</dir><cachedir>" + kFontCacheDir +
                          "</cachedir></fontconfig>";
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                      FcTrue) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

// One font map for the whole run: fontconfig and the fonts are set up once.
PangoFontMap* FontMap(bool fontconfigInUse) {
  static PangoFontMap* const map = [fontconfigInUse] {
    FcConfig* fonts = DrawingFonts();
    // When nobody else asks fontconfig (a batch run), its own configuration (a few dozen XML
    // files and every font's cache) is never read: pango reads it on a thread of its own
    // unless a configuration is in force when the font map is made.
    if (fonts != nullptr && !fontconfigInUse) FcConfigSetCurrent(fonts);
    PangoFontMap* made = pango_cairo_font_map_new();
    if (fonts != nullptr) {
      pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(made), fonts);
      FcConfigDestroy(fonts);  // the font map holds it
    }
    return made;
  }();
  return map;
}

// Control characters drawn as blanks (no text may break a line), bytes that are no UTF-8 as
// the replacement character.
std::string Clean(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string clean(valid);
  g_free(valid);
  for (char& c : clean) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) c = ' ';
  }
  return clean;
}

constexpr double kDegToRad = 3.14159265358979323846 / 180;

}  // namespace

PageText::PageText(bool fontconfigInUse) {
  PangoContext* context = pango_font_map_create_context(FontMap(fontconfigInUse));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  layout_ = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_from_string(kPageFonts);
  pango_font_description_set_absolute_size(font, kLayoutSize * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font);
  pango_layout_set_single_paragraph_mode(layout_, TRUE);
  if (PangoFont* loaded = pango_context_load_font(context, font)) {
    PangoFontDescription* d = pango_font_describe(loaded);
    if (const char* family = pango_font_description_get_family(d)) capitalFont_ = family;
    pango_font_description_free(d);
    g_object_unref(loaded);
  }
  pango_font_description_free(font);
  g_object_unref(context);
  pango_layout_set_text(layout_, "H", -1);
  PangoRectangle ink;
  pango_layout_get_extents(layout_, &ink, nullptr);
  if (ink.height > 0) capHeight_ = static_cast<double>(ink.height) / PANGO_SCALE;
}

PageText::~PageText() {
  g_object_unref(layout_);
}

double PageText::SetText(const std::string& text) {
  pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

double PageText::NaturalWidth(const std::string& text, const CadTextFormat& f) {
  return SetText(Clean(text)) * static_cast<double>(f.height) / capHeight_;
}

void PageText::Draw(cairo_t* cr, const cairo_matrix_t& m, const std::string& text, double x,
                    double y, const CadTextFormat& f) {
  const double h = static_cast<double>(f.height);
  const double cell = h * static_cast<double>(f.width);  // the kernel's room per character
  const double k = h / capHeight_;                       // layout units to drawing units
  // Leading blanks place a text in the kernel's character cells (a number right-aligned in a
  // column of six): they stand for whole cells, not for the font's narrow blank.
  std::string shown = Clean(text);
  const std::size_t lead = std::min(shown.find_first_not_of(' '), shown.size());
  shown.erase(0, lead);
  if (shown.empty()) return;
  const double natural = SetText(shown) * k;
  const double box = static_cast<double>(base::CharCount(shown)) * cell;
  const double squeeze = natural > box && box > 0 ? box / natural : 1;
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
  cairo_matrix_scale(&t, k * squeeze, -k);  // pango's y runs down
  const double baseline = static_cast<double>(pango_layout_get_baseline(layout_)) / PANGO_SCALE;
  cairo_matrix_translate(&t, 0, -baseline);
  if (cairo_matrix_invert(&t) != CAIRO_STATUS_SUCCESS) return;  // a text squeezed to nothing
  cairo_matrix_invert(&t);
  cairo_set_matrix(cr, &t);
  cairo_move_to(cr, 0, 0);
  pango_cairo_show_layout(cr, layout_);
  cairo_new_path(cr);
}

}  // namespace kv40::cad
