// Replay of the display list onto a QPainter.
#include "gui/cad/replay.h"

#include <numbers>

#include <QFont>
#include <QFontMetricsF>
#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <vector>

#include "gui/cad/raster_lines.h"
#include "gui/cad/replay_text.h"

namespace kv40::cad {

namespace {

// Converts the radians of std::atan2 into the degrees that DeviceAngle hands on to
// QPainter::drawArc.
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// Any style code other than the three listed, including an unknown one, draws solid.
Qt::PenStyle PenStyleFor(int n) {
  switch (n) {
    case kDottedLine:
      return Qt::DotLine;
    case kDashDotLine:
      return Qt::DashDotLine;
    case kDashedLine:
      return Qt::DashLine;
    default:
      return Qt::SolidLine;
  }
}

// Angle in degrees, counter-clockwise as seen on the device, of p around c.
double DeviceAngle(QPointF c, QPointF p) {
  // The y difference is negated because device y grows downwards; for example c=(0,0) and
  // p=(0,-10), a point above the centre, gives atan2(10,0), 90 degrees.
  return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * kRadToDeg;
}

// One pass over the display list: pen, fill colour, text state and the MoveTo cursor change as
// records come, and consecutive line records are batched in lines_ until Flush.
class Replayer {
 public:
  Replayer(GraphicState& g, QPainter& painter, const ReplayOptions& o, WorldFrame* painted)
      : g_(g), painter_(painter), o_(o), painted_(painted) {
    pass_.colorDisplay = g.ColorDisplay;
    pass_.printing = o.printing;
    pass_.printColorMode = g.PrintColorMode;
    pass_.background = RgbFromColorRef(g.BackgroundColor);
  }

  ReplayResult Run();

 private:
  // Printing maps onto the painter device's whole size as the page; the screen uses g's own
  // mapping. Run and each window record take it anew.
  DeviceMapping Mapping() const {
    const QPaintDevice* d = painter_.device();
    return o_.printing ? g_.PrinterMapping(d->width(), d->height()) : g_.ScreenMapping();
  }
  QPoint Map(double x, double y) const { return {m_.X(x), m_.Y(y)}; }
  // Draws the batched lines in one call; the direct raster path is taken only for a solid pen at
  // most one pixel wide, since it knows no dash or width.
  void Flush() {
    if (lines_.empty()) return;
    const int n = static_cast<int>(lines_.size());
    if (image_ != nullptr && pen_.style() == Qt::SolidLine && pen_.width() <= 1) {
      RasterLines(*image_, lines_.data(), n, pen_.color().rgb());
    } else {
      painter_.drawLines(lines_.data(), n);
    }
    lines_.clear();
  }
  void SetPen() { painter_.setPen(pen_); }
  void Border();
  bool Step(const RecordView& r, bool draw);
  void Arc(const RecordView& r);

  GraphicState& g_;
  QPainter& painter_;
  QImage* image_ = nullptr;  // set when lines may go straight into the picture
  const ReplayOptions& o_;
  WorldFrame* painted_;
  PassColors pass_;
  DeviceMapping m_;
  QPen pen_;
  QColor fill_;
  QPoint cursor_;
  std::vector<QLine> lines_;
  TextState text_;
  // True from the start and after each window record until a drawing record has copied g's frame
  // into painted_.
  bool framePending_ = true;
};

ReplayResult Replayer::Run() {
  g_.BeginReplay();
  m_ = Mapping();
  text_.color = 1;
  fill_ = ToQColor(*PenColor(pass_, 1));
  // Printing starts with a pen four times as wide, the same factor kLineWidth uses, so print and
  // screen keep the same proportions.
  pen_ = QPen(fill_, o_.printing ? 4 : 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Plain lines go straight into a 32-bit picture painted without transformation or clip;
  // the painter writes into the same pixels, so the order of the records is kept.
  QPaintDevice* device = painter_.device();
  // Writing pixels directly is only correct when they land where the painter would put them: an
  // image device with no clip and no transformation.
  if (!o_.printing && device->devType() == QInternal::Image && !painter_.hasClipping() &&
      painter_.transform().isIdentity() && CanRasterLines(*static_cast<QImage*>(device))) {
    image_ = static_cast<QImage*>(device);
  }
  painter_.setBrush(Qt::NoBrush);
  SetPen();
  if (o_.printing && g_.PrintBorder) Border();
  // A change of generation while events ran means the list was replaced or cleared, so the indices
  // below no longer belong to this replay.
  const std::uint64_t generation = g_.displayList.Generation();
  lines_.reserve(4096);
  for (std::size_t i = 0; i < g_.displayList.size(); ++i) {
    // Only every 50 000th record, never record 0, and only when a keepGoing callback is set; lines
    // are flushed first so the picture holds everything drawn before events run.
    if (i > 0 && i % kReplayEventInterval == 0 && o_.keepGoing) {
      Flush();
      // pending events may have cleared the list or asked to stop
      if (!o_.keepGoing() || g_.displayList.Generation() != generation) {
        return ReplayResult::kCancelled;
      }
      // Guards against a list that is shorter now while its generation is unchanged.
      if (i >= g_.displayList.size()) break;
    }
    // An index beyond the end of the draws mask counts as not drawn.
    const bool draw = o_.draws == nullptr || (i < o_.draws->size() && (*o_.draws)[i]);
    if (!Step(g_.displayList[i], draw)) {
      return ReplayResult::kBadWindow;
    }
  }
  Flush();
  return ReplayResult::kDone;
}

void Replayer::Border() {
  if (g_.ColorDisplay) {
    pen_.setColor(ToQColor(kPalette[11]));
    SetPen();
  }
  // The frame follows the world window's four corners, mapped like any record, so it is printed in
  // the same scale as the drawing.
  const double x0 = static_cast<double>(g_.WorldXMin), y0 = static_cast<double>(g_.WorldYMin);
  const double x1 = static_cast<double>(g_.WorldXMax), y1 = static_cast<double>(g_.WorldYMax);
  const QPoint a = Map(x0, y0), b = Map(x0, y1), c = Map(x1, y1), d = Map(x1, y0);
  const QLine frame[] = {{a, b}, {b, c}, {c, d}, {d, a}};
  painter_.drawLines(frame, 4);
}

bool Replayer::Step(const RecordView& r, bool draw) {
  const auto& v = r.v;
  // Line records skip the Flush below, so a run of them stays in one batch; every other record
  // flushes first, keeping the order of the list.
  if (r.code == RecordCode::kLine) {
    if (draw) lines_.emplace_back(Map(v[0], v[1]), Map(v[2], v[3]));
    // The frame is taken even when draw is false, because a masked record still counts for the
    // rubber band's frame.
    if (framePending_ && painted_ != nullptr) *painted_ = g_.Frame();
    framePending_ = false;
    return true;
  }
  Flush();
  switch (r.code) {
    case RecordCode::kMoveTo:
      cursor_ = Map(v[0], v[1]);
      break;
    case RecordCode::kLineTo: {
      const QPoint p = Map(v[0], v[1]);
      if (draw) painter_.drawLine(cursor_, p);
      cursor_ = p;
      break;
    }
    case RecordCode::kCircle: {
      if (!draw) break;
      painter_.setBrush(Qt::NoBrush);
      // World y grows upwards, so the top left corner takes y plus the radius: centre (10,10) with
      // radius 5 maps the corners (5,15) and (15,5).
      const QPoint tl = Map(v[0] - v[2], v[1] + v[2]), br = Map(v[0] + v[2], v[1] - v[2]);
      painter_.drawEllipse(QRect(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y()));
      break;
    }
    case RecordCode::kArc:
      if (draw) Arc(r);
      break;
    case RecordCode::kText:
      if (draw) DrawRecordText(painter_, g_, m_, text_, pass_, v[0], v[1], r.text);
      break;
    case RecordCode::kSolid: {
      if (!draw) break;
      painter_.setBrush(fill_);
      const QPoint pts[] = {Map(v[0], v[1]), Map(v[2], v[3]), Map(v[4], v[5]), Map(v[6], v[7])};
      painter_.drawPolygon(pts, 4);
      painter_.setBrush(Qt::NoBrush);
      break;
    }
    case RecordCode::kColor: {
      const int n = static_cast<int>(v[0]);
      text_.color = n;
      // When PenColor gives nothing for n, pen and fill keep their colour while the text colour
      // still takes n.
      if (const auto c = PenColor(pass_, n)) {
        fill_ = ToQColor(*c);
        pen_.setColor(fill_);
        SetPen();
      }
      break;
    }
    case RecordCode::kTextStyle:
      text_.Take(g_, r);
      break;
    case RecordCode::kWindow:
      // The early return skips the frame check below, so a window record never sets painted_
      // itself; the next drawing record does.
      if (!g_.ApplyWindowRecord(r)) return false;
      m_ = Mapping();
      framePending_ = true;
      return true;
    case RecordCode::kLineStyle:
      pen_.setStyle(PenStyleFor(static_cast<int>(v[0])));
      SetPen();
      break;
    case RecordCode::kLineWidth: {
      const int n = static_cast<int>(v[0]);
      pen_.setWidth(o_.printing ? 4 * n : n);
      SetPen();
      break;
    }
    case RecordCode::kSleep:
      // The early return leaves framePending_ untouched, because a pause draws nothing.
      if (!o_.printing && o_.sleep) o_.sleep(static_cast<int>(v[0]));
      return true;
    case RecordCode::kLine:  // taken above
      break;
  }
  // The comparison relies on the enum order, counting only codes up to kSolid as drawing records.
  if (framePending_ && painted_ != nullptr && r.code <= RecordCode::kSolid) {
    *painted_ = g_.Frame();
    framePending_ = false;
  }
  return true;
}

// The arc runs counter-clockwise from the start to the end point around the centre of its
// bounding square; equal points draw the whole circle.
void Replayer::Arc(const RecordView& r) {
  const auto& v = r.v;
  // v[0..3] are the lower left and upper right corners in world units; on the device the upper one
  // has the smaller y, hence the swapped y values in the box.
  const QPoint lb = Map(v[0], v[1]), rt = Map(v[2], v[3]);
  const QRectF box(QPointF(lb.x(), rt.y()), QPointF(rt.x(), lb.y()));
  const QPointF c = box.center();
  const double a1 = DeviceAngle(c, Map(v[4], v[5]));
  const double a2 = DeviceAngle(c, Map(v[6], v[7]));
  double span = a2 - a1;
  // A span of zero or less wraps round: a1=350 and a2=10 give -340, then 20 degrees; equal angles
  // give 360, the whole circle.
  if (span <= 0) span += 360;
  painter_.setBrush(Qt::NoBrush);
  // QPainter takes arc angles in sixteenths of a degree.
  painter_.drawArc(box, static_cast<int>(std::lround(a1 * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

}  // namespace

// g is taken by value, so the window records applied below change only this copy.
std::vector<bool> RecordsBeforeTheFonts(GraphicState g) {
  const std::size_t n = g.displayList.size();
  std::vector<bool> first(n, false);
  // where every drawing record may colour pixels, in the order of the list
  struct Reach {
    std::size_t record;
    QRect box;
    bool text;
  };
  std::vector<Reach> reach;
  g.BeginReplay();
  DeviceMapping m = g.ScreenMapping();
  TextState text;
  int width = 1;
  QPoint cursor;
  const auto map = [&m](double x, double y) { return QPoint(m.X(x), m.Y(y)); };
  const auto add = [&](std::size_t i, QPoint a, QPoint b, bool isText = false) {
    // The pad widens each box by the pen width plus two pixels, so wide pens and square caps stay
    // inside it.
    const int pad = width + 2;  // wide pens and square caps
    reach.push_back({i, QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad), isText});
  };
  for (std::size_t i = 0; i < n; ++i) {
    const RecordView r = g.displayList[i];
    const auto& v = r.v;
    switch (r.code) {
      case RecordCode::kLine:
        add(i, map(v[0], v[1]), map(v[2], v[3]));
        break;
      case RecordCode::kMoveTo:
        cursor = map(v[0], v[1]);
        break;
      case RecordCode::kLineTo:
        add(i, cursor, map(v[0], v[1]));
        cursor = map(v[0], v[1]);
        break;
      case RecordCode::kCircle:
        add(i, map(v[0] - v[2], v[1] + v[2]), map(v[0] + v[2], v[1] - v[2]));
        break;
      case RecordCode::kArc:
        // An arc is given its whole bounding square, wherever its start and end lie.
        add(i, map(v[0], v[1]), map(v[2], v[3]));
        break;
      case RecordCode::kText:
        reach.push_back({i, TextReach(m, text, v[0], v[1], r.text), true});
        break;
      case RecordCode::kSolid: {
        const QPolygon corners(
            {map(v[0], v[1]), map(v[2], v[3]), map(v[4], v[5]), map(v[6], v[7])});
        const QRect box = corners.boundingRect();
        add(i, box.topLeft(), box.bottomRight());
        break;
      }
      case RecordCode::kTextStyle:
        text.Take(g, r);
        break;
      case RecordCode::kWindow:
        // A bad window record leaves no mapping for the rest of the list, so nothing is drawn
        // early.
        if (!g.ApplyWindowRecord(r)) return std::vector<bool>(n, false);
        m = g.ScreenMapping();
        break;
      case RecordCode::kLineWidth:
        // Widths below 1 count as 1 and widths above 1000 count as 1000; only the pad uses this
        // value.
        width = v[0] >= 1 ? static_cast<int>(std::min(v[0], 1000.0)) : 1;  // a pad, not the pen
        break;
      case RecordCode::kColor:
      case RecordCode::kLineStyle:
      case RecordCode::kSleep:
        break;
    }
  }
  // A text goes after the records that follow it when none of them comes near it; the first
  // text that cannot, and all after it, keep their place. The comparisons are bounded: a
  // list with many texts and records keeps its order from there on.
  std::size_t until = n;
  // When the budget runs out, the text being checked becomes the cut, just as if a record had
  // crossed it.
  std::size_t budget = 4'000'000;
  for (std::size_t k = 0; k < reach.size() && until == n; ++k) {
    if (!reach[k].text) continue;
    for (std::size_t j = k + 1; j < reach.size(); ++j) {
      // Only non-text records matter, because deferred texts are drawn afterwards in their own
      // order: a text at record 5 crossed by a line at record 9 sets until to 5.
      if (budget-- == 0 || (!reach[j].text && reach[j].box.intersects(reach[k].box))) {
        until = reach[k].record;
        break;
      }
    }
  }
  for (const Reach& r : reach) {
    // Texts are never marked, and neither is any record from the cut onwards; those are drawn in
    // the later pass.
    if (r.record < until && !r.text) first[r.record] = true;
  }
  return first;
}

ReplayResult ReplayDisplayList(GraphicState& g, QPainter& painter, const ReplayOptions& options,
                               WorldFrame* painted) {
  // Each call builds a fresh Replayer, so pen, colour and cursor never carry over from one replay
  // to the next.
  return Replayer(g, painter, options, painted).Run();
}

}  // namespace kv40::cad
