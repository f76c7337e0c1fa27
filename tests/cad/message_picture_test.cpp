// The picture of a failed calculation must be readable on the screen's dark background.
#include "cad/message_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/graphic_colors.h"

namespace kv40::cad {
namespace {

double Luminance(Rgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Shown {
  std::string text;
  Rgb color;
};

// Every text of the picture with the colour the window paints it in.
std::vector<Shown> TextsAsPainted(const GraphicState& g, const PassColors& pass) {
  std::vector<Shown> shown;
  int color = 15;
  for (std::size_t i = 0; i < g.displayList.size(); ++i) {
    const RecordView r = g.displayList[i];
    if (r.code == RecordCode::kColor) color = static_cast<int>(r.v[0]);
    if (r.code == RecordCode::kText) shown.push_back({std::string(r.text), TextColor(pass, color)});
  }
  return shown;
}

TEST(MessagePicture, EveryTextStandsOutFromTheScreenAndFatalOnesAreRed) {
  GraphicState g;
  g.ResX = 800;
  g.ResY = 600;
  model::MessageLog log;
  model::AddMessage(log, "Fatal  : db > da !  (1) (acos)");
  model::AddMessage(log, "Fehler : Eingr.stör. da2 !");
  model::AddMessage(log, "Warnung: Nabe kurz");
  ASSERT_TRUE(DrawMessagePicture(g, "Berechnung abgebrochen - 3 Meldungen:", log, "Ursache"));
  const PassColors screen;  // the shipped configuration: colour graphics on a black window
  const std::vector<Shown> shown = TextsAsPainted(g, screen);
  ASSERT_EQ(shown.size(), 5u);
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.text);
    // the contrast asked of body text on screens
    EXPECT_GE(Contrast(s.color, screen.background), 4.5);
  }
  const Rgb red{255, 0, 0};
  EXPECT_EQ(shown[1].color, red);  // fatal
  EXPECT_NE(shown[2].color, red);  // an error the calculation went on after
  EXPECT_NE(shown[3].color, red);  // a warning
  EXPECT_EQ(shown[2].color, shown[3].color);
}

}  // namespace
}  // namespace kv40::cad
