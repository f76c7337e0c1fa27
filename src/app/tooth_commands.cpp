// The commands of the tooth-form pictures.
#include "app/tooth_commands.h"

#include "app/commands.h"

#include "cad/tooth_menu.h"
#include "report/message_help.h"

namespace kv40::app {
namespace {

// A failed calculation has nothing to draw: its messages are shown instead.
bool Calculated(Program& p) {
  if (!p.connection.log.fatal) return true;
  report::ShowMessageList(p);
  return false;
}

}  // namespace

// The view number is passed straight to the tooth-form menu on the screen device, while
// CadToothForm passes 0 and lets the menu ask for the device.
void ViewToothForm(Program& p, int view) {
  if (!Calculated(p)) return;
  cad::ToothFormMenu(p, cad::CadDevice::Screen, view);
}

void CadToothForm(Program& p) {
  if (!Calculated(p)) return;
  cad::ToothFormMenu(p, cad::CadDevice::Ask, 0);
}

void CadToothProfile(Program& p, Shell& shell, int part) {
  // Part 1 selects the shaft profile dialog; any other value selects the hub.
  const InputDialog dialog =
      part == 1 ? InputDialog::ToothProfileShaft : InputDialog::ToothProfileHub;
  // The dialog runs and its input is stored before the fatal check, so a failed store ends the
  // command, and a fatal log after storing shows the messages instead of the picture.
  if (!StoreInput(p, shell.RunDialog(dialog)) || !Calculated(p)) return;
  cad::ToothPictureChoice(p, cad::CadDevice::Ask, part);
}

bool DrawDefaultView(Program& p) {
  int view = 0;
  // Drawing kind 4 draws view 6 and kind 5 draws view 3; any other kind draws nothing and returns
  // false.
  switch (p.config.mainDrawingKind) {
    case 4:
      view = 6;
      break;
    case 5:
      view = 3;
      break;
    default:
      return false;
  }
  if (p.connection.log.fatal) return false;
  // Cleared before drawing so that an earlier cancel is not read as this drawing's, and cleared
  // again afterwards so it does not carry into the next command.
  p.cancel = false;
  cad::ToothFormView(p, cad::CadDevice::Screen, view);
  const bool drawn = !p.cancel;
  p.cancel = false;
  return drawn;
}

}  // namespace kv40::app
