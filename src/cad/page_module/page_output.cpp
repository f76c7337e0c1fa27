// The PDF and SVG devices: recording, and the file when the drawing is complete.
#include "cad/page_module/page_output.h"

#include <algorithm>
#include <cmath>

#include "base/text_file.h"
#include "cad/dxf_output.h"
#include "cad/page_module/page_render.h"

namespace kv40::cad {

// The args are copied, but Plan and Finish dereference their config and messages pointers, so both
// must stay valid until Finish has returned.
PageOutput::PageOutput(const PageOutputArgs& args) : args_(args) {}

// Appends to the block being recorded: the entities, or the block opened by Block until EndBlock.
// The item takes the current layer, and the values fill item.v from its first entry, so no call
// may pass more values than v holds (Solid passes the most, eight).
BlockItem& PageOutput::Add(BlockItem::Kind kind, std::initializer_list<Extended> values) {
  BlockItem& item = current_->items.emplace_back();
  item.kind = kind;
  item.layer = layer_;
  std::copy(values.begin(), values.end(), item.v.begin());
  return item;
}

// Stored without any check; Plan and PlanPage decide whether the limits give a usable page.
void PageOutput::Limits(Extended xmin, Extended ymin, Extended xmax, Extended ymax) {
  xmin_ = xmin, ymin_ = ymin, xmax_ = xmax, ymax_ = ymax;
}

void PageOutput::Line(Extended x1, Extended y1, Extended x2, Extended y2) {
  Add(BlockItem::Kind::Line, {x1, y1, x2, y2});
}

void PageOutput::Circle(Extended xc, Extended yc, Extended r) {
  Add(BlockItem::Kind::Circle, {xc, yc, r});
}

void PageOutput::Arc(Extended xc, Extended yc, Extended a1, Extended a2, Extended r) {
  Add(BlockItem::Kind::Arc, {xc, yc, a1, a2, r});
}

void PageOutput::Text(const std::string& text, Extended x, Extended y, const CadTextFormat& f) {
  BlockItem& item = Add(BlockItem::Kind::Text, {x, y});
  item.text = text;
  item.format = f;
}

void PageOutput::Solid(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3,
                       Extended x4, Extended y4) {
  Add(BlockItem::Kind::Solid, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void PageOutput::BeginPolyline() {
  Add(BlockItem::Kind::Polyline, {});
  polylineOpen_ = true;
}

void PageOutput::Vertex(Extended x, Extended y, Extended bulge) {
  // A vertex outside BeginPolyline and EndPolyline is dropped. Inside, it goes to the last item of
  // the current block, which is the Polyline that BeginPolyline added. The stored angle is
  // 4·atan(bulge): bulge 1 gives π (a half circle counter-clockwise), bulge −1 gives −π
  // (clockwise).
  if (!polylineOpen_) return;
  // the kernel hands over tan(included angle / 4)
  current_->items.back().vertices.push_back({x, y, 4 * std::atan(bulge)});
}

void PageOutput::Insert(const std::string& name, Extended x, Extended y, Extended angle,
                        Extended sx, Extended sy) {
  // The block name rides in text and v holds {x, y, angle in degrees, sx, sy}; an insert of a name
  // never recorded by Block draws nothing.
  Add(BlockItem::Kind::Insert, {x, y, angle, sx, sy}).text = name;
}

// paper_ stays empty unless Paper was called, and PlanPage gets it as it is, together with the
// limits last given.
std::optional<PagePlan> PageOutput::Plan() const {
  return PlanPage(paper_, xmin_, ymin_, xmax_, ymax_, args_.config->fmt);
}

bool PageOutput::Finish() {
  DrawingMessages& messages = *args_.messages;
  // Finish returns true only when the file has been written; each failure adds one message naming
  // the file and returns false.
  const std::optional<PagePlan> plan = Plan();
  if (!plan) {
    messages.Add(args_.file + " nicht geschrieben: Zeichnungsgrenzen ohne Breite oder Höhe");
    return false;
  }
  PageDocument doc;
  doc.format = args_.format;
  doc.title = args_.title;
  doc.created = args_.created;
  // Only the entities are drawn directly; a block's items reach the page only through Insert items
  // that name it.
  const PageResult page = RenderPage(doc, *plan, *args_.config, entities_, blocks_);
  if (!page.failure.empty()) {
    messages.Add(args_.file + " nicht geschrieben: " + page.failure);
    return false;
  }
  // A non-zero err leaves no file written, and WriteFailure turns the error into the message.
  if (const int err = base::WriteFileAtomically(args_.file, page.bytes); err != 0) {
    messages.Add(WriteFailure(args_.file, err));
    return false;
  }
  return true;
}

}  // namespace kv40::cad
