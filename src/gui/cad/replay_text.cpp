// Text records of the replay.
#include "gui/cad/replay_text.h"

#include <numbers>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <cmath>

namespace kv40::cad {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// A font whose character cell (ascent plus descent) is cellHeight pixels and whose average
// character is charWidth pixels wide (0: the typeface's own proportions). Measured once, at
// the cell height: a font's metrics grow with its size, and every further size asked costs a
// font of its own (several milliseconds for the start picture's one text).
QFont MakeFont(const GraphicState& g, int cellHeight, int charWidth) {
  QFont font(QString::fromStdString(g.GraphFontName));
  const int style = g.GraphFontStyle;
  if (style >= 1 && style <= 15) {
    font.setWeight((style & 1) != 0 ? QFont::Bold : QFont::Normal);
    font.setItalic((style & 2) != 0);
    font.setUnderline((style & 4) != 0);
    font.setStrikeOut((style & 8) != 0);
  }
  if (cellHeight <= 0) return font;
  font.setPixelSize(cellHeight);
  const QFontMetricsF first(font);
  const double cell = first.height();
  // in floating point: a cell may be millions of pixels high when a drawing is zoomed far in
  const double height = cellHeight;
  const double want = cell > 0 ? height * height / cell : height;
  const int size = static_cast<int>(std::lround(std::clamp(want, 1.0, 4 * height)));
  font.setPixelSize(size);
  if (charWidth > 0) {
    const double average = first.averageCharWidth() * size / height;
    if (average > 0)
      font.setStretch(
          static_cast<int>(std::lround(std::clamp(100.0 * charWidth / average, 1.0, 4000.0))));
  }
  return font;
}

// The point the text is drawn from: its upper left corner, in world units.
QPointF TextOrigin(const TextState& t, double x, double y) {
  // the record's point is the lower left corner; the text is placed by its upper left one
  const double h = t.height;
  if (t.angle == 0) return {x, y + 0.75 * h};
  return {x - std::sin(t.angle * kDegToRad) * 0.7 * h,
          y + std::cos(t.angle * kDegToRad) * 0.75 * h};
}

}  // namespace

QRect TextReach(const DeviceMapping& m, const TextState& t, double x, double y,
                std::string_view text) {
  const QPointF o = TextOrigin(t, x, y);
  const double ax = m.X(o.x()), ay = m.Y(o.y());
  const double cell = std::max(1, std::abs(m.LengthY(t.height)));
  const double wide = std::max(cell, static_cast<double>(std::abs(m.LengthX(t.width))));
  const double run = 4 * wide * (static_cast<double>(text.size()) + 1);
  // far enough for every picture, and no overflow in the rectangle's arithmetic
  const auto at = [](double px, double py) {
    constexpr double kFar = 1 << 28;
    return QPoint(static_cast<int>(std::clamp(px, -kFar, kFar)),
                  static_cast<int>(std::clamp(py, -kFar, kFar)));
  };
  if (t.angle == 0)
    return QRect(at(ax - 2 * cell, ay - 2 * cell), at(ax + run + 2 * cell, ay + 4 * cell));
  const double r = run + 4 * cell;  // any direction
  return QRect(at(ax - r, ay - r), at(ax + r, ay + r));
}

void DrawRecordText(QPainter& painter, const GraphicState& g, const DeviceMapping& m,
                    const TextState& t, const PassColors& pass, double x, double y,
                    std::string_view text) {
  if (text.empty()) return;
  const QFont font = MakeFont(g, std::abs(m.LengthY(t.height)), std::abs(m.LengthX(t.width)));
  const QPointF o = TextOrigin(t, x, y);
  const Rgb c = TextColor(pass, t.color);
  painter.save();
  painter.setFont(font);
  painter.setPen(QColor(c.r, c.g, c.b));
  painter.translate(m.X(o.x()), m.Y(o.y()));
  if (t.angle != 0) painter.rotate(-t.angle);
  painter.drawText(QPointF(0, QFontMetricsF(font).ascent()),
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  painter.restore();
}

}  // namespace kv40::cad
