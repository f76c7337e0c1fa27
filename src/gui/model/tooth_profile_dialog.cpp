// The tooth-profile options TForm_kv7config of the CAD tooth form of one part: involute
// points, polyline, generating profile shift, diameters and root trochoid.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/model/input_dialog.h"
#include "gui/model/input_dialogs.h"

namespace kv40::model::gui {
namespace {

// Help context that goes to ButtonRow.
constexpr int kHelpToothProfile = 1000;

// The generating profile shift of part i, kept as the mean one as well (the tooth form draws it).
template <int i>
constexpr NumberAccess kProfileShift{[](const SpecState& s) { return s.xem[i]; },
                                     [](SpecState& s, Extended v) {
                                       // The setter writes the mean shift as well, while the
                                       // getter reads only xem, so xemean follows every value the
                                       // user enters.
                                       s.xem[i] = v;
                                       s.xemean[i] = v;
                                     }};
// A one-element array, so AddFields can take it as a span; the template argument selects the part.
template <int i>
constexpr NumberField kProfileShiftField[] = {
    {"Edit_xe", "Erzeug.Prof.versch.faktor xe", Quantity::RealLong, kProfileShift<i>, 8330}};

class ToothProfileDialog final : public InputDialog {
 public:
  // part chooses the caption suffix Welle or Nabe, and part_ tells the arrow buttons which part's
  // values to fetch.
  ToothProfileDialog(app::Program& p, int part, QWidget* parent)
      : InputDialog(p, parent, "TForm_kv7config",
                    QString(kProgramShortName) + " CAD " + (part == 1 ? "Welle" : "Nabe")),
        part_(part) {
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    points_ = new QSpinBox(this);
    points_->setObjectName("edit_anzevolvpoints");
    points_->setRange(1, kMaxInvolutePoints);
    auto* pointsLabel = new QLabel("Anzahl der Punkte für die Evolvente", this);
    pointsLabel->setBuddy(points_);
    SetHint({pointsLabel, points_}, 8300);
    g->addWidget(pointsLabel, 0, 0);
    g->addWidget(points_, 0, 1);
    polyline_ = Check(g, 1, "Evolvente als Polylinie ?", "CheckBox_polyline");
    SetHint({polyline_}, 8310);
    AddFields(g, 2,
              part == 1 ? std::span<const NumberField>(kProfileShiftField<1>)
                        : std::span<const NumberField>(kProfileShiftField<2>));
    // Looks the field up by the name that AddFields just created, so it must come after AddFields.
    xe_ = Number("Edit_xe");
    auto* arrows = new QHBoxLayout;
    // The arrows copy xem, xemaxM or xeminM of this part from Current() into the field; they do
    // not write to the connection themselves.
    arrows->addWidget(
        ArrowButton("Button_xem", "<", [this] { xe_->SetValue(Current().xem[part_]); }));
    arrows->addWidget(
        ArrowButton("Button_xemax", "< max", [this] { xe_->SetValue(Current().xemaxM[part_]); }));
    arrows->addWidget(
        ArrowButton("Button_xemin", "< min", [this] { xe_->SetValue(Current().xeminM[part_]); }));
    g->addLayout(arrows, 2, 3);
    diameters_ = Check(g, 3, "Durchmesser einzeichnen ?", "CheckBox_durchmesser_anzeigen");
    trochoid_ = Check(g, 4, "Tooth Root Trochoide", "CheckBox_fussausrundung_zeichnen");
    layout->addLayout(g);
    layout->addLayout(ButtonRow(kHelpToothProfile, false));
  }

 private:
  QCheckBox* Check(QGridLayout* g, int row, const char* text, const char* name) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    g->addWidget(box, row, 0, 1, 2);
    return box;
  }

  void ShowValues(const SpecState& s) override {
    InputDialog::ShowValues(s);
    const auto& o = p_.toothForm;
    // A stored count of 0 is shown as 20, which also stays inside the spin box range.
    points_->setValue(o.nInvPoints == 0 ? 20 : o.nInvPoints);
    polyline_->setChecked(o.invPolyline);
    // Only the value 2 shows as checked; Accepted writes 2 or 1 back.
    diameters_->setChecked(o.drawDiameters == 2);
    trochoid_->setChecked(o.drawTrochoid);
  }

  // The drawing options are no part of the connection.
  void Accepted(app::InputEdit& edit) override {
    // Starts from the program's options, so any option this dialog does not show keeps its value;
    // the result goes into the edit and not directly into the program.
    model::ToothFormOptions o = p_.toothForm;
    o.nInvPoints = points_->value();
    o.invPolyline = polyline_->isChecked();
    o.drawDiameters = diameters_->isChecked() ? 2 : 1;
    o.drawTrochoid = trochoid_->isChecked();
    edit.toothForm = o;
  }

  int part_;
  QSpinBox* points_ = nullptr;
  QCheckBox *polyline_ = nullptr, *diameters_ = nullptr, *trochoid_ = nullptr;
  ValueEdit* xe_ = nullptr;
};

}  // namespace

app::InputEdit RunToothProfileDialog(app::Program& p, int part, QWidget* parent) {
  // Any part other than 1 or 2 is refused before a dialog is built.
  KV40_CHECK(part == 1 || part == 2);
  ToothProfileDialog dialog(p, part, parent);
  return dialog.Run();
}

}  // namespace kv40::model::gui
