// The production drawing's entries: limits, blocks and where the sheets put them.
#include "cad/production_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad/drawing_table.h"
#include "cad/production_views.h"
#include "calc/driver.h"
#include "model/input_file.h"
#include "support/spline_blocks.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

// beispiel1.k40 calculated: da1 = 49.5619, b1 = 45, b2 = 40, dB = 50, mn = 2.
struct Sample {
  test::TestProgram t;
  model::SpecState& s = t.p.connection;
  Sample() {
    EXPECT_TRUE(model::LoadInputFile(t.p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
    calc::RecalcAll(s, t.p.fmt(), t.p.cancel);
    EXPECT_NEAR(static_cast<double>(s.da[1]), 49.5619, 1e-4);
  }
};

std::optional<ProductionLayout> Layout(const Sample& x, ProductionEntry e) {
  return LayoutProduction(x.s, x.t.p.fmt(), DataTableKind::Complete, e);
}

struct Insert {
  const char* name;
  double x, y, sx, sy;
};

// The entries' limits, blocks and the insertions that do not depend on the view's scale.
TEST(ProductionLayout, LimitsBlocksAndTableInsertionsOfEveryEntry) {
  struct Case {
    ProductionEntry entry;
    double xmin, ymin, xmax, ymax;  // NAN: the view's own extents
    std::vector<std::string> blocks;
    std::vector<Insert> inserts;  // the views are checked with the sheet plan
  };
  const Case cases[] = {
      {ProductionEntry::ShaftView, NAN, NAN, NAN, NAN, {"WLSTUMP"}, {}},
      {ProductionEntry::HubView, NAN, NAN, NAN, NAN, {}, {}},
      // the complete table is 147.25 mm wide (its longest label, 30 characters of 2.1 mm with
      // room for a wider screen typeface, needs 80.75 mm): the limits hold it
      {ProductionEntry::ShaftTable, -5, -5, 152.25, 130, {}, {}},
      {ProductionEntry::HubTable, -5, -5, 152.25, 130, {}, {}},
      // the sheet is the A4 paper itself
      {ProductionEntry::ShaftSheet,
       0,
       0,
       210,
       297,
       {"FRAME_1", "WLSTUMP", "WELLE", "TABELLE"},
       {{"FRAME_1", 0, 0, 1, 1}, {"TABELLE", 45, 50, 1, 1}}},
      {ProductionEntry::HubSheet,
       0,
       0,
       210,
       297,
       {"FRAME_1", "NABE", "TABELLE"},
       {{"FRAME_1", 0, 0, 1, 1}, {"TABELLE", 45, 50, 1, 1}}},
      // side by side at 0.6: the hub's table 2 mm right of the shaft's, the limits grown
      {ProductionEntry::Tables,
       0,
       0,
       182.7,
       120,
       {"TAB1", "TAB2"},
       {{"TAB1", 2, 10, 0.6, 0.75}, {"TAB2", 92.35, 10, 0.6, 0.75}}},
      {ProductionEntry::BothSheets,
       0,
       0,
       430,
       297,
       {"FRAME_1", "FRAME_2", "WLSTUMP", "WELLE", "TABELL1", "NABE", "TABELL2"},
       {{"FRAME_1", 0, 0, 1, 1},
        {"FRAME_2", 220, 0, 1, 1},
        {"TABELL1", 45, 50, 1, 1},
        {"TABELL2", 265, 50, 1, 1}}},
      {ProductionEntry::Quick,
       0,
       0,
       182.7,
       120,
       {"TAB1", "TAB2", "tabfs2", "tabfs1"},
       {{"TAB1", 2, 42, 0.6, 0.6},
        {"TAB2", 92.35, 42, 0.6, 0.6},
        {"tabfs1", 2, 40, 0.6, 0.6},
        {"tabfs2", 92.35, 40, 0.6, 0.6}}},
  };
  Sample x;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.entry));
    const auto l = Layout(x, c.entry);
    ASSERT_TRUE(l.has_value());
    if (std::isnan(c.xmin)) {
      const int part = c.entry == ProductionEntry::ShaftView ? 1 : 2;
      const Extended f = l->scale[part].factor();
      const ViewBox box =
          part == 1 ? ShaftViewExtents(x.s, x.t.p.fmt(), f) : HubViewExtents(x.s, x.t.p.fmt(), f);
      EXPECT_EQ(l->xmin, box.xmin);
      EXPECT_EQ(l->ymax, box.ymax);
    } else {
      EXPECT_NEAR(static_cast<double>(l->xmin), c.xmin, 1e-6);
      EXPECT_NEAR(static_cast<double>(l->ymin), c.ymin, 1e-6);
      EXPECT_NEAR(static_cast<double>(l->xmax), c.xmax, 1e-6);
      EXPECT_NEAR(static_cast<double>(l->ymax), c.ymax, 1e-6);
    }
    std::vector<std::string> names;
    for (const BlockDef& b : l->blocks)
      names.push_back(b.name);
    EXPECT_EQ(names, c.blocks);
    for (const Insert& want : c.inserts) {
      SCOPED_TRACE(want.name);
      const auto got = std::find_if(l->inserts.begin(), l->inserts.end(),
                                    [&](const BlockInsert& i) { return i.name == want.name; });
      ASSERT_NE(got, l->inserts.end());
      EXPECT_NEAR(static_cast<double>(got->x), want.x, 1e-6);
      EXPECT_NEAR(static_cast<double>(got->y), want.y, 1e-9);
      EXPECT_NEAR(static_cast<double>(got->sx), want.sx, 1e-9);
      EXPECT_NEAR(static_cast<double>(got->sy), want.sy, 1e-9);
    }
  }
  EXPECT_FALSE(Layout(x, ProductionEntry::Back).has_value());
}

// Each sheet draws its view at the largest standard scale at which the view with its
// dimensions and designation fits the frame above the table: for the sample 1:1, for a small
// connection an enlargement, for a large one a reduction.
TEST(ProductionLayout, TheViewAtTheLargestStandardScaleThatFitsAboveTheTable) {
  struct Case {
    const char* name;
    Extended dB, m;  // 0: the sample
    int z;
    DrawingScale shaft, hub;
  };
  const Case cases[] = {
      {"the sample 50 x 2 x 24", 0, 0, 0, {1, 1}, {1, 1}},
      {"small, 12.125 x 0.5 x 22", 12.125L, 0.5L, 22, {5, 1}, {5, 1}},
      {"large, 118.85 x 3 x 38", 118.85L, 3, 38, {1, 2}, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sample x;
    if (c.dB > 0) {
      test::SelfDefinedBlock(x.s, c.dB, c.m, c.z);
      x.s.b = Pair<Extended>(1.2L * c.dB, 1.2L * c.dB);
      calc::RecalcDimensions(x.s, x.t.p.fmt(), x.t.p.cancel, 0);
    }
    for (int part = 1; part <= 2; ++part) {
      SCOPED_TRACE(part);
      const SheetPlan plan = PlanSheet(x.s, x.t.p.fmt(), DataTableKind::Complete, part);
      EXPECT_EQ(plan.scale, part == 1 ? c.shaft : c.hub) << plan.scale.Text();
      const auto box = [&](const DrawingScale& scale) {
        const Extended f = scale.factor();
        return part == 1 ? ShaftViewExtents(x.s, x.t.p.fmt(), f)
                         : HubViewExtents(x.s, x.t.p.fmt(), f);
      };
      // on the sheet: inside the frame, above the table and the title block
      const ViewBox b = box(plan.scale);
      const Extended f = plan.scale.factor();
      EXPECT_EQ(plan.view.sx, f);
      EXPECT_GE(plan.view.x + f * b.xmin, 18);
      EXPECT_LE(plan.view.x + f * b.xmax, 205);
      EXPECT_LE(plan.view.y + f * b.ymax, 292);
      const TablePicture table =
          LayoutTable(*PartDataTable(x.s, x.t.p.fmt(), part), DataTableLayout());
      EXPECT_GE(plan.view.y + f * b.ymin, plan.table.y + table.height);
      // the next larger scale would not fit the room (182 x the height above the table)
      const auto& all = StandardScales();
      const auto at = std::find(all.begin(), all.end(), plan.scale);
      ASSERT_NE(at, all.end());
      if (at != all.begin()) {
        const DrawingScale larger = *(at - 1);
        const ViewBox bl = box(larger);
        const Extended fl = larger.factor();
        const bool fits = fl * (bl.xmax - bl.xmin) <= 177 &&
                          fl * (bl.ymax - bl.ymin) <= 287 - 6 - plan.table.y - table.height;
        EXPECT_FALSE(fits) << larger.Text();
      }
    }
  }
}

TEST(ProductionLayout, TheHubsTitleBlockFramesTheHubSheet) {
  Sample x;
  const auto hub = Layout(x, ProductionEntry::HubSheet);
  ASSERT_TRUE(hub.has_value());
  EXPECT_EQ(hub->blocks[0].content, Content::HubFrame);
  EXPECT_EQ(hub->blocks[2].content, Content::HubTable);
  const auto both = Layout(x, ProductionEntry::BothSheets);
  EXPECT_EQ(both->blocks[0].content, Content::ShaftFrame);
  EXPECT_EQ(both->blocks[1].content, Content::HubFrame);
}

TEST(ProductionLayout, SizesOfZeroGiveNoViewInsteadOfAnInfiniteScale) {
  struct Case {
    const char* name;
    void (*spoil)(model::SpecState&);
    std::vector<ProductionEntry> refused;  // the others still have a layout
  };
  using E = ProductionEntry;
  const Case cases[] = {
      {"hub face width 0",
       [](model::SpecState& s) { s.b[2] = 0; },
       {E::HubView, E::HubSheet, E::BothSheets}},
      {"dB 0", [](model::SpecState& s) { s.dB = 0; }, {E::HubView, E::HubSheet, E::BothSheets}},
      {"shaft face width 0 and module 0",
       [](model::SpecState& s) {
         s.b[1] = 0;
         s.mn = 0;
       },
       {E::ShaftView, E::HubView, E::ShaftSheet, E::HubSheet, E::BothSheets}},
      {"tip diameter 0",
       [](model::SpecState& s) { s.da[1] = 0; },
       {E::ShaftView, E::ShaftSheet, E::BothSheets}},
      {"hub tip diameter 0",
       [](model::SpecState& s) { s.da[2] = 0; },
       {E::HubView, E::HubSheet, E::BothSheets}},
      {"tip diameter not a number",
       [](model::SpecState& s) { s.da[1] = NAN; },
       {E::ShaftView, E::ShaftSheet, E::BothSheets}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sample x;
    c.spoil(x.s);
    for (int e = 1; e <= 9; ++e) {
      const auto entry = static_cast<E>(e);
      const bool refused = std::find(c.refused.begin(), c.refused.end(), entry) != c.refused.end();
      EXPECT_EQ(Layout(x, entry).has_value(), !refused) << "entry " << e;
    }
  }
}

}  // namespace
}  // namespace kv40::cad
