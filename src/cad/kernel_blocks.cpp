// Blocks and sections: definitions, insertions, and on the screen the replay of a block's
// entities at every insertion; the user's logo blocks.
#include <cmath>

#include "base/file_lookup.h"
#include "base/text_file.h"
#include "cad/block_file.h"
#include "cad/kernel_internal.h"

namespace kv40::cad {
namespace detail {
namespace {

// Carries block definitions and insertions to the device. On the screen a block is recorded into
// d.screenBlocks while it is defined, and an insertion outside a definition replays the recorded
// items through a Placement, composing nested insertions with Then; other devices get Block,
// EndBlock and Insert directly. Replay counts nesting in d.BlockLevel: levels 0 to 3 run, and a
// fifth level fails the drawing. Logo blocks are read from a file of the temporary folder and
// replayed the same way on screen and plot. After a replay the layer and text style are put back.
constexpr int kMaxBlockLevel = 4;

// Where a block's entities go: scaled, rotated, then moved to the insertion point. The turn's
// cosine and sine are taken once per placement, not per point (an envelope picture replays
// tens of thousands of points through a few hundred placements).
class Placement {
 public:
  Placement(Extended x, Extended y, Extended angle, Extended sx, Extended sy)
      : x_(x),
        y_(y),
        angle_(angle),
        sx_(sx),
        sy_(sy),
        cos_(std::cos(angle * model::kDegToRad)),
        sin_(std::sin(angle * model::kDegToRad)) {}

  // The point is scaled first, then turned, then moved: with sx 2, sy 1, angle 90° and origin (10,
  // 0), the point (1, 1) gives u 2 and v 1, so the result is (9, 2).
  void Apply(Extended& px, Extended& py) const {
    const Extended u = px * sx_;
    const Extended v = py * sy_;
    px = x_ + u * cos_ - v * sin_;
    py = y_ + u * sin_ + v * cos_;
  }
  // The inner insertion point is carried through this placement, the angles add and the scales
  // multiply. Outer (10, 0, 90°, 2, 2) then inner (1, 0, 0°, 1, 1) gives (10, 2, 90°, 2, 2).
  Placement Then(const Placement& inner) const {
    Extended x = inner.x_, y = inner.y_;
    Apply(x, y);
    return {x, y, inner.angle_ + angle_, inner.sx_ * sx_, inner.sy_ * sy_};
  }
  Extended x() const { return x_; }
  Extended y() const { return y_; }
  Extended angle() const { return angle_; }
  Extended sx() const { return sx_; }
  Extended sy() const { return sy_; }

 private:
  Extended x_, y_, angle_, sx_, sy_, cos_, sin_;
};

void Replay(DrawingContext& p, const Block& block, const Placement& at);

// item.v holds x, y, angle, sx and sy of the nested insertion. An undefined block only adds a
// message; the drawing goes on.
void ReplayInsert(DrawingContext& p, const BlockItem& item, const Placement& at) {
  DrawingState& d = D(p);
  const Placement inner{item.v[0], item.v[1], item.v[2], item.v[3], item.v[4]};
  const auto found = d.screenBlocks.find(item.text);
  if (OnScreen(p) && found != d.screenBlocks.end() && d.definedBlocks.count(item.text) != 0) {
    Replay(p, found->second, at.Then(inner));
  } else if (!OnScreen(p) && d.definedBlocks.count(item.text) != 0) {
    const Placement where = at.Then(inner);
    d.output->Insert(item.text, where.x(), where.y(), where.angle(), where.sx(), where.sy());
  } else {
    d.messages.Add("Block " + item.text + " ist nicht definiert");
  }
}

// The values are copied so that the recorded item stays unchanged; point(i) transforms the pair
// v[i], v[i+1].
void ReplayItem(DrawingContext& p, const BlockItem& item, const Placement& at) {
  Extended v[8];
  for (int i = 0; i < 8; ++i)
    v[i] = item.v[static_cast<std::size_t>(i)];
  const auto point = [&](int i) { at.Apply(v[i], v[i + 1]); };
  // An insert sets no layer, since each item it replays sets its own.
  if (item.kind != BlockItem::Kind::Insert) SetLayer(p, item.layer);
  switch (item.kind) {
    case BlockItem::Kind::Line:
      point(0), point(2);
      EmitLine(p, v[0], v[1], v[2], v[3]);
      break;
    case BlockItem::Kind::Circle:
      point(0);
      // Radii take the x scale only, so a circle stays a circle when sx and sy differ.
      Target(p).Circle(v[0], v[1], v[2] * at.sx());
      break;
    case BlockItem::Kind::Arc:
      point(0);
      // Start and end angles turn with the placement.
      EmitArc(p, v[0], v[1], v[2] + at.angle(), v[3] + at.angle(), v[4] * at.sx());
      break;
    case BlockItem::Kind::Text: {
      point(0);
      CadTextFormat f = item.format;
      // Text height and width follow the y scale.
      f.height *= at.sy();
      f.rawWidth *= at.sy();
      f.angle += at.angle();
      Target(p).TextStyle(f);
      EmitText(p, item.text, v[0], v[1], f);
      break;
    }
    case BlockItem::Kind::Solid:
      point(0), point(2), point(4), point(6);
      Target(p).Solid(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      break;
    case BlockItem::Kind::Polyline:
      BeginPolylineAt(p);
      for (const BlockVertex& vx : item.vertices) {
        Extended x = vx.x, y = vx.y;
        at.Apply(x, y);
        VertexAt(p, x, y, vx.bulgeAngle);
      }
      // A closed polyline repeats its first vertex with bulge 0, which closes it with a straight
      // segment.
      if (item.closed && !item.vertices.empty()) {
        Extended x = item.vertices.front().x, y = item.vertices.front().y;
        at.Apply(x, y);
        VertexAt(p, x, y, 0);
      }
      EndPolylineAt(p);
      break;
    case BlockItem::Kind::Insert:
      ReplayInsert(p, item, at);
      break;
  }
}

void Replay(DrawingContext& p, const Block& block, const Placement& at) {
  DrawingState& d = D(p);
  // The depth is checked before the increment, so the message names the level that would have been
  // entered.
  if (d.BlockLevel >= kMaxBlockLevel) {
    Fail(p, "error blockno. " + base::IntToText(d.BlockLevel + 1) +
                ": Blöcke mehr als vierfach verschachtelt");
    return;
  }
  ++d.BlockLevel;
  for (const BlockItem& item : block.items) {
    // Replay stops at the first item that cancels the drawing, but BlockLevel is still
    // decremented.
    if (p.cancel) break;
    ReplayItem(p, item, at);
  }
  --d.BlockLevel;
}

// The state a replay changes, put back afterwards so the drawing goes on as before.
void ReplayKeepingState(DrawingContext& p, const Block& block, const Placement& at) {
  DrawingState& d = D(p);
  const int layer = d.CurLayer;
  const CadTextFormat text = d.text;
  Replay(p, block, at);
  // After a cancel nothing more is sent, since the drawing is abandoned.
  if (p.cancel) return;
  SetLayer(p, layer);
  d.text = text;
  SendTextStyle(p);
}

}  // namespace

void InsertAt(DrawingContext& p, const std::string& name, Extended x, Extended y, Extended angle,
              Extended sx, Extended sy) {
  DrawingState& d = D(p);
  // This refuses a block that inserts itself while it is being defined.
  if (name == d.currentBlock) {
    Fail(p, "Block " + name + " fügt sich selbst ein");
    return;
  }
  if (d.definedBlocks.count(name) == 0) {
    Fail(p, "Block " + name + " ist nicht definiert");
    return;
  }
  // On screen outside a definition, the recorded block is drawn at once, with nesting counted from
  // 0. Inside a definition, the insertion goes to Target(p) like any other entity.
  if (OnScreen(p) && !d.recorder) {
    d.BlockLevel = 0;
    ReplayKeepingState(p, d.screenBlocks[name], Placement{x, y, angle, sx, sy});
    return;
  }
  Target(p).Insert(name, x, y, angle, sx, sy);
}

bool InsertLogoAt(DrawingContext& p, const std::string& name, Extended x, Extended y,
                  Extended angle, Extended sx, Extended sy) {
  // Logos exist only on screen and plot; false tells the caller nothing was drawn.
  if (!OnScreen(p) && !OnPlot(p)) return false;
  const auto file = base::FindIgnoringCase(p.config.tempDir, "$" + name + ".dx$");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  const base::BytesResult bytes = base::ReadFileBytes(file, kMaxBlockFileBytes);
  if (!bytes.bytes) {
    D(p).messages.Add("Invalid temp directory");
    return false;
  }
  // Slot 0 is layer "0"; slots 1 to 5 take the configured layer names of the same index.
  std::array<std::string, 6> names;
  for (std::size_t i = 0; i < names.size(); ++i)
    names[i] = i == 0 ? "0" : p.config.layerNames[i];
  const BlockFileResult read = ReadBlockFile(*bytes.bytes, names);
  // A read error only adds a message; the block read so far is still drawn and true is returned.
  if (!read.ok) D(p).messages.Add("Error in DXF File " + file.filename().string());
  D(p).BlockLevel = 0;
  ReplayKeepingState(p, read.block, Placement{x, y, angle, sx, sy});
  return true;
}

}  // namespace detail

using namespace detail;

void CadBeginBlocks(DrawingContext& p) {
  if (!Drawing(p)) return;
  D(p).DefiningBlocks = true;
  D(p).output->BeginBlocks();
}

void CadBlock(DrawingContext& p, const std::string& name) {
  if (!Drawing(p)) return;
  DrawingState& d = D(p);
  // Definitions cannot nest, and a name can be defined only once per drawing.
  if (name.empty() || d.definedBlocks.count(name) != 0 || !d.currentBlock.empty()) {
    Fail(p, name.empty() ? std::string("Block ohne Namen")
                         : "Block " + name + " ist schon definiert oder noch offen");
    return;
  }
  d.currentBlock = name;
  // On screen a definition draws nothing; its items are recorded, starting from the current layer.
  if (OnScreen(p)) {
    Block& block = d.screenBlocks[name];
    block.items.clear();
    d.recorder = std::make_unique<BlockRecorder>(block);
    d.recorder->Layer(d.CurLayer);
    return;
  }
  d.output->Block(name);
}

void CadEndBlock(DrawingContext& p) {
  if (!Drawing(p)) return;
  DrawingState& d = D(p);
  // An EndBlock without an open block is ignored.
  if (d.currentBlock.empty()) return;
  // The name counts as defined only once its definition is closed.
  d.definedBlocks.insert(d.currentBlock);
  d.currentBlock.clear();
  if (d.recorder) {
    d.recorder.reset();
    SetLayer(p, d.CurLayer);  // the window's pen as the layer wants it
    return;
  }
  d.output->EndBlock();
}

void CadEndSection(DrawingContext& p) {
  if (!Drawing(p)) return;
  D(p).DefiningBlocks = false;
  D(p).output->EndSection();
}

void CadEntities(DrawingContext& p) {
  if (!Drawing(p)) return;
  DrawingState& d = D(p);
  d.output->Entities();
  if (d.LogoMode == 2) return;
  // Logos are sized for a 480 × 360 drawing area, so a drawing 240 wide gives sx 0.5. They sit at
  // 91% of the width, near the bottom (1%) and near the top (96%), shifted by the origin.
  const Extended sx = d.DrawW / 480;
  const Extended sy = d.DrawH / 360;
  const Extended x = d.DrawXMin + 0.91L * d.DrawW + d.OriginX;
  InsertLogoAt(p, "LOGO_2", x, d.DrawYMin + 0.01L * d.DrawH + d.OriginY, 0, sx, sy);
  InsertLogoAt(p, "LOGO_3", x, d.DrawYMin + 0.96L * d.DrawH + d.OriginY, 0, sx, sy);
}

void CadInsert(DrawingContext& p, const std::string& name, Extended x, Extended y, Extended angle,
               Extended sx, Extended sy) {
  if (!Drawing(p) || !Finite(p, "CadInsert", {x, y, angle, sx, sy})) return;
  // The drawing origin is added here, and only here, before the insertion is placed.
  InsertAt(p, name, x + D(p).OriginX, y + D(p).OriginY, angle, sx, sy);
}

bool CadInsertLogo(DrawingContext& p, const std::string& name, Extended x, Extended y,
                   Extended angle, Extended sx, Extended sy) {
  if (!Drawing(p) || !Finite(p, "CadInsertLogo", {x, y, angle, sx, sy})) return false;
  return InsertLogoAt(p, name, x + D(p).OriginX, y + D(p).OriginY, angle, sx, sy);
}

}  // namespace kv40::cad
