// One production drawing: limits, block definitions, insertions, through the kernel.
#include "cad/production_drawing.h"

#include "cad/drawing_table.h"
#include "cad/hatch.h"
#include "cad/production_tables.h"
#include "cad/production_views.h"
#include "cad/title_block.h"
#include "model/dialogs.h"
#include "report/message_help.h"

namespace kv40::cad {
namespace {

// This message is both recorded as the drawing's fault and shown as an error whenever
// LayoutProduction returns nullopt.
inline constexpr const char* kNoScaleFault = "Fehler : Ansicht ohne Maßstab (b, dB, da = 0) !";

// A configured value of 2 selects the short table, and any other value selects the complete one.
DataTableKind TableKind(const DrawingInputs& p) {
  return p.config.drawingTableKind == 2 ? DataTableKind::Short : DataTableKind::Complete;
}

void PartTable(DrawingContext& p, int part) {
  const auto table = PartDataTable(p.connection, p.fmt(), part, TableKind(p));
  // With no table, a part-number fault is recorded and nothing is drawn.
  if (!table) {
    DrawingFault(p, kPartNumberFault);
    return;
  }
  // Layer 4 is drawn with the medium pen on paper devices, which LayerStroke keeps for tables and
  // title block.
  CadLayer(p, 4);
  DrawTable(p, *table, DataTableLayout());
}

// The part's title block with the scale of its view and its material.
void Frame(DrawingContext& p, int part, const DrawingScale& scale) {
  const model::SpecState& s = p.connection;
  TitleBlock(p, {s.zname[part], s.zname2[part], s.znr[part], scale.Text(), s.matname[part],
                 s.matnr[part], p.config.generalTolerances});
}

// A view's size factor comes from l.scale[1] or l.scale[2]. LayoutProduction sets that slot only
// for entries that show that view.
void DrawContent(DrawingContext& p, const ProductionLayout& l, Content c) {
  switch (c) {
    case Content::ShaftEnd:
      return ShaftEndSymbol(p);
    case Content::ShaftView:
      return ShaftView(p, l.scale[1].factor());
    case Content::HubView:
      return HubView(p, l.scale[2].factor());
    case Content::ShaftTable:
      return PartTable(p, 1);
    case Content::HubTable:
      return PartTable(p, 2);
    case Content::StrengthTable:
      CadLayer(p, 4);
      return DrawTable(p, StrengthTable(p.connection, p.fmt()), StrengthTableLayout());
    case Content::LoadTable:
      CadLayer(p, 4);
      return DrawTable(p, LoadTable(p.connection, p.fmt()), LoadTableLayout());
    case Content::ShaftFrame:
      return Frame(p, 1, l.scale[1]);
    case Content::HubFrame:
      return Frame(p, 2, l.scale[2]);
  }
}

// The drawing after CadBeginDrawing; false when a step cancelled it.
bool Draw(DrawingContext& p, const ProductionLayout& l) {
  // The order matters: layer and paper first, then the limits, the tables section, the block
  // definitions and last the entities that insert them.
  CadLayer(p, 0);
  if (l.paper) CadPaper(p, *l.paper);
  CadLimits(p, l.xmin, l.ymin, l.xmax, l.ymax);
  CadTables(p, 2);
  CadBeginBlocks(p);
  for (const BlockDef& b : l.blocks) {
    CadBlock(p, b.name);
    DrawContent(p, l, b.content);
    // Cancel is checked after the content and again after ending the block, so a cancelled step
    // stops the drawing at once.
    if (p.cancel) return false;
    CadEndBlock(p);
    if (p.cancel) return false;
  }
  CadEndSection(p);
  CadEntities(p);
  // Direct content is drawn straight into the entities section, not through a block.
  if (l.direct) DrawContent(p, l, *l.direct);
  for (const BlockInsert& i : l.inserts)
    CadInsert(p, i.name, i.x, i.y, 0, i.sx, i.sy);
  CadEndSection(p);
  return !p.cancel;
}

}  // namespace

void DrawProductionEntry(GraphicSession& p, const CadTarget& target, ProductionEntry e) {
  // With a fatal calculation only the message list is shown, and no drawing is started.
  if (p.connection.log.fatal) {
    report::ShowMessageList(p);
    return;
  }
  const std::optional<ProductionLayout> layout =
      LayoutProduction(p.connection, p.fmt(), TableKind(p), e);
  if (!layout) {
    // Earlier messages are cleared so that the scale fault is the only one recorded.
    p.drawing.messages.Clear();
    DrawingFault(p, kNoScaleFault);
    model::ShowError(p, kNoScaleFault);
    return;
  }
  CadBeginDrawing(p, target);
  // CadBeginDrawing can set cancel, for example when the device choice is cancelled. Nothing is
  // drawn then.
  if (p.cancel) return;
  // Hatch state starts fresh for each drawing.
  p.drawing.hatch = HatchState{};
  // A step that failed while drawing has recorded why; the kernel then only abandons the
  // drawing, so the reason is shown here.
  const bool failed = !Draw(p, *layout);
  CadEndDrawing(p);
  // The most recent message is the one a failing step recorded.
  if (failed && !p.drawing.messages.empty()) model::ShowError(p, p.drawing.messages.texts.back());
  if (e == ProductionEntry::BothSheets) CadLogoMode(p, 1);
}

void ProductionDrawing(GraphicSession& p, const CadTarget& target, int entry) {
  if (entry != 0) {
    DrawProductionEntry(p, target, static_cast<ProductionEntry>(entry));
    return;
  }
  int choice = 1;
  for (;;) {
    const auto& menu = ProductionMenu();
    // Cancel is reset each round, so a cancelled drawing returns to the menu instead of leaving
    // it.
    p.cancel = false;
    // Only the first kProductionEntryCount menu items are offered.
    if (!model::ChooseItem(p, kProductionMenuTitle, std::span(menu).first(kProductionEntryCount),
                           choice)) {
      return;
    }
    if (choice == static_cast<int>(ProductionEntry::Back)) return;
    DrawProductionEntry(p, target, static_cast<ProductionEntry>(choice));
  }
}

}  // namespace kv40::cad
