// The production drawing's entries as data: limits, the blocks each one defines and where it
// inserts them. Pure, so that the sheet layout is checked without drawing it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/part_pair.h"
#include "cad/drawing_scale.h"
#include "cad/page_plan.h"
#include "cad/production_tables.h"
#include "model/spec_state.h"

namespace kv40::cad {

// The entries of the production drawing's menu "Bitte wählen ..".
enum class ProductionEntry {
  ShaftView = 1,   // "Zeichnung Welle": the shaft view alone
  HubView = 2,     // "Zeichnung Nabe"
  ShaftTable = 3,  // "Tabelle Welle"
  HubTable = 4,    // "Tabelle Nabe"
  ShaftSheet = 5,  // "Zeichnung Welle": A4 sheet with title block, view and table
  HubSheet = 6,    // "Zeichnung Nabe"
  Tables = 7,      // "Tabelle Welle+Nabe"
  BothSheets = 8,  // "Zeichnung Welle+Nabe": the two sheets side by side
  Quick = 9,       // "Quick": both data tables, strength and load
  Back = 10,       // "zurück .."
};
inline constexpr int kProductionEntryCount = 10;

// What a block (or an entry drawn without blocks) holds.
enum class Content {
  ShaftEnd,       // "WLSTUMP"
  ShaftView,      // "WELLE"
  HubView,        // "NABE"
  ShaftTable,     // data table of the shaft
  HubTable,       // data table of the hub
  StrengthTable,  // "tabfs2"
  LoadTable,      // "tabfs1"
  ShaftFrame,     // sheet frame with the shaft's title block
  HubFrame,       // sheet frame with the hub's title block
};

struct BlockDef {
  std::string name;
  Content content;
};

struct BlockInsert {
  std::string name;
  Extended x = 0;
  Extended y = 0;
  Extended sx = 1;
  Extended sy = 1;
};

struct ProductionLayout {
  Extended xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  std::vector<BlockDef> blocks;      // defined in this order
  std::vector<BlockInsert> inserts;  // inserted in this order, angle 0
  std::optional<Content> direct;     // drawn straight into the entities
  // the standard scale of each part's view (texts and dimension spacing follow it, and its
  // sheet states it), where the entry has that view
  PartPair<DrawingScale> scale;
  std::optional<PaperLayout> paper;  // the sheets' paper (entries 5, 6 and 8)
};

// The A4 portrait sheet: the frame inside it, the title block at its foot.
inline constexpr Extended kSheetWidth = 210;
inline constexpr Extended kSheetHeight = 297;
inline constexpr Extended kSheetGap = 220;  // from one sheet's left edge to the next one's

// Where a part's sheet puts its data table and its view (sheet's left edge at 0), and the
// largest standard scale at which the view with its dimensions fits the room the table leaves
// inside the frame.
struct SheetPlan {
  DrawingScale scale;
  BlockInsert view;
  BlockInsert table;
};
SheetPlan PlanSheet(const model::SpecState& s, const base::NumberFormat& nf, DataTableKind kind,
                    int part);

// The menu texts, entry 1 first.
const std::vector<std::string>& ProductionMenu();

// The layout of entry 1..9; nullopt when the connection's sizes give no finite, positive view
// or limits (a face width, dB or tip diameter of 0), or for any other entry. The tables are of
// the given kind, their lengths in the units of nf.
std::optional<ProductionLayout> LayoutProduction(const model::SpecState& s,
                                                 const base::NumberFormat& nf, DataTableKind kind,
                                                 ProductionEntry e);

}  // namespace kv40::cad
