// Number fields, button row and modal run shared by the input dialogs.
#include "gui/model/input_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "base/format.h"
#include "base/utf8.h"
#include "gui/model/input_dialogs.h"
#include "gui/model/place_dialog.h"
#include "help/show_help.h"
#include "model/dialogs.h"

namespace kv40::model::gui {
namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Integers are cut toward zero by the cast, so 3.7 prints as 3. Real and Angle share the plain
// significant-digit format, and an unlisted quantity gives an empty string.
std::string Format(const base::NumberFormat& nf, Quantity q, Extended v) {
  switch (q) {
    case Quantity::Real:
    case Quantity::Angle:
      return base::FormatSig(nf, v);
    case Quantity::RealLong:
      return base::FormatSigLong(nf, v);
    case Quantity::Integer:
      return base::IntToText(static_cast<std::int64_t>(v));
    case Quantity::Length:
      return base::FormatLengthSig(nf, v);
    case Quantity::LengthLong:
      return base::FormatLengthSigLong(nf, v);
    case Quantity::Stress:
      return base::FormatStressSig(nf, v);
    case Quantity::Torque:
      return base::FormatTorqueSig(nf, v);
  }
  return {};
}

// The stored value of a typed text (display unit to stored unit); empty when not a number.
std::optional<Extended> Parse(const base::NumberFormat& nf, Quantity q, const std::string& text) {
  // Integers take only the integer parser. Every other quantity must first pass TryParseNumber and
  // is then converted by its unit's parser. Real, RealLong and Angle fall to the plain
  // ParseNumber.
  if (q == Quantity::Integer) {
    const auto n = base::TryParseInt(text);
    return n ? std::optional<Extended>(static_cast<Extended>(*n)) : std::nullopt;
  }
  if (!base::TryParseNumber(text)) return std::nullopt;
  switch (q) {
    case Quantity::Length:
    case Quantity::LengthLong:
      return base::ParseLength(nf, text);
    case Quantity::Stress:
      return base::ParseStress(nf, text);
    case Quantity::Torque:
      return base::ParseTorque(nf, text);
    default:
      return base::ParseNumber(text);
  }
}

}  // namespace

ValueEdit::ValueEdit(const base::NumberFormat& nf, Quantity q, const char* name, QWidget* parent)
    : QLineEdit(parent), nf_(nf), quantity_(q) {
  setObjectName(name);
}

// Keeps both the exact value and its formatted text, so TryValue can tell whether the user changed
// the field.
void ValueEdit::SetValue(Extended value) {
  shown_ = value;
  shownText_ = Q(Format(nf_, quantity_, value));
  setText(shownText_);
}

Extended ValueEdit::Value() const {
  return TryValue().value_or(0);
}

std::optional<Extended> ValueEdit::TryValue() const {
  // An untouched field returns the exact stored value instead of re-parsing text that formatting
  // may have rounded.
  if (text() == shownText_) return shown_;
  return Parse(nf_, quantity_, text().trimmed().toStdString());
}

// An empty result means the field is acceptable. Otherwise the result names the field by its
// label, or by its object name when there is no label, and says whether the text is not a number
// or out of range. Range bounds are printed in display units.
QString ValueEdit::Refusal() const {
  const QString name = label_.isEmpty() ? objectName() : label_;
  const std::optional<Extended> v = TryValue();
  if (!v) return name + ": " + "Ungültige Eingabe \"" + text() + "\" !";
  // With zero accepted, exactly 0 passes even outside the range.
  if (range_ && !calc::InRange(*range_, *v) && !(zeroAccepted_ && *v == 0)) {
    return name + ": " + "Gültiger Wertebereich: " + (zeroAccepted_ ? "0 oder " : "") +
           Q(Format(nf_, quantity_, range_->lower)) + " .. " +
           Q(Format(nf_, quantity_, range_->upper)) + " !";
  }
  return {};
}

// Real, RealLong and Integer have no unit text.
QString UnitText(const base::NumberFormat& nf, Quantity q) {
  switch (q) {
    case Quantity::Length:
    case Quantity::LengthLong:
      return Q(base::LengthUnit(nf));
    case Quantity::Stress:
      return Q(base::StressUnit(nf));
    case Quantity::Torque:
      return Q(base::TorqueUnit(nf));
    case Quantity::Angle:
      return Q(base::AngleUnit(nf));
    default:
      return {};
  }
}

// shown_ and work_ both start as copies of the program's connection at construction.
InputDialog::InputDialog(app::Program& p, QWidget* parent, const char* objectName,
                         const QString& caption)
    : QDialog(parent), p_(p), nf_(p.config.fmt), shown_(p.connection), work_(p.connection) {
  setObjectName(objectName);
  setWindowTitle(caption);
}

// Shows the values, places the dialog and runs it modally. On OK the result is the current
// connection with the dialog's values taken in, then passed to the Accepted hook. On cancel it is
// kept_, which holds a value only if KeptConnection was called. tookRecord is reported either way.
app::InputEdit InputDialog::Run() {
  ShowValues(shown_);
  PlaceDialog(this, p_);
  app::InputEdit edit;
  if (exec() == QDialog::Accepted) {
    edit.accepted = true;
    edit.connection = Current();
    TakeValues(*edit.connection);
    Accepted(edit);
  } else {
    edit.connection = std::move(kept_);
  }
  edit.tookRecord = tookRecord_;
  return edit;
}

// Copies shown_ on the first call only, so later calls return the same object.
SpecState& InputDialog::KeptConnection() {
  if (!kept_) kept_ = shown_;
  return *kept_;
}

// Unit labels are refreshed last, after the number fields show the values in the current format.
void InputDialog::ShowValues(const SpecState& s) {
  for (const auto& [field, edit] : numbers_)
    edit->SetValue(field->field.get(s));
  for (const auto& [field, edit] : texts_)
    edit->setText(Q(field->field.get(s)));
  ShowUnits();
}

// An unparsable number field is stored as 0, because Value falls back to 0. Text fields are cut to
// their maxLength characters.
void InputDialog::TakeValues(SpecState& s) {
  for (const auto& [field, edit] : numbers_)
    field->field.set(s, edit->Value());
  for (const auto& [field, edit] : texts_) {
    field->field.set(
        s, base::CutChars(edit->text().toStdString(), static_cast<std::size_t>(field->maxLength)));
  }
}

// The message name drops its & marks and outer spaces, so "Ersatz &für" becomes "Ersatz für".
// Registering the field in numbers_ is what makes it reachable by Number, ShowValues and
// TakeValues.
ValueEdit* InputDialog::BindField(const NumberField& f) {
  auto* edit = new ValueEdit(nf_, f.quantity, f.name, this);
  edit->SetLabel(
      QString(f.messageName != nullptr ? f.messageName : f.caption).remove('&').trimmed());
  if (f.range != nullptr) edit->SetRange(*f.range, f.zeroMeansDefault);
  numbers_.emplace_back(&f, edit);
  return edit;
}

// One grid row per field, with label, edit and unit in columns 0 to 2. Only unit labels without a
// fixed unit are tracked, so ShowUnits can relabel them.
void InputDialog::AddFields(QGridLayout* grid, int firstRow, std::span<const NumberField> fields) {
  int row = firstRow;
  for (const NumberField& f : fields) {
    ValueEdit* edit = BindField(f);
    auto* text = new QLabel(f.caption, this);
    text->setBuddy(edit);
    auto* unit = new QLabel(f.unit != nullptr ? QString(f.unit) : UnitText(nf_, f.quantity), this);
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unit, row, 2);
    if (f.unit == nullptr) units_.emplace_back(unit, edit);
    SetHint({text, edit}, f.help);
    ++row;
  }
}

void InputDialog::AddTextFields(QGridLayout* grid, int firstRow,
                                std::span<const TextField> fields) {
  int row = firstRow;
  for (const TextField& f : fields) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(f.name);
    edit->setMaxLength(f.maxLength);
    auto* text = new QLabel(f.caption, this);
    text->setBuddy(edit);
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    SetHint({text, edit}, f.help);
    texts_.emplace_back(&f, edit);
    ++row;
  }
}

// Linear search by object name. An unknown name fails the check and returns null.
ValueEdit* InputDialog::Number(const char* name) const {
  for (const auto& [field, edit] : numbers_) {
    if (std::string_view(field->name) == name) return edit;
  }
  KV40_CHECK(false && "no such number field");
  return nullptr;
}

QLineEdit* InputDialog::Text(const char* name) const {
  for (const auto& [field, edit] : texts_) {
    if (std::string_view(field->name) == name) return edit;
  }
  KV40_CHECK(false && "no such text field");
  return nullptr;
}

// Reports only the first refused enabled field: it beeps, shows the error, restores the field,
// then focuses and selects it. Returns true so accept stops.
bool InputDialog::RefuseFirstBadField() {
  for (ValueEdit* edit : findChildren<ValueEdit*>()) {
    if (!edit->isEnabled()) continue;  // shows what the dialog fills in itself
    const QString refusal = edit->Refusal();
    if (refusal.isEmpty()) continue;
    p_.GetUi().Beep();
    model::ShowError(p_, refusal.toStdString());
    edit->RestoreShown();
    edit->setFocus();
    edit->selectAll();
    return true;
  }
  return false;
}

// Two passes: the fields are first checked without the ranges that depend on other fields, and
// only when they pass are those ranges set and checked. The dialog closes only when both passes
// find nothing.
void InputDialog::accept() {
  UpdateRanges(false);
  if (RefuseFirstBadField()) return;
  UpdateRanges(true);
  if (RefuseFirstBadField()) return;
  QDialog::accept();
}

// OK is the default and accepts, and Abbrechen rejects. The help button exists only for a positive
// help number, and the image button only together with it when withImage is set. The trailing
// stretch keeps the buttons left-aligned.
QHBoxLayout* InputDialog::ButtonRow(int helpNumber, bool withImage) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button_ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("Button_cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  if (helpNumber > 0) {
    auto* help = new QPushButton("&Hilfe", this);
    help->setObjectName("Button_help");
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this,
            [this, helpNumber] { DialogHelp(p_, helpNumber, false); });
    row->addWidget(help);
    if (withImage) row->addWidget(HelpImageButton("Button_helpImage", "Hilfe&bild", helpNumber));
  }
  row->addStretch();
  return row;
}

QPushButton* InputDialog::ArrowButton(const char* name, const QString& caption,
                                      std::function<void()> action) {
  QPushButton* button = NamedButton(this, name, caption);
  // Caps the width at the caption's width plus 24 pixels of padding.
  button->setMaximumWidth(button->fontMetrics().horizontalAdvance(caption) + 24);
  connect(button, &QPushButton::clicked, this, std::move(action));
  return button;
}

QPushButton* InputDialog::HelpImageButton(const char* name, const QString& caption, int n) {
  return ArrowButton(name, caption, [this, n] { DialogHelp(p_, n, true); });
}

void InputDialog::SetHint(std::initializer_list<QWidget*> widgets, int n) {
  // A help number of 0, or a help level of 0, leaves the widgets without tooltips.
  if (n == 0 || p_.config.helpLevel == 0) return;
  const QString hint = QString::fromStdString(help::HelpText(p_, n));
  for (QWidget* w : widgets)
    w->setToolTip(hint);
}

void InputDialog::ToggleUnits() {
  // Values are taken into work_ before the flag flips and shown again from work_ after it.
  // inchUnits 1 becomes 0, and any other value becomes 1.
  TakeValues(work_);
  p_.config.fmt.inchUnits = p_.config.fmt.inchUnits == 1 ? 0 : 1;
  ShowValues(work_);
}

void InputDialog::ShowUnits() {
  for (auto& [label, edit] : units_)
    label->setText(UnitText(nf_, edit->quantity()));
}

app::InputEdit RunInputDialog(app::Program& p, app::InputDialog dialog, QWidget* parent) {
  // Each dialog kind maps to its runner; the tooth profile dialog gets 1 for the shaft and 2 for
  // the hub. An unlisted value returns a default InputEdit.
  switch (dialog) {
    case app::InputDialog::Text:
      return RunTextDialog(p, parent);
    case app::InputDialog::Dimensions:
      return RunDimensionDialog(p, parent);
    case app::InputDialog::Tolerances:
      return RunToleranceDialog(p, parent);
    case app::InputDialog::Measurement:
      return RunMeasurementDialog(p, parent);
    case app::InputDialog::Material:
      return RunMaterialDialog(p, parent);
    case app::InputDialog::Load:
      return RunLoadDialog(p, parent);
    case app::InputDialog::ToothProfileShaft:
      return RunToothProfileDialog(p, 1, parent);
    case app::InputDialog::ToothProfileHub:
      return RunToothProfileDialog(p, 2, parent);
  }
  return {};
}

void DialogHelp(app::Program& p, int n, bool image) {
  help::ShowHelp(p, n, image ? help::HelpMode::Image : help::HelpMode::Text);
}

// Button row for dialogs that are not InputDialogs: OK, Abbrechen and a help button with the given
// caption. The help lambda captures p by reference, so p must outlive the dialog.
QHBoxLayout* FormButtonRow(QDialog* dialog, app::Program& p, int helpNumber,
                           const QString& helpCaption) {
  auto* row = new QHBoxLayout;
  auto* ok = NamedButton(dialog, "Button_ok", "OK");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  auto* cancel = NamedButton(dialog, "Button_cancel", "Abbrechen");
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* help = NamedButton(dialog, "Button_help", helpCaption);
  QObject::connect(help, &QPushButton::clicked, dialog,
                   [&p, helpNumber] { DialogHelp(p, helpNumber, false); });
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  row->addStretch();
  return row;
}

}  // namespace kv40::model::gui
