// The material dialog TForm_kvwst: material number, name, yield strength and factors of shaft
// and hub, with the allowable surface pressure shown while typing.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/format.h"
#include "base/utf8.h"
#include "calc/input_aids.h"
#include "gui/model/input_dialog.h"
#include "gui/model/input_dialogs.h"
#include "tables/lookups.h"

namespace kv40::model::gui {
namespace {

constexpr int kHelpMaterial = 5040;

// The fields of the shaft (part 1) and the hub (part 2).
template <int i>
constexpr TextField kTexts[] = {
    {i == 1 ? "Edit_ident1" : "Edit_ident2", "Werkstoffnummer", kPartText<&SpecState::matnr, i>,
     kMatnrLen, 5340},
    {i == 1 ? "Edit_Name1" : "Edit_name2", "Werkstoffname", kPartText<&SpecState::matname, i>,
     kMatnameLen, 5300},
};
template <int i>
constexpr NumberField kNumbers[] = {
    {i == 1 ? "Edit_Re1" : "Edit_re2", "Streckgrenze (Zugfest.Rm bei spröden WS)  Re",
     Quantity::Stress, kRoundedPartNumber<&SpecState::Re, i>, 5310, &calc::kYieldRange, false,
     nullptr, i == 1 ? "Streckgrenze Re Welle" : "Streckgrenze Re Nabe"},
    {i == 1 ? "Edit_fs1" : "Edit_fs2", "Stützfaktor fS", Quantity::Real,
     kPartNumber<&SpecState::fS, i>, 5400, &calc::kMaterialFactorRange, false, nullptr,
     i == 1 ? "Stützfaktor fS Welle" : "Stützfaktor fS Nabe"},
    {i == 1 ? "Edit_fh1" : "Edit_fh2", "Härteeinflußfaktor fH", Quantity::Real,
     kPartNumber<&SpecState::fH, i>, 5410, &calc::kMaterialFactorRange, false, nullptr,
     i == 1 ? "Härteeinflußfaktor fH Welle" : "Härteeinflußfaktor fH Nabe"},
};

struct PartControls {
  QLineEdit* ident = nullptr;
  ValueEdit* re = nullptr;
  ValueEdit* fs = nullptr;
  ValueEdit* fh = nullptr;
  QLabel* plim = nullptr;
  QPushButton* lookup = nullptr;
};

class MaterialDialog final : public InputDialog {
 public:
  MaterialDialog(app::Program& p, QWidget* parent)
      : InputDialog(p, parent, "TForm_kvwst", QString(kProgramShortName) + "  " + "Werkstoff") {
    auto* layout = new QVBoxLayout(this);
    for (int i = 1; i <= 2; ++i) {
      auto* box = new QGroupBox(i == 1 ? " Innenteil (Welle) " : " Außenteil (Nabe) ", this);
      auto* grid = new QGridLayout(box);
      AddTextFields(
          grid, 0,
          i == 1 ? std::span<const TextField>(kTexts<1>) : std::span<const TextField>(kTexts<2>));
      AddFields(grid, 2,
                i == 1 ? std::span<const NumberField>(kNumbers<1>)
                       : std::span<const NumberField>(kNumbers<2>));
      AddPart(grid, i);
      layout->addWidget(box);
    }
    auto* metric = ArrowButton("Button_metric", "MPa <--> psi", [this] { ToggleUnits(); });
    metric->setMaximumWidth(QWIDGETSIZE_MAX);
    auto* row = new QHBoxLayout;
    row->addWidget(metric);
    row->addStretch();
    layout->addLayout(row);
    layout->addLayout(ButtonRow(kHelpMaterial, true));
  }

 private:
  void AddPart(QGridLayout* g, int i) {
    auto& c = parts_[i];
    const bool shaft = i == 1;
    c.ident = Text(shaft ? "Edit_ident1" : "Edit_ident2");
    c.re = Number(shaft ? "Edit_Re1" : "Edit_re2");
    c.fs = Number(shaft ? "Edit_fs1" : "Edit_fs2");
    c.fh = Number(shaft ? "Edit_fh1" : "Edit_fh2");
    c.plim = new QLabel(this);
    c.plim->setObjectName(shaft ? "Label1" : "Label2");
    g->addWidget(c.plim, 5, 0, 1, 3);
    c.lookup = new QPushButton(this);
    c.lookup->setObjectName(shaft ? "Button1" : "Button2");
    connect(c.lookup, &QPushButton::clicked, this, [this, i] { LookUpMaterial(i); });
    g->addWidget(c.lookup, 0, 3);
    for (ValueEdit* e : {c.re, c.fs, c.fh})
      connect(e, &QLineEdit::textChanged, this, [this, i] { ShowPlim(i); });
  }

  // A material of the material table with the factors of its group, into the connection at
  // once (for the shaft the number typed is where the table opens); Abbrechen keeps it. Only
  // this part's fields show it: what was typed for the other part and not yet confirmed stays.
  void LookUpMaterial(int i) {
    SpecState& s = KeptConnection();
    if (i == 1) s.matnr[1] = base::CutChars(parts_[1].ident->text().toStdString(), kMatnrLen);
    p_.cancel = false;
    tables::PickMaterial(p_, s, tables::kPickRecord, i);
    if (!p_.cancel) {
      tookRecord_ = true;
      ShowPart(s, i);
      ShowUnits();
    }
    p_.cancel = false;
  }

  // plim of part i from what the fields hold now.
  void ShowPlim(int i) {
    const auto& c = parts_[i];
    const Extended plim =
        calc::Plim(calc::RoundToInt32(c.re->Value()), c.fs->Value(), c.fh->Value());
    c.plim->setText(QString::fromStdString(
        "plim = Re * fs * fH = " + base::FormatStressSig(nf_, plim) + " " + base::StressUnit(nf_)));
  }

  // The fields of part i alone.
  void ShowPart(const SpecState& s, int i) {
    auto& c = parts_[i];
    c.ident->setText(QString::fromStdString(s.matnr[i]));
    Text(i == 1 ? "Edit_Name1" : "Edit_name2")->setText(QString::fromStdString(s.matname[i]));
    c.re->SetValue(s.Re[i]);
    c.fs->SetValue(s.fS[i]);
    c.fh->SetValue(s.fH[i]);
    c.lookup->setText(QString::fromStdString(
        s.matnr[i].empty() ? "Werkstoffdatenbank..." : s.matnr[i] + "  Werkstoffdatenbank"));
    ShowPlim(i);
  }

  void ShowValues(const SpecState& s) override {
    InputDialog::ShowValues(s);
    for (int i = 1; i <= 2; ++i)
      ShowPart(s, i);
  }

  PartPair<PartControls> parts_;
};

}  // namespace

app::InputEdit RunMaterialDialog(app::Program& p, QWidget* parent) {
  MaterialDialog dialog(p, parent);
  return dialog.Run();
}

}  // namespace kv40::model::gui
