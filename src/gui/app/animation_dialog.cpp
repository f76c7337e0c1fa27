// The demonstration's stepping dialog.
#include "gui/app/animation_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/base/dialog_helpers.h"

namespace kv40::app {

AnimationDialog::AnimationDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("TForm_animation");
  setWindowTitle("Animation");
  // a small window that stays above the pictures, the report and the table
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  step_ = new QLabel(this);
  step_->setObjectName("Label_step");
  caption_ = new QLabel(this);
  caption_->setObjectName("Label_caption");
  caption_->setWordWrap(true);
  caption_->setMinimumWidth(420);
  next_ = base::gui::NamedButton(this, "Button_next", "+");
  // The default button, so Enter goes on to the next step.
  next_->setDefault(true);
  next_->setToolTip("nächster Schritt");
  run_ = base::gui::NamedButton(this, "Button_run", "++");
  run_->setToolTip("die restlichen Schritte laufen von selbst");
  connect(next_, &QPushButton::clicked, this, [this] { Next(); });
  connect(run_, &QPushButton::clicked, this, [this] { Run(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(next_);
  buttons->addWidget(run_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(step_);
  layout->addWidget(caption_);
  layout->addLayout(buttons);
}

// Blocks in the nested loop wait_ until "+" (Next), "++" (Run) or closing the dialog quits it. It
// returns false once the dialog is closed, so the caller can stop the presentation.
bool AnimationDialog::Step(const QString& caption, int i, int n, int pauseMs) {
  if (closed_) return false;
  ShowStep(caption, i, n);
  // After Run, a timer ends each wait by itself after pauseMs.
  if (running_) QTimer::singleShot(pauseMs, &wait_, &QEventLoop::quit);
  wait_.exec();
  return !closed_;
}

void AnimationDialog::ShowStep(const QString& caption, int i, int n) {
  step_->setText(QString("Schritt %1 von %2").arg(i).arg(n));
  caption_->setText(caption);
  // On first showing, the dialog is placed near the parent's bottom right: 40 px in from the right
  // edge and 60 px up from the bottom.
  if (!isVisible() && !closed_) {
    adjustSize();
    if (QWidget* main = parentWidget()) {
      const QRect r = main->geometry();
      move(r.right() - width() - 40, r.bottom() - height() - 60);
    }
    show();
  }
  raise();
}

bool AnimationDialog::Pause(int ms) {
  if (closed_) return false;
  // a loop of its own: "+" quits only the wait for the next step
  QEventLoop pause;
  QTimer::singleShot(ms, &pause, &QEventLoop::quit);
  // Waits ms milliseconds. It returns false if the dialog was closed meanwhile.
  pause.exec();
  return !closed_;
}

void AnimationDialog::Next() {
  wait_.quit();
}

void AnimationDialog::Run() {
  // From now on, Step never waits for a click, and both buttons are disabled.
  running_ = true;
  next_->setEnabled(false);
  run_->setEnabled(false);
  wait_.quit();
}

void AnimationDialog::reject() {
  // Closing with Escape and with the window's close button both set closed_ and end the current
  // wait, so Step and Pause return false.
  closed_ = true;
  wait_.quit();
  QDialog::reject();
}

void AnimationDialog::closeEvent(QCloseEvent* event) {
  closed_ = true;
  wait_.quit();
  QDialog::closeEvent(event);
}

}  // namespace kv40::app
