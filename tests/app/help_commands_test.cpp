// Help → Homepage and Help → E-Mail: the manual in the configured browser, the prepared mail,
// and a message when the desktop cannot start either.
#include "app/help_commands.h"

#include <gtest/gtest.h>

#include "model/process_desktop.h"
#include "support/programs_in_path.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::app {
namespace {

TEST(HelpCommands, TheManualOpensInTheConfiguredBrowser) {
  test::TempDir dir;
  test::ProgramsInPath path(dir);
  const std::string firefox = path.Add("firefox", "exit 0");
  test::TestProgram t;
  t.p.config.htmlBrowser = "firefox";
  ShowManual(t.p);
  ASSERT_EQ(t.desktop.started.size(), 1u);
  EXPECT_EQ(t.desktop.started[0].first, firefox);
  EXPECT_EQ(t.desktop.started[0].second, ManualFile().string());
  EXPECT_EQ(ManualFile().filename(), "index.html");
  EXPECT_FALSE(t.p.cancel);
  EXPECT_TRUE(t.ui.prompts().empty());
}

TEST(HelpCommands, ABrowserThatCannotStartIsSaid) {
  test::TestProgram t;
  t.p.config.htmlBrowser = "c:\\Programme\\Internet Explorer\\Iexplore.exe";
  ShowManual(t.p);
  EXPECT_TRUE(t.p.cancel);
  const auto texts = t.ui.MessageTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(
      texts[0].find("Iexplore.exe\" kann nicht gestartet werden.\nDatei: " + ManualFile().string()),
      std::string::npos)
      << texts[0];
}

// The mail goes to the desktop's opener; an opener that finds no mail program (it ends with an
// error at once, as xdg-open does) is said with what it said, and the address to write to.
TEST(HelpCommands, ThePreparedMailAndAMailProgramThatCannotStart) {
  test::TempDir dir;
  test::ProgramsInPath path(dir);
  const std::string opener = path.Add("xdg-open", "exit 0");
  test::TestProgram t;
  t.p.currentFile = "welle a";
  const std::string url = MailUrl(t.p);
  EXPECT_EQ(url.rfind("mailto:kv40@example.org?subject=KV40%201.3%20-%20", 0), 0u) << url;
  EXPECT_NE(url.find("Version%201.3"), std::string::npos);
  EXPECT_NE(url.find("Plattform%3A%20Linux"), std::string::npos) << url;
  EXPECT_NE(url.find("Datei%3A%20welle%20a"), std::string::npos);

  WriteMail(t.p);
  EXPECT_EQ(t.desktop.startedArgs, (std::vector<std::vector<std::string>>{{opener, url}}));
  EXPECT_TRUE(t.ui.prompts().empty());

  path.Add("xdg-open", "echo 'xdg-open: no method available for opening mailto' >&2\nexit 3");
  model::ProcessDesktop desktop;  // really started
  t.p.desktop = &desktop;
  WriteMail(t.p);
  EXPECT_FALSE(t.p.cancel);  // it started; the failure came after
  EXPECT_EQ(t.ui.MessageTexts(),
            std::vector<std::string>{
                "Das E-Mail-Programm kann nicht gestartet werden (xdg-open, Exit-Code 3).\n"
                "xdg-open: no method available for opening mailto\n"
                "Bitte schreiben Sie an kv40@example.org."});

  path.Alone();  // no opener at all
  std::filesystem::remove(opener);
  t.ui.ClearPrompts();
  WriteMail(t.p);
  EXPECT_TRUE(t.p.cancel);
  EXPECT_EQ(t.ui.MessageTexts(),
            std::vector<std::string>{"Das E-Mail-Programm kann nicht gestartet werden (xdg-open "
                                     "nicht gefunden).\nBitte schreiben Sie an kv40@example.org."});
}

}  // namespace
}  // namespace kv40::app
