// The plot program: its command line, the wizard, the start without a shell in the temporary
// folder with a plot file of its own per run, and the shipped kv40-plot.
#include "cad/plot_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "cad/kernel.h"
#include "model/process_desktop.h"
#include "support/dxf_check.h"
#include "support/sample_drawing.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

namespace fs = std::filesystem;

// The expected lines show how each answer becomes a switch: windows picks WGRAVOLT over GRAVOLT,
// the folder is joined with "/", format 1 gives /CPS, interface 2 gives /D3 with /F and the out
// file, scale 0 gives /M* and rotate gives /R. The defaults add no switch beyond /CHPL.
TEST(PlotProgram, CommandLineFromTheWizardsAnswers) {
  struct Case {
    const char* name;
    PlotWizardAnswers a;
    const char* expected;
  };
  PlotWizardAnswers ps;
  // The comma operator sets several answers in one statement, so each case's fields stay together.
  ps.windows = true, ps.folder = "c:\\gravolt", ps.file = "*.dxf", ps.format = 1;
  ps.interface = 2, ps.outFile = "out.ps", ps.scale = 0, ps.rotate = true, ps.psFont = "Helvetica";
  PlotWizardAnswers plain;
  plain.folder = "/opt/gravolt", plain.file = "/tmp/gravolt";
  PlotWizardAnswers serial;
  serial.folder = "g", serial.file = "x", serial.format = 3, serial.interface = 0, serial.port = 2;
  serial.scale = 2.5, serial.xOffset = -10, serial.yOffset = 5, serial.textWidth = 0.8;
  const Case cases[] = {
      {"PostScript into a file, fitted and turned", ps,
       "c:\\gravolt/WGRAVOLT *.dxf /CPS /D3 /Fout.ps /M* /R /THelvetica"},
      {"parallel port 1 with the defaults", plain, "/opt/gravolt/GRAVOLT /tmp/gravolt /CHPL"},
      {"serial port 2, scale, offsets, text width", serial,
       "g/GRAVOLT x /CPL2 /D1 /P2 /M2.5 /X-10 /Y5 /B0.8"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case's name to any failure, so the failing case can be told apart.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComposePlotCommand(c.a), c.expected);
  }
}

TEST(PlotProgram, TheWizardAsksAndComposes) {
  test::TestProgram t;
  test::TempDir dir;
  // An empty GRAVOLT.EXE is enough for the wizard to accept this folder after it rejects
  // "/nowhere", as the expected line shows.
  test::WriteBytes(dir / "GRAVOLT.EXE", "");
  // The trailing slash matters: the file argument in the expected line is this folder plus
  // "gravolt", giving /tmp/k/gravolt.
  t.p.config.tempDir = "/tmp/k/";
  // The queued answers are used in the order the wizard asks, so one missing or extra answer
  // shifts all later ones onto the wrong prompts.
  t.ui.AnswerChoose(2)
      .AnswerText("/nowhere")  // asked again: the program is not there
      .AnswerText(dir.path().string())
      .AnswerChoose(1)
      .AnswerChoose(3)
      .AnswerText("plot.hpl")
      .AnswerText("0")
      .AnswerYesNo(true)
      .AnswerText("0")
      .AnswerText("0")
      .AnswerText("1");
  const auto line = RunPlotWizard(t.p, true, "");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(*line, dir.path().string() + "/GRAVOLT /tmp/k/gravolt /CHPL /D3 /Fplot.hpl /M* /R");
  // A fresh program is used whose first choice prompt is cancelled. The wizard then returns no
  // line and sets p.cancel.
  test::TestProgram c;
  c.ui.Cancel(test::PromptKind::Choose);
  EXPECT_FALSE(RunPlotWizard(c.p, true, "").has_value());
  EXPECT_TRUE(c.p.cancel);
}

// The plot file replaces the word that names the drawing (gravolt.dxf, GRAVOLT.DXF or
// /tmp/gravolt) in its own position, and is appended when no such word is present. Quotes group
// words, and runs of spaces only separate them. A blank line gives no arguments at all, not even
// the file.
TEST(PlotProgram, ArgumentsNameThePlotFile) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"kv40-plot gravolt.dxf", {"kv40-plot", "/t/g-1.dxf"}},
      {"C:\\GRAVOLT\\WGRAVOLT GRAVOLT.DXF /M1.0", {"C:\\GRAVOLT\\WGRAVOLT", "/t/g-1.dxf", "/M1.0"}},
      {"/opt/g/GRAVOLT /tmp/gravolt /CHPL", {"/opt/g/GRAVOLT", "/t/g-1.dxf", "/CHPL"}},
      {"xdg-open", {"xdg-open", "/t/g-1.dxf"}},
      {"\"my plot\"  -x  \"a b\"", {"my plot", "-x", "a b", "/t/g-1.dxf"}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(PlotArguments(c.line, "/t/g-1.dxf"), c.args);
  }
}

// Waits for a file the started program writes.
std::string WaitForFile(const fs::path& file) {
  // This waits at most 200 polls of 20 ms, about 4 s, for the started program.
  for (int i = 0; i < 200 && !fs::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The output file appears when the script's redirect opens it, so a short extra wait lets the
  // script finish writing before it is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // "(not started)" turns a program that never ran into a readable mismatch in the caller's
  // EXPECT_EQ.
  return fs::exists(file) ? test::ReadBytes(file) : std::string("(not started)");
}

TEST(PlotProgram, StartedWithoutAShellInTheTemporaryFolderWithAFileOfItsOwn) {
  test::TempDir dir;
  const fs::path tmp = dir / "tmp";
  fs::create_directory(tmp);
  const fs::path fake = dir / "fake plot";
  // The script writes its working directory and then each argument on its own line to "$0.out", so
  // the output shows exactly how the line was split and where it ran.
  test::WriteBytes(fake,
                   "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.out\"\n");
  // owner_all includes the execute bit, which is needed to start the script directly.
  fs::permissions(fake, fs::perms::owner_all);
  test::TestProgram t;
  model::ProcessDesktop desktop;  // really started
  t.p.desktop = &desktop;
  t.p.config.tempDir = tmp.string() + "/";
  // The path holds a space, so it is quoted. "$HOME;x" must arrive unchanged, which shows that no
  // shell expands or splits it, and GRAVOLT.DXF is replaced by the run's file.
  t.p.config.plotCommands[0] = "\"" + fake.string() + "\" --opt GRAVOLT.DXF $HOME;x";

  std::vector<std::string> files;
  // Two runs check that each plot gets a file name of its own.
  for (int run = 0; run < 2; ++run) {
    t.ui.AnswerTextUnchanged();
    test::DrawSample(t.p, CadDevice::Plot);
    ASSERT_FALSE(t.p.cancel);
    const std::string out = WaitForFile(fake.string() + ".out");
    // Removing the output stops the second run's wait from finding the first run's file.
    fs::remove(fake.string() + ".out");
    const std::string file = t.p.drawing.CadFileName;
    files.push_back(file);
    // The first line is the working directory, which must be the temporary folder, and the file
    // takes GRAVOLT.DXF's place between --opt and $HOME;x.
    EXPECT_EQ(out, tmp.string() + "\n--opt\n" + file + "\n$HOME;x\n");
    EXPECT_EQ(fs::path(file).parent_path(), tmp);
    EXPECT_EQ(test::EzdxfAudit(file, true), "ok");
  }
  EXPECT_NE(files[0], files[1]);
  EXPECT_TRUE(fs::exists(files[0])) << "the earlier drawing stays for its plot program";
  const auto shown = t.ui.MessageTexts();
  // Two runs show two messages, and the first names the first run's file.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], files[0] + " wird geplottet..");
}

TEST(PlotProgram, AMissingProgramIsReported) {
  test::TempDir dir;
  test::TestProgram t;
  t.p.config.tempDir = dir.path().string() + "/";
  t.p.config.plotCommands[0] = "kv40-no-such-plotter gravolt.dxf";
  t.ui.AnswerTextUnchanged();
  test::DrawSample(t.p, CadDevice::Plot);
  // A program that cannot be found sets p.cancel, and the second message names only the program,
  // not its arguments.
  EXPECT_TRUE(t.p.cancel);
  const auto shown = t.ui.MessageTexts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "file not found: kv40-no-such-plotter");
  EXPECT_TRUE(fs::exists(t.p.drawing.CadFileName)) << "the plot file stays";
}

// A plot program that ends with an error says so, with what it wrote to its error output and
// where the drawing and the PDF it made lie (the PDF was made, but no viewer showed it).
TEST(PlotProgram, AFailureAfterTheStartIsToldWithTheFiles) {
  test::TempDir dir;
  const fs::path fake = dir / "plotter";
  // The script writes a PDF next to the drawing (${1%.dxf} removes the extension), prints an error
  // to its error output and exits with code 3.
  test::WriteBytes(
      fake,
      "#!/bin/sh\necho pdf > \"${1%.dxf}.pdf\"\n"
      "echo \"xdg-open: no method available for opening '${1%.dxf}.pdf'\" >&2\nexit 3\n");
  fs::permissions(fake, fs::perms::owner_all);
  test::TestProgram t;
  model::ProcessDesktop desktop;
  t.p.desktop = &desktop;
  t.p.config.tempDir = dir.path().string() + "/";
  t.p.config.plotCommands[0] = fake.string() + " gravolt.dxf";
  t.ui.AnswerTextUnchanged();
  test::DrawSample(t.p, CadDevice::Plot);
  EXPECT_FALSE(t.p.cancel);  // it started
  const std::string dxf = t.p.drawing.CadFileName;
  // The PDF's path is the drawing's path with its last four characters, ".dxf", replaced.
  const std::string pdf = dxf.substr(0, dxf.size() - 4) + ".pdf";
  const auto shown = t.ui.MessageTexts();
  ASSERT_EQ(shown.size(), 2u);
  // The message joins the program's path in quotes, the exit code, the error output as written,
  // and the paths of the drawing and the PDF.
  EXPECT_EQ(shown[1], "Das Plotprogramm \"" + fake.string() +
                          "\" ist mit Exit-Code 3 beendet.\n"
                          "xdg-open: no method available for opening '" +
                          pdf +
                          "'\n"
                          "Die Zeichnung liegt in " +
                          dxf + ".\nDie PDF-Datei liegt in " + pdf + ".");
}

TEST(PlotProgram, TheShippedPlotProgramMakesAPdf) {
  test::TempDir dir;
  test::TestProgram t;
  // The drawing is written straight to probe.dxf as a DXF file, so the shipped script gets a real
  // drawing as input.
  test::DrawSample(t.p, {CadDevice::Dxf, (dir / "probe.dxf").string()});
  ASSERT_FALSE(t.p.cancel);
  const fs::path script = fs::path(KV40_BINARY).parent_path() / "kv40-plot";
  const std::string out = test::Shell("'" + script.string() + "' --no-show '" +
                                      (dir / "probe.dxf").string() + "' 2>&1");
  EXPECT_EQ(out, (dir / "probe.pdf").string() + "\n");
  const std::string info = test::Shell("pdfinfo '" + (dir / "probe.pdf").string() + "'");
  EXPECT_NE(info.find("\nPages: "), std::string::npos) << info;
  EXPECT_EQ(info.find("exit"), std::string::npos) << info;
}

}  // namespace
}  // namespace kv40::cad
