// Input sequences, the edit steps and the language switch.
#include "app/commands.h"

#include "app/captions.h"
#include "calc/driver.h"
#include "model/input_file.h"
#include "report/message_help.h"

namespace kv40::app {

void Recalculate(model::Session& p) {
  // Runs the whole calculation of p.connection with the session's number format; RecalcAll gets
  // p.cancel and may set it.
  calc::RecalcAll(p.connection, p.fmt(), p.cancel);
}

bool OpenInputFile(model::Session& p, const std::string& name) {
  // A failed load returns before any calculation.
  if (!model::LoadInputFile(p, name)) return false;
  Recalculate(p);
  return true;
}

bool StoreInput(model::Session& p, InputEdit edit) {
  // Each part is taken only when the dialog returned it; tookRecord marks the inputs modified even
  // on Abbrechen.
  if (edit.connection) p.connection = std::move(*edit.connection);
  if (edit.toothForm) p.toothForm = *edit.toothForm;
  if (edit.tookRecord) p.modified = true;
  p.cancel = !edit.accepted;
  return edit.accepted;
}

void QuickInput(Program& p, Shell& shell) {
  for (InputDialog d : {InputDialog::Text, InputDialog::Dimensions, InputDialog::Tolerances,
                        InputDialog::Measurement, InputDialog::Material, InputDialog::Load}) {
    // Stops at the first dialog that was not accepted; whatever the earlier dialogs stored stays.
    if (!StoreInput(p, shell.RunDialog(d))) break;
  }
  if (p.cancel) {
    // Cleared first because a set cancel stops the calculation; the values entered so far are then
    // calculated, without showing the message list.
    p.cancel = false;
    Recalculate(p);
    return;
  }
  Recalculate(p);
  p.modified = true;
  report::ShowMessageList(p);
}

void EditStep(Program& p, Shell& shell, InputDialog dialog) {
  if (!StoreInput(p, shell.RunDialog(dialog))) return;
  p.modified = true;
  Recalculate(p);
  shell.Refresh();
}

void EditMaterial(Program& p, Shell& shell) {
  if (StoreInput(p, shell.RunDialog(InputDialog::Material))) p.modified = true;
  // A cancelled dialog stored nothing; the calculation must not stop for its cancel.
  p.cancel = false;
  Recalculate(p);
  shell.Refresh();
}

void EditText(Program& p, Shell& shell) {
  if (StoreInput(p, shell.RunDialog(InputDialog::Text))) p.modified = true;
}

void SetLanguage(Program& p, Shell& shell, int i) {
  // Captions for both vocabularies are loaded before the shell applies them and retitles the
  // window.
  p.config.language = i;
  LoadMenuCaptions(p, i);
  LoadTermCaptions(p, i);
  shell.ApplyCaptions();
  shell.UpdateTitle();
}

std::string ErrorItemCaption(const Program& p) {
  // For example, five messages in the log give the error caption followed by " (5)".
  return Caption(p, Cap::ErrorMessages) + " (" + std::to_string(p.connection.log.messageCount) +
         ")";
}

}  // namespace kv40::app
