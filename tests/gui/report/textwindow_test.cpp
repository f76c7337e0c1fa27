// The report text window and the printout of report files, through the real widgets and a
// real PDF printer, checked with poppler's pdfinfo and pdftotext.
#include <algorithm>
#include <cstdio>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "base/codepage.h"
#include "gui/app/qt_desktop.h"
#include "gui/gui_app.h"
#include "gui/report/text_printing.h"
#include "gui/report/text_window.h"
#include "support/programs_in_path.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::report::gui {
namespace {

// Runs a shell command and returns everything it wrote to stdout, read in 4096-byte chunks until
// EOF. It returns an empty string if the command cannot be started.
std::string Run(const std::string& command) {
  std::string out;
  if (std::FILE* f = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
      out.append(buffer, n);
    ::pclose(f);
  }
  return out;
}

int PdfPages(const std::filesystem::path& pdf) {
  const std::string info = Run("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  const auto at = info.find("Pages:");
  // -1 when pdfinfo printed no "Pages:" line. Otherwise stoi skips the spaces after the label and
  // reads the count.
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

std::string PdfPageText(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  // -layout keeps the report's columns. -f and -l set the same number so only that page is
  // extracted, and "-" sends the text to stdout.
  return Run("pdftotext -layout -f " + n + " -l " + n + " '" + pdf.string() + "' - 2>/dev/null");
}

QAction* Action(QWidget& w, const char* name) {
  auto* a = w.findChild<QAction*>(name);
  EXPECT_NE(a, nullptr) << name;
  return a;
}

// A report of three pages with two form feeds between them, in the DOS code page as the
// report writer leaves it.
std::string ThreePageReport() {
  std::string utf8;
  for (int page = 1; page <= 3; ++page) {
    // Each page after the first begins with a form feed, so three pages have two separators.
    if (page > 1) utf8 += "\f\r\n";
    utf8 += "Seite " + std::to_string(page) + " Zähne\r\n";
    utf8 += "Zeile zwei von Blatt " + std::to_string(page) + "\r\n";
  }
  // Written as CP437 bytes, so the umlaut only comes back right if the printing path decodes that
  // code page.
  return base::Utf8ToCp437(utf8).bytes;
}

TEST(TextWindow, ShowsTheFileInTheReportFontAndCopiesIt) {
  test::GuiApp();
  test::TestProgram t;
  test::TempDir dir;
  const auto path = (dir / "outwin.txt").string();
  test::WriteBytes(path, "╔══╗\nMaß über 30°\n");
  t.p.config.printFontName = "DejaVu Sans Mono";
  t.p.config.printFontSize = 11;
  // Both the font size and the bold style must reach the text widget.
  t.p.config.printFontStyle = 1;  // bold

  TextWindow w(t.p);
  w.ShowFile(path);
  EXPECT_EQ(w.windowTitle().toStdString(), "KV40 - " + path);
  auto* memo = w.findChild<QPlainTextEdit*>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->toPlainText().toStdString(), "╔══╗\nMaß über 30°\n");
  EXPECT_EQ(memo->font().pointSize(), 11);
  EXPECT_TRUE(memo->font().bold());

  // Something else is on the clipboard first, so a copy that did nothing cannot pass.
  QGuiApplication::clipboard()->setText("old");
  Action(w, "mi_EditMarkAll")->trigger();
  Action(w, "mi_EditCopy")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "╔══╗\nMaß über 30°\n");

  // A missing file replaces the old text with a not-found line instead of keeping it.
  w.ShowFile((dir / "gone.txt").string());
  EXPECT_EQ(memo->toPlainText().toStdString(), (dir / "gone.txt").string() + " not found !");
}

// The window opens where and as large as the configuration says, at least a report line
// wide, inside the screen's available geometry (room kept for the window manager's frame);
// it keeps a size the user gave it, and a window left as it opened changes no setting.
TEST(TextWindow, OpensInsideTheScreenAndKeepsWhatTheUserChanged) {
  test::GuiApp();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  // The width of a 79-character line in the default configuration's report font, the least width
  // the window should open with.
  const int lineWidth =
      QFontMetrics(ReportFont(model::Config{})).horizontalAdvance(QString(79, 'M'));
  struct Case {
    const char* name;
    model::TextWindowRect configured;
    QPoint pos;  // expected; (-1, -1): anywhere inside
    QSize size;  // expected; a dimension of -1: at least the line, inside the screen
  };
  const Case cases[] = {
      {"a small historic window grows to a line's width", {30, 40, 500, 300}, {30, 40}, {-1, 300}},
      {"the height of a whole page on a small screen", {10, 80, 700, 952}, {-1, -1}, {-1, -1}},
      {"a place off the screen", {5000, 5000, 700, 440}, {-1, -1}, {-1, 440}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    t.p.config.textWindow = c.configured;
    TextWindow w(t.p);
    // The window plus 8 by 34 pixels for a frame must fit into the available area.
    const QRect frame(w.pos(), w.size() + QSize(8, 34));  // a window manager's frame
    EXPECT_TRUE(room.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    if (c.pos != QPoint(-1, -1)) {
      EXPECT_EQ(w.pos(), c.pos);
    }
    // At least a line wide, unless the screen is narrower, in which case as wide as the screen
    // leaves after the frame.
    EXPECT_GE(w.width(), std::min(lineWidth, room.width() - 8));
    if (c.size.height() > 0) {
      EXPECT_EQ(w.height(), c.size.height());
    }
    w.show();
    w.close();
    // Showing and closing without user changes must write nothing back, even where the window
    // opened clamped or widened.
    EXPECT_EQ(t.p.config.textWindow, c.configured);  // left as it opened
  }

  test::TestProgram t;
  t.p.config.textWindow = {30, 40, 700, 300};
  {
    TextWindow w(t.p);
    w.show();
    // 700 x 300 shrunk by 40 gives 260, which Exit saves and the next window opens with.
    w.resize(w.size() - QSize(0, 40));  // resizable
    Action(w, "mi_dateiBeenden")->trigger();
  }
  EXPECT_EQ(t.p.config.textWindow.height, 260);
  TextWindow again(t.p);
  EXPECT_EQ(again.height(), 260);
  // Esc closes it, as it closes the dialogs
  again.show();
  // sent as the keyboard sends it, to the text, which passes it on
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key is sent to Memo1, not the window. The window only closes if the text widget passes
  // Escape on.
  QApplication::sendEvent(again.findChild<QPlainTextEdit*>("Memo1"), &escape);
  EXPECT_FALSE(again.isVisible());
}

TEST(TextWindow, ExportStartsTheConfiguredTextProgram) {
  test::GuiApp();
  test::TempDir dir;
  test::ProgramsInPath path(dir);
  // A fake mousepad script is put on the PATH. Add returns its full path, which the desktop must
  // record as the started program.
  const std::string mousepad = path.Add("mousepad", "exit 0");
  struct Case {
    const char* name;
    std::string program;
    std::optional<model::ProgramFailure> failure;
    std::size_t started;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"started", "mousepad", std::nullopt, 1, {}},
      {"it ends with an error",
       "mousepad",
       model::ProgramFailure{true, 1, 0, "kein Display"},
       1,
       {"\"mousepad\" ist mit Exit-Code 1 beendet: /tmp/outwin.txt wurde nicht geöffnet.\n"
        "kein Display\nDie Datei liegt in /tmp."}},
      {"not there", "notepad", std::nullopt, 0, {"notepad not found\nDatei: /tmp/outwin.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    t.p.config.textProgram = c.program;
    // An injected failure: the program counts as started but ended with exit code 1 and a message
    // on stderr, which the user must be told.
    t.desktop.failure = c.failure;
    TextWindow w(t.p);
    w.ShowFile("/tmp/outwin.txt");
    Action(w, "mi_dateiExportNotepad")->trigger();
    ASSERT_EQ(t.desktop.started.size(), c.started);
    if (c.started > 0) {
      EXPECT_EQ(t.desktop.started[0], std::make_pair(mousepad, std::string("/tmp/outwin.txt")));
    }
    // The "not there" case starts nothing and gives the not-found message with the file's path.
    EXPECT_EQ(t.ui.MessageTexts(), c.messages);
  }
}

TEST(TextWindow, TheQtDesktopOpensOneWindowAndReusesIt) {
  test::GuiApp();
  test::TestProgram t;
  test::TempDir dir;
  test::WriteBytes(dir / "a.txt", "erste\n");
  test::WriteBytes(dir / "b.txt", "zweite\n");
  // The text window looks for a main window by this object name and becomes its child, while still
  // showing as a window of its own.
  QWidget mainWindow;  // the text window goes with the main window
  mainWindow.setObjectName("Thh");
  app::QtDesktop desktop(t.p);
  desktop.ShowTextWindow((dir / "a.txt").string());
  TextWindow* first = desktop.textWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->parentWidget(), &mainWindow);
  EXPECT_TRUE(first->isWindow());
  // A second file goes into the same window and replaces the text.
  desktop.ShowTextWindow((dir / "b.txt").string());
  EXPECT_EQ(desktop.textWindow(), first);
  EXPECT_EQ(first->findChild<QPlainTextEdit*>("Memo1")->toPlainText().toStdString(), "zweite\n");
  desktop.SetClipboardText("über");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "über");
}

// In the window a started program is watched from the event loop: a failure long after the
// command that started it still gives its message.
TEST(TextWindow, TheQtDesktopWatchesProgramsAndSetsOneWaitCursor) {
  test::GuiApp();
  test::TempDir dir;
  test::ProgramsInPath path(dir);
  const std::string late =
      path.Add("xdg-open", "sleep 0.3\necho 'no method available' >&2\nexit 4");
  test::TestProgram t;
  app::QtDesktop desktop(t.p);
  std::vector<model::ProgramFailure> told;
  const auto tell = [&](const model::ProgramFailure& f) { told.push_back(f); };
  // "true" exits 0, which adds nothing to told.
  EXPECT_TRUE(desktop.StartWatched({"true", "/tmp/outwin.txt"}, "", tell));
  EXPECT_TRUE(desktop.StartWatched({late, "/tmp/outwin.txt"}, "", tell));
  EXPECT_EQ(desktop.watching(), 2u);
  // A program that cannot be started returns false and reports at once with started false.
  EXPECT_FALSE(desktop.StartWatched({"/nonexistent/textprogram", "/tmp/outwin.txt"}, "", tell));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_FALSE(told[0].started);
  // qWaitFor runs the event loop for up to 5 seconds, which lets the desktop see both programs
  // end.
  EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.watching() == 0; }, 5000));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[1].started);
  // The late failure carries its exit code and its stderr text.
  EXPECT_EQ(told[1].exitCode, 4);
  EXPECT_EQ(told[1].said, "no method available");

  desktop.SetWaitCursor(true);
  desktop.SetWaitCursor(true);  // a second request does not stack
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  desktop.SetWaitCursor(false);
  // A single false clears it, so the two true requests left only one cursor.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(TextPrinting, PrintsEachFormFeedPageOnAPdfPage) {
  test::GuiApp();
  test::TestProgram t;
  test::TempDir dir;
  test::WriteBytes(dir / "report.txt", ThreePageReport());
  const auto lines = ReadReportText(dir / "report.txt");
  ASSERT_TRUE(lines.has_value());
  // One page for each form-feed separated part, three for this report.
  const auto pages = SplitPages(*lines);
  struct Case {
    const char* name;
    PageRange range;
    std::vector<int> expected;  // report pages found on the PDF pages, in order
  };
  const Case cases[] = {
      {"all pages", {}, {1, 2, 3}},
      {"pages 2 to 3", {2, 3}, {2, 3}},
      {"page 2 only", {2, 2}, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pdf = dir / "out.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // 66 lines per page. The return value is the number of pages printed.
    const int printed = PrintPages(pages, printer, ReportFont(t.p.config), 66, c.range);
    EXPECT_EQ(printed, static_cast<int>(c.expected.size()));
    ASSERT_EQ(PdfPages(pdf), static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const std::string text = PdfPageText(pdf, static_cast<int>(i) + 1);
      const std::string page = std::to_string(c.expected[i]);
      EXPECT_NE(text.find("Seite " + page + " Zähne"), std::string::npos) << text;
      EXPECT_NE(text.find("Zeile zwei von Blatt " + page), std::string::npos) << text;
      // The text of the report's next page (page 1 checks "Blatt 2", page 3 checks "Blatt 1") must
      // not spill onto this PDF page.
      EXPECT_EQ(text.find("Blatt " + std::to_string(c.expected[i] % 3 + 1)), std::string::npos);
    }
  }
}

// Vertical positions (points from the top) of the words "Zeile" on page 1 of the PDF.
std::vector<double> LineTops(const std::filesystem::path& pdf) {
  // -bbox writes each word as a word element with its box coordinates, including the top edge
  // yMin.
  const std::string html = Run("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' - 2>/dev/null");
  std::vector<double> tops;
  for (std::size_t at = html.find("<word"); at != std::string::npos;
       at = html.find("<word", at + 1)) {
    const auto end = html.find("</word>", at);
    // Only words whose text right after the opening tag starts with "Zeile" count, and only if the
    // element is closed.
    if (html.compare(html.find('>', at) + 1, 5, "Zeile") != 0 || end == std::string::npos) continue;
    const auto y = html.find("yMin=\"", at);
    // stod reads the number right after yMin=" and stops at the closing quote.
    tops.push_back(std::stod(html.substr(y + 6)));
  }
  return tops;
}

// Prints the same three lines at 20 and at 40 lines per page and measures the distance between the
// lines on the PDF.
TEST(TextPrinting, LinesPerPageSetTheLinePitch) {
  test::GuiApp();
  test::TestProgram t;
  test::TempDir dir;
  const std::vector<std::string> lines{"Zeile 1", "Zeile 2", "Zeile 3"};
  std::vector<double> pitch;
  for (const int linesPerPage : {20, 40}) {
    const auto pdf = dir / ("pitch" + std::to_string(linesPerPage) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // Three lines without a form feed make one page.
    ASSERT_EQ(PrintPages(SplitPages(lines), printer, ReportFont(t.p.config), linesPerPage), 1);
    const auto tops = LineTops(pdf);
    ASSERT_EQ(tops.size(), 3u);
    // The lines are evenly spaced to within half a point.
    EXPECT_NEAR(tops[2] - tops[1], tops[1] - tops[0], 0.5);
    pitch.push_back(tops[1] - tops[0]);
  }
  // half the lines per page, twice the distance between them
  EXPECT_NEAR(pitch[0], 2 * pitch[1], 0.5);
  // The lines at 40 per page still lie more than 5 points apart, so they did not collapse onto
  // each other.
  EXPECT_GT(pitch[1], 5.0);
}

}  // namespace
}  // namespace kv40::report::gui
