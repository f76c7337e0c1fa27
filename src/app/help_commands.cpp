// Help → Homepage (the user manual) and Help → E-Mail.
#include "app/help_commands.h"

#include <sys/utsname.h>

#include "app/commands.h"
#include "config/config_file.h"
#include "model/dialogs.h"
#include "report/external_program.h"

namespace kv40::app {
namespace fs = std::filesystem;
namespace {

// Opens web pages and mail addresses with the desktop's programs.
constexpr const char* kUrlOpener = "xdg-open";

// Percent-encoding for a mailto field: everything but unreserved characters.
std::string UrlEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are read as unsigned so that c >> 4 indexes kHex with 8..15 for bytes above 0x7F and
  // never with a negative value.
  for (const unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      // A space (0x20) gives c >> 4 = 2 and c & 15 = 0, so "%20". A UTF-8 "ä" (bytes C3 A4)
      // becomes "%C3%A4", one escape per byte.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string Platform() {
  utsname u{};
  // When uname fails, the mail body names the platform only as "Linux".
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

}  // namespace

fs::path ManualFile() {
  // The error_code overloads make a missing or unreadable path count as absent instead of
  // throwing.
  std::error_code ec;
  const fs::path shipped = fs::path(config::BundledDataDir()) / "handbuch" / "index.html";
  // The copy in the bundled data folder wins over the build-time folder. An empty path means
  // neither exists, and ShowManual tests for that.
  if (fs::is_regular_file(shipped, ec)) return shipped;
#ifdef KV40_MANUAL_DIR
  const fs::path built = fs::path(KV40_MANUAL_DIR) / "index.html";
  if (fs::is_regular_file(built, ec)) return built;
#endif
  return {};
}

void ShowManual(model::Session& p) {
  const fs::path manual = ManualFile();
  if (manual.empty()) {
    model::ShowError(p, "Das Handbuch (handbuch/index.html) ist nicht installiert.");
    p.cancel = true;
    return;
  }
  // An empty browser setting falls back to the desktop opener.
  const std::string browser = p.config.htmlBrowser.empty() ? "xdg-open" : p.config.htmlBrowser;
  const std::string file = manual.string();
  // The callback builds the failure text. f.started separates a browser that ran and failed from
  // one that could not be started, and both texts end by pointing to the settings page.
  const bool started = report::StartWatchedProgram(
      p, {browser, file}, "", [browser, file](const model::ProgramFailure& f) {
        const std::string why = f.started ? report::ProgramFailureText(browser, file, f)
                                          : "Der Browser \"" + browser +
                                                "\" kann nicht gestartet werden.\nDatei: " + file;
        return why + "\nBitte unter Datei -> Einstellungen, Seite Extern, einen Browser eintragen.";
      });
  // p.cancel is set only when the start did not happen.
  if (!started) p.cancel = true;
}

std::string MailUrl(const model::Session& p) {
  const std::string subject = std::string(model::kProgramShortName) + " " + model::kProgramVersion +
                              " - Passverzahnung DIN 5482";
  const std::string file = p.currentFile.empty() ? "(keine)" : p.currentFile;
  const std::string body = "Programm: " + std::string(model::kProgramShortName) + " Version " +
                           model::kProgramVersion + "\nPlattform: " + Platform() +
                           "\nDatei: " + file + "\n\n";
  // Subject and body are both encoded, so newlines become %0A and an "&" or "?" in a file name
  // cannot end the body early or start a new field.
  return std::string("mailto:") + kMailAddress + "?subject=" + UrlEncoded(subject) +
         "&body=" + UrlEncoded(body);
}

void WriteMail(model::Session& p) {
  // the desktop's mail program, through its opener
  const bool started = report::StartWatchedProgram(
      p, {kUrlOpener, MailUrl(p)}, "", [](const model::ProgramFailure& f) {
        // The text gives the exit code, or "nicht gefunden" when the opener could not run. It adds
        // anything the program printed, then the address to write to by hand.
        std::string text = std::string("Das E-Mail-Programm kann nicht gestartet werden (") +
                           kUrlOpener +
                           (f.started ? ", Exit-Code " + std::to_string(f.exitCode)
                                      : std::string(" nicht gefunden")) +
                           ").";
        if (!f.said.empty()) text += "\n" + f.said;
        return text + "\nBitte schreiben Sie an " + std::string(kMailAddress) + ".";
      });
  if (!started) p.cancel = true;
}

}  // namespace kv40::app
