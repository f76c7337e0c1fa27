// The framed text style: pages of 70 columns inside a frame, each line indented by 7 blanks,
// a framed header on every page (or on the first only), a page break when a page is full and
// a thin line under every row.
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"
#include "model/dialogs.h"
#include "report/device_table.h"
#include "report/report_style.h"
#include "report/writer.h"
#include "report/writer_internal.h"

namespace kv40::report {
namespace {

constexpr const char* kIndent = "       ";  // 7 blanks before every text line
constexpr const char* kPauseQuestion = "Blatt in Drucker einlegen.  Fortfahren ?";
constexpr int kMaxPathChars = 69;  // folder and name together; beyond that the name alone

// The input data file as the page header names it.
std::string HeaderFileName(const ReportSession& p) {
  if (!p.writer.namedFile.empty()) return p.writer.namedFile;
  if (p.startedWithFile || p.currentFile.empty()) return p.currentFile;
  const std::string folder = p.dataDir.empty() ? std::string() : base::AddBackslash(p.dataDir);
  const std::string ext = std::string(".") + model::kFileExt;
  if (base::CharCount(folder + p.currentFile) > kMaxPathChars) return p.currentFile + ext;
  return folder + p.currentFile + ext;
}

// A header line: the fields between the side characters at columns 1 and 70.
void SideLine(ReportSession& p, std::vector<Field> fields) {
  const std::string side = SideChar(p);
  fields.insert(fields.begin(), Field{1, side});
  fields.push_back(Field{kFrameWidth, side});
  WriteLine(p, BuildLine(kFrameWidth, fields));
}

std::string PageNumberText(const ReportSession& p, int page) {
  std::string text = "Bl." + base::IntBlankPad(page, 2);
  if (p.writer.pageTotal != 0) text += "/" + base::IntBlankPad(p.writer.pageTotal, 2);
  return text;
}

// The framed header: title, page, date, time and file, the header lines, the table heading.
void FramedHeader(ReportSession& p, int page, int kind) {
  const auto& w = p.writer;
  const bool onEveryPage = p.config.headerMode != 2;
  if (detail::FrameMode(p) == 4) WriteLine(p, "");
  for (int i = 0; i < p.config.headerSpaceLines; ++i)
    WriteLine(p, "");
  WriteLine(p, TopFrame(p));
  std::vector<Field> first{{6, w.headerTitle}};
  if (onEveryPage) first.push_back({w.pageTotal == 0 ? 64 : 60, PageNumberText(p, page)});
  SideLine(p, first);
  const base::DateTime now = p.Now();
  SideLine(p, {{53, base::DateText(p.fmt(), now)}, {64, base::TimeText(now)}});
  SideLine(p, {{6, HeaderFileName(p)}});
  WriteLine(p, MiddleFrame(p));
  for (std::size_t i = 0; i < w.headerLines.size(); ++i) {
    if (i == 3 && w.headerLines[i].empty()) continue;
    // Trailing blanks of a full-length line (the number lines) would push the frame right.
    std::string_view line = w.headerLines[i];
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    SideLine(p, {{6, std::string(line)}});
  }
  if (kind == 1) {
    const auto& h = w.headings;
    WriteLine(p, MiddleFrame(p));
    SideLine(p, {{35, h[1]}, {44, h[2]}, {51, h[3]}, {62, h[4]}});
    WriteLine(p, BottomFrame(p));
    WriteLine(p, "");
  } else {
    WriteLine(p, BottomFrame(p));
  }
}

// The automatic page break when a page is full.
void BreakPage(ReportSession& p) {
  auto& w = p.writer;
  if (p.config.headerMode == 2) {
    detail::Emit(p, "\f");
    w.lineCount = 0;
    return;
  }
  w.inHeader = true;  // the new page's header and its blank line never break again
  PageEnd(p);
  PageHeader(p, 0, w.pageKind);
  WriteLine(p, "");
  w.inHeader = false;
}

// The text padded with blanks (or cut) to width characters.
std::string Padded(const std::string& text, int width) {
  std::string out = base::CutChars(text, static_cast<std::size_t>(width));
  out.append(static_cast<std::size_t>(width) - base::CharCount(out), ' ');
  return out;
}

// The thin line under a row; frame mode 4 has none.
void RowRule(ReportSession& p) {
  if (detail::FrameMode(p) != 4) WriteLine(p, ThinLine(p));
}

class FramedText final : public ReportStyle {
 public:
  Style Kind() const override { return Style::Text; }

  void Line(ReportSession& p, const std::string& text, bool lineEnd) const override {
    if (text == kFrameMarker) return;
    auto& w = p.writer;
    ++w.lineCount;
    if (w.lineCount >= detail::LinesPerPage(p) && !w.inHeader) BreakPage(p);
    if (p.cancel) return;
    detail::Emit(p, kIndent + text, lineEnd);
  }

  // Texts longer than a line are broken at blanks.
  void Wrapped(ReportSession& p, const std::string& text) const override {
    if (base::CharCount(text) <= static_cast<std::size_t>(kLineWidth)) {
      return WriteTextRow(p, text);
    }
    for (const std::string& line : base::WrapText(text, U' ', base::kMaxWrapWidth))
      WriteTextRow(p, line);
  }

  bool WrapsLongLines() const override { return true; }

  void Row4(ReportSession& p, const std::string& description, const std::string& symbol,
            const std::string& unit, const std::string& value) const override {
    WriteLine(p, BuildLine(68, {{1, description}, {35, symbol}, {44, unit}, {56, value}}));
    RowRule(p);
  }

  void Row5(ReportSession& p, const std::string& description, const std::string& symbol,
            const std::string& unit, const std::string& value1,
            const std::string& value2) const override {
    WriteLine(
        p, BuildLine(66, {{1, description}, {35, symbol}, {44, unit}, {51, value1}, {62, value2}}));
    RowRule(p);
  }

  void CellsHeading(ReportSession& p, const std::vector<std::string>& texts,
                    const std::vector<int>& widths) const override {
    WriteLine(p, DoubleLine(p));
    Cells(p, texts, widths);
    WriteLine(p, DoubleLine(p));
  }

  void Cells(ReportSession& p, const std::vector<std::string>& texts,
             const std::vector<int>& widths) const override {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i)
      line += i < widths.size() ? Padded(texts[i], widths[i]) : texts[i];
    // a wider row would run over the page's frame
    WriteLine(p, base::CutChars(line, kLineWidth));
  }

  void PageHeader(ReportSession& p, int n, int kind) const override {
    auto& w = p.writer;
    if (w.pagePause && !model::AskYesNoCancel(p, kPauseQuestion)) p.cancel = true;
    if (p.cancel) return;
    const bool first = detail::FirstPage(p, n);
    if (p.config.headerMode == 2 && !first) return WriteLine(p, " ");
    if (detail::FrameMode(p) == 4 && !first && w.lineCount < detail::LinesPerPage(p) / 2) return;
    w.lineCount = 0;
    w.pageKind = kind;
    ++w.pageCount;
    const bool wasInHeader = w.inHeader;
    w.inHeader = true;
    FramedHeader(p, n == 0 ? w.pageCount : n, kind);
    w.inHeader = wasInHeader;
  }

  // The device's page feed; frame mode 4 runs a page on while it is less than half full.
  void PageEnd(ReportSession& p) const override {
    auto& w = p.writer;
    if (detail::FrameMode(p) == 4 && w.lineCount < detail::LinesPerPage(p) / 2) return;
    const detail::PageFeed feed = detail::DeviceRowOf(w.device).pageFeed;
    if (feed == detail::PageFeed::Line) detail::Emit(p, "\f");
    if (feed == detail::PageFeed::Bare) detail::EmitNoEnd(p, "\f");
    w.lineCount = 0;
  }

  // A device that feeds pages gets the last page fed out as well when only the first page has
  // a header or the frame is not printed.
  void EndReport(ReportSession& p) const override {
    const bool feedsPages = detail::DeviceRowOf(p.writer.device).pageFeed != detail::PageFeed::None;
    if (feedsPages && p.writer.lineCount > 0 &&
        (p.config.headerMode == 2 || detail::FrameMode(p) == 4)) {
      detail::EmitNoEnd(p, "\f");
    }
  }

  void MessageEnd(ReportSession& p) const override { RowRule(p); }
};

}  // namespace

const ReportStyle& FramedTextStyle() {
  static const FramedText style;
  return style;
}

}  // namespace kv40::report
