// CAD → "3D-Modell (STEP)..." through the real dialogs, and the progress window of long jobs.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <filesystem>

#include "calc/driver.h"
#include "gui/app/main_window_fixture.h"
#include "gui/app/progress_window.h"
#include "model/input_file.h"

namespace kv40::app {
namespace {

namespace fs = std::filesystem;

TEST(SolidModel, TheMenuItemAsksThePartsAndTheFileAndShowsTheFit) {
  test::MainWindowFixture f;
  model::LoadInputFile(f.t.p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40");
  calc::RecalcAll(f.t.p.connection, f.t.p.fmt(), f.t.p.cancel);
  f.w->show();
  const fs::path file = f.dir / "paar.stp";
  std::string shown, filters;
  // the progress window is left to the work; the message box tells the figures
  const auto result = [&](QWidget& w) {
    if (auto* box = qobject_cast<QMessageBox*>(&w)) {
      shown = box->text().toStdString();
      box->accept();
    }
  };
  test::DialogScript script;
  script
      .Then([](QWidget& d) {
        d.findChild<QRadioButton*>("RadioButton_3")->setChecked(true);
        d.findChild<QPushButton*>("Button_ok")->click();
      })
      .Then([&](QWidget& w) {
        auto* dlg = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(dlg, nullptr);
        filters = dlg->nameFilters().join("|").toStdString();
        dlg->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file.string()));
        QMetaObject::invokeMethod(dlg, &QDialog::accept);
      })
      .Then(result)
      .Then(result);
  f.Trigger("mi_cad3dModell");
  // the progress window comes when the work takes longer than half a second
  std::erase(script.shown, "ProgressWindow");
  EXPECT_EQ(script.shown,
            (std::vector<std::string>{"Tin_radiodialog", "SaveDialog", "MessageBox"}));
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_NE(filters.find("*.stp"), std::string::npos) << filters;
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(fs::exists(f.dir / "paar_passung.txt"));
  EXPECT_NE(shown.find("Flankenabstand: 0.0357 mm (berechnet 0.0357 mm)"), std::string::npos)
      << shown;
}

// The window stays away for the first half second, then shows and offers "Abbrechen".
TEST(SolidModel, TheProgressWindowComesAfterHalfASecond) {
  test::GuiApp();
  QWidget parent;
  parent.show();
  ProgressWindow progress("3D-Modell (STEP)", &parent);
  auto* dialog = parent.findChild<QProgressDialog*>("ProgressWindow");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(progress.Step(10));
  EXPECT_FALSE(dialog->isVisible());
  QThread::msleep(650);
  EXPECT_TRUE(progress.Step(40));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->value(), 40);
  dialog->findChild<QPushButton*>()->click();
  EXPECT_FALSE(progress.Step(60));
}

}  // namespace
}  // namespace kv40::app
