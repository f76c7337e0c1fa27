// The picture of a failed calculation.
#include "cad/message_picture.h"

#include <algorithm>

namespace kv40::cad {
namespace {

// legible on the screen's dark background; a monochrome print makes them black
constexpr int kCyan = 3, kRed = 4, kYellow = 14;
constexpr Extended kWidth = 160;  // the sheet, in drawing units
constexpr Extended kPitch = 8;    // one line
constexpr Extended kMargin = 6;
constexpr Extended kTextHeight = 3.5L, kCharWidth = 2.3L;

}  // namespace

bool DrawMessagePicture(GraphicState& g, const std::string& title, const model::MessageLog& log,
                        const std::string& hint) {
  g.Clear();
  const int count = std::clamp<int>(log.messageCount, 0, model::kMaxMessages);
  // title, a gap, the messages, a gap, the hint
  const Extended height = 2 * kMargin + kPitch * (count + 4);
  const bool ok = g.Header(0, 0, kWidth, height);
  g.SetLineStyle(kSolidLine);
  g.SetColor(kCyan);
  g.Rectangle(0, 0, kWidth, height);
  g.SetTextStyle(2, 0, kTextHeight, kCharWidth);
  Extended y = height - kMargin - kPitch;
  g.SetColor(kRed);
  g.OutTextXY(kMargin, y, title);
  y -= 2 * kPitch;
  for (int i = 1; i <= count; ++i, y -= kPitch) {
    const std::string& m = log.Message(i);
    g.SetColor(m.starts_with(model::kFatalPrefix) ? kRed : kYellow);
    g.OutTextXY(2 * kMargin, y, std::to_string(i) + ".  " + m);
  }
  g.SetColor(kCyan);
  g.OutTextXY(kMargin, y - kPitch, hint);
  return ok;
}

}  // namespace kv40::cad
