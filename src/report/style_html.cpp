// The HTML style: one page for the browser, the header as headings, rows as table rows, text
// lines as line breaks; frame lines and page ends show nothing.
#include <string>
#include <vector>

#include "base/text.h"
#include "report/report_style.h"
#include "report/writer.h"
#include "report/writer_internal.h"

namespace kv40::report {
namespace {

std::string Cell(const std::string& text) {
  return "</TD><TD>" + base::HtmlEscaped(text);
}

void TableHeading(ReportSession& p) {
  const auto& h = p.writer.headings;
  BeginHtmlTable(p);
  std::string row = "<TR><TD><CENTER>" + base::HtmlEscaped(h[0]) + "</CENTER></TD>";
  for (std::size_t i = 1; i < h.size(); ++i)
    row += "<TD>" + base::HtmlEscaped(h[i]) + "</TD>";
  detail::Emit(p, row + "</TR>");
}

// A table row: the table is opened for it when none is.
void TableRow(ReportSession& p, const std::string& row) {
  if (!p.writer.tableOpen) BeginHtmlTable(p);
  detail::Emit(p, row);
}

// The table of a cell table: its own, with a thinner border than the report's rows.
void OpenCellTable(ReportSession& p) {
  EndHtmlTable(p);
  detail::Emit(p, "<TABLE BORDER = \"1\" WIDTH= \"100%\">");
  p.writer.tableOpen = true;
}

// A row of cells; the inner tags are the cells' own.
void CellRow(ReportSession& p, const std::vector<std::string>& texts, const char* open,
             const char* close) {
  std::string row;
  for (const std::string& text : texts)
    row += open + base::HtmlEscaped(text) + close;
  detail::Emit(p, "<TR>" + row + "</TR>");
}

class HtmlPage final : public ReportStyle {
 public:
  Style Kind() const override { return Style::Html; }

  // A line break and the text; a frame line is counted but shows nothing.
  void Line(ReportSession& p, const std::string& text, bool lineEnd) const override {
    EndHtmlTable(p);
    ++p.writer.lineCount;
    if (detail::IsFrameLine(p, text)) return;
    detail::Emit(p, "<br>" + base::HtmlEscaped(text), lineEnd);
  }

  void TextRow(ReportSession& p, const std::string& text) const override {
    TableRow(p, "<TR><TD>" + base::HtmlEscaped(text) + "</TD></TR>");
  }

  void Row4(ReportSession& p, const std::string& description, const std::string& symbol,
            const std::string& unit, const std::string& value) const override {
    TableRow(p, "<TR><TD>" + base::HtmlEscaped(description) + Cell(symbol) + Cell(unit) +
                    "</TD><TD><DIV ALIGN=RIGHT>" + base::HtmlEscaped(value) + "</DIV></TD></TR>");
  }

  void Row5(ReportSession& p, const std::string& description, const std::string& symbol,
            const std::string& unit, const std::string& value1,
            const std::string& value2) const override {
    TableRow(p, "<TR><TD>" + base::HtmlEscaped(description) + Cell(symbol) + Cell(unit) +
                    Cell(value1) + Cell(value2) + "</TD></TR>");
  }

  void CellsHeading(ReportSession& p, const std::vector<std::string>& texts,
                    const std::vector<int>& widths) const override {
    (void)widths;
    OpenCellTable(p);
    CellRow(p, texts, "<TD><CENTER>", "</CENTER></TD>");
  }

  void Cells(ReportSession& p, const std::vector<std::string>& texts,
             const std::vector<int>& widths) const override {
    (void)widths;
    if (!p.writer.tableOpen) OpenCellTable(p);
    CellRow(p, texts, "<TD>", "</TD>");
  }

  void EndCells(ReportSession& p) const override { EndHtmlTable(p); }

  void PageHeader(ReportSession& p, int n, int kind) const override {
    auto& w = p.writer;
    if (detail::FirstPage(p, n)) {
      const std::string title = base::HtmlEscaped(detail::ProgramTitleVersion());
      // The document begins once; a second report in the same file (the strength sheet after
      // the dimension sheet) gets its header block only.
      if (w.body.empty()) {
        WriteRaw(p, "<!-- " + base::RemoveBlanks(w.outputFile) + " -->");
        WriteRaw(p, "<HTML>");
        WriteRaw(p, "<head><meta charset=\"utf-8\"><title>" + title + "</title></head>");
        WriteRaw(p, "<BODY BGCOLOR=\"C0C0C0\">");
      }
      EndHtmlTable(p);
      WriteRaw(p, "<hr>");
      ++w.lineCount;
      detail::Emit(p, "<br><h4>" + title + "</h4>");
      WriteRaw(p, "<hr>");
      for (const std::string& line : w.headerLines)
        WriteRaw(p, "<h5>" + base::HtmlEscaped(line) + "</h5>");
      WriteRaw(p, "<hr>");
      ++w.pageCount;
    }
    if (kind == 1) TableHeading(p);
  }

  void OpenTable(ReportSession& p) const override {
    EndHtmlTable(p);
    detail::Emit(p, "<TABLE BORDER = \"2\" WIDTH= \"100%\">");
    p.writer.tableOpen = true;
  }

  void EndReport(ReportSession& p) const override {
    EndHtmlTable(p);
    WriteRaw(p, "</BODY>");
    WriteRaw(p, "</HTML>");
  }

  // Each message a table of its own, a line apart.
  void MessageEnd(ReportSession& p) const override {
    EndHtmlTable(p);
    WriteLine(p, "");
    BeginHtmlTable(p);
  }
};

}  // namespace

const ReportStyle& HtmlStyle() {
  static const HtmlPage style;
  return style;
}

}  // namespace kv40::report
