// What the table browser's buttons and menu items do to the open table.
#include "tables/browser_commands.h"

#include <algorithm>
#include <filesystem>

#include "base/format.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "help/show_help.h"
#include "model/dialogs.h"
#include "report/writer.h"
#include "tables/dbf_transfer.h"
#include "tables/table_access.h"
#include "tables/table_session.h"

namespace kv40::tables {
namespace fs = std::filesystem;
namespace {

constexpr int kSearchLength = 50;
constexpr int kCommonHelp = 3210;
constexpr int kPrintedFields = 7;
constexpr const char* kLossyNotice =
    "Einige Zeichen gibt es im DOS-Zeichensatz nicht; sie wurden als \"?\" gespeichert.";

// Null while no table is open; each command returns early on it.
DbfTable* Table(TableSession& p) {
  TableState& s = State(p);
  return s.table ? &*s.table : nullptr;
}

// A miss shows the term followed by "nicht gefunden" and returns false.
bool Search(TableSession& p, bool fromFirst) {
  DbfTable* t = Table(p);
  if (t == nullptr) return false;
  const std::string& term = State(p).searchTerm;
  if (t->Search(term, fromFirst)) return true;
  model::ShowInfo(p, term + " " + "nicht gefunden");
  return false;
}

// A transfer error shows its code, with the line when there is one, and sets p.cancel; the lossy
// notice only shows when there was no error.
void Report(TableSession& p, const TransferResult& r) {
  if (r.error != DbfError::None) {
    std::string text = "DBF Error " + std::to_string(DbfErrorCode(r.error));
    if (r.line > 0) text += " (Zeile " + std::to_string(r.line) + ")";
    model::ShowError(p, text);
    p.cancel = true;
  } else if (r.lossy) {
    model::ShowInfo(p, kLossyNotice);
  }
}

// A printed column: the field's width and one blank, wider when the field's name is longer.
int ColumnWidth(const DbfField& f) {
  // E.g. a 5-long field named "DURCHMESSER" gets 11 + 1 = 12 columns, a 20-long field named "NR"
  // gets 21.
  return std::max(f.length, static_cast<int>(base::CharCount(f.name))) + 1;
}

std::string StartFolder(const TableSession& p) {
  // The configured DBF folder, or the start folder when none is set.
  return p.config.dbfDir.empty() ? p.startDir : p.config.dbfDir;
}

}  // namespace

bool SearchTable(TableSession& p) {
  if (Table(p) == nullptr) return false;
  std::string term = State(p).searchTerm;
  // The dialog starts with the last term; a cancelled dialog keeps it and searches nothing.
  if (!model::AskText(p, "Suchbegriff eingeben", kSearchLength, term)) return false;
  State(p).searchTerm = term;
  // A new term is searched from the first record; SearchTableNext goes on with the stored term.
  return Search(p, true);
}

bool SearchTableNext(TableSession& p) {
  return Search(p, false);
}

void SortByField(TableSession& p, int n) {
  DbfTable* t = Table(p);
  // n is 1-based; a number outside the fields does nothing.
  if (t == nullptr || n < 1 || n > t->FieldCount()) return;
  // The current record is noted before indexing so the cursor can return to it in the new order;
  // 0, no record, is not restored.
  const int current = t->RecordNumber();
  const DbfError e = t->CreateIndex(t->Field(n).name, TempFolder(p) / "$qentemp.ndx");
  if (e != DbfError::None) return ShowDbfError(p, e);
  if (current > 0) GoRecord(p, current);
}

void AppendBlankRecord(TableSession& p) {
  AppendRecord(p);
}

void PackTable(TableSession& p) {
  if (DbfTable* t = Table(p)) {
    if (const DbfError e = t->Pack(); e != DbfError::None) ShowDbfError(p, e);
  }
}

void AppendDbfFile(TableSession& p) {
  DbfTable* t = Table(p);
  if (t == nullptr) return;
  const auto file = p.GetUi().OpenFile("*.dbf", StartFolder(p));
  // A cancelled file dialog does nothing.
  if (file) Report(p, AppendFromDbf(*t, *file));
}

void AppendDelimitedFile(TableSession& p) {
  DbfTable* t = Table(p);
  if (t == nullptr) return;
  const auto file = p.GetUi().OpenFile("*.txt", StartFolder(p));
  if (file) Report(p, AppendDelimited(*t, *file));
}

void SaveAsDelimited(TableSession& p) {
  DbfTable* t = Table(p);
  if (t == nullptr) return;
  const auto file = p.GetUi().SaveFile("*.txt", StartFolder(p));
  if (file) Report(p, CopyToDelimited(*t, *file));
}

std::vector<std::string> HtmlTableLines(const TableSession& p, const DbfTable& t,
                                        const std::string& fileName) {
  // The title uses only the file name, while the body shows the whole path in upper case.
  const std::string name = fs::path(fileName).filename().string();
  const base::DateTime now = p.Now();
  std::vector<std::string> lines = {
      "<HTML>",
      "<head><meta charset=\"utf-8\"><title>" + base::HtmlEscaped(name) + "</title></head>",
      "<BODY BGCOLOR=\"C0C0C0\">",
      std::string("<P>") + model::kProgramShortName + "V" + model::kProgramVersion + "</P>",
      "<P>" + base::HtmlEscaped(base::UpperCase(fileName)) + "</P>",
      "<P>" + base::DateText(p.fmt(), now) + " - " + base::TimeText(now) + "</P>",
      "<HR>",
      "<TABLE BORDER = \"1\" WIDTH= \"100%\">"};
  std::string heading = "<TR>";
  for (int n = 1; n <= t.FieldCount(); ++n)
    heading += "<TD><CENTER>" + base::HtmlEscaped(t.Field(n).name) + "</CENTER></TD>";
  lines.push_back(heading + "</TR>");
  for (const int rec : t.Order()) {
    std::string row = "<TR>";
    for (int n = 1; n <= t.FieldCount(); ++n)
      row += "<TD>" + base::HtmlEscaped(t.StoredText(rec, n)) + "</TD>";
    lines.push_back(row + "</TR>");
  }
  for (const char* end : {"</TABLE>", "</BODY>", "</HTML>"})
    lines.emplace_back(end);
  return lines;
}

void ExportHtml(TableSession& p) {
  DbfTable* t = Table(p);
  if (t == nullptr) return;
  // Proposes the table's name with .htm in the start folder.
  const fs::path proposed =
      fs::path(StartFolder(p)) / State(p).file.filename().replace_extension("htm");
  auto file = p.GetUi().SaveFile("HTML files (*.htm *.html);;All files (*)", proposed.string());
  if (!file) return;
  // A name typed without extension gets ".htm".
  if (fs::path(*file).extension().empty()) *file += ".htm";
  std::string bytes;
  for (const std::string& line : HtmlTableLines(p, *t, *file))
    bytes += line + "\n";
  if (const int err = base::WriteFileAtomically(*file, bytes); err != 0) {
    model::ReportCreateError(p, err);
  }
}

void PrintTable(TableSession& p, const std::string& caption) {
  DbfTable* t = Table(p);
  if (t == nullptr) return;
  const TableState& s = State(p);
  // The page header is set before OpenReport, and its last argument 0 is the page total.
  report::SetPageHeader(p, std::string(model::kProgramShortName) + " V" + model::kProgramVersion,
                        s.file.string(), caption, s.title1, "", 0);
  report::OpenReport(p);
  // A cancelled device choice ends here; if OpenReport failed otherwise, the report stays closed
  // and each call below writes nothing, since each checks Writing.
  if (p.cancel) return;
  report::PageHeader(p, 0, 0);
  // Only the first kPrintedFields (7) fields are printed.
  const int fields = std::min(t->FieldCount(), kPrintedFields);
  std::vector<std::string> names;
  std::vector<int> widths;
  for (int n = 1; n <= fields; ++n) {
    names.push_back(t->Field(n).name);
    widths.push_back(ColumnWidth(t->Field(n)));
  }
  report::WriteCellsHeading(p, names, widths);
  for (const int rec : t->Order()) {
    std::vector<std::string> texts;
    for (int n = 1; n <= fields; ++n)
      texts.push_back(t->StoredText(rec, n));
    report::WriteCells(p, texts, widths);
  }
  report::EndCells(p);
  report::PageEnd(p);
  // CloseReport writes the file and hands it to the device only when nothing cancelled meanwhile.
  if (!p.cancel) report::CloseReport(p);
}

void ShowBrowserHelp(TableSession& p, BrowserHelp item) {
  switch (item) {
    case BrowserHelp::Structure:
      help::ShowHelpText(p, 0);
      break;
    case BrowserHelp::Common:
      help::ShowHelpText(p, kCommonHelp);
      break;
    case BrowserHelp::File:
      model::ShowInfo(p, State(p).file.string());
      break;
  }
  // Cancel is cleared after every help item, so a cancel from the help display does not carry into
  // later commands.
  p.cancel = false;
}

}  // namespace kv40::tables
