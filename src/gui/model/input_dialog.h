// Building blocks shared by the input dialogs: number fields that keep full precision while
// their text is untouched, the binding of fields to the connection (one table per dialog), the
// OK/Abbrechen/help button row and the modal run on a copy of the connection.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QDialog>
#include <QLineEdit>

#include "app/program.h"
#include "app/shell.h"
#include "calc/input_aids.h"
#include "calc/input_ranges.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kv40::model::gui {

// How a number field shows and reads its value.
enum class Quantity {
  Real,        // FormatSig / ParseNumber
  RealLong,    // FormatSigLong / ParseNumber
  Integer,     // decimal / ParseInt
  Angle,       // degrees, FormatSig / ParseNumber
  Length,      // mm, shown in the display unit
  LengthLong,  // mm, with more digits
  Stress,      // N/mm^2, shown in the display unit
  Torque,      // N m, shown in the display unit
};

// A number entry. Value() gives back exactly what SetValue() showed while the text is
// unchanged (the text is rounded, the value is not); an edited text is parsed in the
// current display unit. TryValue() is empty for a text that is not a number, for which
// Value() gives 0 (the dialog's own helpers compute with it while the user types).
class ValueEdit final : public QLineEdit {
  Q_OBJECT

 public:
  ValueEdit(const base::NumberFormat& nf, Quantity q, const char* name, QWidget* parent);
  void SetValue(Extended value);
  Extended Value() const;
  std::optional<Extended> TryValue() const;
  Quantity quantity() const { return quantity_; }

  // The field's name in messages (its label).
  void SetLabel(const QString& label) { label_ = label; }
  const QString& label() const { return label_; }
  // The values OK accepts (stored units); without one any number is accepted. With
  // zeroMeansDefault, 0 is accepted too (the calculation puts its default in).
  void SetRange(const calc::InputRange& range, bool zeroMeansDefault = false) {
    range_ = range;
    zeroAccepted_ = zeroMeansDefault;
  }
  void ClearRange() { range_.reset(); }
  // Empty when the text is a number within the range; else the message that refuses it.
  QString Refusal() const;
  // Shows the value of the last SetValue again.
  void RestoreShown() { setText(shownText_); }

 private:
  const base::NumberFormat& nf_;
  Quantity quantity_;
  Extended shown_ = 0;
  QString shownText_;
  QString label_;
  std::optional<calc::InputRange> range_;
  bool zeroAccepted_ = false;
};

// The unit label of a quantity in the current display unit ("mm", "in", "MPa", ...).
QString UnitText(const base::NumberFormat& nf, Quantity q);

// Where a dialog field of the connection is read (ShowValues) and written (TakeValues).
template <class T>
struct FieldAccess {
  T (*get)(const SpecState&);
  void (*set)(SpecState&, T);
};
using NumberAccess = FieldAccess<Extended>;
using TextAccess = FieldAccess<std::string>;

// A number of the connection, converted to and from Extended.
template <auto Member>
inline constexpr NumberAccess kNumber{
    [](const SpecState& s) { return static_cast<Extended>(s.*Member); },
    [](SpecState& s, Extended v) {
      s.*Member = static_cast<std::remove_cvref_t<decltype(s.*Member)>>(v);
    }};
// The number of part i (1 shaft, 2 hub) of a pair.
template <auto Member, int i>
inline constexpr NumberAccess kPartNumber{
    [](const SpecState& s) { return static_cast<Extended>((s.*Member)[i]); },
    [](SpecState& s, Extended v) {
      (s.*Member)[i] = static_cast<std::remove_cvref_t<decltype((s.*Member)[i])>>(v);
    }};
// A whole number of part i, the entry rounded to the nearest (halves to even).
template <auto Member, int i>
inline constexpr NumberAccess kRoundedPartNumber{
    [](const SpecState& s) { return static_cast<Extended>((s.*Member)[i]); },
    [](SpecState& s, Extended v) { (s.*Member)[i] = calc::RoundToInt32(v); }};
// The text of part i of a pair.
template <auto Member, int i>
inline constexpr TextAccess kPartText{[](const SpecState& s) { return (s.*Member)[i]; },
                                      [](SpecState& s, std::string v) { (s.*Member)[i] = v; }};

// One number field of an input dialog: the binding of its control to the connection.
struct NumberField {
  const char* name;     // object name of the edit ("Edit_d1")
  const char* caption;  // its label; messages name the field by it
  Quantity quantity;
  NumberAccess field;
  int help = 0;                             // help text of its hint; 0: none
  const calc::InputRange* range = nullptr;  // what OK accepts; nullptr: any number
  bool zeroMeansDefault = false;            // 0 is accepted too (the calculation's default)
  const char* unit = nullptr;               // a fixed unit label; nullptr: the quantity's
  const char* messageName = nullptr;        // the name in messages, where not the caption
};

// One text field: stored cut to maxLength characters.
struct TextField {
  const char* name;
  const char* caption;
  TextAccess field;
  int maxLength;
  int help = 0;
};

class InputDialog : public QDialog {
  Q_OBJECT

 public:
  // Runs the dialog modally on a copy of the program's connection, which it never changes:
  // ShowValues first; OK gives back the copy with the values taken, Abbrechen and Esc what the
  // dialog's own actions kept (KeptConnection).
  app::InputEdit Run();
  // OK: every enabled number field must hold a number within its range; the first that does
  // not is named in an error, shows its previous value again and keeps the dialog open.
  void accept() override;

 protected:
  InputDialog(app::Program& p, QWidget* parent, const char* objectName, const QString& caption);
  // The bound fields; a dialog adds what else its controls show and take.
  virtual void ShowValues(const SpecState& s);
  virtual void TakeValues(SpecState& s);
  // Called on OK after the values were taken, for what is not part of the connection.
  virtual void Accepted(app::InputEdit& edit) { (void)edit; }

  // The connection the dialog shows: the program's, or the copy its actions have changed.
  const SpecState& Current() const { return kept_ ? *kept_ : shown_; }
  // For an action that takes something into the connection while the dialog is open (a table
  // record, the tolerance selections): the copy it works on, which Abbrechen keeps as well.
  SpecState& KeptConnection();

  // The fields as "label | edit | unit" rows of grid from firstRow on.
  void AddFields(QGridLayout* grid, int firstRow, std::span<const NumberField> fields);
  void AddTextFields(QGridLayout* grid, int firstRow, std::span<const TextField> fields);
  // The edit of a field, bound but not placed (for a dialog that lays out its own grid).
  ValueEdit* BindField(const NumberField& f);
  // The bound edits by object name.
  ValueEdit* Number(const char* name) const;
  QLineEdit* Text(const char* name) const;
  // The ranges of fields whose limits follow from other fields: OK first takes them away
  // (othersGood false), checks every field, then sets them from the other fields
  // (othersGood true) and checks again.
  virtual void UpdateRanges(bool /*othersGood*/) {}

  // "OK", "Abbrechen" and, with a help number, "&Hilfe" (and "Hilfe&bild").
  QHBoxLayout* ButtonRow(int helpNumber, bool withImage);
  // A "<" button with its object name that runs action.
  QPushButton* ArrowButton(const char* name, const QString& caption, std::function<void()> action);
  // A button that shows help image n.
  QPushButton* HelpImageButton(const char* name, const QString& caption, int n);
  // With the help level on, the widgets show help text n as their hint.
  void SetHint(std::initializer_list<QWidget*> widgets, int n);
  // Takes the controls into a working copy, flips mm/inch and shows the copy again: the
  // connection is untouched until OK.
  void ToggleUnits();
  // Rewrites the unit labels of the fields added with AddFields.
  void ShowUnits();

  app::Program& p_;
  const base::NumberFormat& nf_;
  bool tookRecord_ = false;  // an action took a table record (the inputs count as modified)

 private:
  const SpecState& shown_;  // the program's connection: read, never written
  std::optional<SpecState> kept_;
  SpecState work_;  // the units toggle's copy
  std::vector<std::pair<const NumberField*, ValueEdit*>> numbers_;
  std::vector<std::pair<const TextField*, QLineEdit*>> texts_;
  // Refuses the first enabled field that holds no number or one outside its range.
  bool RefuseFirstBadField();
  std::vector<std::pair<QLabel*, ValueEdit*>> units_;
};

// Opens help text n (mode text) or image n (mode image) of a dialog.
void DialogHelp(app::Program& p, int n, bool image);

// The button row of a form: "OK" (the default button) accepts, "Abbrechen" rejects, the help
// button (helpCaption) opens help text helpNumber. Enter in a field presses only OK.
QHBoxLayout* FormButtonRow(QDialog* dialog, app::Program& p, int helpNumber,
                           const QString& helpCaption);

}  // namespace kv40::model::gui
