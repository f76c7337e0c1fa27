// The gear blank cut by the rack tool (tests/data/rack_cut.py, shapely) for a part's tooth.
#pragma once

#include <string>

#include "calc/tooth_gear.h"

namespace kv40::test {

// Runs the cut for the part's tool at its generating profile shift, the blank turned to its
// tip diameter; `extra` adds the case's further JSON members (", \"name\": value" ...). The
// script's JSON answer, or its error output.
std::string RackCut(const calc::ToothGear& g, const std::string& extra);

// A number of the answer; NaN when it is not there.
double RackCutField(const std::string& answer, const std::string& key);

}  // namespace kv40::test
