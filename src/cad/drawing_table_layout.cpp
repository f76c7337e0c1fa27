// Where the lines and texts of a drawing table go.
#include <algorithm>
#include <numeric>

#include "base/utf8.h"
#include "cad/drawing_table.h"

namespace kv40::cad {
namespace {

constexpr Extended kInset = 1;  // from a cell's left edge to its text

Extended TextLength(const std::string& text, const TableLayout& layout) {
  return static_cast<Extended>(base::CharCount(text)) * layout.textWidth * kTextSlack;
}

// A title row with column heads (the strength table) has column lines through it.
bool HasHeads(const DrawingTable& table) {
  return std::any_of(table.title.begin() + std::min<std::size_t>(1, table.title.size()),
                     table.title.end(), [](const std::string& h) { return !h.empty(); });
}

// The column widths that hold every text with its inset on both sides: a column too narrow
// for its longest text grows, and a title without heads that is wider than the whole table
// widens the last column. Texts are never cut or made smaller.
std::vector<Extended> FittedColumns(const DrawingTable& table, const TableLayout& layout) {
  std::vector<Extended> widths = layout.columns;
  const bool heads = HasHeads(table);
  const auto fit = [&](const std::vector<std::string>& row) {
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], TextLength(row[c], layout) + 2 * kInset);
  };
  for (const auto& row : table.rows)
    fit(row);
  if (heads) {
    fit(table.title);
  } else if (!table.title.empty() && !widths.empty()) {
    const Extended total = std::accumulate(widths.begin(), widths.end(), Extended{0});
    widths.back() += std::max(Extended{0}, TextLength(table.title[0], layout) + 2 * kInset - total);
  }
  return widths;
}

}  // namespace

TableLayout DataTableLayout() {
  return {{70, 36, 12}, 5.5L, 3, 2.1L, false};
}

TableLayout StrengthTableLayout() {
  return {{47, 10, 30, 30, 11}, 6, 2.5L, 1.6L, true};
}

TableLayout LoadTableLayout() {
  return {{47, 15, 22, 12}, 6, 2.5L, 1.6L, true};
}

TablePicture LayoutTable(const DrawingTable& table, const TableLayout& layout) {
  TablePicture pic;
  pic.columns = FittedColumns(table, layout);
  const std::vector<Extended>& columns = pic.columns;
  const std::size_t rowCount = table.rows.size() + 1;
  pic.width = std::accumulate(columns.begin(), columns.end(), Extended{0});
  pic.height = layout.rowHeight * static_cast<Extended>(rowCount);
  const Extended top = layout.hangs ? 0 : pic.height;
  const Extended bottom = top - pic.height;

  // frame and row lines
  for (std::size_t r = 0; r <= rowCount; ++r) {
    const Extended y = top - layout.rowHeight * static_cast<Extended>(r);
    pic.lines.push_back({{0, y}, {pic.width, y}});
  }
  pic.lines.push_back({{0, bottom}, {0, top}});
  pic.lines.push_back({{pic.width, bottom}, {pic.width, top}});

  // column lines: through the body, and through the title row only where it has heads
  const bool heads = HasHeads(table);
  const Extended bodyTop = top - layout.rowHeight;
  Extended x = 0;
  for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
    x += columns[c];
    pic.lines.push_back({{x, bottom}, {x, heads ? top : bodyTop}});
  }

  const auto cells = [&](const std::vector<std::string>& row, std::size_t r) {
    const Extended base = top - layout.rowHeight * static_cast<Extended>(r + 1) +
                          (layout.rowHeight - layout.textHeight) / 2;
    Extended left = 0;
    for (std::size_t c = 0; c < row.size() && c < columns.size(); ++c) {
      if (!row[c].empty()) pic.texts.push_back({row[c], left + kInset, base});
      left += columns[c];
    }
  };
  cells(table.title, 0);
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    cells(table.rows[r], r + 1);
  return pic;
}

}  // namespace kv40::cad
