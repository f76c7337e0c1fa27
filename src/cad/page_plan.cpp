// The page of a PDF or SVG drawing: sheets at 1:1, or the drawing fitted to A4.
#include "cad/page_plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace kv40::cad {
namespace {

// The power of ten of the third significant digit of v (> 0).
Extended ThirdDigit(Extended v) {
  return std::pow(10.0L, std::floor(std::log10(v)) - 2);
}

// v cut down, or rounded up, to three significant digits; the tiny allowance keeps a value
// that already has three digits (2.5 computed as 2.4999999) as it is.
Extended Down3(Extended v) {
  const Extended unit = ThirdDigit(v);
  return std::floor(v / unit + 1e-9L) * unit;
}
Extended Up3(Extended v) {
  const Extended unit = ThirdDigit(v);
  return std::ceil(v / unit - 1e-9L) * unit;
}

// At most three significant digits, no trailing zeros.
std::string Digits3(const base::NumberFormat& nf, Extended v) {
  const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(v))));
  std::string text = base::NumberText(v, std::chars_format::fixed, decimals);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0')
      text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (nf.decimalSeparator == 2) {
    for (char& c : text)
      if (c == '.') c = ',';
  }
  return text;
}

bool Finite(std::initializer_list<Extended> values) {
  for (const Extended v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

PaperLayout A4Sheet() {
  return {kA4Short, kA4Long, {PaperSheet{}}};
}

PaperLayout A3TwoSheets(Extended secondX) {
  PaperSheet second;
  second.x = secondX;
  second.pageX = kA4Short;
  return {2 * kA4Short, kA4Long, {PaperSheet{}, second}};
}

std::string ScaleText(const base::NumberFormat& nf, Extended scale) {
  const std::string ratio = scale >= 1 ? Digits3(nf, scale) + ":1" : "1:" + Digits3(nf, 1 / scale);
  return "Maßstab " + ratio;
}

std::optional<PagePlan> PlanPage(const std::optional<PaperLayout>& paper, Extended xmin,
                                 Extended ymin, Extended xmax, Extended ymax,
                                 const base::NumberFormat& nf) {
  PagePlan plan;
  if (paper) {
    plan.width = paper->width;
    plan.height = paper->height;
    for (const PaperSheet& s : paper->sheets)
      plan.tiles.push_back({s.x, s.y, s.width, s.height, s.pageX, s.pageY, 1, true});
    return plan;
  }
  const Extended w = xmax - xmin;
  const Extended h = ymax - ymin;
  if (!Finite({xmin, ymin, xmax, ymax, w, h}) || w <= 0 || h <= 0) return std::nullopt;
  const Extended shortSide = kA4Short - 2 * kFitMargin;
  const Extended longSide = kA4Long - 2 * kFitMargin;
  const Extended portrait = std::min(shortSide / w, longSide / h);
  const Extended landscape = std::min(longSide / w, shortSide / h);
  if (landscape > portrait) std::swap(plan.width, plan.height);
  const Extended fit = std::max(portrait, landscape);
  const Extended scale = fit >= 1 ? Down3(fit) : 1 / Up3(1 / fit);
  PageTile tile{xmin,  ymin, w, h, (plan.width - w * scale) / 2, (plan.height - h * scale) / 2,
                scale, false};
  plan.tiles.push_back(tile);
  plan.scaleText = ScaleText(nf, scale);
  return plan;
}

}  // namespace kv40::cad
