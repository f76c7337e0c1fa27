// The DXF writer: header, tables, blocks and entities in the group-code form.
#include "cad/dxf_writer.h"

#include <cmath>

#include "base/text.h"
#include "cad/cad_text.h"

namespace kv40::cad {
namespace {

// Every code line and value line ends in CR LF.
constexpr std::string_view kEol = "\r\n";
// Text cuts its converted bytes to this length before writing group 1.
constexpr std::size_t kMaxTextBytes = 255;  // what R12 readers take in one group

// One LTYPE entry: count and length go out as groups 73 and 40, each element as its own group 49.
struct LineType {
  const char* name;
  const char* description;
  const char* count;
  const char* length;
  std::initializer_list<const char*> elements;
};

// Each count matches its element list, and the length is the sum of the absolute elements:
// 0.5+0.25+0+0.25 = 1.0 for DASHDOT, 0.25+0.125 = 0.375 for DASHED.
const LineType kLineTypes[] = {
    {"CONTINUOUS", "Ausgezogene Linie", "0", "0.0", {}},
    {"DASHDOT", "--. --. --.-", "4", "1.0", {"0.5", "-0.25", "0.0", "-0.25"}},
    {"DASHED", "- - - - - - ", "2", "0.375", {"0.25", "-0.125"}},
};

}  // namespace

// Layer 0, layers outside 1..kLayerCount-1 and names that are empty after trimming and conversion
// all fall back to the number; a layer 7 with a blank name gives "7".
std::string DxfLayerName(const model::Config& c, int layer) {
  if (layer >= 1 && layer < model::kLayerCount) {
    const std::string name = CadTextBytes(c.fmt.cadTextMode, base::Trim(c.layerNames[layer]));
    if (!name.empty()) return name.substr(0, model::kLayerNameLength);
  }
  return base::IntToText(layer);
}

// Equal angles count as full; otherwise only 0 with 360 in either order, each within 1e-5, so 0
// and 359.999999 give a circle.
bool IsFullCircle(Extended a1, Extended a2) {
  if (a1 == a2) return true;
  const auto near = [](Extended a, Extended b) { return std::fabs(a - b) < 1e-5L; };
  return (near(a1, 0) && near(a2, 360)) || (near(a1, 360) && near(a2, 0));
}

// All 32 names are built once here, so Entity, Block and Tables only index layerNames_.
// cadDecimals outside 1..32 falls back to 6.
DxfWriter::DxfWriter(const model::Config& c) : config_(c) {
  for (int i = 0; i < kLayerCount; ++i)
    layerNames_[static_cast<std::size_t>(i)] = DxfLayerName(c, i);
  decimals_ = c.cadDecimals >= 1 && c.cadDecimals <= 32 ? c.cadDecimals : 6;
}

// Right-aligns the code in three columns: 8 becomes "  8", 40 becomes " 40", and 370 is written
// without padding. Longer codes get no padding.
void DxfWriter::Code(int code) {
  char buf[8];
  const std::string digits = base::IntToText(code);
  std::size_t n = 0;
  for (std::size_t pad = digits.size(); pad < 3; ++pad)
    buf[n++] = ' ';
  out_.append(buf, n);
  out_ += digits;
  out_ += kEol;
}

void DxfWriter::Pair(int code, std::string_view value) {
  Code(code);
  out_ += value;
  out_ += kEol;
}

// Fixed decimals_ places. An unusable value is still written, but the flag makes DxfOutput::Finish
// refuse the file.
void DxfWriter::Num(int code, Extended value) {
  if (!CadNumberUsable(value)) unusableNumber_ = true;
  Code(code);
  AppendFixed(out_, value, decimals_);
  out_ += kEol;
}

// Sig is used for text width, angle and obliquing; it writes the format's significant-digit form
// instead of fixed decimals and flags unusable values the same way.
void DxfWriter::Sig(int code, Extended value) {
  if (!CadNumberUsable(value)) unusableNumber_ = true;
  Pair(code, SigText(config_.fmt, value));
}

void DxfWriter::Section(std::string_view name) {
  Pair(0, "SECTION");
  Pair(2, name);
}

// layer_ from SetLayer indexes layerNames_ unchecked, so it must be 0..31.
void DxfWriter::Entity(std::string_view name) {
  Pair(0, name);
  Pair(8, layerNames_[static_cast<std::size_t>(layer_)]);
}

std::string_view DxfCodePage(int cadTextMode) {
  // mode 3 writes plain ASCII, which every Windows code page holds unchanged
  return cadTextMode == 2 || cadTextMode == 3 ? "ANSI_1252" : "DOS437";
}

// The extents and limits get the same box; LTSCALE is fixed at 15.
void DxfWriter::Header(Extended xmin, Extended ymin, Extended xmax, Extended ymax) {
  Section("HEADER");
  // The release (R12) and the code page of the texts: without them readers guess the code
  // page and print umlauts and degree signs of the tables as other letters.
  Pair(9, "$ACADVER");
  Pair(1, "AC1009");
  Pair(9, "$DWGCODEPAGE");
  Pair(3, DxfCodePage(config_.fmt.cadTextMode));
  const auto point = [&](std::string_view var, Extended x, Extended y) {
    Pair(9, var);
    Num(10, x);
    Num(20, y);
  };
  point("$EXTMIN", xmin, ymin);
  point("$EXTMAX", xmax, ymax);
  point("$LIMMIN", xmin, ymin);
  point("$LIMMAX", xmax, ymax);
  Pair(9, "$LTSCALE");
  Pair(40, "15");
  Pair(0, "ENDSEC");
}

// Variant 1 writes layers 0..15 with colours 1..16, all continuous. Any other variant writes layer
// 0, then layers 1..kLayerCount-1 in their configured colours, with layer 1 dash-dot and layer 2
// dashed; variant 2 also adds layers 16..31 in upperLayerColors.
void DxfWriter::Tables(int variant) {
  Section("TABLES");
  Pair(0, "TABLE");
  Pair(2, "LTYPE");
  Pair(70, variant == 1 ? "17" : variant == 2 ? "23" : "6");
  for (const LineType& t : kLineTypes) {
    Pair(0, "LTYPE");
    Pair(2, t.name);
    Pair(70, "64");
    Pair(3, t.description);
    Pair(72, "65");
    Pair(73, t.count);
    Pair(40, t.length);
    for (const char* e : t.elements)
      Pair(49, e);
  }
  Pair(0, "ENDTAB");
  Pair(0, "TABLE");
  Pair(2, "LAYER");
  Pair(70, "24");
  const auto layer = [&](int n, int color, std::string_view lineType) {
    Pair(0, "LAYER");
    Pair(2, layerNames_[static_cast<std::size_t>(n)]);
    Pair(70, "0");
    // With layerMonochrome every layer gets colour 1.
    Pair(62, base::IntToText(config_.layerMonochrome ? 1 : color));
    Pair(6, lineType);
  };
  if (variant == 1) {
    for (int n = 0; n < 16; ++n)
      layer(n, n + 1, "CONTINUOUS");
  } else {
    layer(0, 1, "CONTINUOUS");
    for (int n = 1; n < model::kLayerCount; ++n)
      layer(n, config_.layerColors[static_cast<std::size_t>(n)],
            n == 1   ? "DASHDOT"
            : n == 2 ? "DASHED"
                     : "CONTINUOUS");
    if (variant == 2) {
      for (int n = 16; n < 32; ++n)
        layer(n, config_.upperLayerColors[static_cast<std::size_t>(n - 16)], "CONTINUOUS");
    }
  }
  Pair(0, "ENDTAB");
  Pair(0, "TABLE");
  Pair(2, "STYLE");
  Pair(70, "1");
  Pair(0, "STYLE");
  Pair(2, "STANDARD");
  Pair(70, "0");
  Pair(40, "0.0");
  Pair(41, "1.0");
  Pair(50, "0.0");
  Pair(71, "0");
  Pair(42, "3.5");
  // The font name is converted with text mode 1 and upper-cased.
  Pair(3, base::UpperCase(CadTextBytes(1, base::Trim(config_.cadTextStyle))));
  Pair(4, "");
  out_ += "0";  // this one code line has always been written unpadded
  out_ += kEol;
  out_ += "ENDTAB";
  out_ += kEol;
  Pair(0, "ENDSEC");
}

// The base point is fixed at 0,0. The name goes through CadTextBytes mode 1 exactly as in Insert,
// so an INSERT names the same bytes as its BLOCK.
void DxfWriter::Block(std::string_view name) {
  Pair(0, "BLOCK");
  Pair(8, layerNames_[static_cast<std::size_t>(layer_)]);
  Pair(2, CadTextBytes(1, name));
  Pair(70, "0");
  Pair(10, "0.0");
  Pair(20, "0.0");
}

void DxfWriter::Line(Extended x1, Extended y1, Extended x2, Extended y2) {
  Entity("LINE");
  Num(10, x1);
  Num(20, y1);
  Num(11, x2);
  Num(21, y2);
}

void DxfWriter::Circle(Extended xc, Extended yc, Extended r) {
  Entity("CIRCLE");
  Num(10, xc);
  Num(20, yc);
  Num(40, r);
}

// Angles are written as given; a full-turn pair goes out as a CIRCLE instead of an ARC.
void DxfWriter::Arc(Extended xc, Extended yc, Extended a1, Extended a2, Extended r) {
  if (IsFullCircle(a1, a2)) {
    Circle(xc, yc, r);
    return;
  }
  Entity("ARC");
  Num(10, xc);
  Num(20, yc);
  Num(40, r);
  Num(50, a1);
  Num(51, a2);
}

void DxfWriter::Text(std::string_view text, Extended x, Extended y, const CadTextFormat& f) {
  // The text is converted by the configured text mode, then cut to kMaxTextBytes.
  std::string bytes = CadTextBytes(config_.fmt.cadTextMode, text);
  if (bytes.size() > kMaxTextBytes) bytes.resize(kMaxTextBytes);
  Entity("TEXT");
  Num(10, x);
  Num(20, y);
  Num(40, f.height);
  Pair(1, bytes);
  Pair(7, "STANDARD");
  Sig(41, f.width);
  Sig(50, f.angle);
  Sig(51, f.oblique);
}

void DxfWriter::Solid(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3,
                      Extended x4, Extended y4) {
  Entity("SOLID");
  Num(10, x1);
  Num(20, y1);
  Num(11, x2);
  Num(21, y2);
  Num(12, x3);
  Num(22, y3);
  Num(13, x4);
  Num(23, y4);
}

void DxfWriter::Insert(std::string_view name, Extended x, Extended y, Extended angle, Extended sx,
                       Extended sy) {
  Entity("INSERT");
  Pair(2, CadTextBytes(1, name));
  Num(10, x);
  Num(20, y);
  Num(41, sx);
  Num(42, sy);
  Num(50, angle);
}

// Group 66 set to 1 announces the VERTEX entities that follow up to SeqEnd; flags 0 leaves out
// group 70.
void DxfWriter::Polyline(int flags) {
  Entity("POLYLINE");
  Pair(66, "1");
  if (flags != 0) Pair(70, base::IntToText(flags));
}

void DxfWriter::Vertex(Extended x, Extended y, Extended bulge) {
  Entity("VERTEX");
  Num(10, x);
  Num(20, y);
  // A zero bulge, a straight segment, leaves out group 42.
  if (bulge != 0) Num(42, bulge);
}

void DxfWriter::SeqEnd() {
  // Closes the sequence opened by Polyline, on the current layer.
  Entity("SEQEND");
}

}  // namespace kv40::cad
