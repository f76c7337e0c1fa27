// The 3D model command: the solids are built beside the window, which stays responsive and
// shows their progress.
#include "app/solid_commands.h"

#include <atomic>
#include <chrono>
#include <future>

#include "cad/device_choice.h"
#include "cad/solid_export.h"
#include "model/dialogs.h"
#include "report/message_help.h"

namespace kv40::app {
namespace {

constexpr const char* kTitle = "3D-Modell (STEP)";

cad::SolidReport BuildWithProgress(const model::SpecState& connection, cad::SolidChoice choice,
                                   const std::string& file, Shell& shell) {
  std::atomic<int> percent{0};
  std::atomic<bool> cancelled{false};
  // the job works on its own copy of the connection
  auto job = std::async(std::launch::async, [&percent, &cancelled, connection, choice, file] {
    return cad::WriteSolidModel(connection, choice, file, [&](int done) {
      percent = done;
      return !cancelled;
    });
  });
  shell.BeginProgress(kTitle);
  while (job.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    if (!shell.ProgressStep(percent)) cancelled = true;
  }
  shell.EndProgress();
  return job.get();
}

}  // namespace

void Cad3dModel(Program& p, Shell& shell) {
  p.cancel = false;
  if (p.connection.log.fatal) {
    report::ShowMessageList(p);
    return;
  }
  const char* parts[] = {"Welle", "Nabe", "Welle+Nabe"};
  for (std::size_t i = 0; i < 3; ++i)
    p.itemLines[i] = parts[i];
  int choice = 3;
  if (!model::ChooseItem(p, kTitle, 3, choice)) return;
  const auto file = cad::ChooseDrawingFile(p, cad::CadTarget(cad::CadDevice::Step));
  if (!file) return;
  const cad::SolidReport report =
      BuildWithProgress(p.connection, static_cast<cad::SolidChoice>(choice), *file, shell);
  if (report.cancelled) {
    p.cancel = true;
    return;
  }
  if (!report.written || !report.failure.empty()) {
    // a fit check that could not be written beside a written model says so alone
    model::ShowError(p, report.written
                            ? report.failure
                            : "Das 3D-Modell wurde nicht geschrieben: " + report.failure);
    p.cancel = true;
    return;
  }
  std::string text = *file;
  for (const std::string& line : report.lines)
    text += "\n" + line;
  model::ShowInfo(p, text);
}

}  // namespace kv40::app
