// Time of the 3D model of shaft and hub with their fit check, written as STEP: the module built
// beside this benchmark does the solids. Whole runs: hyperfine on `kv40 file.k40 /CAD8:10`.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program.h"
#include "cad/solid_export.h"
#include "tooth_bench_pictures.h"

namespace {

namespace cad = kv40::cad;

// Both parts of a connection dB x 2 x z: limits 2 s (24 teeth, the sample's size, as a whole
// run) and 10 s (100 teeth).
void Solids(benchmark::State& state, int z) {
  kv40::app::Program p;
  if (!kv40::bench::CalculateConnection(p, z)) state.SkipWithError("the calculation failed");
  const auto file = std::filesystem::temp_directory_path() / "kv40_solid_bench.stp";
  for (auto _ : state) {
    const cad::SolidReport r = cad::WriteSolidModel(p.connection, cad::SolidChoice::Both, file);
    if (!r.written || !r.failure.empty()) state.SkipWithError(r.failure.c_str());
  }
  std::filesystem::remove(file);
  std::filesystem::remove(cad::FitFileOf(file));
}

void BM_ShaftAndHub24(benchmark::State& state) {
  Solids(state, 24);
}
void BM_ShaftAndHub100(benchmark::State& state) {
  Solids(state, 100);
}

}  // namespace

BENCHMARK(BM_ShaftAndHub24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShaftAndHub100)->Unit(benchmark::kMillisecond)->Iterations(3);
