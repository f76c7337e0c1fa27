// The edit commands store what the input dialogs give back: on OK the edited connection, on
// Abbrechen only what an action inside the dialog took; then they calculate.
#include "app/commands.h"

#include <gtest/gtest.h>

#include "calc/driver.h"
#include "support/quiet_shell.h"
#include "support/spline_blocks.h"
#include "support/test_program.h"

namespace kv40::app {
namespace {

// Gives back a prepared answer to every dialog and counts the window's refreshes.
struct AnsweringShell final : test::QuietShell {
  InputEdit RunDialog(InputDialog) override { return answer; }
  void Refresh() override { ++refreshes; }
  InputEdit answer;
  int refreshes = 0;
};

TEST(Commands, EditStepStoresWhatTheDialogGaveBackAndCalculates) {
  struct Case {
    const char* name;
    bool accepted;
    bool withConnection;  // the dialog gives back a connection with a tooth count of 30
    bool tookRecord;
    int storedTeeth;  // z5482 afterwards
    bool modified;
    bool calculated;  // the result z follows the stored block
  };
  const Case cases[] = {
      {"OK", true, true, false, 30, true, true},
      {"Abbrechen", false, false, false, 24, false, false},
      {"Abbrechen after a table record was taken", false, true, true, 30, true, false},
      {"Abbrechen after the tolerance dialog calculated", false, true, false, 30, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    test::SelfDefinedBlock(t.p.connection, 50.2L, 2, 24);
    Recalculate(t.p);
    ASSERT_EQ(t.p.connection.z[1], 24);
    AnsweringShell shell;
    shell.answer.accepted = c.accepted;
    shell.answer.tookRecord = c.tookRecord;
    if (c.withConnection) {
      model::SpecState edited = t.p.connection;
      test::SetBlock(edited, 62.2L, 2, 30);
      shell.answer.connection = edited;
    }
    EditStep(t.p, shell, InputDialog::Dimensions);
    EXPECT_EQ(t.p.cancel, !c.accepted);
    EXPECT_EQ(t.p.connection.z5482, c.storedTeeth);
    EXPECT_EQ(t.p.modified, c.modified);
    EXPECT_EQ(t.p.connection.z[1], c.calculated ? 30 : 24);
    EXPECT_EQ(shell.refreshes, c.calculated ? 1 : 0);
  }
}

TEST(Commands, ToothFormOptionsAreStoredOnlyWhenGiven) {
  test::TestProgram t;
  InputEdit edit;
  edit.accepted = true;
  EXPECT_TRUE(StoreInput(t.p, edit));
  EXPECT_EQ(t.p.toothForm.nInvPoints, 20);
  edit.toothForm = model::ToothFormOptions{};
  edit.toothForm->nInvPoints = 40;
  EXPECT_TRUE(StoreInput(t.p, edit));
  EXPECT_EQ(t.p.toothForm.nInvPoints, 40);
  EXPECT_FALSE(t.p.cancel);
}

}  // namespace
}  // namespace kv40::app
