// A drawing that uses every call of the drawing kernel once or more: limits, tables, nested
// blocks, every entity, polylines with bulges, dimensions, inserts with angle and scale.
#pragma once

#include "cad/kernel.h"

namespace kv40::test {

// Draws the sample on the target (a file device without a file asks the Ui for one); tables:
// the TABLES variant 0, 1 or 2 (layers above 15 only with 2).
void DrawSample(cad::GraphicSession& p, const cad::CadTarget& target, int tables = 2);

}  // namespace kv40::test
