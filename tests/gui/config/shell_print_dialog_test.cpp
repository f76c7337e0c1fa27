// File → Print and Printer Setup through the real dialogs: the drawing on a PDF page with the
// settings of the dialog, the configured values at every opening, the printer's data.
#include <cstdlib>
#include <filesystem>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/app/shell_dialog_script.h"
#include "gui/find_child.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::app {
namespace {
namespace fs = std::filesystem;

using test::Find;

// The output of a command.
std::string Run(const std::string& cmd) {
  // Collects the whole standard output of a shell command; if popen fails, the result stays empty
  // and the caller's expectations reject it.
  std::string out;
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[512];
    // fgets reads at most 511 characters per call, so a longer line arrives in several pieces that
    // are appended in order.
    while (fgets(buf, sizeof buf, f) != nullptr)
      out += buf;
    pclose(f);
  }
  return out;
}

// One field of pdfinfo, e.g. "Pages".
std::string PdfInfo(const fs::path& pdf, const std::string& field) {
  // stderr is merged in, so a missing file or a missing pdfinfo shows up in the returned text.
  const std::string info = Run("pdfinfo '" + pdf.string() + "' 2>&1");
  const auto at = info.find(field + ":");
  // Without the field, the whole output is returned, so a failing EXPECT_EQ prints what pdfinfo
  // said instead of an empty string.
  if (at == std::string::npos) return info;
  // Skips the colon and the padding spaces before the value; the value runs to the end of its
  // line, e.g. "842 x 595 pts (A4)".
  const auto begin = info.find_first_not_of(' ', at + field.size() + 1);
  return info.substr(begin, info.find('\n', begin) - begin);
}

// The share of pixels of the first page that are not white.
double InkedShare(const fs::path& pdf, const fs::path& dir) {
  // At 30 dpi the page is small enough to scan pixel by pixel; -singlefile writes page.png with no
  // page-number suffix, which the next line relies on.
  Run("pdftoppm -r 30 -png -singlefile '" + pdf.string() + "' '" + (dir / "page").string() + "'");
  const QImage page(QString::fromStdString((dir / "page.png").string()));
  // A page that could not be rendered counts as blank, so the caller's EXPECT_GT fails.
  if (page.isNull()) return 0;
  int inked = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x)
      inked += page.pixelColor(x, y) != Qt::white ? 1 : 0;
  }
  return static_cast<double>(inked) / (page.width() * page.height());
}

TEST(ShellPrintDialog, PrintsTheDrawingWithTheDialogsSettings) {
  test::GuiApp();
  test::TempDir dir;
  test::TestProgram t;
  app::QtUi ui(t.p);
  t.p.ui = &ui;
  // Configured presets the dialog must show: a scale of 1.5, and orientation 1, which the first
  // step expects as the portrait (hochformat) radio button.
  t.p.config.printScaleX = 1.5L;
  t.p.config.printOrientation = 1;
  Thh w(t.p, ui);
  w.ShowLogo();
  const fs::path pdf = dir / "zeichnung.pdf";
  // Sending the program's printer to a PDF file lets the test inspect the printed page without a
  // real printer.
  w.Printer().setOutputFormat(QPrinter::PdfFormat);
  w.Printer().setOutputFileName(QString::fromStdString(pdf.string()));

  test::DialogScript script;
  script.Then([](QWidget& d) {
    EXPECT_EQ(Find<QLineEdit>(d, "Edit_scalex")->text(), "1.5");
    EXPECT_TRUE(Find<QRadioButton>(d, "RadioButton_hochformat")->isChecked());
    // The scale is typed with a decimal comma and still arrives as 0.5 in the graphic settings.
    Find<QLineEdit>(d, "Edit_scalex")->setText("0,5");
    Find<QLineEdit>(d, "Edit_yorigin")->setText("10");
    Find<QCheckBox>(d, "CheckBox_umrandung")->setChecked(true);
    Find<QRadioButton>(d, "RadioButton_querformat")->setChecked(true);
    Find<QPushButton>(d, "Button_ok")->click();
  });
  w.Action("mi_fileprint")->trigger();
  EXPECT_EQ(script.shown, std::vector<std::string>{"TForm_printconf"});
  EXPECT_FALSE(t.p.cancel);
  // The dialog's choices go to t.p.graphic, not to the configuration, as the second opening shows
  // by presenting 1.5 again.
  EXPECT_EQ(t.p.graphic.PrintScaleX, 0.5L);
  EXPECT_EQ(t.p.graphic.PrintOriginY, 10);
  EXPECT_TRUE(t.p.graphic.PrintBorder);
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
  // 842 x 595 points is A4 with its long side across, which comes from the querformat radio button
  // chosen in the dialog.
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "842 x 595 pts (A4)");  // landscape
  EXPECT_GT(InkedShare(pdf, dir.path()), 0.01);                // the logo

  // the next opening shows the configured values again; Abbrechen prints nothing
  fs::remove(pdf);
  // Scale and border come back from the configuration, not from what the previous OK set.
  script.Then([](QWidget& d) {
    EXPECT_EQ(Find<QLineEdit>(d, "Edit_scalex")->text(), "1.5");
    EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox_umrandung")->isChecked());
    Find<QPushButton>(d, "Button_cancel")->click();
  });
  w.Action("mi_fileprint")->trigger();
  EXPECT_TRUE(t.p.cancel);
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_TRUE(script.unexpected.empty());
}

TEST(ShellPrintDialog, PrinterSetupShowsThePrintersData) {
  test::GuiApp();
  test::TempDir dir;
  test::TestProgram t;
  app::QtUi ui(t.p);
  t.p.ui = &ui;
  Thh w(t.p, ui);
  // the PDF of the last print stays as it is: set-up prints nothing
  const fs::path pdf = dir / "probe.pdf";
  // Known bytes in the output file let the end of the test prove that printer set-up did not
  // overwrite it.
  test::WriteBytes(pdf, "%PDF-1.4 der letzte Ausdruck");
  w.Printer().setOutputFormat(QPrinter::PdfFormat);
  w.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
  int rows = 0;
  QString fontsCount;
  test::DialogScript script;
  // Printer set-up first shows the print configuration dialog, then, from its OK, the printer
  // information dialog.
  script.Then([](QWidget& d) { Find<QPushButton>(d, "Button_ok")->click(); });
  script.Then([&](QWidget& d) {
    auto* grid = Find<QTableWidget>(d, "StringGrid_info");
    rows = grid->rowCount();
    EXPECT_EQ(grid->item(0, 0)->text(), "Name");
    // Row 15 holds the font count, so the grid has 16 fixed rows followed by one row per font,
    // which the row count check relies on.
    EXPECT_EQ(grid->item(15, 0)->text(), "Schriften");
    fontsCount = grid->item(15, 1)->text();
    Find<QPushButton>(d, "Button_ok")->click();
  });
  w.Action("mi_fileprintersetup")->trigger();
  EXPECT_EQ(script.shown, (std::vector<std::string>{"TForm_printconf", "TForm_printerinfo"}));
  EXPECT_EQ(rows, 16 + fontsCount.toInt());
  EXPECT_GT(fontsCount.toInt(), 0);
  EXPECT_EQ(test::ReadBytes(pdf), "%PDF-1.4 der letzte Ausdruck");

  // a PDF file in a folder that does not exist: said, nothing written
  w.Printer().setOutputFileName(QString::fromStdString((dir / "fehlt" / "x.pdf").string()));
  std::string said;
  script.Then([](QWidget& d) { Find<QPushButton>(d, "Button_ok")->click(); });
  script.Then([&](QWidget& d) {
    // After the configuration dialog comes the message about the unwritable file; its "text"
    // property holds the message shown.
    said = d.property("text").toString().toStdString();
    qobject_cast<QDialog*>(&d)->accept();
  });
  w.Action("mi_fileprintersetup")->trigger();
  // The failed check leaves the program cancelled.
  EXPECT_TRUE(t.p.cancel);
  EXPECT_NE(said.find("x.pdf kann nicht geschrieben werden"), std::string::npos) << said;
  // Nothing is created on the way, not even the missing folder.
  EXPECT_FALSE(fs::exists(dir / "fehlt"));
  EXPECT_TRUE(script.unexpected.empty());
}

}  // namespace
}  // namespace kv40::app
