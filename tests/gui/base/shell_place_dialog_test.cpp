// Dialog size, font scale and placement on the main window, through real widgets.
#include "gui/base/dialog_helpers.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "gui/gui_app.h"
#include "support/test_program.h"

namespace kv40::base::gui {
namespace {

TEST(PlaceDialog, SizesScalesAndCentresOnTheMainWindow) {
  test::GuiApp();
  struct Case {
    const char* name;
    int sizePercent;
    int fontPercent;
    Placement placement;
  };
  // Each case sets the size and font percentages and whether the dialog is moved.
  const Case cases[] = {
      {"as designed", 100, 100, Placement::Centred},
      {"one and a half times the size", 150, 100, Placement::Centred},
      {"double font", 100, 200, Placement::Centred},
      // a dialog larger than the screen is cut to the screen's available geometry and lies
      // inside it, room kept for the window manager's frame
      {"larger than the screen", 1000, 100, Placement::Centred},
      {"text entry: sized, not placed", 150, 100, Placement::SizeOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    t.p.config.dialogSizePercent = c.sizePercent;
    t.p.config.fontScalePercent = c.fontPercent;
    // A 10 pt font and a fixed geometry give the expected font size, size and position a known
    // base.
    QMainWindow main;
    main.setObjectName("Thh");
    QFont mainFont = main.font();
    mainFont.setPointSizeF(10);
    main.setFont(mainFont);
    main.setGeometry(100, 100, 800, 600);

    QDialog dlg(&main);
    auto* layout = new QVBoxLayout(&dlg);
    auto* label = new QLabel("Zähnezahl der Welle", &dlg);
    layout->addWidget(label);

    // the designed size at the scaled font
    QDialog reference;
    // Built apart from the main window with the scaled font set directly, e.g. 20 pt at 200 %, so
    // its sizeHint is the designed size.
    QFont refFont = mainFont;
    refFont.setPointSizeF(10.0 * c.fontPercent / 100.0);
    reference.setFont(refFont);
    auto* refLayout = new QVBoxLayout(&reference);
    refLayout->addWidget(new QLabel("Zähnezahl der Welle", &reference));
    const QSize designed = reference.sizeHint();
    const QPoint before = dlg.pos();

    PlaceDialog(&dlg, t.p, c.placement);
    EXPECT_DOUBLE_EQ(dlg.font().pointSizeF(), 10.0 * c.fontPercent / 100.0);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 10.0 * c.fontPercent / 100.0);
    // Rounded by adding 0.5 before truncating, e.g. a width of 151 at 150 % gives 226.5 + 0.5,
    // which becomes 227.
    const QSize expected(static_cast<int>(designed.width() * c.sizePercent / 100.0 + 0.5),
                         static_cast<int>(designed.height() * c.sizePercent / 100.0 + 0.5));
    const QRect room = main.screen()->availableGeometry();
    // 8 pixels of width and 34 of height are kept free for the window manager's frame.
    const QSize frameMargins(8, 34);
    const QSize fitted = expected.boundedTo(room.size() - frameMargins);
    EXPECT_EQ(dlg.size(), fitted);
    // A dialog cut to the screen is only checked to lie inside it; centring does not apply.
    if (fitted != expected) {
      EXPECT_TRUE(room.contains(QRect(dlg.pos(), fitted + frameMargins)));
      continue;
    }
    if (c.placement == Placement::SizeOnly) {
      EXPECT_EQ(dlg.pos(), before);
      continue;
    }
    const QRect frame = main.frameGeometry();
    // Centred on the main window's frame and clamped to its left edge, e.g. an 800-wide frame and
    // a 300-wide dialog give left + 250; y is 20 pixels lower than centre.
    EXPECT_EQ(dlg.pos().x(), frame.left() + std::max(0, (frame.width() - expected.width()) / 2));
    EXPECT_EQ(dlg.pos().y(),
              frame.top() + std::max(0, (frame.height() - expected.height()) / 2) + 20);
  }
}

}  // namespace
}  // namespace kv40::base::gui
