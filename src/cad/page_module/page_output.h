// The PDF and SVG devices: the kernel's calls recorded (blocks apart from the entities), then,
// when the drawing is complete, drawn onto one page with cairo: the production sheets at 1:1
// on their paper, any other drawing fitted to A4 with its scale written on the page. The file
// is written through a temporary file and a rename.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "cad/block.h"
#include "cad/page_device.h"
#include "cad/page_plan.h"

namespace kv40::cad {

class PageOutput final : public CadOutput {
 public:
  explicit PageOutput(const PageOutputArgs& args);

  // Polylines come whole: one path, joined at its vertices.
  bool TakesPolylines() const override { return true; }
  void Paper(const PaperLayout& paper) override { paper_ = paper; }
  void Limits(Extended xmin, Extended ymin, Extended xmax, Extended ymax) override;
  void Layer(int layer) override { layer_ = layer; }
  void Line(Extended x1, Extended y1, Extended x2, Extended y2) override;
  void Circle(Extended xc, Extended yc, Extended r) override;
  void Arc(Extended xc, Extended yc, Extended a1, Extended a2, Extended r) override;
  void Text(const std::string& text, Extended x, Extended y, const CadTextFormat& f) override;
  void Solid(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3,
             Extended x4, Extended y4) override;
  void BeginPolyline() override;
  void Vertex(Extended x, Extended y, Extended bulge) override;
  void EndPolyline() override { polylineOpen_ = false; }
  void Block(const std::string& name) override { current_ = &blocks_[name]; }
  void EndBlock() override { current_ = &entities_; }
  void Insert(const std::string& name, Extended x, Extended y, Extended angle, Extended sx,
              Extended sy) override;
  bool Finish() override;

  // The page as it will be printed; nullopt before usable limits.
  std::optional<PagePlan> Plan() const;

 private:
  BlockItem& Add(BlockItem::Kind kind, std::initializer_list<Extended> values);

  PageOutputArgs args_;
  std::optional<PaperLayout> paper_;
  Extended xmin_ = 0, ymin_ = 0, xmax_ = 0, ymax_ = 0;
  int layer_ = 0;
  bool polylineOpen_ = false;
  cad::Block entities_;
  std::map<std::string, cad::Block> blocks_;
  cad::Block* current_ = &entities_;
};

}  // namespace kv40::cad
