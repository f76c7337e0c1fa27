// The page of a PDF or SVG drawing: sheets at 1:1 on their paper, every other drawing fitted
// to A4 at a scale of three significant digits that is written on the page; ISO 128 pens.
#include "cad/page_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cad/page_style.h"

namespace kv40::cad {
namespace {

TEST(PagePlan, SheetsAtTrueScaleOnTheirPaper) {
  const auto a4 = PlanPage(A4Sheet(), -5, -5, 225, 310, {});
  ASSERT_TRUE(a4);
  EXPECT_EQ(a4->width, 210);
  EXPECT_EQ(a4->height, 297);
  ASSERT_EQ(a4->tiles.size(), 1u);
  EXPECT_EQ(a4->tiles[0].scale, 1);
  EXPECT_TRUE(a4->tiles[0].clip);  // nothing beyond the sheet's edge
  EXPECT_EQ(a4->scaleText, "");
  // the pair of sheets, 10 mm apart in the drawing, edge to edge on A3 landscape
  const auto a3 = PlanPage(A3TwoSheets(220), -5, -5, 435, 310, {});
  ASSERT_TRUE(a3);
  EXPECT_EQ(a3->width, 420);
  EXPECT_EQ(a3->height, 297);
  ASSERT_EQ(a3->tiles.size(), 2u);
  EXPECT_EQ(a3->tiles[1].x0, 220);
  EXPECT_EQ(a3->tiles[1].pageX, 210);
  EXPECT_EQ(a3->tiles[1].width, 210);
  EXPECT_EQ(a3->tiles[1].scale, 1);
}

TEST(PagePlan, OtherDrawingsFittedToA4) {
  struct Case {
    const char* name;
    Extended xmin, ymin, xmax, ymax;
    int separator;  // "Dot=1 Komma=2"
    Extended width, scale, pageX, pageY;
    const char* text;
  };
  const Case cases[] = {
      // 12 x 8 mm: 23.08 across A4 landscape, 15.8 upright
      {"a single tooth", -6, 26, 6, 34, 1, 297, 23, 10.5, 13, "Maßstab 23:1"},
      // 1:7.2202 rounded up so that the drawing still fits
      {"a large gear", 0, 0, 2000, 1000, 1, 297, 1 / 7.23L, (297 - 2000 / 7.23L) / 2,
       (210 - 1000 / 7.23L) / 2, "Maßstab 1:7.23"},
      {"the decimal comma", 0, 0, 2000, 1000, 2, 297, 1 / 7.23L, (297 - 2000 / 7.23L) / 2,
       (210 - 1000 / 7.23L) / 2, "Maßstab 1:7,23"},
      {"exactly the printable area", 0, 0, 190, 277, 1, 210, 1, 10, 10, "Maßstab 1:1"},
      {"a table", -5, -5, 130, 130, 1, 210, 1.4L, (210 - 135 * 1.4L) / 2, (297 - 135 * 1.4L) / 2,
       "Maßstab 1.4:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    base::NumberFormat nf;
    nf.decimalSeparator = c.separator;
    const auto plan = PlanPage(std::nullopt, c.xmin, c.ymin, c.xmax, c.ymax, nf);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->width, c.width);
    EXPECT_EQ(plan->height, c.width == 210 ? 297 : 210);
    ASSERT_EQ(plan->tiles.size(), 1u);
    const PageTile& t = plan->tiles[0];
    EXPECT_NEAR(static_cast<double>(t.scale), static_cast<double>(c.scale), 1e-12);
    EXPECT_NEAR(static_cast<double>(t.pageX), static_cast<double>(c.pageX), 1e-9);
    EXPECT_NEAR(static_cast<double>(t.pageY), static_cast<double>(c.pageY), 1e-9);
    EXPECT_EQ(t.x0, c.xmin);
    EXPECT_EQ(t.y0, c.ymin);
    EXPECT_FALSE(t.clip);
    EXPECT_EQ(plan->scaleText, c.text);
    // inside the margins
    EXPECT_LE(t.width * t.scale, plan->width - 2 * kFitMargin + 1e-9L);
    EXPECT_LE(t.height * t.scale, plan->height - 2 * kFitMargin + 1e-9L);
  }
}

TEST(PagePlan, LimitsWithoutAreaGiveNoPage) {
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  EXPECT_FALSE(PlanPage(std::nullopt, 0, 0, 0, 10, {}));
  EXPECT_FALSE(PlanPage(std::nullopt, 0, 10, 10, 0, {}));
  EXPECT_FALSE(PlanPage(std::nullopt, 0, 0, nan, 10, {}));
  EXPECT_FALSE(PlanPage(std::nullopt, 0, 0, std::numeric_limits<Extended>::infinity(), 10, {}));
}

TEST(PageStyle, Iso128PensByLayer) {
  struct Case {
    int layer;
    bool colours;  // "PDF/SVG in Layerfarben"
    double width;
    int dashes;
    std::optional<Rgb> colour;
  };
  const Rgb yellow{255, 255, 0}, green{0, 255, 0}, red{255, 0, 0};
  const Case cases[] = {
      {0, false, 0.5, 0, kBlack},
      {1, false, 0.25, 4, kBlack},
      {2, false, 0.25, 2, kBlack},
      {3, false, 0.25, 0, kBlack},
      {4, false, 0.35, 0, kBlack},
      {5, false, 0.5, 0, kBlack},
      {19, false, 0.25, 0, kBlack},
      // the screen's colours: layers 0..5 and 16..31 their CAD colour, white drawn black,
      // layers 6..15 keep the colour in force
      {1, true, 0.25, 4, yellow},
      {4, true, 0.35, 0, green},
      {5, true, 0.5, 0, red},
      {22, true, 0.25, 0, kBlack},
      {8, true, 0.25, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.layer) + (c.colours ? " in colour" : ""));
    model::Config config;
    config.pageLayerColours = c.colours;
    const PageStroke s = LayerStroke(config, c.layer);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.dashCount, c.dashes);
    EXPECT_EQ(s.colour, c.colour);
  }
  // ISO 128 line elements as they appear with the round pen of 0.25 mm: long dash 24 d, dash
  // 12 d, gaps 3 d
  const PageStroke chain = LayerStroke(model::Config{}, 1);
  EXPECT_DOUBLE_EQ(chain.dashes[0] + chain.width, 6.0);
  EXPECT_DOUBLE_EQ(chain.dashes[1] - chain.width, 0.75);
  EXPECT_DOUBLE_EQ(chain.dashes[3] - chain.width, 0.75);
  const PageStroke dashed = LayerStroke(model::Config{}, 2);
  EXPECT_DOUBLE_EQ(dashed.dashes[0] + dashed.width, 3.0);
  EXPECT_DOUBLE_EQ(dashed.dashes[1] - dashed.width, 0.75);
}

}  // namespace
}  // namespace kv40::cad
