// The graphic window as the drawing code calls it.
#include "cad/quengraf.h"

#include <unistd.h>

#include "base/text_file.h"
#include "base/utf8.h"
#include "model/dialogs.h"

namespace kv40::cad {

namespace {

// Longest text OutTextXY passes on, counted with base::CharCount rather than in bytes.
constexpr std::size_t kMaxTextChars = 254;

}  // namespace

// Returns the window's own answer; a refusal also sets p.cancel so that the drawing code stops.
bool Header(DrawingContext& p, Extended xmin, Extended ymin, Extended xmax, Extended ymax) {
  if (p.graphic.Header(xmin, ymin, xmax, ymax)) return true;
  p.cancel = true;
  return false;
}

bool SetWindow(DrawingContext& p, bool iso, bool border, Extended vpLeft, Extended vpBottom,
               Extended vpRight, Extended vpTop, Extended xmin, Extended ymin, Extended xmax,
               Extended ymax) {
  if (p.graphic.SetWindow(iso, border, vpLeft, vpBottom, vpRight, vpTop, xmin, ymin, xmax, ymax)) {
    return true;
  }
  p.cancel = true;
  return false;
}

void OutTextXY(DrawingContext& p, Extended x, Extended y, const std::string& text) {
  // A text over the limit is not shortened but replaced by an empty string: 300 characters draw
  // nothing.
  p.graphic.OutTextXY(x, y, base::CharCount(text) > kMaxTextChars ? std::string() : text);
}

void DrawLogo(DrawingContext& p) {
  p.graphic.Clear();
  // ClearViewPort still runs after a failed logo, so the window is repainted either way.
  if (!p.graphic.DrawLogo()) p.cancel = true;
  p.graphic.ClearViewPort();
}

bool CheckFileReadable(GraphicSession& p, const std::string& name) {
  // Only tests that the regular file opens; the descriptor is closed at once and nothing is read.
  if (const int fd = base::OpenRegularFile(name); fd >= 0) {
    ::close(fd);
    return true;
  }
  model::ShowInfo(p, name + " nicht gefunden" + " !");
  p.cancel = true;
  return false;
}

}  // namespace kv40::cad
