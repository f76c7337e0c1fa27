// One style of report output: framed text pages, an HTML page or tab-separated text. The
// writer's calls (writer.h) check that a report is being written and leave all that looks
// different to the style of the current device (device_table.h). Each style is one
// implementation of this interface in a file of its own: style_text.cpp, style_html.cpp,
// style_tab.cpp. A style keeps nothing of its own; the writer's state holds it all.
#pragma once

#include <string>
#include <vector>

#include "report/report_session.h"
#include "report/writer.h"

namespace kv40::report {

class ReportStyle {
 public:
  virtual ~ReportStyle() = default;

  // The style's name, as CurrentStyle gives it.
  virtual Style Kind() const = 0;

  // ---- lines ----
  // WriteLine (with the line end) and WriteText (without).
  virtual void Line(ReportSession& p, const std::string& text, bool lineEnd) const = 0;
  // WriteTextRow: a line of running text.
  virtual void TextRow(ReportSession& p, const std::string& text) const;
  // WriteWrapped: a text that may be longer than a line.
  virtual void Wrapped(ReportSession& p, const std::string& text) const;
  virtual void Row4(ReportSession& p, const std::string& description, const std::string& symbol,
                    const std::string& unit, const std::string& value) const = 0;
  virtual void Row5(ReportSession& p, const std::string& description, const std::string& symbol,
                    const std::string& unit, const std::string& value1,
                    const std::string& value2) const = 0;
  // Whether long text lines are broken to stay on the page (WrapsLongLines).
  virtual bool WrapsLongLines() const { return false; }

  // ---- tables of cells ----
  // WriteCellsHeading: the heading row; a plain row unless the style marks it.
  virtual void CellsHeading(ReportSession& p, const std::vector<std::string>& texts,
                            const std::vector<int>& widths) const {
    Cells(p, texts, widths);
  }
  // WriteCells: one row, a text per column.
  virtual void Cells(ReportSession& p, const std::vector<std::string>& texts,
                     const std::vector<int>& widths) const = 0;
  // EndCells: what follows the last row.
  virtual void EndCells(ReportSession& p) const { (void)p; }

  // ---- pages ----
  // n = 1 the first page of a report, n = 0 the next one; kind 1 with the table heading.
  virtual void PageHeader(ReportSession& p, int n, int kind) const = 0;
  virtual void PageEnd(ReportSession& p) const { (void)p; }
  // BeginHtmlTable: the table that the rows go into.
  virtual void OpenTable(ReportSession& p) const { (void)p; }
  // The last lines of a report, before its file is written.
  virtual void EndReport(ReportSession& p) const { (void)p; }

  // ---- the message section ----
  // What follows the section's title line: a double line, a blank line, a thin line.
  virtual void TitleRule(ReportSession& p) const;
  // One message with its cause and remedy: each a text row, then MessageEnd.
  virtual void Message(ReportSession& p, const std::string& message, const std::string& cause,
                       const std::string& remedy) const;
  // What parts one message from the next.
  virtual void MessageEnd(ReportSession& p) const { (void)p; }
};

const ReportStyle& FramedTextStyle();
const ReportStyle& HtmlStyle();
const ReportStyle& TabStyle();

// The style of the current device.
const ReportStyle& StyleOf(const ReportSession& p);

}  // namespace kv40::report
