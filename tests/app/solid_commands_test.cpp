// The 3D model from the menu and from the shell: the parts chosen, the file, the figures of the
// fit check, the progress window's cancel, and what device 8 refuses.
#include "app/solid_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "calc/driver.h"
#include "model/input_file.h"
#include "support/quiet_shell.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::app {
namespace {

namespace fs = std::filesystem;

// True when part occurs anywhere in text.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each search restarts one character after the last match's start, so overlapping matches count
// too; "aa" in "aaa" gives 2.
std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// The shell's progress window: the steps it was shown, and the answer of its cancel button.
struct ProgressShell : test::QuietShell {
  void BeginProgress(const std::string& caption) override { captions.push_back(caption); }
  // Every step is counted; once cancel is set, the false answer acts as the window's cancel
  // button.
  bool ProgressStep(int) override {
    ++steps;
    return !cancel;
  }
  void EndProgress() override { ++ends; }
  std::vector<std::string> captions;
  int steps = 0, ends = 0;
  bool cancel = false;
};

// Each test gets the example input already calculated, so the 3D commands start from a finished
// connection.
struct Sample {
  Sample() {
    EXPECT_TRUE(model::LoadInputFile(p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
    calc::RecalcAll(p.connection, p.fmt(), p.cancel);
  }
  test::TestProgram t;
  Program& p = t.p;
};

// Answer 3 is "Welle+Nabe". The chosen name has no extension, so ".stp" is added, and the fit
// figures go to "_passung.txt" next to it. One message reports them, and the progress window opens
// and closes once.
TEST(SolidCommands, TheMenuWritesTheModelAndShowsItsFit) {
  test::TempDir dir;
  Sample s;
  ProgressShell shell;
  s.t.ui.AnswerChoose(3).AnswerSaveFile((dir / "paar").string());
  Cad3dModel(s.p, shell);
  EXPECT_FALSE(s.p.cancel);
  ASSERT_TRUE(fs::exists(dir / "paar.stp"));  // the extension added
  EXPECT_TRUE(fs::exists(dir / "paar_passung.txt"));
  const auto choice = s.t.ui.Of(test::PromptKind::Choose);
  ASSERT_EQ(choice.size(), 1u);
  EXPECT_EQ(choice[0].items, (std::vector<std::string>{"Welle", "Nabe", "Welle+Nabe"}));
  const auto messages = s.t.ui.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Has(messages[0], "Gemeinsames Volumen Welle/Nabe: 0.0000 mm³")) << messages[0];
  EXPECT_TRUE(Has(messages[0], "Flankenabstand: 0.0357 mm (berechnet 0.0357 mm)")) << messages[0];
  EXPECT_EQ(shell.captions, (std::vector<std::string>{"3D-Modell (STEP)"}));
  EXPECT_EQ(shell.ends, 1);
}

// Every case must leave the folder empty and use up every queued answer. A cancel during the build
// also sets cancel, with no message box.
TEST(SolidCommands, WhatEndsTheCommandWithoutAFile) {
  struct Case {
    const char* name;
    bool fatal;       // the calculation failed
    bool cancelSave;  // no file chosen
    bool cancelWork;  // "Abbrechen" in the progress window
  };
  const Case cases[] = {
      {"a failed calculation shows its messages", true, false, false},
      {"no file chosen", false, true, false},
      {"cancelled while the solids are built", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    Sample s;
    ProgressShell shell;
    shell.cancel = c.cancelWork;
    // Setting the flag directly marks the calculation as failed without running it again.
    s.p.connection.log.fatal = c.fatal;
    // A failed calculation asks nothing, so no answers are queued; any answer left over would show
    // up in Pending().
    if (!c.fatal) {
      s.t.ui.AnswerChoose(1).AnswerSaveFile(
          c.cancelSave ? std::nullopt : std::optional<std::string>((dir / "w.stp").string()));
    }
    Cad3dModel(s.p, shell);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_EQ(s.t.ui.Pending(), 0u);
    if (c.cancelWork) {
      EXPECT_GT(shell.steps, 0);
      EXPECT_TRUE(s.p.cancel);
      EXPECT_TRUE(s.t.ui.MessageTexts().empty());  // the user knows: no box
    }
  }
}

// /CAD8:8 writes the shaft, 9 the hub, and 10 both plus the fit file. Any other view, or a module
// that cannot be loaded, exits with 1 and writes no STEP file.
TEST(SolidCommands, DeviceEightFromTheShell) {
  struct Case {
    const char* name;
    const char* view;
    const char* module;  // another module file, or nullptr
    int exitCode;
    int welle, nabe;  // products in the file
    bool fitFile;
    const char* says;  // on standard error
  };
  const Case cases[] = {
      {"the shaft", "/CAD8:8", nullptr, 0, 1, 0, false, "Welle: Volumen"},
      {"the hub", "/CAD8:9", nullptr, 0, 0, 1, false, "Nabe: Volumen"},
      {"both and their fit", "/CAD8:10", nullptr, 0, 1, 1, true,
       "Flankenabstand: 0.0357 mm (berechnet 0.0357 mm)"},
      {"no other view", "/CAD8:3", nullptr, 1, 0, 0, false, "Gerät 8 (STEP)"},
      {"no module", "/CAD8:10", "/nowhere/libkv40step.so", 1, 0, 0, false,
       "kann nicht geladen werden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    fs::copy_file(fs::path(KV40_SOURCE_DATA_DIR) / "beispiel1.k40", dir / "beispiel1.k40");
    std::map<std::string, std::string> env;
    // KV40_STEP_MODULE points the loader at another module file, here one that does not exist.
    if (c.module != nullptr) env["KV40_STEP_MODULE"] = c.module;
    const auto run = test::RunKv40({"beispiel1.k40", c.view, "/NOGUI"}, dir.path(), env);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
    EXPECT_EQ(fs::exists(dir / "beispiel1_passung.txt"), c.fitFile);
    if (c.welle + c.nabe == 0) {
      EXPECT_FALSE(fs::exists(dir / "beispiel1.stp"));
      continue;
    }
    const std::string step = test::ReadBytes(dir / "beispiel1.stp");
    EXPECT_EQ(CountOf(step, "PRODUCT('Welle'"), static_cast<std::size_t>(c.welle));
    EXPECT_EQ(CountOf(step, "PRODUCT('Nabe'"), static_cast<std::size_t>(c.nabe));
    // Each product has exactly one solid, so the solid count equals shafts plus hubs.
    EXPECT_EQ(CountOf(step, "MANIFOLD_SOLID_BREP"), static_cast<std::size_t>(c.welle + c.nabe));
  }
}

}  // namespace
}  // namespace kv40::app
