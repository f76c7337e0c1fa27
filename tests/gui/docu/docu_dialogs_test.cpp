// The documentation dialogs through their real widgets: what they show, what OK gives back,
// the "<" date buttons, field limits, help buttons and the file choosers.
#include "gui/docu/docu_dialogs.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "gui/model/dialog_driver.h"
#include "support/test_program.h"

namespace kv40::docu::gui {
namespace {

using namespace model::gui::test_driver;

// Gives "(none)" for a missing grid or cell, so an expectation fails with a readable value instead
// of dereferencing nullptr.
std::string Cell(QDialog& d, const char* grid, int row, int column) {
  auto* table = Find<QTableWidget>(d, grid);
  if (table == nullptr || table->item(row, column) == nullptr) return "(none)";
  return table->item(row, column)->text().toStdString();
}

// Captions of all message boxes the scripted UI has recorded since the TestProgram was made; each
// help button press produces one, so the list counts help requests over the whole test.
std::vector<std::string> HelpBoxes(const test::ScriptedUi& ui) {
  std::vector<std::string> captions;
  for (const auto& prompt : ui.Of(test::PromptKind::MessageBox))
    captions.push_back(prompt.caption);
  return captions;
}

TEST(DocuDialogs, ChangeEntry) {
  test::GuiApp();
  test::TestProgram t;
  ChangeEntryForm shown;
  // The index goes into the window title, giving "Änderung 3".
  shown.index = 3;
  // today is what the "<" button offers, both in its caption and as the date it inserts into
  // Edit_changeDate.
  shown.today = "10.12.2026";
  shown.changeText = "alt";
  shown.changeDate = "01.01.2026";
  shown.editor = "KR";
  shown.description = "Zeile 1\nZeile 2";
  std::optional<ChangeEntryForm> result;
  WithDialog([&] { result = RunChangeEntryDialog(t.p, shown, nullptr); },
             [&](QDialog& d) {
               EXPECT_EQ(d.objectName().toStdString(), "TForm_EinAend");
               EXPECT_EQ(d.windowTitle().toStdString(), "Änderung 3");
               EXPECT_EQ(Text(d, "Edit_changeText"), "alt");
               EXPECT_EQ(Text(d, "Edit_changeDate"), "01.01.2026");
               EXPECT_EQ(Find<QPushButton>(d, "Button_today")->text().toStdString(), "<10.12.2026");
               // The edit keeps only its first 20 characters, so the result holds "Fase an der
               // Nabe ver".
               Type(d, "Edit_changeText", "Fase an der Nabe vergrößert");  // 27 characters
               // The editor field takes five characters, turning "Schulz" into "Schul".
               Type(d, "Edit_editor", "Schulz");
               Click(d, "Button_today");
               auto* memo = Find<QPlainTextEdit>(d, "Memo_description");
               // Of the 300 characters put in, the memo keeps 255 and drops the rest.
               memo->setPlainText(QString(300, 'x'));
               EXPECT_EQ(memo->toPlainText().size(), 255) << "255 characters at most";
               // Line breaks in the description reach the result unchanged.
               memo->setPlainText("neu\nzweite Zeile");
               Click(d, "Button_help");
               Click(d, "Button_ok");
             });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->changeText, "Fase an der Nabe ver");
  EXPECT_EQ(result->changeDate, "10.12.2026");
  EXPECT_EQ(result->editor, "Schul");
  EXPECT_EQ(result->description, "neu\nzweite Zeile");
  EXPECT_EQ(HelpBoxes(t.ui), std::vector<std::string>{"HILFETEXT Nr.3000"});

  // Cancel gives back no form, even after something was typed.
  WithDialog([&] { result = RunChangeEntryDialog(t.p, shown, nullptr); },
             [&](QDialog& d) {
               Type(d, "Edit_changeText", "verworfen");
               Click(d, "Button_cancel");
             });
  EXPECT_FALSE(result.has_value());
}

TEST(DocuDialogs, DrawingInformation) {
  test::GuiApp();
  test::TestProgram t;
  // The configured title block text becomes the header of row 3 of the title block grid.
  t.p.config.titleBlockText = "Freigabe";
  t.p.docu.drawingInfo.drawnBy = "Krause";
  t.p.docu.drawingInfo.replaces = "KV-0815";
  t.p.docu.drawingInfo.drawingTextCount = 1;
  // One drawing text: its second value shows in column 1 as "20.5", and its text sits in column 4.
  t.p.docu.drawingInfo.drawingTexts[0] = {10, 20.5L, 3.5L, 0, "Härte 58 HRC"};
  // Builds the form from the program's documentation data; both runs of the dialog start from this
  // same form.
  const DrawingInfoForm shown = ShowDrawingInfoForm(t.p);
  std::optional<DrawingInfoForm> result;
  WithDialog([&] { result = RunDrawingInfoDialog(t.p, shown, nullptr); },
             [&](QDialog& d) {
               EXPECT_EQ(d.windowTitle().toStdString(), "Zeichnungsinfo");
               EXPECT_EQ(Text(d, "Edit_replaces"), "KV-0815");
               auto* title = Find<QTableWidget>(d, "StringGrid_titleBlock");
               EXPECT_EQ(title->verticalHeaderItem(3)->text().toStdString(), "Freigabe");
               EXPECT_EQ(Cell(d, "StringGrid_titleBlock", 0, 1), "Krause");
               EXPECT_EQ(Cell(d, "StringGrid_texts", 0, 1), "20.5");
               EXPECT_EQ(Cell(d, "StringGrid_texts", 0, 4), "Härte 58 HRC");
               Click(d, "Button_today2");
               Type(d, "Edit_replacedBy", "KV-0816");
               // A cell edited directly is read back on OK: names[2] comes from row 2, column 1.
               title->item(2, 1)->setText("Norm-Mann");
               // a text cell still being edited when OK is pressed counts
               auto* texts = Find<QTableWidget>(d, "StringGrid_texts");
               texts->setCurrentCell(1, 4);
               // Opens the cell's editor so that its text is still uncommitted when OK is clicked.
               texts->editItem(texts->item(1, 4));
               auto* editor = qobject_cast<QLineEdit*>(texts->indexWidget(texts->currentIndex()));
               ASSERT_NE(editor, nullptr);
               EXPECT_EQ(editor->maxLength(), 80);
               editor->setText("zweiter Text");
               Click(d, "Button_ok");
             });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->replacedBy, "KV-0816");
  // dates[1] holds the date that Button_today2 inserted.
  EXPECT_EQ(result->dates[1], "10.12.2026");
  EXPECT_EQ(result->names[0], "Krause");
  EXPECT_EQ(result->names[2], "Norm-Mann");
  EXPECT_EQ(result->texts[0].text, "Härte 58 HRC");
  EXPECT_EQ(result->texts[1].text, "zweiter Text");

  // Cancel yields no form; the help caption for this dialog is the only one recorded, because the
  // first run pressed no help button.
  WithDialog([&] { result = RunDrawingInfoDialog(t.p, shown, nullptr); },
             [&](QDialog& d) {
               Click(d, "Button_help");
               Click(d, "Button_cancel");
             });
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(HelpBoxes(t.ui), std::vector<std::string>{"HILFETEXT Nr.3010"});
}

TEST(DocuDialogs, DocumentSetup) {
  test::GuiApp();
  test::TestProgram t;
  // Fills the documentation data with its defaults, among them "xdg-open" as the program of the
  // first document.
  model::InitDocuData(t.p.docu, "10.12.2026");
  // documents is indexed from 0 while the edits count from 1, so entry 1 appears in Edit_file2,
  // and entry 4 in Edit_program5.
  t.p.docu.documents[1] = {"/usr/bin/evince", "/daten/plan.pdf"};
  const DocumentsForm shown = ShowDocumentsForm(t.p);
  // Answers for the file choosers in the order they open: the first picks a file, the second is
  // cancelled.
  t.ui.AnswerOpenFile("/daten/neu/zeichnung.pdf");
  t.ui.AnswerOpenFile(std::nullopt);
  std::optional<DocumentsForm> result;
  WithDialog([&] { result = RunDocumentSetupDialog(t.p, shown, nullptr); },
             [&](QDialog& d) {
               EXPECT_EQ(d.windowTitle().toStdString(), "Document Setup");
               EXPECT_EQ(Text(d, "Edit_program1"), "xdg-open");
               EXPECT_EQ(Text(d, "Edit_file2"), "/daten/plan.pdf");
               Click(d, "Button_file2");     // chosen: the edit shows it
               Click(d, "Button_program5");  // nothing chosen: the edit stays
               Type(d, "Edit_program5", "libreoffice");
               Click(d, "Button_ok");
             });
  ASSERT_TRUE(result.has_value());
  // The chosen file replaces the preset of entry 1; the cancelled chooser left entry 4 alone until
  // "libreoffice" was typed.
  EXPECT_EQ(result->documents[1].file, "/daten/neu/zeichnung.pdf");
  EXPECT_EQ(result->documents[4].program, "libreoffice");
  const auto choosers = t.ui.Of(test::PromptKind::OpenFile);
  // Both file buttons opened a chooser, including the one whose answer was a cancel.
  ASSERT_EQ(choosers.size(), 2u);
  EXPECT_EQ(choosers[0].preset, "/daten") << "starts in the folder of the edit's file";
}

}  // namespace
}  // namespace kv40::docu::gui
