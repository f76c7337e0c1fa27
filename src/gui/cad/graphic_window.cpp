// The graphic window: client area, repaint from the display list, keys and mouse zoom.
#include "gui/cad/graphic_window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cad/quengraf.h"
#include "gui/cad/replay.h"

namespace kv40::cad {
namespace {

// The drawing's device pixels (ResX+1 by ResY+1) scaled into the client area, centred, the
// same scale both ways: every view fits the window whatever its size. Identity while the
// client area has the drawing's size.
QTransform FitInto(const QWidget& canvas, const GraphicState& g) {
  const double w = g.ResX + 1.0, h = g.ResY + 1.0;
  const QSize room = canvas.size();
  if (room == QSize(g.ResX + 1, g.ResY + 1) || room.isEmpty() || w <= 1 || h <= 1) {
    return {};
  }
  const double s = std::min(room.width() / w, room.height() / h);
  QTransform t;
  t.translate(std::floor((room.width() - s * w) / 2), std::floor((room.height() - s * h) / 2));
  t.scale(s, s);
  return t;
}

// The configured background, which every picture starts from.
QColor Background(const GraphicState& g) {
  const Rgb bg = RgbFromColorRef(g.BackgroundColor);
  return QColor(bg.r, bg.g, bg.b);
}

}  // namespace

// The state the replay started from, the state it left behind (window records change the
// mapping), its picture and how it ended.
struct PreparedReplay {
  GraphicState before, after;
  std::vector<bool> rest;  // the records still to be drawn; empty: all
  QImage image;
  WorldFrame painted;
  ReplayResult result = ReplayResult::kDone;
};

std::shared_ptr<PreparedReplay> StartReplayAhead(const GraphicState& g) {
  if (g.displayList.size() >= kReplayEventInterval) return nullptr;
  for (std::size_t i = 0; i < g.displayList.size(); ++i) {
    if (g.displayList[i].code == RecordCode::kSleep) return nullptr;
  }
  auto r = std::make_shared<PreparedReplay>();
  r->before = g;
  r->after = g;
  r->image = QImage(g.ResX + 1, g.ResY + 1, QImage::Format_RGB32);
  r->image.fill(Background(g));
  // what needs no font is drawn at once
  std::vector<bool> first = RecordsBeforeTheFonts(g);
  if (std::find(first.begin(), first.end(), true) != first.end()) {
    GraphicState state = g;
    QPainter painter(&r->image);
    ReplayOptions o;
    o.draws = &first;
    ReplayDisplayList(state, painter, o);
    r->rest = std::move(first);
    r->rest.flip();
  }
  return r;
}

// Painting into an image is allowed off the GUI thread.
void FinishReplayAhead(PreparedReplay& r) {
  QPainter painter(&r.image);
  r.painted = r.after.Frame();
  ReplayOptions o;
  if (!r.rest.empty()) o.draws = &r.rest;
  r.result = ReplayDisplayList(r.after, painter, o, &r.painted);
}

// The client area: shows the replayed picture and the rubber band over it.
class GraphicCanvas final : public QWidget {
 public:
  explicit GraphicCanvas(TFquengra& w) : QWidget(&w), w_(w) {
    setObjectName("PaintBox_graphic");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
  }
  QSize sizeHint() const override {
    const GraphicState& g = w_.Graphic();
    return {g.ResX + 1, g.ResY + 1};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    w_.PaintCanvas(painter);
  }
  void resizeEvent(QResizeEvent*) override { w_.ClearViewPort(); }
  void keyPressEvent(QKeyEvent* e) override {
    if (!w_.processKey(e->key(), e->modifiers())) QWidget::keyPressEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override { w_.FormMouseDown(e->button(), Drawing(e)); }
  void mouseMoveEvent(QMouseEvent* e) override { w_.FormMouseMove(Drawing(e)); }
  void mouseReleaseEvent(QMouseEvent* e) override { w_.FormMouseUp(Drawing(e)); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    w_.FormDblClick(e->position().toPoint());
    mousePressEvent(e);  // the second press of a double click follows it
  }

 private:
  // The mouse's place in the drawing's device pixels.
  QPoint Drawing(const QMouseEvent* e) const {
    return FitInto(*this, w_.Graphic()).inverted().map(e->position()).toPoint();
  }

  TFquengra& w_;
};

// The recording's hooks into this window.
class TFquengra::View final : public GraphicView {
 public:
  explicit View(TFquengra& w) : w_(w) {}
  void Invalidate() override { w_.ScheduleReplay(); }
  void SetWaitCursor(bool on) override {
    if (on) {
      w_.canvas_->setCursor(Qt::WaitCursor);
    } else {
      w_.canvas_->unsetCursor();
    }
  }
  void MoveTo(Extended x, Extended y) override { w_.DrawImmediate(x, y, false); }
  void LineTo(Extended x, Extended y) override { w_.DrawImmediate(x, y, true); }

 private:
  TFquengra& w_;
};

TFquengra::TFquengra(app::Program& p, QWidget* parent)
    : QMainWindow(parent), p_(p), view_(std::make_unique<View>(*this)) {
  setObjectName("TFquengra");
  canvas_ = new GraphicCanvas(*this);
  setCentralWidget(canvas_);
  p_.graphic.view = view_.get();
  ApplySettings();
  canvas_->setFocus();
}

TFquengra::~TFquengra() {
  stopReplay_ = true;
  if (p_.graphic.view == view_.get()) p_.graphic.view = nullptr;
}

QWidget* TFquengra::ClientArea() const {
  return canvas_;
}

void TFquengra::ApplySettings() {
  p_.graphic.ApplyConfig(p_.config);
  canvas_->updateGeometry();
  ClearViewPort();
}

void TFquengra::FitClientArea() {
  const QSize want(p_.graphic.ResX + 1, p_.graphic.ResY + 1);
  layout()->activate();  // menus and bars in place, also before the window is shown
  resize(size() + (want - canvas_->size()));
}

void TFquengra::setVisible(bool visible) {
  if (visible && !shown_ && !testAttribute(Qt::WA_Resized)) FitClientArea();
  if (visible) shown_ = true;
  QMainWindow::setVisible(visible);
}

void TFquengra::Clear() {
  p_.graphic.Clear();
}

void TFquengra::ClearViewPort() {
  canvas_->setCursor(Qt::WaitCursor);
  ScheduleReplay();
}

void TFquengra::DrawLogo() {
  cad::DrawLogo(p_);
}

void TFquengra::ScheduleReplay() {
  dirty_ = true;
  if (replaying_) restartReplay_ = true;  // the running one stops and starts again
  canvas_->update();
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    scheduled_ = false;
    if (dirty_ && !replaying_) ReplayNow(true);
  });
}

bool TFquengra::Replay() {
  if (replaying_) {
    restartReplay_ = true;
    return false;
  }
  ReplayNow(false);
  return !dirty_;
}

void TFquengra::UseFirstPicture(PreparedPicture picture) {
  prepared_ = std::move(picture);
}

bool TFquengra::TakePreparedPicture() {
  const std::shared_ptr<PreparedReplay> done = prepared_.get();  // waits for the thread
  if (done == nullptr) return false;
  done->before.view = p_.graphic.view;
  if (canvas_->size() != done->image.size() || !(p_.graphic == done->before)) return false;
  GraphicView* const view = p_.graphic.view;
  p_.graphic = std::move(done->after);
  p_.graphic.view = view;
  picture_ = std::move(done->image);
  painted_ = done->painted;
  dirty_ = false;
  if (done->result == ReplayResult::kBadWindow) p_.cancel = true;
  return true;
}

void TFquengra::CancelReplay() {
  if (replaying_) stopReplay_ = true;
}

void TFquengra::ReplayNow(bool letEventsRun, bool fromPaint) {
  if (!prepared_.valid() || !TakePreparedPicture()) ReplayIntoPicture(letEventsRun);
  canvas_->unsetCursor();
  if (!fromPaint) canvas_->update();
}

// With letEventsRun the event loop runs every 50 000 records, and a repaint asked for meanwhile
// starts the replay again.
void TFquengra::ReplayIntoPicture(bool letEventsRun) {
  replaying_ = true;
  do {
    restartReplay_ = false;
    stopReplay_ = false;
    dirty_ = false;
    const QSize size = canvas_->size().expandedTo(QSize(1, 1));
    if (picture_.size() != size) picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Background(p_.graphic));
    QPainter painter(&picture_);
    painter.setTransform(FitInto(*canvas_, p_.graphic));
    ReplayOptions o;
    if (letEventsRun) {
      o.keepGoing = [this] {
        QApplication::processEvents();
        return !stopReplay_ && !restartReplay_;
      };
    }
    o.sleep = [](int ms) { QThread::msleep(static_cast<unsigned long>(std::clamp(ms, 0, 10000))); };
    painted_ = p_.graphic.Frame();
    const ReplayResult result = ReplayDisplayList(p_.graphic, painter, o, &painted_);
    if (result == ReplayResult::kBadWindow) p_.cancel = true;
    if (result == ReplayResult::kCancelled && !restartReplay_) dirty_ = true;
  } while (restartReplay_ && !stopReplay_);
  replaying_ = false;
}

void TFquengra::PaintCanvas(QPainter& painter) {
  // A small list is replayed at once, so the first paint already shows the drawing; a long
  // one comes from the event loop.
  if (dirty_ && !replaying_ && p_.graphic.displayList.size() < kReplayEventInterval) {
    ReplayNow(false, true);
  }
  if (picture_.isNull()) {
    painter.fillRect(canvas_->rect(), Background(p_.graphic));
  } else {
    painter.drawImage(0, 0, picture_);
  }
  if (rubberActive_) {
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(FitInto(*canvas_, p_.graphic).mapRect(RubberRect()));
  }
}

void TFquengra::DrawImmediate(Extended x, Extended y, bool draw) {
  const DeviceMapping m = p_.graphic.ScreenMapping();
  const QPoint to(m.X(static_cast<double>(x)), m.Y(static_cast<double>(y)));
  if (draw && !picture_.isNull()) {
    QPainter painter(&picture_);
    painter.setTransform(FitInto(*canvas_, p_.graphic));
    const int n = p_.graphic.CurColor;
    const auto c =
        PenColor({p_.graphic.ColorDisplay, false, 1, RgbFromColorRef(p_.graphic.BackgroundColor)},
                 n < 0 ? 1 : n);
    painter.setPen(c ? QColor(c->r, c->g, c->b) : QColor(Qt::black));
    painter.drawLine(pen_, to);
    canvas_->update();
  }
  pen_ = to;
}

void TFquengra::changeEvent(QEvent* event) {
  // the window repaints when it becomes active again
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) canvas_->update();
  QMainWindow::changeEvent(event);
}

}  // namespace kv40::cad
