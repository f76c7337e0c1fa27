// What the report styles share, and the style of the current device.
#include "report/report_style.h"

#include "report/device_table.h"

namespace kv40::report {

void ReportStyle::TextRow(ReportSession& p, const std::string& text) const {
  WriteLine(p, text);
}

void ReportStyle::Wrapped(ReportSession& p, const std::string& text) const {
  WriteTextRow(p, text);
}

void ReportStyle::TitleRule(ReportSession& p) const {
  WriteLine(p, DoubleLine(p));
  WriteRaw(p, "");
  WriteLine(p, ThinLine(p));
}

// Every part goes through the writer's calls, so a style that overrides TextRow, Wrapped or
// MessageEnd changes this section without overriding Message.
void ReportStyle::Message(ReportSession& p, const std::string& message, const std::string& cause,
                          const std::string& remedy) const {
  WriteTextRow(p, message);
  WriteWrapped(p, cause);
  WriteWrapped(p, remedy);
  MessageEnd(p);
}

// The style follows the device stored in the writer state. DeviceRowOf gives the screen's row for
// a device outside the table, so a style is always found.
const ReportStyle& StyleOf(const ReportSession& p) {
  return detail::DeviceRowOf(p.writer.device).style();
}

Style CurrentStyle(const ReportSession& p) {
  return StyleOf(p).Kind();
}

}  // namespace kv40::report
