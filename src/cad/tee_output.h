// Two devices fed with the same drawing: the plot program's DXF file and the PDF beside it.
#pragma once

#include <memory>
#include <string>

#include "cad/cad_output.h"

namespace kv40::cad {

class TeeOutput final : public CadOutput {
 public:
  // main decides the result and whether polylines come whole; extra (may be null) follows it
  // and must take polylines whole or not, as the kernel hands them over.
  TeeOutput(std::unique_ptr<CadOutput> main, std::unique_ptr<CadOutput> extra)
      : main_(std::move(main)), extra_(std::move(extra)) {}

  bool TakesPolylines() const override { return main_->TakesPolylines(); }
  void Paper(const PaperLayout& paper) override {
    Both([&](CadOutput& o) { o.Paper(paper); });
  }
  void Limits(Extended xmin, Extended ymin, Extended xmax, Extended ymax) override {
    Both([&](CadOutput& o) { o.Limits(xmin, ymin, xmax, ymax); });
  }
  void Tables(int variant) override {
    Both([&](CadOutput& o) { o.Tables(variant); });
  }
  void Layer(int layer) override {
    Both([&](CadOutput& o) { o.Layer(layer); });
  }
  void LineStyle(int n) override {
    Both([&](CadOutput& o) { o.LineStyle(n); });
  }
  void TextStyle(const CadTextFormat& f) override {
    Both([&](CadOutput& o) { o.TextStyle(f); });
  }
  void Line(Extended x1, Extended y1, Extended x2, Extended y2) override {
    Both([&](CadOutput& o) { o.Line(x1, y1, x2, y2); });
  }
  void Circle(Extended xc, Extended yc, Extended r) override {
    Both([&](CadOutput& o) { o.Circle(xc, yc, r); });
  }
  void Arc(Extended xc, Extended yc, Extended a1, Extended a2, Extended r) override {
    Both([&](CadOutput& o) { o.Arc(xc, yc, a1, a2, r); });
  }
  void Text(const std::string& text, Extended x, Extended y, const CadTextFormat& f) override {
    Both([&](CadOutput& o) { o.Text(text, x, y, f); });
  }
  void Solid(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3,
             Extended x4, Extended y4) override {
    Both([&](CadOutput& o) { o.Solid(x1, y1, x2, y2, x3, y3, x4, y4); });
  }
  void BeginPolyline() override {
    Both([&](CadOutput& o) { o.BeginPolyline(); });
  }
  void Vertex(Extended x, Extended y, Extended bulge) override {
    Both([&](CadOutput& o) { o.Vertex(x, y, bulge); });
  }
  void EndPolyline() override {
    Both([&](CadOutput& o) { o.EndPolyline(); });
  }
  void BeginBlocks() override {
    Both([&](CadOutput& o) { o.BeginBlocks(); });
  }
  void Block(const std::string& name) override {
    Both([&](CadOutput& o) { o.Block(name); });
  }
  void EndBlock() override {
    Both([&](CadOutput& o) { o.EndBlock(); });
  }
  void EndSection() override {
    Both([&](CadOutput& o) { o.EndSection(); });
  }
  void Entities() override {
    Both([&](CadOutput& o) { o.Entities(); });
  }
  void Insert(const std::string& name, Extended x, Extended y, Extended angle, Extended sx,
              Extended sy) override {
    Both([&](CadOutput& o) { o.Insert(name, x, y, angle, sx, sy); });
  }
  // The main device's result; the extra one only adds its file when it can.
  bool Finish() override {
    const bool done = main_->Finish();
    if (done && extra_) extra_->Finish();
    return done;
  }

 private:
  template <class F>
  void Both(F f) {
    f(*main_);
    if (extra_) f(*extra_);
  }

  std::unique_ptr<CadOutput> main_;
  std::unique_ptr<CadOutput> extra_;
};

}  // namespace kv40::cad
