// The report writer's pages: header texts, page headers and ends (handed to the style of the
// device), and the section of calculation messages.
#include <algorithm>
#include <string>

#include "base/text.h"
#include "model/dialogs.h"
#include "report/message_help_file.h"
#include "report/report_style.h"
#include "report/writer.h"
#include "report/writer_internal.h"

namespace kv40::report {
namespace {

constexpr const char* kMessageTitle = "BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN";

}  // namespace

namespace detail {

std::string ProgramTitleVersion() {
  return std::string(model::kProgramTitle) + " V" + model::kProgramVersion;
}

bool FirstPage(const ReportSession& p, int n) {
  // n = 0 asks for the next page, which is the first only while no page has been counted; n = 0
  // with pageCount 3 gives false.
  return n == 1 || (n == 0 && p.writer.pageCount == 0);
}

}  // namespace detail

void SetPageHeader(ReportSession& p, const std::string& title, const std::string& line1,
                   const std::string& line2, const std::string& line3, const std::string& line4,
                   int total) {
  auto& w = p.writer;
  // The default title has two blanks before "V", unlike ProgramTitleVersion's one; base::Left cuts
  // it to kHeaderTextLength.
  w.headerTitle = base::Left(
      title.empty() ? std::string(model::kProgramTitle) + "  V" + model::kProgramVersion : title,
      kHeaderTextLength);
  const std::string* lines[] = {&line1, &line2, &line3, &line4};
  for (std::size_t i = 0; i < w.headerLines.size(); ++i)
    w.headerLines[i] = base::Left(*lines[i], kHeaderTextLength);
  w.pageTotal = total;
  // Resetting the counts makes the next PageHeader with n = 0 count as the first page.
  w.lineCount = 0;
  w.pageCount = 0;
}

void SetTableHeadings(ReportSession& p, const std::string& h0, const std::string& h1,
                      const std::string& h2, const std::string& h3, const std::string& h4) {
  auto& h = p.writer.headings;
  h = {base::Left(h0, kHeadingLength), base::Left(h1, kShortHeadingLength),
       base::Left(h2, kShortHeadingLength), base::Left(h3, kShortHeadingLength),
       base::Left(h4, kShortHeadingLength)};
}

void PageHeader(ReportSession& p, int n, int kind) {
  if (detail::Writing(p)) StyleOf(p).PageHeader(p, n, kind);
}

void PageEnd(ReportSession& p) {
  if (detail::Writing(p)) StyleOf(p).PageEnd(p);
}

void EnsureSpace(ReportSession& p, int kind) {
  if (!detail::Writing(p)) return;
  if (p.writer.lineCount <= std::max(detail::LinesPerPage(p) - 10, 10)) return;
  PageEnd(p);
  PageHeader(p, 0, kind);
  WriteLine(p, "");
}

void WriteMessageSection(ReportSession& p) {
  const model::MessageLog& log = p.connection.log;
  if (!detail::Writing(p) || log.messageCount == 0) return;
  const ReportStyle& style = StyleOf(p);
  // An empty raw line sets the section apart without going through the style.
  WriteRaw(p, "");
  WriteLine(p, kMessageTitle);
  style.TitleRule(p);
  // a damaged help file is said once per report, not once per message
  if (const std::string problem = ReadMessageHelp(p).problem; !problem.empty()) {
    model::ShowError(p, problem);
  }
  BeginHtmlTable(p);
  // Messages are numbered from 1 to messageCount, and cause and remedy are looked up by the same
  // number.
  for (int i = 1; i <= log.messageCount; ++i)
    style.Message(p, log.Message(i), MessageCause(p, i), MessageRemedy(p, i));
  EndHtmlTable(p);
}

void PrintMessageReport(ReportSession& p) {
  // Unlike WriteMessageSection, frames the section with its own page header and page end.
  if (!detail::Writing(p) || p.connection.log.messageCount == 0) return;
  PageHeader(p, 0, 0);
  WriteMessageSection(p);
  PageEnd(p);
}

}  // namespace kv40::report
