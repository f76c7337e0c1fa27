// The report writer's lines, handed to the style of the device, and the frame lines.
#include <algorithm>
#include <string>

#include "base/utf8.h"
#include "report/report_style.h"
#include "report/writer.h"
#include "report/writer_internal.h"

namespace kv40::report {
namespace {

// Takes a string rather than a char so that a multi-byte UTF-8 character such as "═" can be
// repeated; an n of zero or less gives an empty string.
std::string Repeat(const char* ch, int n) {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += ch;
  return out;
}

// The frame lines of one mode: 1 of ASCII characters, 2 of box-drawing lines, 3 of blanks, 4
// the marker that is never printed.
struct FrameLines {
  // thin and twofold are the rules that IsFrameLine recognises; top, middle and bottom are the box
  // edges, and only mode 2 gives them corners.
  std::string thin, twofold, top, middle, bottom;
};

FrameLines MakeFrameLines(int mode) {
  // mode 2 frames: corner, 68 double lines, corner
  const auto box = [](const char* left, const char* right) {
    return left + Repeat("═", kFrameWidth - 2) + right;
  };
  switch (mode) {
    case 1:
      return {Repeat("-", kFrameWidth), Repeat("=", kFrameWidth), Repeat("*", kFrameWidth),
              Repeat("*", kFrameWidth), Repeat("*", kFrameWidth)};
    case 3: {
      const std::string blank(kFrameWidth, ' ');
      return {blank, blank, blank, blank, blank};
    }
    case 4:
      return {kFrameMarker, kFrameMarker, kFrameMarker, kFrameMarker, kFrameMarker};
    default:
      // Reached for mode 2 only, since FrameMode turns any other number into 2 before LinesOf
      // indexes the table; box() keeps each edge kFrameWidth characters long by counting the two
      // corners.
      return {Repeat("─", kFrameWidth), Repeat("═", kFrameWidth), box("╔", "╗"), box("╠", "╣"),
              box("╚", "╝")};
  }
}

// Made once: every line a report writes is compared with them.
const FrameLines& LinesOf(const ReportSession& p) {
  // The function-local static is built on first use; FrameMode returns 1 to 4, so the index is 0
  // to 3, e.g. a configured frameMode of 7 gives FrameMode 2 and lines[1].
  static const FrameLines lines[] = {MakeFrameLines(1), MakeFrameLines(2), MakeFrameLines(3),
                                     MakeFrameLines(4)};
  return lines[detail::FrameMode(p) - 1];
}

}  // namespace

std::string ThinLine(const ReportSession& p) {
  return LinesOf(p).thin;
}

std::string DoubleLine(const ReportSession& p) {
  return LinesOf(p).twofold;
}

std::string TopFrame(const ReportSession& p) {
  return LinesOf(p).top;
}

std::string MiddleFrame(const ReportSession& p) {
  return LinesOf(p).middle;
}

std::string BottomFrame(const ReportSession& p) {
  return LinesOf(p).bottom;
}

std::string SideChar(const ReportSession& p) {
  const int mode = detail::FrameMode(p);
  if (mode == 1) return "*";
  if (mode == 2) return "║";
  return " ";
}

// Places each field at its 1-based column, counted in code points so a box character takes one
// column; a field that would overlap the one before starts right after it. Example: width 10 with
// {1,"abc"} and {2,"xy"} puts "abc" at indexes 0 to 2, then "xy" at max(1, 3) = 3, giving "abcxy"
// and five blanks.
std::string BuildLine(int width, const std::vector<Field>& fields) {
  std::u32string line(static_cast<std::size_t>(std::max(width, 0)), U' ');
  std::size_t end = 0;  // just after the last field placed
  for (const Field& f : fields) {
    // An empty field is skipped without moving end, so it pushes nothing to the right.
    if (f.text.empty()) continue;
    std::size_t at = std::max(static_cast<std::size_t>(std::max(f.column, 1) - 1), end);
    std::size_t pos = 0;
    while (pos < f.text.size()) {
      const char32_t cp = base::DecodeUtf8(f.text, pos);
      // Text that runs past width grows the line one code point at a time.
      if (at >= line.size()) line.resize(at + 1, U' ');
      line[at++] = cp;
    }
    end = at;
  }
  // The line is cut at kLineWidth code points before it is encoded back to UTF-8, so no character
  // is split.
  if (line.size() > static_cast<std::size_t>(kLineWidth)) line.resize(kLineWidth);
  std::string out;
  out.reserve(line.size());
  for (char32_t cp : line)
    base::AppendUtf8(out, cp);
  return out;
}

void WriteLine(ReportSession& p, const std::string& text) {
  if (detail::Writing(p)) StyleOf(p).Line(p, text, true);
}

void WriteText(ReportSession& p, const std::string& text) {
  if (detail::Writing(p)) StyleOf(p).Line(p, text, false);
}

void WriteRaw(ReportSession& p, const std::string& text) {
  if (!detail::Writing(p)) return;
  detail::Emit(p, text);
}

void WriteTextRow(ReportSession& p, const std::string& text) {
  if (detail::Writing(p)) StyleOf(p).TextRow(p, text);
}

void WriteWrapped(ReportSession& p, const std::string& text) {
  if (!text.empty()) StyleOf(p).Wrapped(p, text);
}

void WriteRow4(ReportSession& p, const std::string& description, const std::string& symbol,
               const std::string& unit, const std::string& value) {
  if (detail::Writing(p)) StyleOf(p).Row4(p, description, symbol, unit, value);
}

void WriteRow5(ReportSession& p, const std::string& description, const std::string& symbol,
               const std::string& unit, const std::string& value1, const std::string& value2) {
  if (detail::Writing(p)) StyleOf(p).Row5(p, description, symbol, unit, value1, value2);
}

// The number starts at column 40 unless the text is 39 characters or longer; a 45-character text
// puts "Nr.: " at column 46.
std::string WriteTitleNumberLine(const std::string& text, const std::string& number) {
  return BuildLine(kLineWidth, {{1, text}, {40, "Nr.: " + number}});
}

bool WrapsLongLines(const ReportSession& p) {
  return StyleOf(p).WrapsLongLines();
}

void WriteCellsHeading(ReportSession& p, const std::vector<std::string>& texts,
                       const std::vector<int>& widths) {
  if (detail::Writing(p)) StyleOf(p).CellsHeading(p, texts, widths);
}

void WriteCells(ReportSession& p, const std::vector<std::string>& texts,
                const std::vector<int>& widths) {
  if (detail::Writing(p)) StyleOf(p).Cells(p, texts, widths);
}

void EndCells(ReportSession& p) {
  if (detail::Writing(p)) StyleOf(p).EndCells(p);
}

void BeginHtmlTable(ReportSession& p) {
  if (detail::Writing(p)) StyleOf(p).OpenTable(p);
}

void EndHtmlTable(ReportSession& p) {
  // Writes the closing tag itself rather than through the style, and only while a table is open;
  // clearing tableOpen makes a second call write nothing.
  if (!detail::Writing(p) || !p.writer.tableOpen) return;
  detail::Emit(p, "</TABLE>");
  p.writer.tableOpen = false;
}

namespace detail {

void Emit(ReportSession& p, std::string_view text) {
  EmitNoEnd(p, text);
  // The line end goes straight into the body, past the filter in EmitNoEnd that would turn it into
  // a blank.
  p.writer.body += '\n';
}

void Emit(ReportSession& p, std::string_view text, bool lineEnd) {
  lineEnd ? Emit(p, text) : EmitNoEnd(p, text);
}

void EmitNoEnd(ReportSession& p, std::string_view text) {
  // Only a text that is exactly "\f" passes whole; a form feed inside longer text becomes a blank
  // like any other control character.
  if (text == "\f") {  // the page break is the writer's own
    p.writer.body += text;
    return;
  }
  // A control character typed into a text field (ESC, BEL, NUL, a line break) would drive the
  // printer or break the page layout: it prints as a blank. Tabs separate the export columns.
  for (const char ch : text) {
    // Bytes of 0x80 and above, the parts of multi-byte UTF-8 characters, pass unchanged; "A", ESC,
    // "B" becomes "A B".
    const bool control = (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') || ch == 0x7F;
    p.writer.body += control ? ' ' : ch;
  }
}

int LinesPerPage(const ReportSession& p) {
  return p.config.linesPerPage;
}

int FrameMode(const ReportSession& p) {
  const int mode = p.config.frameMode;
  return mode >= 1 && mode <= 4 ? mode : 2;
}

bool IsFrameLine(const ReportSession& p, const std::string& text) {
  const FrameLines& lines = LinesOf(p);
  // Only the two rules and the marker are compared; a box edge counts only where it equals one of
  // them, as in modes 3 and 4.
  return text == kFrameMarker || text == lines.thin || text == lines.twofold;
}

bool Writing(const ReportSession& p) {
  return p.writer.open && !p.cancel;
}

}  // namespace detail
}  // namespace kv40::report
