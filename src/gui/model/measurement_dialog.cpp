// The measurement dialog TForm_messen: ball or pin diameters and teeth spanned of shaft and
// hub, with proposals from the last calculation.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/format.h"
#include "calc/input_aids.h"
#include "calc/input_ranges.h"
#include "calc/measure.h"
#include "gui/model/input_dialog.h"
#include "gui/model/input_dialogs.h"

namespace kv40::model::gui {
namespace {

// Help context that goes to ButtonRow at the bottom of the dialog.
constexpr int kHelpMeasurement = 9020;

// In two columns, shaft and hub, under the labels of the rows.
constexpr NumberField kFields[] = {
    {"Edit_dm1", "Kugel-und Rollendurchmesser DM", Quantity::Length, kPartNumber<&SpecState::DM, 1>,
     0, &calc::kBallRange, false, nullptr, "Kugel-und Rollendurchmesser DM Welle"},
    {"Edit_dm2", "Kugel-und Rollendurchmesser DM", Quantity::Length, kPartNumber<&SpecState::DM, 2>,
     0, &calc::kBallRange, false, nullptr, "Kugel-und Rollendurchmesser DM Nabe"},
    {"Edit_k1", "Messzaehnezahl k", Quantity::Real, kRoundedPartNumber<&SpecState::k, 1>, 0,
     nullptr, false, nullptr, "Messzaehnezahl k Welle"},
    {"Edit_k2", "Messzaehnezahl k", Quantity::Real, kRoundedPartNumber<&SpecState::k, 2>, 0,
     nullptr, false, nullptr, "Messzaehnezahl k Nabe"},
};

// Four number fields bound from kFields, plus a unit button, two proposal arrows and a check box
// that ShowValues and TakeValues handle by hand.
class MeasurementDialog final : public InputDialog {
 public:
  MeasurementDialog(app::Program& p, QWidget* parent)
      : InputDialog(p, parent, "TForm_messen",
                    QString(kProgramShortName) + "  " + "Messzaehnezahl" + ", " +
                        "Kugel-und Rollendurchmesser") {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("External", this), 0, 1);
    grid->addWidget(new QLabel("Internal Spline", this), 0, 2);
    // The row captions come from the shaft entries; the hub entries carry the same caption.
    grid->addWidget(new QLabel(kFields[0].caption, this), 1, 0);
    grid->addWidget(new QLabel(kFields[2].caption, this), 2, 0);
    // Column i of the grid is part i: i = 1 binds kFields[0] (DM shaft) and kFields[2] (k shaft),
    // and i = 2 binds kFields[1] and kFields[3].
    for (int i = 1; i <= 2; ++i) {
      dm_[i] = BindField(kFields[i - 1]);
      k_[i] = BindField(kFields[i + 1]);
      grid->addWidget(dm_[i], 1, i);
      grid->addWidget(k_[i], 2, i);
    }
    unit_ = new QPushButton(this);
    unit_->setObjectName("Button_mm");
    // Not made the default button when it has focus, so Enter in a field does not toggle the
    // units.
    unit_->setAutoDefault(false);
    connect(unit_, &QPushButton::clicked, this, [this] { ToggleUnits(); });
    grid->addWidget(unit_, 1, 3);
    grid->addWidget(ArrowButton("Button_dm", "<", [this] { ProposeBalls(); }), 1, 4);
    grid->addWidget(ArrowButton("Button_k", "<", [this] { ProposeTeeth(); }), 2, 4);
    layout->addLayout(grid);
    pinTable_ = new QCheckBox("Tabelle Welle : Rollenmaß statt Zahnweite anzeigen", this);
    pinTable_->setObjectName("CheckBox_kv7");
    layout->addWidget(pinTable_);
    layout->addLayout(ButtonRow(kHelpMeasurement, true));
  }

 private:
  // Proposals from the last calculation, with the minimum generating profile shift; what they
  // find goes into the connection's messages.
  void ProposeTeeth() {
    // Both teeth counts are written as proposed, with no check for a missing proposal.
    const PartPair<int> k = calc::ProposeMeasuringTeeth(KeptConnection());
    for (int i = 1; i <= 2; ++i)
      k_[i]->SetValue(k[i]);
  }

  void ProposeBalls() {
    const PartPair<Extended> dm = calc::ProposeBallDiameters(KeptConnection(), p_.fmt());
    for (int i = 1; i <= 2; ++i) {
      // A part whose diameter comes back as kNoProposal keeps the value already in its field.
      if (dm[i] != calc::kNoProposal) dm_[i]->SetValue(dm[i]);
    }
  }

  // The base class fills the bound fields; the check box and the unit caption are not
  // NumberFields, so they are set here.
  void ShowValues(const SpecState& s) override {
    InputDialog::ShowValues(s);
    pinTable_->setChecked(s.pinTable);
    // The caption follows the current number format, so it changes whenever the units are toggled
    // and the values are shown again.
    unit_->setText(QString::fromStdString(base::LengthUnit(nf_)));
  }

  void TakeValues(SpecState& s) override {
    InputDialog::TakeValues(s);
    // pinTable is bound through no field, so it is copied back by hand after the base class has
    // taken the number fields.
    s.pinTable = pinTable_->isChecked();
  }

  // Filled for parts 1 and 2 by the constructor, so the proposal buttons can write to them
  // directly.
  PartPair<ValueEdit*> dm_{}, k_{};
  QCheckBox* pinTable_ = nullptr;
  QPushButton* unit_ = nullptr;
};

}  // namespace

// Runs the dialog modally and returns whatever edit Run collects.
app::InputEdit RunMeasurementDialog(app::Program& p, QWidget* parent) {
  MeasurementDialog dialog(p, parent);
  return dialog.Run();
}

}  // namespace kv40::model::gui
