// Time of PDF and SVG drawings: the heaviest tooth form (a shaft of 400 teeth, every tooth from
// its block), and the shaft's production sheet beside the same sheet as DXF.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program.h"
#include "base/clock.h"
#include "cad/page_device.h"
#include "cad/page_module/entry.h"
#include "cad/production_drawing.h"
#include "cad/tooth_pictures.h"
#include "model/batch_ui.h"
#include "tooth_bench_pictures.h"

namespace {

namespace cad = kv40::cad;

// A connection dB x 2 x z, its drawings in the temporary folder.
struct Connection {
  explicit Connection(int z) {
    cad::UseBuiltInPageOutput(kv40_page_output);
    p.clock = &clock;
    p.ui = &ui;
    calculated = kv40::bench::CalculateConnection(p, z);
    p.currentFile = (std::filesystem::temp_directory_path() / "kv40_page_bench").string();
  }
  ~Connection() {
    for (const char* ext : {".pdf", ".svg", ".dxf"})
      std::filesystem::remove(p.currentFile + ext);
  }
  kv40::base::SystemClock clock;
  kv40::model::BatchUi ui;
  kv40::app::Program p;
  bool calculated = false;
};

void Gear(benchmark::State& state, int z, cad::CadDevice device) {
  Connection c(z);
  if (!c.calculated) state.SkipWithError("the calculation failed");
  for (auto _ : state) {
    c.p.cancel = false;
    cad::ToothFormDrawing(c.p, cad::NamedTarget(device, c.p.currentFile), 1, cad::kGearPicture);
    if (c.p.cancel) state.SkipWithError("the picture failed");
  }
}

void Sheet(benchmark::State& state, cad::CadDevice device) {
  Connection c(24);
  if (!c.calculated) state.SkipWithError("the calculation failed");
  for (auto _ : state) {
    c.p.cancel = false;
    cad::DrawProductionEntry(c.p, cad::NamedTarget(device, c.p.currentFile),
                             cad::ProductionEntry::ShaftSheet);
    if (c.p.cancel) state.SkipWithError("the sheet failed");
  }
}

// A shaft of 400 teeth (picture 4) as PDF: limit 1 s; as SVG and as DXF beside it.
void BM_Gear400Pdf(benchmark::State& state) {
  Gear(state, 400, cad::CadDevice::Pdf);
}
void BM_Gear400Svg(benchmark::State& state) {
  Gear(state, 400, cad::CadDevice::Svg);
}
void BM_Gear400Dxf(benchmark::State& state) {
  Gear(state, 400, cad::CadDevice::Dxf);
}
// The shaft's sheet (entry 5) as PDF and as DXF.
void BM_ShaftSheetPdf(benchmark::State& state) {
  Sheet(state, cad::CadDevice::Pdf);
}
void BM_ShaftSheetDxf(benchmark::State& state) {
  Sheet(state, cad::CadDevice::Dxf);
}

BENCHMARK(BM_Gear400Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gear400Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gear400Dxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShaftSheetPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShaftSheetDxf)->Unit(benchmark::kMillisecond);

}  // namespace
