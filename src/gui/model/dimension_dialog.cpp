// The dimension dialog TForm_kv40geo: the DIN 5482 block, pressure angle and face widths,
// typed in or (with the dimension table) taken from a row of DIN 5482.
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calc/driver.h"
#include "calc/input_aids.h"
#include "calc/input_ranges.h"
#include "gui/model/input_dialog.h"
#include "gui/model/input_dialogs.h"
#include "tables/lookups.h"

namespace kv40::model::gui {
namespace {

// Help number of the button row's help and help-image buttons.
constexpr int kHelpDimensions = 5030;

// Rows 0 to 10 of the grid, in this order. The fields without a range here (x*m, r1, r2 and k) get
// none fixed, and UpdateRanges sets the ranges of r1, r2 and k.
constexpr NumberField kBlockFields[] = {
    {"Edit_d1", "Fußkreisdurchmesser Nabe d1", Quantity::Length, kNumber<&SpecState::d1>, 5150,
     &calc::kDiameterRange},
    {"Edit_d2", "Kopfkreisdurchmesser Nabe d2", Quantity::Length, kNumber<&SpecState::d2>, 5155,
     &calc::kDiameterRange},
    {"Edit_d3", "Kopfkreisdurchmesser Welle d3", Quantity::Length, kNumber<&SpecState::d3>, 5160,
     &calc::kDiameterRange},
    {"Edit_d4", "Fußkreisdurchmesser Welle d4", Quantity::Length, kNumber<&SpecState::d4>, 5165,
     &calc::kDiameterRange},
    {"Edit_z", "Zähnezahl z", Quantity::Integer, kNumber<&SpecState::z5482>, 5110,
     &calc::kToothCountRange},
    {"Edit_mn", "Normalmodul mn", Quantity::Length, kNumber<&SpecState::mn5482>, 5090,
     &calc::kModuleRange},
    {"Edit_x_m", "Profilverschiebung x*m", Quantity::Length, kNumber<&SpecState::xm>, 5170},
    {"Edit_r1", "Fußausrundungsradius Nabe r1 max", Quantity::Length, kNumber<&SpecState::r1>,
     5175},
    {"Edit_r2", "Fußausrundungsradius Welle r2 max", Quantity::Length, kNumber<&SpecState::r2>,
     5180},
    {"Edit_k", "Kopfkantenbruch Nabe k min", Quantity::Length, kNumber<&SpecState::kmin>, 5185},
    {"Edit_alpha", "Eingriffswinkel alpha", Quantity::Angle, kNumber<&SpecState::alpha>, 5080,
     &calc::kPressureAngleRange},
};
// Face widths of 0 take the calculation's defaults.
constexpr NumberField kWidthFields[] = {
    {"Edit_b1", "Zahnbreite Welle b1", Quantity::Length, kPartNumber<&SpecState::b, 1>, 5120,
     &calc::kWidthRange, true},
    {"Edit_b2", "Zahnbreite Nabe b2", Quantity::Length, kPartNumber<&SpecState::b, 2>, 5120,
     &calc::kWidthRange, true},
    {"Edit_b12", "tragende Zahnbreite b0", Quantity::Length, kNumber<&SpecState::b0>, 5120,
     &calc::kWidthRange, true},
};

// Adds the block and width fields to one grid, then the source row and the button row.
// InputDialog::Run fills them and collects the result.
class DimensionDialog final : public InputDialog {
 public:
  DimensionDialog(app::Program& p, QWidget* parent)
      : InputDialog(p, parent, "TForm_kv40geo",
                    QString(kProgramShortName) + " - " + "Abmessungen") {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AddBlockFields(grid);
    AddWidthFields(grid);
    layout->addLayout(grid);
    layout->addLayout(SourceRow());
    layout->addLayout(ButtonRow(kHelpDimensions, true));
  }

 private:
  void AddBlockFields(QGridLayout* g) {
    AddFields(g, 0, kBlockFields);
    Number("Edit_d1")->setStyleSheet("QLineEdit { background-color: #ff0000; }");
    // Each "<" button proposes a value from other fields: d3 from d1, d4 from d2, and z from the
    // current state with d1, d2 and mn. z is only set when a proposal comes back.
    buttonD3_ = ArrowButton("Button_d3", "<", [this] {
      Number("Edit_d3")->SetValue(calc::ProposeTipDiameter(Number("Edit_d1")->Value()));
    });
    buttonD4_ = ArrowButton("Button_d4", "<", [this] {
      Number("Edit_d4")->SetValue(calc::ProposeRootDiameter(Number("Edit_d2")->Value()));
    });
    buttonZ_ = ArrowButton("Button_z", "<", [this] {
      const auto z =
          calc::ProposeToothCount(Current(), Number("Edit_d1")->Value(), Number("Edit_d2")->Value(),
                                  Number("Edit_mn")->Value());
      if (z) Number("Edit_z")->SetValue(*z);
    });
    // Rows 2, 3 and 4 are d3, d4 and z in kBlockFields, so each button sits beside the field it
    // fills.
    g->addWidget(buttonD3_, 2, 3);
    g->addWidget(buttonD4_, 3, 3);
    g->addWidget(buttonZ_, 4, 3);
  }

  void AddWidthFields(QGridLayout* g) {
    // Row 11 follows the 11 block rows, so b1, b2 and b0 are rows 11, 12 and 13.
    AddFields(g, 11, kWidthFields);
    ValueEdit* b1 = Number("Edit_b1");
    ValueEdit* b2 = Number("Edit_b2");
    ValueEdit* b0 = Number("Edit_b12");
    ValueEdit* d1 = Number("Edit_d1");
    // b1 is proposed from d1, b2 copies b1, and b0 takes the smaller of b1 and b2: with b1 = 20
    // and b2 = 18, b0 becomes 18. The edit pointers are captured by value.
    g->addWidget(
        ArrowButton("Button_b1", "<", [=] { b1->SetValue(calc::ProposeFaceWidth(d1->Value())); }),
        11, 3);
    g->addWidget(ArrowButton("Button_b2", "<", [=] { b2->SetValue(b1->Value()); }), 12, 3);
    g->addWidget(
        ArrowButton("Button_b12", "<", [=] { b0->SetValue(std::min(b1->Value(), b2->Value())); }),
        13, 3);
    // one button beside all three widths: b1 from d1, b2 and b0 the same
    auto* all = ArrowButton("Button_b123", "<", [=] {
      const Extended b = calc::ProposeFaceWidth(d1->Value());
      b1->SetValue(b);
      b2->SetValue(b);
      b0->SetValue(b);
    });
    all->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The all-widths button spans rows 11 to 13 in column 4.
    g->addWidget(all, 11, 4, 3, 1);
  }

  QHBoxLayout* SourceRow() {
    auto* box = new QGroupBox(this);
    box->setObjectName("RadioGroup_abm");
    auto* inner = new QVBoxLayout(box);
    fromTable_ = new QRadioButton("Database DIN 5482", box);
    selfDefined_ = new QRadioButton("self-defined", box);
    inner->addWidget(fromTable_);
    inner->addWidget(selfDefined_);
    // toggled fires for both checked and unchecked, so this one connection follows every switch
    // between the two radios.
    connect(fromTable_, &QRadioButton::toggled, this, [this] { ShowSource(); });
    database_ = new QPushButton("Datenbank...", this);
    database_->setObjectName("Button_db");
    connect(database_, &QPushButton::clicked, this, [this] { Button_dbClick(); });
    auto* metric = ArrowButton("Button_metric", "mm <--> inch", [this] { ToggleUnits(); });
    // Lifts the width cap ArrowButton sets from the caption, so the button fills the column.
    metric->setMaximumWidth(QWIDGETSIZE_MAX);
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(database_);
    buttons->addWidget(metric);
    row->addLayout(buttons);
    return row;
  }

  // With the table as the source only the table button and the face widths are open.
  void ShowSource() {
    // Disabled block fields are skipped by RefuseFirstBadField, so values taken from the table are
    // not range-checked on OK.
    const bool typed = selfDefined_->isChecked();
    for (const NumberField& f : kBlockFields)
      Number(f.name)->setEnabled(typed);
    for (QWidget* w : {buttonZ_, buttonD3_, buttonD4_})
      w->setEnabled(typed);
    database_->setEnabled(!typed);
  }

  // A row of the DIN 5482 table goes into the connection at once and is calculated, so that the
  // dialog shows what follows from it; Abbrechen afterwards keeps it.
  void Button_dbClick() {
    // KeptConnection copies the shown connection on first use. The typed values go into it first,
    // so the table pick starts from them.
    SpecState& s = KeptConnection();
    TakeValues(s);
    s.normRow = 1;
    // The cancel flag is cleared before the pick and again afterwards, so a cancel in the picker
    // does not carry over to later steps.
    p_.cancel = false;
    const int row = tables::PickDin5482(p_, s, tables::kPickRecord);
    if (!p_.cancel && row > 0) {
      calc::RecalcDimensions(s, p_.fmt(), p_.cancel, row);
      // Run returns the kept connection when the dialog is cancelled, which is how a taken record
      // survives Abbrechen.
      tookRecord_ = true;
      ShowValues(s);
    }
    p_.cancel = false;
  }

  void ShowValues(const SpecState& s) override {
    InputDialog::ShowValues(s);
    (s.abm == 2 ? selfDefined_ : fromTable_)->setChecked(true);
    // Called directly because setChecked emits no toggled signal when the radio is already
    // checked.
    ShowSource();
  }

  void TakeValues(SpecState& s) override {
    InputDialog::TakeValues(s);
    // 2 for self-defined and 1 for the table.
    s.abm = selfDefined_->isChecked() ? 2 : 1;
  }

  // The root radii and the tip chamfer must leave a tool tip and a flank of this block.
  void UpdateRanges(bool othersGood) override {
    // Works on a copy filled with the dialog's values, so the connection itself is not changed.
    SpecState s = Current();
    TakeValues(s);
    ValueEdit* r1 = Number("Edit_r1");
    ValueEdit* r2 = Number("Edit_r2");
    ValueEdit* k = Number("Edit_k");
    // On the first pass of accept, or when the limits do not apply, r1, r2 and k have no range and
    // are only checked for being numbers.
    if (!othersGood || !calc::RoundingLimitsApply(s)) {
      for (ValueEdit* e : {r1, r2, k})
        e->ClearRange();
      return;
    }
    r1->SetRange(calc::RootRadiusRange(s, 2));
    r2->SetRange(calc::RootRadiusRange(s, 1));
    k->SetRange(calc::TipChamferRange(s));
  }

  QPushButton *buttonZ_, *buttonD3_, *buttonD4_, *database_;
  QRadioButton *fromTable_, *selfDefined_;
};

}  // namespace

// Returns the dialog's result; see InputDialog::Run.
app::InputEdit RunDimensionDialog(app::Program& p, QWidget* parent) {
  DimensionDialog dialog(p, parent);
  return dialog.Run();
}

}  // namespace kv40::model::gui
