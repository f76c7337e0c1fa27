// The change commands of the Dokument menu and the change-list printout.
#include "docu/change_list.h"

#include <cstddef>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "model/dialogs.h"
#include "report/writer.h"

namespace kv40::docu {
namespace {

// The menu texts of the Ask command. The value ChooseItem returns is cast straight to
// ChangeCommand, so the order of these texts has to follow that enum's values. A value equal to
// their count (7) ends the command.
constexpr const char* kChangeItems[] = {"neu",      "ändern",         "löschen",   "anzeigen",
                                        "Ausdruck", "Zeichnungsinfo", "zurück...."};
// The value `chosen` starts with, so this item is the one marked when the menu opens.
constexpr int kPreselectedItem = 4;
// The kind for PrintChangeList that opens the report on the screen and writes no page header.
constexpr int kShowOnScreen = 1;
// Any kind other than kShowOnScreen lets OpenReport pick the device and writes a page header
// first.
constexpr int kAskDevice = 0;

// Positions are 1-based: i = 1 is element 0. There is no range check, so callers pass
// 1..changeCount.
model::ChangeEntry& Entry(model::Session& p, int i) {
  return p.docu.changeList[static_cast<std::size_t>(i - 1)];
}

void NewChange(report::ReportSession& p, DocuForms& forms) {
  model::DocuData& d = p.docu;
  // At the limit only the error is shown, and the list stays as it was.
  if (d.changeCount >= model::kMaxChanges) {
    model::ShowError(p, "Max. Änderungen = " + std::to_string(model::kMaxChanges) + " !");
    return;
  }
  // The count is raised first, so that EditChangeEntry edits the new last position.
  ++d.changeCount;
  // The slot may still hold a deleted entry: the new one starts empty.
  Entry(p, d.changeCount) = model::ChangeEntry{};
  // The new entry is preset with the current date, formatted by the session's format.
  Entry(p, d.changeCount).changeDate = base::DateText(p.fmt(), p.Now());
  EditChangeEntry(p, forms, d.changeCount);
  // A cancelled dialog clears the slot and restores the count, which leaves the list exactly as it
  // was before.
  if (p.cancel) {
    Entry(p, d.changeCount) = model::ChangeEntry{};
    --d.changeCount;
    return;
  }
  p.modified = true;
  // A successful change is followed by the whole list on the screen.
  PrintChangeList(p, kShowOnScreen);
}

void EditLastChange(report::ReportSession& p, DocuForms& forms) {
  // Only the last entry can be edited, and nothing happens while the list is empty.
  if (p.docu.changeCount <= 0) return;
  EditChangeEntry(p, forms, p.docu.changeCount);
  if (p.cancel) return;
  p.modified = true;
  PrintChangeList(p, kShowOnScreen);
}

void DeleteLastChange(report::ReportSession& p) {
  if (p.docu.changeCount <= 0) return;
  // asked first, "Nein" preselected: Enter never throws an entry away
  const model::ChangeEntry& last =
      p.docu.changeList[static_cast<std::size_t>(p.docu.changeCount - 1)];
  bool drop = false;
  // Returns both when the question is broken off (AskYesNo false) and when it is answered with no.
  if (!model::AskYesNo(p,
                       "Änderung " + std::to_string(p.docu.changeCount) + " (\"" + last.changeText +
                           "\", " + last.changeDate + ") löschen ?",
                       drop) ||
      !drop) {
    return;
  }
  // Only the count shrinks. The entry's data stays in its slot until NewChange resets it.
  --p.docu.changeCount;
  p.modified = true;
  PrintChangeList(p, kShowOnScreen);
}

// The lines of a description: one per line break; in the framed text, long lines are broken at
// blanks so that they stay inside the frame.
std::vector<std::string> DescriptionLines(const report::ReportSession& p, const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The `<=` gives a text that ends in '\n' a final empty line, and an empty text one empty line.
  // For "a\n" (size 2): "a" comes from 0..1, then start 2 finds no '\n' and gives "", then start 3
  // ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (report::WrapsLongLines(p)) {
      for (const std::string& part : base::WrapText(line, U' ', base::kMaxWrapWidth))
        lines.push_back(part);
      // An empty source line adds an empty output line, in addition to whatever parts WrapText
      // returned for it.
      if (line.empty()) lines.emplace_back();
    } else {
      lines.push_back(line);
    }
    // Steps over the '\n'. At the last line, end is text.size(), so start passes the size and the
    // loop ends.
    start = end + 1;
  }
  return lines;
}

void WriteHead(report::ReportSession& p) {
  const model::DrawingInfo& info = p.docu.drawingInfo;
  report::WriteLine(p, "");
  report::WriteLine(
      p, "Erstellungsdatum: " + info.drawnDate + "     " + "Erstellt von" + ": " + info.drawnBy);
  // The replacement lines, each with a blank line before it, are written only when their field is
  // filled.
  if (!info.replaces.empty()) {
    report::WriteLine(p, "");
    report::WriteLine(p, "Ersatz für: " + base::PadRight(info.replaces, model::kReplaceLen));
  }
  if (!info.replacedBy.empty()) {
    report::WriteLine(p, "");
    report::WriteLine(p, "Ersetzt durch: " + base::PadRight(info.replacedBy, model::kReplaceLen));
  }
  report::WriteLine(p, "");
  // Column widths 6, 10, 6 and 20, matching the padding WriteEntries uses for each entry.
  report::WriteLine(p, base::PadRight("Index", 6) + "  " + base::PadRight("Datum", 10) + "   " +
                           base::PadRight("Bearb.", 6) + "   " + base::PadRight("Änderung", 20));
  report::WriteLine(p, report::DoubleLine(p));
}

void WriteEntries(report::ReportSession& p) {
  // p.cancel is checked before each entry, so a cancel during writing stops the list at the next
  // entry.
  for (int i = 1; i <= p.docu.changeCount && !p.cancel; ++i) {
    const model::ChangeEntry& e = Entry(p, i);
    report::WriteLine(p, "  " + ChangeIndex(p, i) + "     " + base::PadRight(e.changeDate, 10) +
                             "   " + base::PadRight(e.editor, 6) + "   " +
                             base::PadRight(e.changeText, 20));
    // Each description line is indented by one blank, and a thin line closes each entry.
    for (const std::string& line : DescriptionLines(p, e.description))
      report::WriteLine(p, " " + line);
    report::WriteLine(p, report::ThinLine(p));
  }
}

}  // namespace

std::string ChangeIndex(const model::Session& p, int position) {
  // With titleBlockOption 1 the index is the position number. Otherwise it is a letter: 96 + 1 =
  // 97 gives 'a', position 2 gives 'b'.
  if (p.config.titleBlockOption == 1) return std::to_string(position);
  return std::string(1, static_cast<char>(96 + position));
}

void ChangeListCommand(report::ReportSession& p, DocuForms& forms, ChangeCommand command) {
  // Only Ask shows the menu. The other commands run at once.
  if (command == ChangeCommand::Ask) {
    p.helpContext = kChangesHelp;
    const std::vector<std::string> items(std::begin(kChangeItems), std::end(kChangeItems));
    const int count = static_cast<int>(items.size());
    int chosen = kPreselectedItem;
    // Returns when the choice is broken off or the value equals the item count.
    if (!model::ChooseItem(p, kChangesPrompt, items, chosen) || chosen == count) return;
    command = static_cast<ChangeCommand>(chosen);
  }
  switch (command) {
    case ChangeCommand::New:
      return NewChange(p, forms);
    case ChangeCommand::EditLast:
      return EditLastChange(p, forms);
    case ChangeCommand::DeleteLast:
      return DeleteLastChange(p);
    case ChangeCommand::Show:
      return PrintChangeList(p, kShowOnScreen);
    case ChangeCommand::Print:
      return PrintChangeList(p, kAskDevice);
    case ChangeCommand::DrawingInfo:
      ShowDrawingInfo(p, forms);
      // The data counts as modified only when the drawing-info dialog was not cancelled.
      if (!p.cancel) p.modified = true;
      return;
    case ChangeCommand::Ask:
      return;
  }
}

void PrintChangeList(report::ReportSession& p, int kind) {
  const model::SpecState& s = p.connection;
  // The page header uses the program title and version, plus entries 1 to 3 of the connection's
  // text.
  report::SetPageHeader(p, std::string(model::kProgramTitle) + " V" + model::kProgramVersion,
                        "Änderungsprotokoll", s.text[1], s.text[2], s.text[3], 0);
  if (kind == kShowOnScreen) {
    report::OpenReport(p, report::Device::Screen);
  } else {
    report::OpenReport(p);
  }
  // If opening the report was cancelled, nothing is written and nothing is closed.
  if (p.cancel) return;
  if (kind != kShowOnScreen) report::PageHeader(p, 0, 0);
  WriteHead(p);
  WriteEntries(p);
  // The report is closed only when writing ran to the end.
  if (!p.cancel) report::CloseReport(p);
}

}  // namespace kv40::docu
