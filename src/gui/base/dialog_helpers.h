// What every dialog of the program shares: its size and place by the configured dialog size and
// font scale, buttons found by name, the OK / Abbrechen / help row of a form, the help buttons.
#pragma once

#include "help/help_session.h"
#include "model/session.h"

class QDialog;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

namespace kv40::base::gui {

enum class Placement {
  Centred,   // centred on the main window, 20 pixels lower
  SizeOnly,  // sized and scaled, left where the window system puts it (the text entry)
};

// Gives the dialog the main window's font scaled by fontScalePercent, lays it out, multiplies
// its size by dialogSizePercent and centres it on the main window. Call it once the dialog's
// controls are in place, right before it is shown.
void PlaceDialog(QDialog* dialog, const model::Session& p,
                 Placement placement = Placement::Centred);

// Keeps a top-level window on the screen it shows on (the main window's, else the primary
// one): its size at most the screen's available geometry, its frame inside it. Before the
// first show the window manager's frame is not known; room is kept for a title bar.
void KeepOnScreen(QWidget* window);

// A push button found by its object name in tests; Enter in a field never presses it (only the
// dialog's default button).
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);

// The program's main window: the dialog's parent window, else the top-level window "Thh".
QWidget* MainWindowOf(const QWidget* dialog);

// Opens help text n (mode text) or image n (mode image) of a dialog.
void DialogHelp(help::HelpSession& p, int n, bool image);

// The button row of a form: "OK" (the default button) accepts, "Abbrechen" rejects, the help
// button (helpCaption) opens help text helpNumber. Enter in a field presses only OK.
QHBoxLayout* FormButtonRow(QDialog* dialog, help::HelpSession& p, int helpNumber,
                           const QString& helpCaption);

}  // namespace kv40::base::gui
