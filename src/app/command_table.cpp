// The menu of the main window and the handlers of its commands.
#include "app/command_table.h"

#include "app/captions.h"
#include "app/commands.h"
#include "app/demo.h"
#include "app/drawing_commands.h"
#include "app/file_commands.h"
#include "app/file_table_command.h"
#include "app/help_commands.h"
#include "app/history.h"
#include "app/solid_commands.h"
#include "app/tooth_commands.h"
#include "docu/change_list.h"
#include "docu/documents.h"
#include "help/image_manager.h"
#include "report/message_help.h"
#include "report/spline_report.h"
#include "report/spreadsheet.h"
#include "tables/lookups.h"

namespace kv40::app {
namespace {

// ---- captions ----
template <Cap c>
std::string One(const Program& p) {
  // The plain caption c from the program's current caption set, used by most items whose text
  // follows the language switch.
  return Caption(p, c);
}
template <Cap a, Cap b>
std::string Plus(const Program& p) {
  // Two captions joined by " + "; Plus<Cap::Shaft, Cap::Hub> gives the shaft caption, " + " and
  // the hub caption, for the items that cover both parts.
  return Caption(p, a) + " + " + Caption(p, b);
}
template <Cap c>
std::string Dots(const Program& p) {
  // The caption with "..." appended; only the two CAD items handled by CadProductionMenu and
  // CadToothForm use it.
  return Caption(p, c) + "...";
}
template <int i>
std::string Recent(const Program& p) {
  // i runs 1 to 4 in the table and reads recentFiles[i - 1], so the list must hold at least four
  // names; RecentItemCaption gets the 1-based number with the name.
  return RecentItemCaption(i, p.recentFiles[i - 1]);
}
std::string OpenTable(const Program& p) {
  return Caption(p, Cap::Open) + " (" + Caption(p, Cap::Table) + ")";
}
// Only the strength caption changes with the language; "Detail" and "Niemann" stay as written.
std::string NiemannDetail(const Program& p) {
  return "Detail " + Caption(p, Cap::Strength) + " Niemann";
}
// The suffix is a template argument of type const char*, so it must name an array with static
// storage such as kOne below; a string literal cannot be passed there.
template <const char* suffix>
std::string DrawingWith(const Program& p) {
  return Caption(p, Cap::Drawing) + suffix;
}
// Suffixes for the three CAD drawing items, whose handlers call CadProductionEntry with 5, 6 and
// 8.
constexpr char kOne[] = " &1";
constexpr char kTwo[] = " &2";
constexpr char kOneAndTwo[] = " 1 &+ 2";
// Only the tooth-form and part captions follow the language; the " - External Spline" ending is
// fixed, as " - Internal Spline" is for the hub.
std::string ToothProfileShaft(const Program& p) {
  return Caption(p, Cap::ToothForm) + " " + Caption(p, Cap::Shaft) + " - External Spline";
}
std::string ToothProfileHub(const Program& p) {
  return Caption(p, Cap::ToothForm) + " " + Caption(p, Cap::Hub) + " - Internal Spline";
}
template <int i>
std::string DocumentN(const Program& p) {
  // DocumentN<3> gives the document caption followed by " &3"; the table uses 1 to 5, each paired
  // with Document<i>.
  return Caption(p, Cap::Document) + " &" + std::to_string(i);
}
std::string LanguageMenu(const Program& p) {
  return Caption(p, Cap::Menu) + " " + Caption(p, Cap::Language);
}
// Items whose caption is the same in every language.
template <const char* text>
std::string Fixed(const Program&) {
  // Returns the same text whatever the caption set; the arrays below are its arguments for the
  // same reason as kOne.
  return text;
}
constexpr char kDin5482[] = "DIN 5482";
constexpr char k3dModel[] = "3D-Modell (STEP)...";
constexpr char kOle[] = "&OLE";
constexpr char kStartExcel[] = "Start Excel";
constexpr char kExportExcel[] = "Export KV40 -> Excel";
constexpr char kImportExcel[] = "Import Excel -> KV40";
constexpr char kPrintoutExcel[] = "Printout -> Excel";
constexpr char kHistory[] = "&History";
constexpr char kDeutsch[] = "&Deutsch";
constexpr char kEnglishItem[] = "&English";
constexpr char kRoman[] = "&Roman";
constexpr char kKorea[] = "&Korea";
constexpr char kAbout[] = "&KV40";

// ---- handlers ----
void New(Program& p, Shell& s) {
  // FileNew gets the shell itself, so no refresh or title update follows here.
  FileNew(p, s);
}
void Open(Program& p, Shell& s) {
  FileOpen(p);
  // A cancelled open leaves the window as it was: refresh and title update follow only when
  // FileOpen did not set p.cancel, which RunCommand cleared beforehand.
  if (p.cancel) return;
  s.Refresh();
  s.UpdateTitle();
}
void Save(Program& p, Shell& s) {
  FileSave(p);
  // The title changes only after a save that was not cancelled; SaveAs below updates it in either
  // case.
  if (!p.cancel) s.UpdateTitle();
}
void SaveAs(Program& p, Shell& s) {
  FileSaveAs(p);
  s.UpdateTitle();
}
template <int i>
void OpenRecent(Program& p, Shell& s) {
  // Opens the recent file numbered i (1 to 4), as listed in the File menu.
  OpenRecentFile(p, s, i);
}
void Print(Program&, Shell& s) {
  // Print and PrinterSetup differ only in the flag passed to PrintDrawing: false here, true below.
  s.PrintDrawing(false);
}
void PrinterSetup(Program&, Shell& s) {
  s.PrintDrawing(true);
}
void Exit(Program&, Shell& s) {
  s.CloseWindow();
}
void Quick(Program& p, Shell& s) {
  QuickInput(p, s);
  // QuickInput clears a dialog's cancel before its closing calculation, so this return is taken
  // only when that calculation set p.cancel; otherwise the window is refreshed and the inputs are
  // marked modified.
  if (p.cancel) return;
  s.Refresh();
  p.modified = true;
}
void Text(Program& p, Shell& s) {
  EditText(p, s);
}
template <InputDialog d>
void Edit(Program& p, Shell& s) {
  // One Edit item per dialog type; d selects the dialog that EditStep runs.
  EditStep(p, s, d);
}
void Material(Program& p, Shell& s) {
  EditMaterial(p, s);
}
void MessageList(Program& p, Shell&) {
  report::ShowMessageList(p);
}
template <int i>
void Language(Program& p, Shell& s) {
  // i is one of kGerman, kEnglish, kRomanian or kKorean, one per item of the Help menu's language
  // submenu.
  SetLanguage(p, s, i);
}
// Help → Homepage: there is no web page; the user manual opens in the browser.
void Homepage(Program& p, Shell&) {
  ShowManual(p);
}
void Mail(Program& p, Shell&) {
  WriteMail(p);
}
void Settings(Program&, Shell& s) {
  s.ShowSettings();
}
void HelpImages(Program& p, Shell&) {
  help::ManageHelpImages(p);
  // Whatever cancel the image manager left is dropped here, so nothing after this command sees it.
  p.cancel = false;
}
// The Database menu: the tables in the browser, for editing.
// The browser's help (F1, its help image, a refused cell) is the menu item's.
constexpr int kDin5482Help = 4355, kMaterialHelp = 4360, kMaterialTypeHelp = 4365;
void Din5482Table(Program& p, Shell&) {
  p.helpContext = kDin5482Help;
  tables::ShowDin5482Table(p);
}
void MaterialTable(Program& p, Shell&) {
  p.helpContext = kMaterialHelp;
  tables::ShowMaterialTable(p, tables::kEditTable);
}
void MaterialTypes(Program& p, Shell&) {
  p.helpContext = kMaterialTypeHelp;
  tables::ShowMaterialTypes(p, tables::kEditTable);
}
// View → Ausdruck: the spline reports on the configured device.
template <int what>
void Sheets(Program& p, Shell&) {
  // what selects the sheets: 1 dimensions, 2 strength, 3 both, as in the Printout submenu.
  report::PrintSheets(p, what);
}
void Extract(Program& p, Shell&) {
  report::PrintExtract(p);
}
void FormulaSheet(Program& p, Shell&) {
  report::PrintFormulaSheet(p);
}
void MessageReport(Program& p, Shell&) {
  report::ShowMessageReport(p);
}
// View: production drawing entries on the screen; CAD: on the device chosen for them.
template <int entry>
void ProductionView(Program& p, Shell&) {
  // entry as the table uses it: 1 and 2 shaft and hub drawing; 3, 4 and 7 tables of shaft, hub and
  // both; 5, 6 and 8 production drawings of shaft, hub and both; 9 the quick view.
  ShowProductionView(p, entry);
}
void CadProductionDrawing(Program& p, Shell&) {
  CadProductionMenu(p);
}
template <int entry>
void CadDrawing(Program& p, Shell&) {
  // entry 5, 6 or 8: the production drawing of shaft, hub or both, with the same numbers
  // ProductionView uses for them.
  CadProductionEntry(p, entry);
}
// The tooth forms: views on the screen, CAD output on a chosen device.
template <int view>
void ToothView(Program& p, Shell&) {
  // view 1 to 3 is the toothing of shaft, hub and both; 4 and 5 the reference profile of shaft and
  // hub; 6 the tooth contact.
  ViewToothForm(p, view);
}
void ToothFormCad(Program& p, Shell&) {
  CadToothForm(p);
}
template <int part>
void ToothProfileCad(Program& p, Shell& s) {
  // part 1 is the shaft's external spline, 2 the hub's internal spline.
  CadToothProfile(p, s, part);
}
void About(Program&, Shell& s) {
  s.ShowLogo();
  s.ShowAbout();
}
void Demo(Program& p, Shell& s) {
  RunDemo(p, s);
}
void History(Program& p, Shell&) {
  ShowHistory(p);
}
void OpenTableCommand(Program& p, Shell& s) {
  FileOpenTable(p, s);
}
// The Dokument menu. A change that was made shows in the drawings of the window.
template <docu::ChangeCommand c>
void Changes(Program& p, Shell& s) {
  // modified is cleared for the command so its own setting can be told apart from the earlier
  // state, then the two are joined. For example, modified before and no change: stays true, no
  // refresh. Not modified before and a change: becomes true and the window refreshes.
  const bool wasModified = p.modified;
  p.modified = false;
  docu::ChangeListCommand(p, s, c);
  const bool changed = p.modified;
  p.modified = wasModified || changed;
  if (changed) s.Refresh();
}
template <int i>
void Document(Program& p, Shell&) {
  docu::StartDocument(p, i);
}
void DocumentSetup(Program& p, Shell& s) {
  docu::ShowDocumentSetup(p, s);
  // The setup counts as a change only when its dialog was not cancelled.
  if (!p.cancel) p.modified = true;
}
// The OLE menu: workbooks for the spreadsheet program. Export waits for the first start.
void StartExcel(Program& p, Shell& s) {
  // Only a successful start enables the export item; this handler never disables it.
  if (report::StartSpreadsheet(p)) s.SetItemEnabled(kOleExportName, true);
}
void ExportExcel(Program& p, Shell& s) {
  report::ExportInputToSpreadsheet(p);
  s.UpdateTitle();
}
void PrintoutExcel(Program& p, Shell&) {
  report::PrintoutToSpreadsheet(p);
}

// What commands without a handler wait for.
constexpr const char* kNoImport = "no import from workbooks";

// Row order is the menu structure: each level-0 entry is followed by its items, and an entry
// followed by one a level deeper opens a submenu (IsMenu), so inserting a row can change which
// entry is a menu. A null caption marks a separator. Several items share one help number, as the
// four recent files share 4045.
constexpr MenuEntry kTable[] = {
    // ---- File ----
    {0, "mi_file", One<Cap::File>, "", 4000, nullptr, ""},
    {1, "mi_fileNew", One<Cap::New>, "Ctrl+N", 4005, New, ""},
    {1, "mi_fileOpen", One<Cap::Open>, "Ctrl+O", 4010, Open, ""},
    {1, "mi_fileOpenTable", OpenTable, "", 4015, OpenTableCommand, ""},
    {1, "mi_FileSave", One<Cap::Save>, "Ctrl+S", 4020, Save, ""},
    {1, "mi_FileSaveAs", One<Cap::SaveAs>, "", 4025, SaveAs, ""},
    {1, "", nullptr, "", 0, nullptr, ""},
    {1, "mi_fileprint", One<Cap::Print>, "Ctrl+P", 4030, Print, ""},
    {1, "mi_fileprintersetup", One<Cap::PrinterSetup>, "", 4035, PrinterSetup, ""},
    {1, "mi_fileConfig", One<Cap::Settings>, "", 4040, Settings, ""},
    {1, "", nullptr, "", 0, nullptr, ""},
    {1, "mi_file1", Recent<1>, "Shift+F1", 4045, OpenRecent<1>, ""},
    {1, "mi_file2", Recent<2>, "Shift+F2", 4045, OpenRecent<2>, ""},
    {1, "mi_file3", Recent<3>, "Shift+F3", 4045, OpenRecent<3>, ""},
    {1, "mi_file4", Recent<4>, "Shift+F4", 4045, OpenRecent<4>, ""},
    {1, kRecentSeparatorName, nullptr, "", 0, nullptr, ""},
    {1, "mi_fileexit", One<Cap::Exit>, "", 4050, Exit, ""},
    // ---- Edit ----
    {0, "mi_Edit", One<Cap::Edit>, "", 4100, nullptr, ""},
    {1, "mi_editquick", One<Cap::Quick>, "", 4105, Quick, ""},
    {1, "mi_EditText", One<Cap::Text>, "", 4110, Text, ""},
    {1, "mi_editabmessungen", One<Cap::Dimensions>, "", 4115, Edit<InputDialog::Dimensions>, ""},
    {1, "mi_editqualitaet", One<Cap::Quality>, "", 4120, Edit<InputDialog::Tolerances>, ""},
    {1, "mi_editMessen", One<Cap::Measure>, "", 4125, Edit<InputDialog::Measurement>, ""},
    {1, "mi_EditMaterial", One<Cap::Material>, "", 4130, Material, ""},
    {1, "mi_editLast", One<Cap::Load>, "", 4135, Edit<InputDialog::Load>, ""},
    // ---- View ----
    {0, "mi_View", One<Cap::View>, "", 4200, nullptr, ""},
    {1, "mi_viewausdruck", One<Cap::Printout>, "", 4205, nullptr, ""},
    {2, "mi_viewausdruckAbmessungen", One<Cap::Dimensions>, "", 4210, Sheets<1>, ""},
    {2, "mi_viewausdruckFestigkeit", One<Cap::Strength>, "", 4215, Sheets<2>, ""},
    {2, "mi_viewausdruckAbmessungenFestigkeit", Plus<Cap::Dimensions, Cap::Strength>, "", 4220,
     Sheets<3>, ""},
    {2, "mi_viewausdruckformelniemann", NiemannDetail, "", 4225, FormulaSheet, ""},
    {2, "mi_viewausdruckauszug", One<Cap::Excerpt>, "", 4230, Extract, ""},
    {1, "mi_ViewQuick", One<Cap::Quick>, "", 4235, ProductionView<9>, ""},
    {1, "mi_viewtabelle", One<Cap::Table>, "", 4240, nullptr, ""},
    {2, "mi_viewtabellewellenabe", Plus<Cap::Shaft, Cap::Hub>, "", 4240, ProductionView<7>, ""},
    {2, "mi_viewtabellewelle", One<Cap::Shaft>, "", 4240, ProductionView<3>, ""},
    {2, "mi_viewtabellenabe", One<Cap::Hub>, "", 4240, ProductionView<4>, ""},
    {1, "mi_viewzeichnung", One<Cap::Drawing>, "", 4245, nullptr, ""},
    {2, "mi_viewzeichnungwelle", One<Cap::Shaft>, "", 4245, ProductionView<1>, ""},
    {2, "mi_viewzeichnungnabe", One<Cap::Hub>, "", 4245, ProductionView<2>, ""},
    {1, "mi_viewfertigungszeichnung", One<Cap::ProductionDrawing>, "", 4250, nullptr, ""},
    {2, "mi_viewfertigungszeichnungwellenabe", Plus<Cap::Shaft, Cap::Hub>, "", 4250,
     ProductionView<8>, ""},
    {2, "mi_viewfertigungszeichnungwelle", One<Cap::Shaft>, "", 4250, ProductionView<5>, ""},
    {2, "mi_viewfertigungszeichnungnabe", One<Cap::Hub>, "", 4250, ProductionView<6>, ""},
    {1, "mi_viewverzahnung", One<Cap::Toothing>, "", 4255, nullptr, ""},
    {2, "mi_viewverzahnungwellenabe", Plus<Cap::Shaft, Cap::Hub>, "", 4255, ToothView<3>, ""},
    {2, "mi_viewverzahnungwelle", One<Cap::Shaft>, "", 4255, ToothView<1>, ""},
    {2, "mi_viewverzahnungnabe", One<Cap::Hub>, "", 4255, ToothView<2>, ""},
    {1, "mi_viewbezugsprofil", One<Cap::ReferenceProfile>, "", 4260, nullptr, ""},
    {2, "mi_viewbezugsprofilwelle", One<Cap::Shaft>, "", 4260, ToothView<4>, ""},
    {2, "mi_viewbezugsprofilnabe", One<Cap::Hub>, "", 4260, ToothView<5>, ""},
    {1, "mi_viewzahneingriff", One<Cap::ToothContact>, "", 4265, ToothView<6>, ""},
    {1, "", nullptr, "", 0, nullptr, ""},
    {1, kErrorItemName, ErrorItemCaption, "", 4270, MessageReport, ""},
    // ---- CAD ----
    {0, "mi_CAD", One<Cap::Cad>, "", 4300, nullptr, ""},
    {1, "mi_cadfertigungszeichnung", Dots<Cap::ProductionDrawing>, "", 4305, CadProductionDrawing,
     ""},
    {1, "mi_cadzahnform", Dots<Cap::ToothForm>, "", 4310, ToothFormCad, ""},
    {1, "mi_cadzeichnung1", DrawingWith<kOne>, "", 4315, CadDrawing<5>, ""},
    {1, "mi_cadzeichnung2", DrawingWith<kTwo>, "", 4315, CadDrawing<6>, ""},
    {1, "mi_cadzeichnung12", DrawingWith<kOneAndTwo>, "", 4315, CadDrawing<8>, ""},
    {1, "mi_cadZahnprofilWelle", ToothProfileShaft, "", 4320, ToothProfileCad<1>, ""},
    {1, "mi_cadZahnprofilNabe", ToothProfileHub, "", 4320, ToothProfileCad<2>, ""},
    {1, "mi_cad3dModell", Fixed<k3dModel>, "", 4325, Cad3dModel, ""},
    // ---- Database ----
    {0, "mi_database", One<Cap::Database>, "", 4350, nullptr, ""},
    {1, "mi_db5482", Fixed<kDin5482>, "", 4355, Din5482Table, ""},
    {1, "mi_dbfmaterial", One<Cap::Material>, "", 4360, MaterialTable, ""},
    {1, "mi_dbwstyp", One<Cap::MaterialType>, "", 4365, MaterialTypes, ""},
    // ---- Documentation ----
    {0, "mi_documentation", One<Cap::Document>, "", 4400, nullptr, ""},
    {1, "mi_docdrawinginfo", One<Cap::DrawingData>, "", 4405,
     Changes<docu::ChangeCommand::DrawingInfo>, ""},
    {1, "", nullptr, "", 0, nullptr, ""},
    {1, "mi_docuShowChanges1", One<Cap::ChangesInfo>, "", 4410, Changes<docu::ChangeCommand::Show>,
     ""},
    {1, "mi_docuPrintChanges", One<Cap::ChangesPrint>, "", 4410,
     Changes<docu::ChangeCommand::Print>, ""},
    {1, "mi_docuNewChange", One<Cap::NewChange>, "", 4410, Changes<docu::ChangeCommand::New>, ""},
    {1, "mi_docuModifyChanges", One<Cap::EditLastChange>, "", 4410,
     Changes<docu::ChangeCommand::EditLast>, ""},
    {1, "mi_docudeleteChange", One<Cap::DeleteLastChange>, "", 4410,
     Changes<docu::ChangeCommand::DeleteLast>, ""},
    {1, "", nullptr, "", 0, nullptr, ""},
    {1, "mi_Document1", DocumentN<1>, "", 4415, Document<1>, ""},
    {1, "mi_Document2", DocumentN<2>, "", 4415, Document<2>, ""},
    {1, "mi_Document3", DocumentN<3>, "", 4415, Document<3>, ""},
    {1, "mi_Document4", DocumentN<4>, "", 4415, Document<4>, ""},
    {1, "mi_Document5", DocumentN<5>, "", 4415, Document<5>, ""},
    {1, "mi_DocumentSetup", One<Cap::DocumentSetup>, "", 4420, DocumentSetup, ""},
    // ---- OLE ----
    {0, "mi_Ole", Fixed<kOle>, "", 4450, nullptr, ""},
    {1, "mi_OleStartExcel", Fixed<kStartExcel>, "", 4455, StartExcel, ""},
    {1, kOleExportName, Fixed<kExportExcel>, "", 4460, ExportExcel, ""},
    {1, kOleImportName, Fixed<kImportExcel>, "", 4465, nullptr, kNoImport},
    {1, "mi_OlePrintoutExcel", Fixed<kPrintoutExcel>, "", 4470, PrintoutExcel, ""},
    // ---- Help ----
    {0, "mi_Help", One<Cap::Help>, "", 4500, nullptr, ""},
    {1, "mi_HelpHilfebild", One<Cap::HelpImage>, "", 4505, HelpImages, ""},
    {1, "mi_helpErrorMessages", One<Cap::ErrorMessages>, "", 4510, MessageList, ""},
    {1, "mi_helpDemo", One<Cap::Demo>, "", 4515, Demo, ""},
    {1, "mi_helplanguage", LanguageMenu, "", 4520, nullptr, ""},
    {2, "mi_helplanguageDeutsch", Fixed<kDeutsch>, "", 4520, Language<kGerman>, ""},
    {2, "mi_helplanguageEnglish", Fixed<kEnglishItem>, "", 4520, Language<kEnglish>, ""},
    {2, "mi_helplanguageRoman", Fixed<kRoman>, "", 4520, Language<kRomanian>, ""},
    {2, "mi_helplanguageKorea", Fixed<kKorea>, "", 4520, Language<kKorean>, ""},
    {1, "", nullptr, "", 0, nullptr, ""},
    {1, "mi_helpwww", One<Cap::Homepage>, "", 4525, Homepage, ""},
    {1, "mi_helpemail", One<Cap::EMail>, "", 4530, Mail, ""},
    {1, "", nullptr, "", 0, nullptr, ""},
    {1, "mi_helpHistory", Fixed<kHistory>, "", 4535, History, ""},
    {1, "mi_HelpAbout", Fixed<kAbout>, "", 4540, About, ""},
};

}  // namespace

std::span<const MenuEntry> CommandTable() {
  // A span over the static table, valid for the whole run.
  return kTable;
}

void RunCommand(const MenuEntry& e, Program& p, Shell& shell) {
  // An entry without a handler (menu, separator, the import item) returns before touching
  // p.cancel.
  if (e.handler == nullptr) return;
  p.cancel = false;  // every command starts afresh; its steps stop at a cancel
  e.handler(p, shell);
}

bool IsMenu(std::span<const MenuEntry> table, std::size_t i) {
  // For example, "mi_viewausdruck" (level 1) followed by a level-2 item gives true, and a level-1
  // separator followed by a level-1 item gives false; the last entry always gives false, as
  // nothing follows it.
  return i + 1 < table.size() && table[i + 1].level > table[i].level;
}

}  // namespace kv40::app
