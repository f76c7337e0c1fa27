// Pieces the report writer's files share: appending to the report body, the page settings,
// the header pieces of every style.
#pragma once

#include <string>
#include <string_view>

#include "report/report_session.h"

namespace kv40::report::detail {

// Appends text and a line end to the report being written.
void Emit(ReportSession& p, std::string_view text);
// Appends text without a line end.
void EmitNoEnd(ReportSession& p, std::string_view text);
// Emit or EmitNoEnd.
void Emit(ReportSession& p, std::string_view text, bool lineEnd);
// The configured lines per page and frame mode (1 to 4; anything else counts as 2).
int LinesPerPage(const ReportSession& p);
int FrameMode(const ReportSession& p);
// True while a report is open and nothing has cancelled it.
bool Writing(const ReportSession& p);

// A frame line or the frame marker: only framed text shows them.
bool IsFrameLine(const ReportSession& p, const std::string& text);
// The first page of a report: n = 1, or n = 0 before any page was begun.
bool FirstPage(const ReportSession& p, int n);
// "KV40   Passverzahnung DIN 5482 V1.3", as the HTML and tab-separated headers begin.
std::string ProgramTitleVersion();

}  // namespace kv40::report::detail
