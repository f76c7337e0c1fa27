// The layout of the drawing tables: every text inside its cell for the longest texts the
// production drawing writes, the frame closed, the origin where the drawings insert it.
#include "cad/drawing_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/utf8.h"

namespace kv40::cad {
namespace {

// The longest texts the production drawing puts into each column.
DrawingTable Widest(std::string title, std::vector<std::string> longest, int rows) {
  DrawingTable t;
  t.title = {std::move(title)};
  for (int r = 0; r < rows; ++r)
    t.rows.push_back(longest);
  return t;
}

TEST(DrawingTable, TextsStayInsideTheirCellsAndTheFrameIsClosed) {
  struct Case {
    const char* name;
    DrawingTable table;
    TableLayout layout;
    Extended maxWidth, maxHeight;  // what the insertions leave room for, unscaled
  };
  const Case cases[] = {
      // inserted at scale 0.6 side by side from x = 2 and 82 in a sheet 160 wide; at y scale
      // 0.75 from y = 10 in a sheet 120 high; at scale 1 above the title block
      {"data table",
       Widest("ZAHNNABE 1234567890123456789012345",
              {"Lückenweiten-Toleranzfeld", "1234567.8901234", "inch"}, 14),
       DataTableLayout(), 130, 140},
      {"data table, pins",
       Widest("ZAHNWELLE", {"Prüfmaß Mi (DM=12.75) nom", "XXXXXXX DIN 5482", "mm"}, 14),
       DataTableLayout(), 130, 140},
      // hanging from y = 40 at scale 0.6; with two material names of 18 characters the strength
      // table is 155 mm wide (the screen's limits grow with it)
      {"strength table",
       Widest("FESTIGKEIT",
              {"Lastspitzenhäufigkeitsfaktor", "Smax", "123456789012345678", "123456789012345678",
               "psi"},
              8),
       StrengthTableLayout(), 160, 40 / 0.6L},
      {"load table",
       Widest("Last", {"äquiv.wirks.Flächenpressung", "K lambda", "123456789012", "lbf in"}, 8),
       LoadTableLayout(), 80 / 0.6L, 40 / 0.6L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TablePicture pic = LayoutTable(c.table, c.layout);
    EXPECT_LE(pic.width, c.maxWidth);
    EXPECT_LE(pic.height, c.maxHeight);
    const Extended bottom = c.layout.hangs ? -pic.height : 0;
    const Extended top = bottom + pic.height;
    // every text: its cell is the column its x falls into, its row the band of its y
    ASSERT_EQ(pic.texts.size(), 1 + c.table.rows.size() * c.table.rows[0].size());
    for (const TableText& t : pic.texts) {
      Extended left = 0, right = 0;
      for (Extended w : pic.columns) {
        right = left + w;
        if (t.x < right) break;
        left = right;
      }
      const bool title = t.y > top - c.layout.rowHeight;
      const Extended end =
          t.x + static_cast<Extended>(base::CharCount(t.text)) * c.layout.textWidth * kTextSlack;
      EXPECT_LE(end, title ? pic.width : right) << t.text;
      EXPECT_GE(t.y, bottom);
      EXPECT_LE(t.y + c.layout.textHeight, top);
    }
    // the frame: the four edges are among the lines
    const auto has = [&](Point a, Point b) {
      return std::any_of(pic.lines.begin(), pic.lines.end(), [&](const Segment& s) {
        return (s.a == a && s.b == b) || (s.a == b && s.b == a);
      });
    };
    EXPECT_TRUE(has({0, bottom}, {pic.width, bottom}));
    EXPECT_TRUE(has({0, top}, {pic.width, top}));
    EXPECT_TRUE(has({0, bottom}, {0, top}));
    EXPECT_TRUE(has({pic.width, bottom}, {pic.width, top}));
  }
}

// A text longer than its column widens that column and moves the ones right of it; a title
// wider than the table widens the last column. Nothing is cut.
TEST(DrawingTable, AColumnGrowsToItsLongestText) {
  // 70, 36, 12; 2.1 mm a character, a quarter more for the screen's typeface
  const TableLayout layout = DataTableLayout();
  const Extended w = 2.1L * kTextSlack;
  struct Case {
    const char* name;
    DrawingTable table;
    std::vector<Extended> columns;
  };
  const std::string designation = "B 118.85 x 112.85 DIN 5482";  // 26 characters
  const Case cases[] = {
      {"short texts keep the layout", {{"T"}, {{"a", "b", "mm"}}}, {70, 36, 12}},
      {"a long value widens the value column",
       {{"T"}, {{"Bezeichnung", designation, ""}}},
       {70, 26 * w + 2, 12}},
      {"a long title widens the last column",
       {{std::string(60, 'X')}, {{"a", "b", "mm"}}},
       {70, 36, 60 * w + 2 - 106}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TablePicture pic = LayoutTable(c.table, layout);
    ASSERT_EQ(pic.columns.size(), c.columns.size());
    for (std::size_t i = 0; i < c.columns.size(); ++i)
      EXPECT_NEAR(static_cast<double>(pic.columns[i]), static_cast<double>(c.columns[i]), 1e-9);
    // the row's texts (after the title's) start one millimetre into their columns
    Extended left = 0;
    for (std::size_t i = 1; i < pic.texts.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(pic.texts[i].x), static_cast<double>(left + 1), 1e-9);
      left += pic.columns[i - 1];
    }
  }
}

TEST(DrawingTable, ATitleWithoutHeadsRunsAcrossTheColumns) {
  DrawingTable t;
  t.title = {"ZAHNWELLE X"};
  t.rows = {{"a", "b", "c"}};
  const TableLayout layout = DataTableLayout();
  const TablePicture pic = LayoutTable(t, layout);
  const Extended titleBottom = pic.height - layout.rowHeight;
  for (const Segment& s : pic.lines) {
    const bool inner = s.a.x == s.b.x && s.a.x > 0 && s.a.x < pic.width;
    if (inner) {
      EXPECT_LE(std::max(s.a.y, s.b.y), titleBottom);
    }
  }
  t.title = {"FESTIGKEIT", "", "1"};
  const TablePicture headed = LayoutTable(t, layout);
  EXPECT_TRUE(std::any_of(headed.lines.begin(), headed.lines.end(), [&](const Segment& s) {
    return s.a.x == s.b.x && s.a.x > 0 && std::max(s.a.y, s.b.y) == headed.height;
  }));
}

}  // namespace
}  // namespace kv40::cad
