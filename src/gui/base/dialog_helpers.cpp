// Dialog size, font scale and placement on the main window; the shared buttons of dialogs.
#include "gui/base/dialog_helpers.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "help/show_help.h"

namespace kv40::base::gui {
namespace {

// Sizes and places dialogs relative to the main window that MainWindowOf finds. PlaceDialog scales
// font and size by the session's two percent settings and centres the dialog. KeepOnScreen then
// clamps its size and frame into the screen's available area. NamedButton and FormButtonRow build
// the shared buttons, whose help goes through DialogHelp.
constexpr int kPercentMin = 10;
constexpr int kPercentMax = 1000;
constexpr int kBelowCentre = 20;  // dialogs sit a little below the centre of the main window
// The frame a window manager puts around a window not shown yet: borders and a title bar.
constexpr int kFrameSide = 4;
constexpr int kFrameTitle = 30;

// Both percents are clamped to 10..1000 first: 150 gives 1.5, 5 gives 0.1, and 2000 gives 10.0.
double Factor(int percent) {
  return std::clamp(percent, kPercentMin, kPercentMax) / 100.0;
}

}  // namespace

// The dialog's parent decides first. Without one, the top-level widget named "Thh" is taken, else
// null.
QWidget* MainWindowOf(const QWidget* dialog) {
  if (dialog != nullptr && dialog->parentWidget() != nullptr) {
    return dialog->parentWidget()->window();
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "Thh") return w;
  }
  return nullptr;
}

void PlaceDialog(QDialog* dialog, const model::Session& p, Placement placement) {
  if (dialog == nullptr) return;
  const QWidget* main = MainWindowOf(dialog);

  QFont font = main != nullptr ? main->font() : QApplication::font();
  const double fontScale = Factor(p.config.fontScalePercent);
  // Point-sized fonts scale exactly. Pixel-sized ones are rounded and kept at least 1 pixel: 13 px
  // at 1.25 gives 16.25 + 0.5, cut to 16.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * fontScale);
  } else if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * fontScale + 0.5)));
  }
  dialog->setFont(font);

  // The designed size at this font: the layout's wish, or the size the dialog was given.
  dialog->ensurePolished();
  // Polishing and activating the layout first makes sizeHint reflect the scaled font rather than
  // the old one.
  if (dialog->layout() != nullptr) dialog->layout()->activate();
  QSize size = dialog->sizeHint().isValid() ? dialog->sizeHint() : dialog->size();
  size = size.expandedTo(dialog->minimumSizeHint());
  const double sizeScale = Factor(p.config.dialogSizePercent);
  // For example, 400x300 at 120% gives 480x360, then bounded by the dialog's own minimum and
  // maximum size.
  size = QSize(static_cast<int>(size.width() * sizeScale + 0.5),
               static_cast<int>(size.height() * sizeScale + 0.5));
  size = size.expandedTo(dialog->minimumSize()).boundedTo(dialog->maximumSize());
  dialog->resize(size);

  if (placement == Placement::SizeOnly || main == nullptr) {
    KeepOnScreen(dialog);
    return;
  }
  const QRect frame = main->frameGeometry();
  // A dialog wider or taller than the main window starts at its edge instead of going left or up
  // of it. For example, a frame at x 100 and 800 wide with a 480-wide dialog gives left 260.
  const int left = frame.left() + std::max(0, (frame.width() - size.width()) / 2);
  const int top = frame.top() + std::max(0, (frame.height() - size.height()) / 2) + kBelowCentre;
  dialog->move(left, top);
  KeepOnScreen(dialog);
}

void KeepOnScreen(QWidget* window) {
  if (window == nullptr) return;
  const QWidget* main = MainWindowOf(window);
  const QScreen* screen = main != nullptr ? main->screen() : window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // the frame around the client area: as the window manager drew it, or room for one
  QMargins frame(kFrameSide, kFrameTitle, kFrameSide, kFrameSide);
  // A shown window's real frame is measured as the gap between its outer and inner geometry.
  if (window->isVisible()) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  const QSize most(room.width() - frame.left() - frame.right(),
                   room.height() - frame.top() - frame.bottom());
  // The minimum size wins over the screen bound, so a window whose minimum exceeds the room stays
  // larger.
  const QSize size = window->size().boundedTo(most).expandedTo(window->minimumSize());
  if (size != window->size()) window->resize(size);
  // pos() is the frame's corner
  const int x = std::clamp(
      window->x(), room.left(),
      std::max(room.left(), room.right() + 1 - size.width() - frame.left() - frame.right()));
  // The upper bound is kept no lower than the room's edge, so a too-large window is pinned to the
  // top-left. For example, a 1920-wide room, a 600-wide window and 4-pixel sides give x at most
  // 1312.
  const int y = std::clamp(
      window->y(), room.top(),
      std::max(room.top(), room.bottom() + 1 - size.height() - frame.top() - frame.bottom()));
  if (QPoint(x, y) != window->pos()) window->move(x, y);
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

void DialogHelp(help::HelpSession& p, int n, bool image) {
  help::ShowHelp(p, n, image ? help::HelpMode::Image : help::HelpMode::Text);
}

QHBoxLayout* FormButtonRow(QDialog* dialog, help::HelpSession& p, int helpNumber,
                           const QString& helpCaption) {
  auto* row = new QHBoxLayout;
  auto* ok = NamedButton(dialog, "Button_ok", "OK");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  auto* cancel = NamedButton(dialog, "Button_cancel", "Abbrechen");
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* help = NamedButton(dialog, "Button_help", helpCaption);
  // The lambda keeps p by reference, so the help session must outlive the dialog.
  QObject::connect(help, &QPushButton::clicked, dialog,
                   [&p, helpNumber] { DialogHelp(p, helpNumber, false); });
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  row->addStretch();
  return row;
}

}  // namespace kv40::base::gui
