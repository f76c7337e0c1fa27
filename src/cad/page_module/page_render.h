// One page of a recorded drawing onto a cairo PDF or SVG surface, in memory.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/clock.h"
#include "cad/block.h"
#include "cad/page_device.h"
#include "cad/page_plan.h"
#include "model/config.h"

namespace kv40::cad {

struct PageDocument {
  PageFormat format = PageFormat::Pdf;
  std::string title;
  base::DateTime created;
};

struct PageResult {
  std::string bytes;    // the whole file
  std::string failure;  // why there is no file; empty when there is
};

// Draws the entities (and the blocks they insert) on the page of the plan: PDF in points, SVG
// in millimetres (width and height given in mm), lines with the pens of page_style.h.
PageResult RenderPage(const PageDocument& doc, const PagePlan& plan, const model::Config& config,
                      const Block& entities, const std::map<std::string, Block>& blocks);

}  // namespace kv40::cad
