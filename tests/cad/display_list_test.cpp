// The display list: what each drawing call records, and the records' text form.
#include "cad/display_list.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cad/graphic_state.h"

namespace kv40::cad {
namespace {

// Each case gets a fresh state, so the colour, style and width remembered by one case cannot
// suppress a record in the next.
std::vector<std::string> Recorded(const std::function<void(GraphicState&)>& draw) {
  GraphicState g;
  draw(g);
  return g.displayList.Lines();
}

using Lines = std::vector<std::string>;

TEST(DisplayList, RecordingRules) {
  struct Case {
    const char* name;
    std::function<void(GraphicState&)> draw;
    Lines expected;
  };
  // The first field is the record code. An arc record holds the bounding box of its circle, then
  // its start and end points: Arc(0, 0, 0, 4, 1) gives the box -1..1 and the points (1, 0) and
  // (cos 4°, sin 4°). Sweeps under 4 degrees are recorded as their chord. The sweep runs
  // counter-clockwise from the first angle to the second, so 10 to 8 covers 358 degrees while -362
  // to -359 covers 3.
  const Case cases[] = {
      {"arc of 4 degrees stays an arc",
       [](GraphicState& g) { g.Arc(0, 0, 0, 4, 1); },
       {"5;-1;-1;1;1;1;0;0.99756405;0.069756474"}},
      {"arc of 3.9 degrees becomes its chord",
       [](GraphicState& g) { g.Arc(0, 0, 0, 3.9L, 1); },
       {"4;1;0;0.99768428;0.068015291"}},
      {"full circle 0..360 has no sweep: a zero-length line",
       [](GraphicState& g) { g.Arc(2, 3, 0, 360, 1); },
       {"4;3;3;3;3"}},
      {"sweep over 0 degrees counts counter-clockwise",
       [](GraphicState& g) { g.Arc(0, 0, 350, 10, 2); },
       {"5;-2;-2;2;2;1.9696155;-0.34729636;1.9696155;0.34729636"}},
      {"clockwise order of the angles is the long way round",
       [](GraphicState& g) { g.Arc(0, 0, 10, 8, 1); },
       {"5;-1;-1;1;1;0.98480775;0.17364818;0.99026807;0.1391731"}},
      {"negative angles keep their sign in the fraction",
       [](GraphicState& g) { g.Arc(0, 0, -362, -359, 1); },
       {"4;0.99939083;-0.034899497;0.9998477;0.017452406"}},
      {"colour above 16 is not recorded", [](GraphicState& g) { g.SetColor(17); }, {}},
      {"the same colour twice is recorded once",
       [](GraphicState& g) {
         g.SetColor(5);
         g.SetColor(5);
         g.SetColor(16);
       },
       {"8;5", "8;16"}},
      {"CAD colours through the palette",
       [](GraphicState& g) {
         for (int n : {1, 9, 16, 7, 15, 0, 256 + 5})
           g.SetColorAcad(n);
       },
       {"8;12", "8;2", "8;12", "8;15", "8;8", "8;0", "8;9"}},
      {"line style and width only when they change",
       [](GraphicState& g) {
         g.SetLineStyle(2);
         g.SetLineStyle(2);
         g.SetLineWidth(1);  // the initial width
         g.SetLineWidth(3);
         g.BeginReplay();  // a repaint forgets style and width
         g.SetLineStyle(2);
         // After the repaint, style 2 is recorded again but width 1, the initial value, is not.
         g.SetLineWidth(1);
       },
       {"11;2", "12;3", "11;2"}},
      {"rectangle as four lines",
       [](GraphicState& g) { g.Rectangle(0, 0, 2, 1); },
       {"4;0;0;2;0", "4;2;0;2;1", "4;2;1;0;1", "4;0;1;0;0"}},
      {"reals with 8 significant digits, integers plain",
       [](GraphicState& g) {
         g.circle(1.23456789L, -0.000123456789L, 1e20L);
         // The text style record orders its fields as height, width, then the two integers, which
         // is not the order of the call's arguments.
         g.SetTextStyle(2, 90, 3.5L, 2.5L);
         g.SleepMs(250);
       },
       {"3;1.2345679;-0.00012345679;1e+20", "9;3.5;2.5;2;90", "13;250"}},
      {"text is the rest of the line",
       [](GraphicState& g) { g.OutTextXY(1.5L, 2, "a;b; c"); },
       {"6;1.5;2;a;b; c"}},
      {"solid keeps its corner order",
       [](GraphicState& g) { g.Solid(0, 0, 1, 0, 0, 1, 1, 1); },
       {"7;0;0;1;0;0;1;1;1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Recorded(c.draw), c.expected);
  }
}

// The value the text form keeps: eight significant digits written and read back.
double ThroughText(double value) {
  // Precision 7 in scientific form gives one digit before the point and seven after, matching the
  // record's eight significant digits. read starts as value, so a failed parse leaves the input
  // unchanged.
  std::array<char, 40> buf{};
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 7);
  double read = value;
  std::from_chars(buf.data(), res.ptr, read);
  return read;
}

// Rounding to the record's digits takes a short cut past the text; it must give the very
// double the text gives, ties and decade changes included.
TEST(DisplayList, RoundingToEightDigitsIsThatOfTheTextForm) {
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -2.5,
                                1.23456785,  // halfway in decimal, not in binary
                                0.125000005,
                                12345678.5,  // exactly halfway
                                12345677.5,
                                99999999.5,  // rounds up into the next decade
                                9.99999995,
                                9.999999949999,
                                0.0999999995,
                                1e-15,
                                1e-16,
                                3e-310,  // subnormal
                                1e22,
                                1e28,
                                1e29,
                                1e300,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  // For every power of ten from 1e-20 to 1e32, this adds the power itself, a value that rounds up
  // into the next decade and a value on a decimal tie, each with its two neighbouring doubles.
  for (int k = -20; k <= 32; ++k) {
    const double p = std::pow(10.0, k);
    for (double v : {p, 9.99999995 * p, 5.00000005 * p})
      for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)})
        values.push_back(w);
  }
  // A fixed seed keeps the random values the same on every run; their mantissas lie in -10..10 and
  // their decades range from -18 to 31.
  std::mt19937_64 random(5482);
  std::uniform_real_distribution<double> mantissa(-10, 10), decade(-18, 31);
  for (int i = 0; i < 100000; ++i)
    values.push_back(mantissa(random) * std::pow(10.0, decade(random)));
  for (double v : values) {
    const double text = ThroughText(v);
    const double rounded = RoundToRecord(v);
    // NaN has several bit patterns and equals nothing, so the check is only that the result is
    // NaN.
    if (std::isnan(v)) {
      EXPECT_TRUE(std::isnan(rounded));
      continue;
    }
    // Comparing bits tells -0.0 from 0.0, which == would call equal. ASSERT stops at the first
    // mismatch instead of reporting thousands of them.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(text)) << v;
  }
}

TEST(DisplayList, LineStyleNamesAreExact) {
  struct Case {
    const char* name;
    int style;
  };
  // Names match only exactly: lower case, a trailing blank, an unknown name and an empty name all
  // give style 0. Each call on a fresh state records one style record, even for 0.
  const Case cases[] = {{"DOTTED", 1},      {"PUNKT", 1},      {"CENTER", 2}, {"DASHDOT", 2},
                        {"STRICHPUNKT", 2}, {"DASHED", 3},     {"HIDDEN", 3}, {"VERDECKT", 3},
                        {"dotted", 0},      {"CONTINUOUS", 0}, {"", 0},       {"DASHED ", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphicState g;
    g.SetLineStyleName(c.name);
    EXPECT_EQ(g.displayList.Lines(), Lines{"11;" + std::to_string(c.style)});
  }
}

TEST(DisplayList, TextFormReadsBack) {
  // Each record code appears with its field count. The text record keeps everything after its
  // third separator, semicolons and blanks included, and may be empty, so the sixth record's text
  // is "Welle; Nabe".
  const Lines lines = {"1;0.5;-2",
                       "2;1e-05;3",
                       "3;1;2;0.25",
                       "4;0;0;10.5;3",
                       "5;-1;-1;1;1;1;0;0;1",
                       "6;1;2;Welle; Nabe",
                       "6;1;2;",
                       "7;0;0;1;0;1;1;0;1",
                       "8;0",
                       "9;3.5;2.5;2;-90",
                       "10;1;1;1014;676;-1;-1;38;33",
                       "11;3",
                       "12;2",
                       "13;100"};
  DisplayList list;
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(list.AddLine(line));
  }
  EXPECT_EQ(list.Lines(), lines);
  EXPECT_EQ(list[5].text, "Welle; Nabe");
}

TEST(DisplayList, ReadingAcceptsADecimalCommaAndRejectsBrokenLines) {
  DisplayList list;
  // A decimal comma is accepted on reading, but the record is written back with points.
  EXPECT_TRUE(list.AddLine("3;1,5;-2,25;0,125"));
  EXPECT_EQ(list.Line(0), "3;1.5;-2.25;0.125");
  // These are rejected: an empty line, field counts that do not fit the code, codes 0 and 14, a
  // non-numeric code or colour, a colour of 1e12, an infinite coordinate, a text record cut short
  // and an empty field. None of them is added.
  for (const char* bad : {"", "4", "4;1;2;3", "4;1;2;3;4;5", "0;1", "14;1", "x;1", "8;blau",
                          "8;1e12", "4;1;2;3;inf", "6;1", "3;1;;2"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(list.AddLine(bad));
  }
  EXPECT_EQ(list.size(), 1u);
}

TEST(DisplayList, ClearEmptiesAndTellsARunningReplay) {
  DisplayList list;
  list.Add(RecordCode::kLine, {0, 0, 1, 1});
  list.AddText(0, 0, "x");
  const auto generation = list.Generation();
  list.Clear();
  EXPECT_TRUE(list.empty());
  // Clear changes the generation, so code holding the old value can tell that the list was
  // cleared.
  EXPECT_NE(list.Generation(), generation);
  list.AddText(1, 1, "y");
  EXPECT_EQ(list[0].text, "y");
}

}  // namespace
}  // namespace kv40::cad
