// ISO 128 pens of the paper devices.
#include "cad/page_style.h"

namespace kv40::cad {
namespace {

// Visible lengths of ISO 128 line elements for the thin pen d: long dash 24 d, dash 12 d,
// gap 3 d, dot as short as the round pen makes it (not 0: cairo drops dashes of length 0).
constexpr double kD = kThinLine;
constexpr double kDot = 0.01;
constexpr std::array<double, 4> kChain{24 * kD - kD, 3 * kD + kD, kDot, 3 * kD + kD};
constexpr std::array<double, 4> kDashed{12 * kD - kD, 3 * kD + kD, 0, 0};

std::optional<int> CadColour(const model::Config& c, int layer) {
  if (layer >= 0 && layer < model::kLayerCount)
    return c.layerColors[static_cast<std::size_t>(layer)];
  if (layer >= 16 && layer < 32) return c.upperLayerColors[static_cast<std::size_t>(layer - 16)];
  return std::nullopt;
}

}  // namespace

PageStroke LayerStroke(const model::Config& c, int layer) {
  PageStroke s;
  if (layer == 0 || layer == 5) s.width = kWideLine;
  if (layer == 4) s.width = kMediumLine;
  if (layer == 1) s.dashes = kChain, s.dashCount = 4;
  if (layer == 2) s.dashes = kDashed, s.dashCount = 2;
  if (!c.pageLayerColours) {
    s.colour = kBlack;
  } else if (const auto cad = CadColour(c, layer)) {
    const Rgb rgb = kPalette[static_cast<std::size_t>(GetColorTurbo(*cad))];
    s.colour = rgb == Rgb{255, 255, 255} ? kBlack : rgb;
  }
  return s;
}

}  // namespace kv40::cad
