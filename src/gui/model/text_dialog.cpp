// The text dialog TForm_kveingabetext: drawing names and numbers of shaft and hub, two
// comment lines.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/model/input_dialog.h"
#include "gui/model/input_dialogs.h"

namespace kv40::model::gui {
namespace {

// For part i, the template picks the object names ending in 1 or 2, and each entry reads and
// writes element i of zname, znr or zname2, each limited to its own length.
template <int i>
constexpr TextField kPartTexts[] = {
    {i == 1 ? "Edit_zeichname1" : "Edit_zeichname2", "Zeichnungsname",
     kPartText<&SpecState::zname, i>, kZnameLen},
    {i == 1 ? "Edit_zeichnr1" : "Edit_zeichnr2", "Zeichnungsnummer", kPartText<&SpecState::znr, i>,
     kZnrLen},
    {i == 1 ? "Edit_zeichname21" : "Edit_zeichname22", "2.Zeichnungsname",
     kPartText<&SpecState::zname2, i>, kZname2Len},
};
// Both comment lines go to text[1] and text[2] and share the limit kTextLen.
constexpr TextField kComments[] = {
    {"Edit_info1", "Text 1", kPartText<&SpecState::text, 1>, kTextLen},
    {"Edit_info2", "Text 2", kPartText<&SpecState::text, 2>, kTextLen},
};

class TextDialog final : public InputDialog {
 public:
  TextDialog(app::Program& p, QWidget* parent)
      : InputDialog(p, parent, "TForm_kveingabetext", kProgramTitle) {
    auto* layout = new QVBoxLayout(this);
    // Part 1 is labelled Innenteil and part 2 Außenteil; the span is chosen at run time because
    // the template argument of kPartTexts must be a constant.
    for (int part = 1; part <= 2; ++part) {
      auto* box = new QGroupBox(part == 1 ? " Innenteil (IT) " : " Außenteil (AT) ", this);
      AddTextFields(new QGridLayout(box), 0,
                    part == 1 ? std::span<const TextField>(kPartTexts<1>)
                              : std::span<const TextField>(kPartTexts<2>));
      layout->addWidget(box);
    }
    auto* grid = new QGridLayout;
    AddTextFields(grid, 0, kComments);
    // Each comment field is made wide enough for kTextLen 'x' characters, so a line of full length
    // fits without scrolling.
    for (const TextField& f : kComments) {
      QLineEdit* edit = Text(f.name);
      edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(kTextLen, 'x')));
    }
    layout->addLayout(grid);
    layout->addLayout(ButtonRow(0, false));
  }
};

}  // namespace

app::InputEdit RunTextDialog(app::Program& p, QWidget* parent) {
  TextDialog dialog(p, parent);
  return dialog.Run();
}

}  // namespace kv40::model::gui
