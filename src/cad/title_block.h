// The A4 sheet frame with its title block: border, title-block grid, fixed texts, protection
// notices, the drawing-information fields, the last eight change entries, name and number of
// the part, footer, signature line, the user's logo and the free drawing texts.
#pragma once

#include <string>
#include <vector>

#include "base/part_pair.h"
#include "cad/graphic_session.h"
#include "model/docu_data.h"

namespace kv40::cad {

inline constexpr int kShownChanges = 8;

// The index of change entry n (1-based) in a numbering style: 0 "a", "b", ...; 1 "1", "2", ...;
// 2 "A", "B", ...
std::string ChangeIndex(int n, int style);

struct ChangeRow {
  std::string index;
  Extended y = 0;  // base line of the row
  const model::ChangeEntry* entry = nullptr;
};

// The change rows the title block shows: the last eight entries, the oldest shown lowest.
std::vector<ChangeRow> TitleBlockChangeRows(const model::DocuData& docu, int style);

// Every text on the sheet is at least this high; a text too long for its field is drawn
// narrower, never lower.
inline constexpr Extended kSheetTextHeight = 2.5L;

struct TitleBlockTexts {
  std::string name, name2, number;  // of the part
  std::string scale;                // of the sheet's view, "1:1"
  std::string material, materialNumber;
  std::string generalTolerances;  // for every size without its own tolerance
};

// The whole sheet frame, drawn into the current block; also turns the corner logos off.
void TitleBlock(DrawingContext& p, const TitleBlockTexts& t);

}  // namespace kv40::cad
