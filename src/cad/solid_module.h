// Loading the 3D module (Open CASCADE) at run time: only the runs that export a model map it.
#pragma once

#include <string>

#include "cad/solid_abi.h"

namespace kv40::cad {

struct SolidModule {
  int (*step)(const Kv40SolidRequest* request, Kv40SolidResult* result);
  void (*release)(Kv40SolidResult* result);
};

// The module, loaded on the first call and kept for the run; nullptr with error set (one
// German sentence naming the file and the cause) when it is missing or does not fit.
const SolidModule* LoadSolidModule(std::string& error);

}  // namespace kv40::cad
