// A recorded drawing onto a cairo page: lines of one pen gathered into one path (joined where
// one ends and the next begins), arcs and circles as curves, blocks as transformations, texts
// shaped by HarfBuzz; pens in paper millimetres whatever the drawing's scale.
#include "cad/page_module/page_render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "cad/page_module/page_text.h"
#include "cad/page_style.h"
#include "model/session.h"

namespace kv40::cad {
namespace {

// 72 points per inch over 25.4 mm per inch is about 2.835 points per mm. A PDF surface is sized in
// points, so a 210 mm width becomes about 595 points.
constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kPi = std::numbers::pi;
constexpr double kDegToRad = kPi / 180;
// Replay returns at once beyond this depth, so anything nested deeper than 16 blocks is left out.
constexpr int kMaxNesting = 16;           // blocks in blocks; the kernel allows no loop
constexpr double kScaleTextHeight = 3.5;  // mm
constexpr double kScaleTextBaseline = 4;  // mm above the lower paper edge
// The tolerance is compared in device units: 1e-4 point in PDF, 1e-4 mm in SVG.
constexpr double kJoinTolerance = 1e-4;   // device units: a path continues

// cairo's write callback: every chunk is appended to the string given as closure (RenderPage's
// result.bytes), so the whole file builds up in memory.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

double D(Extended v) {
  return static_cast<double>(v);
}

class Painter {
 public:
  Painter(cairo_t* cr, const model::Config& c, double unit,
          const std::map<std::string, Block>& blocks, PageText& text)
      : cr_(cr), c_(c), unit_(unit), blocks_(blocks), text_(text) {}

  void Replay(const Block& block, const cairo_matrix_t& m, int depth = 0) {
    if (depth > kMaxNesting) return;
    for (const BlockItem& item : block.items)
      Item(item, m, depth);
  }

  // Strokes the gathered path with its pen.
  void Flush() {
    // The path was built in drawing units, but cairo keeps it in device space. Switching to the
    // identity scaled by unit therefore leaves the path where it is, while the line width and
    // dashes are read in paper mm, whatever the drawing or block scale. For example, 0.5 mm
    // becomes about 1.42 points in PDF.
    if (!hasPath_) return;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_scale(cr_, unit_, unit_);
    cairo_set_line_width(cr_, pen_.width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr_, pen_.dashes.data(), pen_.dashCount, 0);
    SetColour(*pen_.colour);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    // cairo_stroke clears the path, so both flags are cleared as well; the next item then starts
    // with a move_to instead of joining a point that is gone.
    hasPath_ = false;
    hasEnd_ = false;
  }

 private:
  void SetColour(Rgb c) { SetSourceColour(cr_, c); }

  // The layer's pen; the gathered path is stroked first when the pen changes.
  void Pen(int layer) {
    // A layer without its own colour keeps the last colour used. Storing that colour into s makes
    // the comparison with pen_ exact, so consecutive items of one pen keep gathering into one
    // path.
    PageStroke s = LayerStroke(c_, layer);
    colour_ = s.colour.value_or(colour_);
    s.colour = colour_;
    if (hasPath_ && s != pen_) Flush();
    pen_ = s;
  }

  // Makes m the user space; false for a space without area (a block at scale 0).
  bool Use(const cairo_matrix_t& m) {
    // The last matrix is cached by a byte comparison, so it is inverted again only when it
    // changes. A non-invertible matrix, such as a block scaled by 0, makes every item drawn in it
    // skipped.
    if (matrixSet_ && std::memcmp(&m, &matrix_, sizeof m) == 0) return matrixOk_;
    matrix_ = m;
    matrixSet_ = true;
    cairo_matrix_t inverse = m;
    matrixOk_ = cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
    if (matrixOk_) cairo_set_matrix(cr_, &m);
    return matrixOk_;
  }

  // The ends are compared in device units, so a point inside a block joins a path from outside it
  // when both land on the same spot of the page.
  bool Joins(double x, double y) const {
    if (!hasEnd_) return false;
    cairo_matrix_transform_point(&matrix_, &x, &y);
    return std::fabs(x - endX_) < kJoinTolerance && std::fabs(y - endY_) < kJoinTolerance;
  }
  void End(double x, double y) {
    cairo_matrix_transform_point(&matrix_, &x, &y);
    endX_ = x, endY_ = y, hasEnd_ = true, hasPath_ = true;
  }
  // Leaving out the move_to lets the stroke continue with a round join, instead of ending in two
  // caps at a shared point.
  void MoveOrJoin(double x, double y) {
    if (!Joins(x, y)) cairo_move_to(cr_, x, y);
    End(x, y);
  }

  void Item(const BlockItem& item, const cairo_matrix_t& m, int depth);
  void Arc(double xc, double yc, double r, double a1, double a2);
  void Polyline(const BlockItem& item);
  void Insert(const BlockItem& item, const cairo_matrix_t& m, int depth);

  cairo_t* cr_;
  const model::Config& c_;
  double unit_;  // device units per mm of paper
  const std::map<std::string, Block>& blocks_;
  PageText& text_;
  PageStroke pen_;
  Rgb colour_ = kBlack;
  bool hasPath_ = false;
  bool hasEnd_ = false;
  double endX_ = 0, endY_ = 0;  // where the gathered path ends, device units
  cairo_matrix_t matrix_{};
  bool matrixSet_ = false, matrixOk_ = false;
};

// cairo_arc adds a straight line from the current point to the arc's start. An arc that does not
// continue the path therefore starts a new sub-path, and an arc whose end meets the path is drawn
// backwards from a2 to a1.
void Painter::Arc(double xc, double yc, double r, double a1, double a2) {
  const double sx = xc + r * std::cos(a1), sy = yc + r * std::sin(a1);
  const double ex = xc + r * std::cos(a2), ey = yc + r * std::sin(a2);
  if (Joins(sx, sy)) {
    cairo_arc(cr_, xc, yc, r, a1, a2);
    End(ex, ey);
  } else if (Joins(ex, ey)) {  // a polyline running against the arc's direction
    cairo_arc_negative(cr_, xc, yc, r, a2, a1);
    End(sx, sy);
  } else {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, xc, yc, r, a1, a2);
    End(ex, ey);
  }
}

// Each segment from a vertex to the next is straight or the arc of the vertex's included
// angle (counter-clockwise when positive), as the kernel draws it.
void Painter::Polyline(const BlockItem& item) {
  // The centre lies on the perpendicular bisector at (c/2)/tan(φ/2) to the left of the chord, or
  // to the right for negative φ. Example: (0,0) to (2,0) with φ=π gives dist≈0, centre (1,0), r=1,
  // a1=π, a2=0; cairo_arc then runs from π to 2π, under the chord, counter-clockwise with y up.
  const auto& v = item.vertices;
  if (v.empty()) return;
  MoveOrJoin(D(v[0].x), D(v[0].y));
  for (std::size_t i = 1; i < v.size(); ++i) {
    const double x1 = D(v[i - 1].x), y1 = D(v[i - 1].y), x2 = D(v[i].x), y2 = D(v[i].y);
    const double phi = D(v[i - 1].bulgeAngle);
    const double c = std::hypot(x2 - x1, y2 - y1);
    // A zero-length segment would divide by c; it is skipped together with its bulge, and the next
    // segment starts from the same point.
    if (c == 0) continue;
    const double s = std::sin(phi / 2);
    // Near-zero sines, which also come from an angle of a full turn, would give an endless radius,
    // so such a segment is drawn straight.
    if (phi == 0 || std::fabs(s) < 1e-12) {
      cairo_line_to(cr_, x2, y2);
      End(x2, y2);
      continue;
    }
    const double dist = (c / 2) / std::tan(phi / 2);
    const double xc = (x1 + x2) / 2 - (y2 - y1) / c * dist;
    const double yc = (y1 + y2) / 2 + (x2 - x1) / c * dist;
    const double r = std::fabs((c / 2) / s);
    const double a1 = std::atan2(y1 - yc, x1 - xc), a2 = std::atan2(y2 - yc, x2 - xc);
    if (phi > 0) {
      cairo_arc(cr_, xc, yc, r, a1, a2);
    } else {
      cairo_arc_negative(cr_, xc, yc, r, a1, a2);
    }
    End(x2, y2);
  }
  // close_path adds the straight way back to the first vertex. Clearing hasEnd_ keeps the next
  // item from joining a closed figure.
  if (item.closed) {
    cairo_close_path(cr_);
    hasEnd_ = false;
  }
}

// The block's coordinates are scaled first, then turned by the angle in degrees, then moved to the
// insertion point; the tile or outer block matrix m comes last. The items inside choose their own
// pens.
void Painter::Insert(const BlockItem& item, const cairo_matrix_t& m, int depth) {
  const auto found = blocks_.find(item.text);
  if (found == blocks_.end()) return;
  const auto& v = item.v;
  cairo_matrix_t inner;
  cairo_matrix_init_translate(&inner, D(v[0]), D(v[1]));
  cairo_matrix_rotate(&inner, D(v[2]) * kDegToRad);
  cairo_matrix_scale(&inner, D(v[3]), D(v[4]));
  cairo_matrix_t placed;
  cairo_matrix_multiply(&placed, &inner, &m);
  Replay(found->second, placed, depth + 1);
}

void Painter::Item(const BlockItem& item, const cairo_matrix_t& m, int depth) {
  const auto& v = item.v;
  switch (item.kind) {
    // Pen comes before Use, so a changed pen strokes the old path while its matrix is still
    // current.
    case BlockItem::Kind::Line:
      Pen(item.layer);
      if (!Use(m)) return;
      MoveOrJoin(D(v[0]), D(v[1]));
      cairo_line_to(cr_, D(v[2]), D(v[3]));
      End(D(v[2]), D(v[3]));
      return;
    // A full circle is closed so that it has no caps, and it leaves no end for the next item to
    // join.
    case BlockItem::Kind::Circle: {
      const double r = std::fabs(D(v[2]));
      Pen(item.layer);
      if (r == 0 || !Use(m)) return;
      cairo_new_sub_path(cr_);
      cairo_arc(cr_, D(v[0]), D(v[1]), r, 0, 2 * kPi);
      cairo_close_path(cr_);
      hasPath_ = true;
      hasEnd_ = false;
      return;
    }
    case BlockItem::Kind::Arc: {
      const double r = std::fabs(D(v[4]));
      Pen(item.layer);
      if (r == 0 || !Use(m)) return;
      Arc(D(v[0]), D(v[1]), r, D(v[2]) * kDegToRad, D(v[3]) * kDegToRad);
      return;
    }
    case BlockItem::Kind::Text:
      Pen(item.layer);
      if (!Use(m)) return;
      // The text only waits in text_ until its Flush, so it ends up above the lines stroked before
      // that call.
      text_.Draw(m, item.text, D(v[0]), D(v[1]), item.format, colour_);
      return;
    case BlockItem::Kind::Solid:
      // The gathered path is stroked first, because cairo_fill would otherwise fill it too.
      // Corners go 1, 2, 4, 3: solids give their third and fourth corners crosswise, as DXF does,
      // so this order traces the outline.
      Flush();
      Pen(item.layer);
      if (!Use(m)) return;
      cairo_move_to(cr_, D(v[0]), D(v[1]));
      cairo_line_to(cr_, D(v[2]), D(v[3]));
      cairo_line_to(cr_, D(v[6]), D(v[7]));
      cairo_line_to(cr_, D(v[4]), D(v[5]));
      cairo_close_path(cr_);
      SetColour(colour_);
      cairo_fill(cr_);
      return;
    case BlockItem::Kind::Polyline:
      Pen(item.layer);
      if (!Use(m)) return;
      Polyline(item);
      return;
    case BlockItem::Kind::Insert:
      Insert(item, m, depth);
      return;
  }
}

// Drawing millimetres onto the page: the tile's window at its place and scale, y up.
cairo_matrix_t TileMatrix(const PagePlan& plan, const PageTile& t, double unit) {
  // Drawing mm map to device units at s = scale·unit, with y flipped. The window corner (x0, y0)
  // lands at (unit·pageX, unit·(height−pageY)). For example, in PDF at scale 0.5, s is about 1.417
  // points per drawing mm.
  const double s = D(t.scale) * unit;
  cairo_matrix_t m;
  cairo_matrix_init(&m, s, 0, 0, -s, unit * D(t.pageX) - s * D(t.x0),
                    unit * (D(plan.height) - D(t.pageY)) + s * D(t.y0));
  return m;
}

std::string DateText(const base::DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// out receives every byte through Append, so it must outlive the surface until
// cairo_surface_finish. SVG is sized in mm with mm as its document unit; PDF is sized in points
// and gets title, creator and creation date.
cairo_surface_t* CreateSurface(const PageDocument& doc, const PagePlan& plan, std::string& out) {
  const double w = D(plan.width), h = D(plan.height);
  if (doc.format == PageFormat::Svg) {
    cairo_surface_t* s = cairo_svg_surface_create_for_stream(Append, &out, w, h);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_MM);  // the numbers given are mm
    return s;
  }
  cairo_surface_t* s =
      cairo_pdf_surface_create_for_stream(Append, &out, w * kPointsPerMm, h * kPointsPerMm);
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, doc.title.c_str());
  const std::string creator = std::string(model::kProgramShortName) + " " + model::kProgramVersion;
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATE_DATE, DateText(doc.created).c_str());
  return s;
}

void DrawPage(cairo_t* cr, const PagePlan& plan, const model::Config& config, double unit,
              const Block& entities, const std::map<std::string, Block>& blocks) {
  cairo_set_source_rgb(cr, 1, 1, 1);  // white paper, also where a viewer shows none
  cairo_paint(cr);
  PageText text;
  Painter painter(cr, config, unit, blocks, text);
  for (const PageTile& tile : plan.tiles) {
    cairo_save(cr);
    // The clip is the tile's window, tile.width by tile.height drawing mm at the tile's scale,
    // with its lower edge pageY mm above the lower paper edge.
    if (tile.clip) {
      const double s = D(tile.scale) * unit;
      cairo_rectangle(cr, D(tile.pageX) * unit,
                      (D(plan.height) - D(tile.pageY)) * unit - D(tile.height) * s,
                      D(tile.width) * s, D(tile.height) * s);
      cairo_clip(cr);
    }
    painter.Replay(entities, TileMatrix(plan, tile, unit));
    // Both flushes come before cairo_restore, so the tile's path and texts are cut by its clip;
    // the painter with its pen and colour carries over to the next tile.
    painter.Flush();
    text.Flush(cr);  // inside the tile's clip
    cairo_restore(cr);
  }
  if (plan.scaleText.empty()) return;
  CadTextFormat f;
  f.height = kScaleTextHeight;
  const double w = text.NaturalWidth(plan.scaleText, f);
  cairo_matrix_t paper;
  // The paper matrix is in mm with y up, outside any tile clip. The scale text ends at width −
  // kFitMargin, and w right-aligns it there.
  cairo_matrix_init(&paper, unit, 0, 0, -unit, 0, unit * D(plan.height));
  text.Draw(paper, plan.scaleText, D(plan.width - kFitMargin) - w, kScaleTextBaseline, f, kBlack);
  text.Flush(cr);
}

}  // namespace

PageResult RenderPage(const PageDocument& doc, const PagePlan& plan, const model::Config& config,
                      const Block& entities, const std::map<std::string, Block>& blocks) {
  PageResult result;
  // With a unit of 1, the SVG's numbers are paper mm; in PDF they are points.
  const double unit = doc.format == PageFormat::Svg ? 1 : kPointsPerMm;
  cairo_surface_t* surface = CreateSurface(doc, plan, result.bytes);
  cairo_t* cr = cairo_create(surface);
  DrawPage(cr, plan, config, unit, entities, blocks);
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  // Finishing the surface writes the rest of the stream, so errors of the surface show up only
  // after it, and only when the context had none.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    result.failure = cairo_status_to_string(status);
    // On any failure the partly written bytes are dropped, and failure holds cairo's text for the
    // status.
    result.bytes.clear();
  }
  return result;
}

}  // namespace kv40::cad
