// Limits, blocks and insertions of each production drawing entry, and the plan of a sheet.
#include "cad/production_layout.h"

#include <algorithm>
#include <cmath>

#include "cad/drawing_table.h"
#include "cad/production_views.h"

namespace kv40::cad {
namespace {

// Inside the frame (18, 43)-(205, 292) above the title block: the table stands on y = 50,
// the view keeps this much from the frame and the table.
constexpr Extended kTableX = 45, kTableY = 50;
// The view's room is x 23..200 (177 mm wide), up to y 287, and starts 6 mm above the table.
constexpr Extended kRoomLeft = 23, kRoomRight = 200, kRoomTop = 287, kAboveTable = 6;
// On the screen, the tables start 2 mm from the left. The hub's table starts at x 82 or further
// right.
constexpr Extended kTablesOnScreenX = 2, kTablesOnScreenGap = 80;

// This rejects NaN, infinities, zero and negative values.
bool Usable(Extended v) {
  return std::isfinite(v) && v > 0;
}

// The sizes a shaft or hub view is drawn from: a view needs a diameter and a length.
bool ShaftSizes(const model::SpecState& s) {
  return Usable(s.da[1]) && Usable(s.b[1]) && Usable(s.mn);
}
bool HubSizes(const model::SpecState& s) {
  // The hub's da[2] must be negative to pass this check.
  return Usable(s.dB) && Usable(-s.da[2]) && Usable(s.b[2]) && Usable(s.mn);
}

// The limits must be finite and span a positive width and height. Each insertion needs a finite
// point and a finite positive scale on both axes.
bool Finite(const ProductionLayout& l) {
  bool ok = std::isfinite(l.xmin) && std::isfinite(l.ymin) && std::isfinite(l.xmax) &&
            std::isfinite(l.ymax) && l.xmax > l.xmin && l.ymax > l.ymin;
  for (const BlockInsert& i : l.inserts) {
    ok = ok && std::isfinite(i.x) && std::isfinite(i.y) && Usable(i.sx) && Usable(i.sy);
  }
  return ok;
}

ViewBox ViewExtents(const model::SpecState& s, const base::NumberFormat& nf, int part,
                    Extended scale) {
  return part == 1 ? ShaftViewExtents(s, nf, scale) : HubViewExtents(s, nf, scale);
}

TablePicture TableOf(const model::SpecState& s, const base::NumberFormat& nf, DataTableKind kind,
                     int part) {
  // A part without a data table is laid out as an empty table. The fault is reported later, when
  // PartTable draws it.
  return LayoutTable(PartDataTable(s, nf, part, kind).value_or(DrawingTable{}), DataTableLayout());
}

// A view alone: its own extents are the limits, drawn at the scale its sheet gives it.
void ViewAlone(ProductionLayout& l, const model::SpecState& s, const base::NumberFormat& nf,
               DataTableKind kind, int part) {
  // The view alone takes the scale its sheet would give it, so screen and sheet show the same
  // scale. The limits are the view's unscaled extents.
  const DrawingScale scale = PlanSheet(s, nf, kind, part).scale;
  const ViewBox box = ViewExtents(s, nf, part, scale.factor());
  l.xmin = box.xmin, l.ymin = box.ymin, l.xmax = box.xmax, l.ymax = box.ymax;
  l.scale[part] = scale;
}

// The two data tables side by side at the screen's scales: the hub's moves right when the
// shaft's is wider than the room the screen leaves it; the limits grow to hold both.
void TablesOnScreen(ProductionLayout& l, const model::SpecState& s, const base::NumberFormat& nf,
                    DataTableKind kind, Extended y, Extended sx, Extended sy) {
  const TablePicture shaft = TableOf(s, nf, kind, 1);
  const TablePicture hub = TableOf(s, nf, kind, 2);
  // For example, with sx 0.6, a shaft table 120 wide needs 2 + 72 + 2 = 76, so x2 = 82. A table
  // 150 wide needs 2 + 90 + 2 = 94, so x2 = 94.
  const Extended x2 = std::max(kTablesOnScreenX + kTablesOnScreenGap,
                               kTablesOnScreenX + sx * shaft.width + kTablesOnScreenX);
  l.inserts.push_back({"TAB1", kTablesOnScreenX, y, sx, sy});
  l.inserts.push_back({"TAB2", x2, y, sx, sy});
  l.xmax = std::max(l.xmax, x2 + sx * hub.width + kTablesOnScreenX);
  // The top of the limits follows the taller of the two tables, plus a 2 mm margin.
  l.ymax = std::max(l.ymax, y + sy * std::max(shaft.height, hub.height) + kTablesOnScreenX);
}

// The load table below the shaft's data table, the strength table below the hub's (further
// right when the load table is wider than the room), hanging from y; the limits hold both.
void LoadAndStrengthOnScreen(ProductionLayout& l, const model::SpecState& s,
                             const base::NumberFormat& nf, Extended y, Extended scale) {
  const TablePicture load = LayoutTable(LoadTable(s, nf), LoadTableLayout());
  const TablePicture strength = LayoutTable(StrengthTable(s, nf), StrengthTableLayout());
  // inserts[1] must be TAB2, so TablesOnScreen has to run first. For example, a load table 150
  // wide at scale 0.6 needs 4 + 90 = 94, which moves the strength table past x2 = 82.
  const Extended x2 = std::max(l.inserts[1].x, 2 * kTablesOnScreenX + scale * load.width);
  l.inserts.push_back({"tabfs1", kTablesOnScreenX, y, scale, scale});
  l.inserts.push_back({"tabfs2", x2, y, scale, scale});
  l.xmax = std::max(l.xmax, x2 + scale * strength.width + kTablesOnScreenX);
}

}  // namespace

const std::vector<std::string>& ProductionMenu() {
  // The menu is built once and returned by reference. Its labels repeat, so the position in the
  // list tells the entries apart.
  static const std::vector<std::string> kMenu{
      "Zeichnung Welle", "Zeichnung Nabe", "Tabelle Welle",      "Tabelle Nabe",
      "Zeichnung Welle", "Zeichnung Nabe", "Tabelle Welle+Nabe", "Zeichnung Welle+Nabe",
      "Quick",           "zurück .."};
  return kMenu;
}

SheetPlan PlanSheet(const model::SpecState& s, const base::NumberFormat& nf, DataTableKind kind,
                    int part) {
  const TablePicture table = TableOf(s, nf, kind, part);
  SheetPlan plan;
  // The table stands at x 45 unless its right edge would pass 200, and never left of 23. For
  // example, width 170 gives x 30, and width 190 gives x 23.
  plan.table = {"TABELLE", std::max(kRoomLeft, std::min(kTableX, kRoomRight - table.width)),
                kTableY};
  // For example, a table 60 high sets the bottom to 116, which leaves a room 177 wide and 171
  // high.
  const Extended bottom = kTableY + table.height + kAboveTable;
  const Extended roomWidth = kRoomRight - kRoomLeft, roomHeight = kRoomTop - bottom;
  // The extents are recomputed for each scale, because ViewExtents is given the factor.
  const auto fits = [&](const DrawingScale& scale) {
    const Extended f = scale.factor();
    const ViewBox box = ViewExtents(s, nf, part, f);
    return f * (box.xmax - box.xmin) <= roomWidth && f * (box.ymax - box.ymin) <= roomHeight;
  };
  const auto& scales = StandardScales();
  // The first standard scale in list order whose scaled view fits is taken. If none fits, the last
  // one is used anyway.
  const auto found = std::find_if(scales.begin(), scales.end(), fits);
  plan.scale = found != scales.end() ? *found : scales.back();
  const Extended f = plan.scale.factor();
  const ViewBox box = ViewExtents(s, nf, part, f);
  // The view's box is centred in the room: at x 111.5, and at the middle between bottom and 287.
  plan.view = {part == 1 ? "WELLE" : "NABE",
               (kRoomLeft + kRoomRight) / 2 - f * (box.xmin + box.xmax) / 2,
               (bottom + kRoomTop) / 2 - f * (box.ymin + box.ymax) / 2, f, f};
  return plan;
}

std::optional<ProductionLayout> LayoutProduction(const model::SpecState& s,
                                                 const base::NumberFormat& nf, DataTableKind kind,
                                                 ProductionEntry e) {
  ProductionLayout l;
  bool viewSizes = true;  // the sizes the entry's views are drawn from
  // a sheet's view and table, the sheet's left edge at x0
  const auto sheet = [&](int part, Extended x0, const char* tableName) {
    const SheetPlan plan = PlanSheet(s, nf, kind, part);
    l.scale[part] = plan.scale;
    l.inserts.push_back({tableName, x0 + plan.table.x, plan.table.y, 1, 1});
    l.inserts.push_back(
        {plan.view.name, x0 + plan.view.x, plan.view.y, plan.view.sx, plan.view.sy});
  };
  switch (e) {
    case ProductionEntry::ShaftView:
      viewSizes = ShaftSizes(s);
      if (viewSizes) ViewAlone(l, s, nf, kind, 1);
      l.blocks = {{"WLSTUMP", Content::ShaftEnd}};
      l.direct = Content::ShaftView;
      break;
    case ProductionEntry::HubView:
      viewSizes = HubSizes(s);
      if (viewSizes) ViewAlone(l, s, nf, kind, 2);
      l.direct = Content::HubView;
      break;
    case ProductionEntry::ShaftTable:
    case ProductionEntry::HubTable: {
      const bool shaft = e == ProductionEntry::ShaftTable;
      const TablePicture t = TableOf(s, nf, kind, shaft ? 1 : 2);
      // A table alone gets limits from -5 to at least 130 on each axis, grown to the table's size
      // plus 5.
      l = {-5,
           -5,
           std::max<Extended>(130, t.width + 5),
           std::max<Extended>(130, t.height + 5),
           {},
           {},
           {},
           {},
           {}};
      l.direct = shaft ? Content::ShaftTable : Content::HubTable;
      break;
    }
    case ProductionEntry::ShaftSheet:
      viewSizes = ShaftSizes(s);
      // Without usable sizes, viewSizes stays false and the entry ends as nullopt.
      if (!viewSizes) break;
      l = {0, 0, kSheetWidth, kSheetHeight, {}, {}, {}, {}, {}};
      l.blocks = {{"FRAME_1", Content::ShaftFrame},
                  {"WLSTUMP", Content::ShaftEnd},
                  {"WELLE", Content::ShaftView},
                  {"TABELLE", Content::ShaftTable}};
      l.inserts = {{"FRAME_1", 0, 0, 1, 1}};
      sheet(1, 0, "TABELLE");
      l.paper = A4Sheet();
      break;
    case ProductionEntry::HubSheet:
      viewSizes = HubSizes(s);
      if (!viewSizes) break;
      l = {0, 0, kSheetWidth, kSheetHeight, {}, {}, {}, {}, {}};
      l.blocks = {{"FRAME_1", Content::HubFrame},
                  {"NABE", Content::HubView},
                  {"TABELLE", Content::HubTable}};
      l.inserts = {{"FRAME_1", 0, 0, 1, 1}};
      sheet(2, 0, "TABELLE");
      l.paper = A4Sheet();
      break;
    case ProductionEntry::Tables:
      // The screen entries start with limits of 160 by 120, which TablesOnScreen grows to hold the
      // tables.
      l = {0, 0, 160, 120, {}, {}, {}, {}, {}};
      l.blocks = {{"TAB1", Content::ShaftTable}, {"TAB2", Content::HubTable}};
      TablesOnScreen(l, s, nf, kind, 10, 0.6L, 0.75L);
      break;
    case ProductionEntry::BothSheets:
      viewSizes = ShaftSizes(s) && HubSizes(s);
      if (!viewSizes) break;
      l = {0, 0, kSheetGap + kSheetWidth, kSheetHeight, {}, {}, {}, {}, {}};
      l.blocks = {{"FRAME_1", Content::ShaftFrame}, {"FRAME_2", Content::HubFrame},
                  {"WLSTUMP", Content::ShaftEnd},   {"WELLE", Content::ShaftView},
                  {"TABELL1", Content::ShaftTable}, {"NABE", Content::HubView},
                  {"TABELL2", Content::HubTable}};
      l.inserts = {{"FRAME_1", 0, 0, 1, 1}, {"FRAME_2", kSheetGap, 0, 1, 1}};
      sheet(1, 0, "TABELL1");
      sheet(2, kSheetGap, "TABELL2");
      l.paper = A3TwoSheets(kSheetGap);
      break;
    case ProductionEntry::Quick:
      l = {0, 0, 160, 120, {}, {}, {}, {}, {}};
      l.blocks = {{"TAB1", Content::ShaftTable},
                  {"TAB2", Content::HubTable},
                  {"tabfs2", Content::StrengthTable},
                  {"tabfs1", Content::LoadTable}};
      // The data tables must come first, because LoadAndStrengthOnScreen reads TAB2's position.
      TablesOnScreen(l, s, nf, kind, 42, 0.6L, 0.6L);
      LoadAndStrengthOnScreen(l, s, nf, 40, 0.6L);
      break;
    default:
      // Any other value gives no layout.
      return std::nullopt;
  }
  // On nullopt, DrawProductionEntry shows kNoScaleFault.
  if (!viewSizes || !Finite(l)) return std::nullopt;
  return l;
}

}  // namespace kv40::cad
