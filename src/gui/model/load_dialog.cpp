// The load dialog TForm_kv7last: power, speed and torques (one of P, n, TN derived from the
// other two while typing) and the load factors.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/format.h"
#include "calc/input_aids.h"
#include "gui/model/input_dialog.h"
#include "gui/model/input_dialogs.h"

namespace kv40::model::gui {
namespace {

constexpr int kHelpLoad = 1000;
constexpr Extended kTmaxFactor = 3;  // proposal: Tmax = 3 TN
// The "<" buttons use setText, not SetValue, so the text counts as edited and Value() parses it.
constexpr const char* kOne = "1.0";

// AddFields puts one row per field from row 0, so TN is row 2, Tmax 3, KA 4, K lambda 5 and fW 6.
// The "<" buttons are placed in column 3 of exactly these rows, so reordering this table misplaces
// them.
constexpr NumberField kLoadFields[] = {
    {"Edit_p", "Nennleistung", Quantity::Real, kNumber<&SpecState::P>, 6105, nullptr, false, "kW"},
    {"Edit_n", "Drehzahl", Quantity::Real, kNumber<&SpecState::n>, 6115, nullptr, false, "/min"},
    {"Edit_tnenn", "Nenndrehmoment", Quantity::Torque, kNumber<&SpecState::TN>, 6100,
     &calc::kTorqueRange},
    {"Edit_tmax", "Maximales Drehmoment Tmax", Quantity::Torque, kNumber<&SpecState::Tmax>, 6110,
     &calc::kTorqueRange},
    {"Edit_ka", "Anwendungsfaktor KA", Quantity::Real, kNumber<&SpecState::KA>, 6120,
     &calc::kApplicationFactorRange},
    {"Edit_klambda", "Lastverteilungsfaktor K lambda", Quantity::Real, kNumber<&SpecState::Klambda>,
     6130, &calc::kLoadFactorRange},
    {"Edit_fw", "Lastrichtungswechselfaktor fW", Quantity::Real, kNumber<&SpecState::fW>, 6160,
     &calc::kLoadFactorRange},
};
// Under the heading "Lastspitzenhäufigkeitsfaktor fL".
constexpr NumberField kPeakFields[] = {
    {"Edit_fl1", "Welle", Quantity::Real, kPartNumber<&SpecState::fL, 1>, 6170,
     &calc::kLoadFactorRange, false, nullptr, "Lastspitzenhäufigkeitsfaktor fL Welle"},
    {"Edit_fl2", "Nabe", Quantity::Real, kPartNumber<&SpecState::fL, 2>, 6170,
     &calc::kLoadFactorRange, false, nullptr, "Lastspitzenhäufigkeitsfaktor fL Nabe"},
};

class LoadDialog final : public InputDialog {
 public:
  // Derive() must not run before AddLoadFields has set the edit pointers. No radio button is
  // checked while the dialog is built, so the first toggle comes from ShowValues.
  LoadDialog(app::Program& p, QWidget* parent)
      : InputDialog(p, parent, "TForm_kv7last", QString(kProgramShortName) + " " + "Last") {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DerivedChoice());
    auto* g = new QGridLayout;
    AddLoadFields(g);
    AddFactorFields(g);
    layout->addLayout(g);
    for (const char* text :
         {"p eq,max = T eq,max / (rw * z) * cos alphaw / (L * hw) * kphiß * klambda",
          "plim = Re * fs * fH", "Teq = TN * KA", "S eq = plim * fw / peq ",
          "S max = plim * fL / pmax "}) {
      auto* label = new QLabel(text, this);
      // Only the two formulas starting "p " and "pl" get object names (Label_formel1,
      // Label_formel2); the other three labels stay unnamed.
      if (text[0] == 'p' && text[1] == ' ') label->setObjectName("Label_formel1");
      if (text[0] == 'p' && text[1] == 'l') label->setObjectName("Label_formel2");
      layout->addWidget(label);
    }
    auto* row = new QHBoxLayout;
    auto* metric = ArrowButton("Button_metric", "Nm <--> lb-in", [this] { ToggleUnits(); });
    metric->setMaximumWidth(QWIDGETSIZE_MAX);
    row->addWidget(metric);
    // The help images share the help numbers of their fields (KA 6120, fW 6160, fL 6170); 6180 has
    // no field here.
    row->addWidget(HelpImageButton("Button_helpka", "KA ?", 6120));
    row->addWidget(HelpImageButton("Button_helpfw", "fW ?", 6160));
    row->addWidget(HelpImageButton("Button_helpfl", "fL ?", 6170));
    row->addWidget(HelpImageButton("Button_helpkphi", "k phi ß ?", 6180));
    row->addStretch();
    layout->addLayout(row);
    layout->addLayout(ButtonRow(kHelpLoad, false));
  }

 private:
  // Index 0 is P, 1 is n and 2 is TN, the order that Derived() and ShowValues rely on. toggled
  // fires for the button going off as well, so only the one turning on derives.
  QGroupBox* DerivedChoice() {
    auto* box = new QGroupBox(this);
    box->setObjectName("RadioGroup1");
    auto* inner = new QHBoxLayout(box);
    const char* items[] = {"P", "n", "TN"};
    for (int i = 0; i < 3; ++i) {
      derived_[static_cast<std::size_t>(i)] = new QRadioButton(items[i], box);
      inner->addWidget(derived_[static_cast<std::size_t>(i)]);
      connect(derived_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this](bool on) {
        if (on) Derive();
      });
    }
    return box;
  }

  void AddLoadFields(QGridLayout* g) {
    AddFields(g, 0, kLoadFields);
    p_kw_ = Number("Edit_p");
    n_ = Number("Edit_n");
    tn_ = Number("Edit_tnenn");
    tmax_ = Number("Edit_tmax");
    ka_ = Number("Edit_ka");
    klambda_ = Number("Edit_klambda");
    fw_ = Number("Edit_fw");
    // textEdited fires only on user typing, not on setText, so the SetValue in Derive() does not
    // trigger Derive() again.
    for (ValueEdit* e : {p_kw_, n_, tn_})
      connect(e, &QLineEdit::textEdited, this, [this] { Derive(); });
    // This proposes Tmax from TN's full-precision value, for example TN 150 gives Tmax 450.
    g->addWidget(
        ArrowButton("Button_tmax", "<", [this] { tmax_->SetValue(kTmaxFactor * tn_->Value()); }), 3,
        3);
  }

  void AddFactorFields(QGridLayout* g) {
    g->addWidget(new QLabel("Lastspitzenhäufigkeitsfaktor fL", this), 7, 0);
    AddFields(g, 8, kPeakFields);
    fl1_ = Number("Edit_fl1");
    fl2_ = Number("Edit_fl2");
    g->addWidget(ArrowButton("Button_ka", "<", [this] { ka_->setText(kOne); }), 4, 3);
    g->addWidget(ArrowButton("Button_klambda", "<", [this] { ProposeKlambda(); }), 5, 3);
    g->addWidget(ArrowButton("Button_fw", "<", [this] { fw_->setText(kOne); }), 6, 3);
    g->addWidget(ArrowButton("Button_fl", "<",
                             [this] {
                               fl1_->setText(kOne);
                               fl2_->setText(kOne);
                             }),
                 8, 3, 2, 1);
  }

  // The proposal comes from Current(), the connection as shown or kept, not from the text in the
  // fields. With no proposal, the field gets "1.0".
  void ProposeKlambda() {
    const auto k = calc::ProposeKlambda(Current());
    klambda_->setText(k ? QString::fromStdString(base::FormatFixed(nf_, 1, 2, *k)) : kOne);
  }

  // With no button checked, this falls back to P.
  calc::LoadDerived Derived() const {
    if (derived_[1]->isChecked()) return calc::LoadDerived::n;
    if (derived_[2]->isChecked()) return calc::LoadDerived::TN;
    return calc::LoadDerived::P;
  }

  // The derived field is closed to typing and follows the other two.
  void Derive() {
    const calc::LoadDerived what = Derived();
    p_kw_->setEnabled(what != calc::LoadDerived::P);
    n_->setEnabled(what != calc::LoadDerived::n);
    tn_->setEnabled(what != calc::LoadDerived::TN);
    // Value() is 0 for a text that is not a number. With no result, the derived field keeps its
    // text, but its enabled state has already been switched.
    const auto v = calc::DeriveLoad(what, p_kw_->Value(), n_->Value(), tn_->Value());
    if (!v) return;
    // SetValue keeps the unrounded result, so OK and the Tmax proposal use the exact value rather
    // than the shown digits.
    if (what == calc::LoadDerived::P) p_kw_->SetValue(*v);
    if (what == calc::LoadDerived::n) n_->SetValue(*v);
    if (what == calc::LoadDerived::TN) tn_->SetValue(*v);
  }

  void ShowValues(const SpecState& s) override {
    InputDialog::ShowValues(s);
    // The enum value less one is the radio index. For example, P gives 0, so derived_[0] is
    // checked.
    const auto what = static_cast<std::size_t>(calc::LoadDerivedFrom(s.calcWhat)) - 1;
    // setChecked on a button that is already checked emits no toggled, so Derive() is called
    // directly here.
    if (derived_[what]->isChecked()) {
      Derive();
    } else {
      derived_[what]->setChecked(true);  // derives through the toggle
    }
  }

  void TakeValues(SpecState& s) override {
    InputDialog::TakeValues(s);
    // The choice is stored as the enum's number, the same number that LoadDerivedFrom reads back
    // in ShowValues.
    s.calcWhat = static_cast<std::int32_t>(Derived());
  }

  std::array<QRadioButton*, 3> derived_{};
  ValueEdit *p_kw_, *n_, *tn_, *tmax_, *ka_, *klambda_, *fw_, *fl1_, *fl2_;
};

}  // namespace

// Run() works on a copy, so the program's connection stays unchanged here; the returned InputEdit
// carries the edited values.
app::InputEdit RunLoadDialog(app::Program& p, QWidget* parent) {
  LoadDialog dialog(p, parent);
  return dialog.Run();
}

}  // namespace kv40::model::gui
