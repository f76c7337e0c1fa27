// The screen device: recording into the display list.
#include "cad/screen_output.h"

#include "cad/quengraf.h"

namespace kv40::cad {

// Layers 0 to kLayerCount-1 take their colour from the config: layer 1 is dash-dot, layer 2
// dashed, the rest solid, and layer 0 keeps width 1. Layers 16 to 31 use the upper tables. Any
// other layer gets the struct's defaults, so its colour stays as it is.
ScreenLayerStyle LayerStyle(const model::Config& c, int layer) {
  ScreenLayerStyle s;
  if (layer >= 0 && layer < model::kLayerCount) {
    s.lineStyle = layer == 1 ? kDashDotLine : layer == 2 ? kDashedLine : kSolidLine;
    s.cadColor = c.layerColors[static_cast<std::size_t>(layer)];
    if (layer >= 1) s.width = c.layerWidths[static_cast<std::size_t>(layer)];
  } else if (layer >= 16 && layer < 32) {
    const auto i = static_cast<std::size_t>(layer - 16);
    s.cadColor = c.upperLayerColors[i];
    const int w = c.upperLayerWidths[i];
    // A width outside 2..50 falls back to 1: 60 gives 1, 2 stays 2.
    s.width = w >= 2 && w <= 50 ? w : 1;
  }
  return s;
}

ScreenOutput::ScreenOutput(DrawingContext& p) : p_(p) {
  g().Clear();
  g().SetWaitCursor();
}

void ScreenOutput::Limits(Extended xmin, Extended ymin, Extended xmax, Extended ymax) {
  Header(p_, xmin, ymin, xmax, ymax);
}

void ScreenOutput::Layer(int layer) {
  const ScreenLayerStyle s = LayerStyle(p_.config, layer);
  g().SetLineStyle(s.lineStyle);
  if (s.cadColor >= 0) g().SetColorAcad(s.cadColor);
  g().SetLineWidth(s.width);
}

void ScreenOutput::TextStyle(const CadTextFormat& f) {
  // The window gets the format's raw width scaled to 0.95.
  g().SetTextStyle(f.font, f.angle, f.height, 0.95L * f.rawWidth);
}

void ScreenOutput::Text(const std::string& text, Extended x, Extended y, const CadTextFormat&) {
  std::string clean = text;
  for (char& ch : clean) {
    const auto b = static_cast<unsigned char>(ch);
    // Control bytes and DEL become spaces one byte at a time; bytes from 0x80 up are left alone,
    // so UTF-8 sequences pass through whole.
    if (b < 0x20 || b == 0x7F) ch = ' ';
  }
  OutTextXY(p_, x, y, clean);
}

void ScreenOutput::Entities() {
  g().ClearViewPort();
  g().SetLineStyle(kSolidLine);
}

// Always reports success.
bool ScreenOutput::Finish() {
  g().ClearViewPort();
  g().SetOldCursor();
  return true;
}

}  // namespace kv40::cad
