// The tab-separated style for spreadsheets: no frame, no pages, a row's columns separated by
// tabs with the export decimal separator in its values.
#include <string>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "report/report_style.h"
#include "report/writer.h"
#include "report/writer_internal.h"

namespace kv40::report {
namespace {

// The value of a row with the export decimal separator.
std::string ExportValue(const ReportSession& p, const std::string& value) {
  return base::ExportDecimal(p.fmt(), value);
}

class TabSeparated final : public ReportStyle {
 public:
  Style Kind() const override { return Style::Tab; }

  // Frame lines are left out; WriteText writes them all the same.
  void Line(ReportSession& p, const std::string& text, bool lineEnd) const override {
    if (lineEnd && detail::IsFrameLine(p, text)) return;
    detail::Emit(p, text, lineEnd);
  }

  void Row4(ReportSession& p, const std::string& description, const std::string& symbol,
            const std::string& unit, const std::string& value) const override {
    WriteRaw(p, description + '\t' + symbol + '\t' + unit + '\t' + ExportValue(p, value));
  }

  void Row5(ReportSession& p, const std::string& description, const std::string& symbol,
            const std::string& unit, const std::string& value1,
            const std::string& value2) const override {
    WriteRaw(p, description + '\t' + symbol + '\t' + unit + '\t' + ExportValue(p, value1) + '\t' +
                    ExportValue(p, value2));
  }

  void Cells(ReportSession& p, const std::vector<std::string>& texts,
             const std::vector<int>& widths) const override {
    (void)widths;
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i)
      line += (i > 0 ? "\t" : "") + texts[i];
    WriteRaw(p, line);
  }

  // The first page begins with the program, date and time, the file and the connection's
  // texts; kind 1 adds the column headings.
  void PageHeader(ReportSession& p, int n, int kind) const override {
    auto& w = p.writer;
    if (detail::FirstPage(p, n)) {
      const base::DateTime now = p.Now();
      WriteRaw(p, detail::ProgramTitleVersion() + '\t' + base::DateText(p.fmt(), now) + '\t' +
                      base::TimeText(now));
      WriteRaw(p, base::RemoveBlanks(w.outputFile));
      for (int i = 1; i <= 3; ++i)
        WriteRaw(p, p.connection.text[i]);
      WriteRaw(p, " ");
      ++w.pageCount;
    }
    if (kind == 1) {
      const auto& h = w.headings;
      WriteRaw(p, h[0] + '\t' + h[1] + '\t' + h[2] + '\t' + h[3] + '\t' + h[4]);
    }
  }

  // The section's title stands alone.
  void TitleRule(ReportSession& p) const override { (void)p; }

  void Message(ReportSession& p, const std::string& message, const std::string& cause,
               const std::string& remedy) const override {
    WriteRaw(p, message + '\t' + cause + '\t' + remedy);
  }
};

}  // namespace

const ReportStyle& TabStyle() {
  static const TabSeparated style;
  return style;
}

}  // namespace kv40::report
