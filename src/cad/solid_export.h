// The 3D model of the connection as a STEP file: the solids of shaft and hub, built and
// checked by the 3D module (Open CASCADE), which only the runs that export one load.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cad/solid_parts.h"

namespace kv40::cad {

// The share of the work done (0..100); returning false cancels it.
using SolidProgress = std::function<bool(int percent)>;

// Farthest a flank or fillet of a solid may lie from its exact form, mm.
inline constexpr double kSolidTolerance = 1e-4;
// Farthest the measured flank gap may lie from the calculation's clearance, mm.
inline constexpr double kFitTolerance = 1e-3;

struct SolidReport {
  bool written = false;
  bool cancelled = false;
  std::string failure;             // why nothing was written
  std::vector<std::string> lines;  // the volumes and the fit check, for the run's messages
  // the figures behind the lines
  double volume[2] = {0, 0};
  double commonVolume = 0;
  double gap = 0;          // between the flanks
  double expectedGap = 0;  // the calculation's (negative: overlap)
  double distance = 0;     // between the parts
  double deviation = 0;    // of the curves from the exact form
};

// The solids of the batch view j on device 8: 8 the shaft, 9 the hub, 10 both; nullopt for any
// other view.
std::optional<SolidChoice> SolidChoiceOfView(int j);

// The file beside the model that keeps the figures of its fit check: name.stp -> name.txt
// would meet the text listing's file, so name_passung.txt.
std::filesystem::path FitFileOf(const std::filesystem::path& model);

// Builds the solids of the choice and writes them to file (a temporary file renamed when
// complete); with both parts also their fit check beside it (FitFileOf). Nothing is written
// when the module cannot be loaded, a geometric step fails, the fit check finds solids that
// disagree with the calculation, or progress cancels.
SolidReport WriteSolidModel(const model::SpecState& s, SolidChoice choice,
                            const std::filesystem::path& file, const SolidProgress& progress = {});

}  // namespace kv40::cad
