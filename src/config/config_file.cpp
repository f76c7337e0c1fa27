// Reading and writing KV40.cfg in the configuration folder, with the shipped file as fall-back.
#include "config/config_file.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/text.h"
#include "base/text_damage.h"
#include "base/text_file.h"
#include "model/dialogs.h"

namespace kv40::config {
namespace fs = std::filesystem;
namespace {

// Shown by WriteConfig only after a successful commit, when the writer reports that some
// characters could not be stored.
constexpr const char* kLossyNotice =
    "Einige Zeichen gibt es im DOS-Zeichensatz nicht; sie wurden als \"?\" gespeichert.";

}  // namespace

// An empty $HOME counts as unset and falls through to the password database; "." leaves callers
// with a path relative to the working directory.
std::string HomeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    return pw->pw_dir;
  }
  return ".";
}

namespace {

// Reads the /proc/self/exe link; on any error the empty path tells BundledDataDir to use the
// source tree's data folder.
fs::path ProgramDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// An empty setting stays empty. Backslashes become "/" before fs::path parses the text, because
// "\" is no separator here: "cad\dxf" with baseDir /home/u/kv40 gives "/home/u/kv40/cad/dxf/".
// lexically_normal folds "." and "..".
void ResolveFolder(std::string& folder, const fs::path& baseDir) {
  if (folder.empty()) return;
  for (char& ch : folder) {
    if (ch == '\\') ch = '/';
  }
  fs::path path(folder);
  if (path.is_relative()) path = (baseDir / path).lexically_normal();
  folder = base::AddBackslash(path.string());
}

}  // namespace

// An empty $KV40_HOME counts as unset, like an empty $HOME.
std::string DefaultConfigDir() {
  if (const char* dir = std::getenv("KV40_HOME"); dir != nullptr && *dir != '\0') {
    return base::AddBackslash(dir);
  }
  return base::AddBackslash((fs::path(HomeDir()) / ".config" / "kv40").string());
}

std::string BundledDataDir() {
  const fs::path dir = ProgramDir();
  if (!dir.empty()) {
    std::error_code ec;
    // ".." is folded lexically, without following links: /usr/bin/kv40 gives /usr/share/kv40.
    const fs::path shared = (dir / ".." / "share" / "kv40").lexically_normal();
    if (fs::is_directory(shared, ec)) return base::AddBackslash(shared.string());
  }
  return base::AddBackslash(KV40_SOURCE_DATA_DIR);
}

// AddBackslash covers a configDir that was set without a trailing "/".
fs::path ConfigFileName(const model::Session& p) {
  return fs::path(base::AddBackslash(p.configDir) + model::kProgramShortName + ".cfg");
}

// All seven folder settings follow the same rule, so each one is resolved against the same
// baseDir.
void ResolveFolders(model::Config& c, const fs::path& baseDir) {
  for (std::string* folder :
       {&c.cadDir, &c.dbfDir, &c.tempDir, &c.ediDir, &c.pltDir, &c.programDir, &c.dataDir}) {
    ResolveFolder(*folder, baseDir);
  }
}

namespace {

// The file's folder, absolute, with "/".
std::string FolderOf(const fs::path& file) {
  std::error_code ec;
  return base::AddBackslash(fs::absolute(file, ec).parent_path().lexically_normal().string());
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Both sides are made absolute, then resolved through links as far as they exist, so "a/../b"
  // and "b" compare equal; AddBackslash makes a trailing "/" irrelevant.
  const fs::path x = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path y = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return base::AddBackslash(x.string()) == base::AddBackslash(y.string());
}

// What the file said, as it can stand in a file in folder: relative folders stay relative
// only in the folder they are relative to.
model::Config FiledFor(const model::ConfigOrigin& origin, const std::string& folder) {
  model::Config filed = origin.filed;
  // Written back into the folder it came from, a relative entry stays relative. Elsewhere it is
  // resolved against its origin so it names the same place: "cad" read in /etc/kv40/ and written
  // to ~/.config/kv40/ becomes "/etc/kv40/cad/".
  if (!SameFolder(origin.folder, folder)) ResolveFolders(filed, origin.folder);
  return filed;
}

}  // namespace

ConfigFileRead ReadConfigFileChecked(const fs::path& file, const std::string& startDir,
                                     const ScreenInfo& screen) {
  ConfigFileRead out;
  const base::BytesResult read = base::ReadFileBytes(file, base::kMaxTextFileBytes);
  if (!read.bytes) {
    // a file that is not there is no fault: the next one serves
    if (read.error != ENOENT && read.error != ENOTDIR) out.problem = model::CannotReadMessage(file);
    return out;
  }
  const base::TextCheck check = base::CheckText(*read.bytes);
  // a cut-off last line matters only where the entries are cut off too (below)
  if (check.damage == base::TextDamage::Empty || check.damage == base::TextDamage::Binary) {
    out.problem = "Datei " + file.string() + " " + base::TextDamageText(check) + " !";
    return out;
  }
  const base::TextLines text = base::SplitLines(*read.bytes);
  ParseResult parsed = ParseConfig(text, base::AddBackslash(startDir), screen);
  // truncatedAt marks an end no program writes. A cut-off last line is refused only when entries
  // are also missing. The message gives the number of lines found.
  if (parsed.truncatedAt != 0 || (!parsed.complete && check.damage == base::TextDamage::CutOff)) {
    out.problem = "Datei " + file.string() + " ist unvollständig (sie endet in Zeile " +
                  std::to_string(text.lines.size()) + ") !";
    return out;
  }
  for (const std::string& entry : parsed.refused)
    out.refused += (out.refused.empty() ? "" : "; ") + entry;
  std::error_code ec;
  // Folders are resolved against the file's own folder, not startDir; filed keeps them as written.
  ResolveFolders(parsed.config, fs::absolute(file, ec).parent_path());
  out.config = std::move(parsed.config);
  out.filed = std::move(parsed.filed);
  return out;
}

std::optional<model::Config> ReadConfigFile(const fs::path& file, const std::string& startDir,
                                            const ScreenInfo& screen) {
  return ReadConfigFileChecked(file, startDir, screen).config;
}

namespace {

// Reads one candidate; says what is wrong with it, and which entries it could not use.
ConfigFileRead ReadCandidate(model::Session& p, const fs::path& file, const std::string& startDir,
                             const ScreenInfo& screen, bool last) {
  ConfigFileRead read = ReadConfigFileChecked(file, startDir, screen);
  if (!read.problem.empty()) {
    // last selects the consequence the message names: defaults for the shipped file, shipped
    // settings for the user's.
    model::ShowError(p, read.problem + (last ? " Die Vorgabewerte gelten."
                                             : " Die mitgelieferten Einstellungen gelten."));
  }
  if (!read.refused.empty()) {
    model::ShowError(p, "Datei " + file.string() + ", unbrauchbare Einträge (es gelten die " +
                            "Vorgabewerte): " + read.refused);
  }
  return read;
}

}  // namespace

bool ReadConfigFrom(model::Session& p, const fs::path& file, const fs::path& fallback,
                    const ScreenInfo& screen, bool* usedOwn) {
  std::string startDir = p.startDir;
  if (startDir.empty()) {
    std::error_code ec;
    // An unset start folder means the working directory.
    startDir = fs::current_path(ec).string();
  }
  fs::path readFrom = file;
  ConfigFileRead c = ReadCandidate(p, file, startDir, screen, false);
  // True only when the user's own file produced a configuration; refused entries alone do not
  // count against it.
  if (usedOwn != nullptr) *usedOwn = c.config.has_value();
  if (!c.config) {
    c = ReadCandidate(p, fallback, startDir, screen, true);
    readFrom = fallback;
  }
  if (!c.config) {
    // Clearing configOrigin makes a later WriteConfig write plain ConfigLines instead of keeping
    // file text.
    p.config = MissingFileDefaults(screen);
    p.configOrigin = {};
    p.cancel = true;
    return false;
  }
  p.config = std::move(*c.config);
  // The folder recorded is that of the file actually read. After a fallback this is the shipped
  // folder, so FiledFor resolves its relative folders when writing into configDir.
  p.configOrigin = {true, std::move(c.filed), p.config, FolderOf(readFrom)};
  return true;
}

bool ReadConfig(model::Session& p, const ScreenInfo& screen, bool* usedOwn) {
  // configDir stays the user's even when the shipped file serves, so WriteConfig always writes
  // there.
  if (p.configDir.empty()) p.configDir = DefaultConfigDir();
  return ReadConfigFrom(
      p, ConfigFileName(p),
      fs::path(BundledDataDir()) / (std::string(model::kProgramShortName) + ".cfg"), screen,
      usedOwn);
}

bool ReadConfig(model::Session& p, int screenWidth, int screenHeight, bool* usedOwn) {
  ScreenInfo screen;
  screen.width = screenWidth;
  screen.height = screenHeight;
  return ReadConfig(p, screen, usedOwn);
}

bool WriteConfig(model::Session& p) {
  if (p.configDir.empty()) p.configDir = DefaultConfigDir();
  std::error_code ec;
  // Any creation error is reported before a write is attempted.
  fs::create_directories(p.configDir, ec);
  if (ec) {
    model::ReportCreateError(p, ec.value());
    return false;
  }
  base::SafeTextWriter writer(ConfigFileName(p));
  const model::ConfigOrigin& origin = p.configOrigin;
  const std::vector<std::string> lines =
      origin.known ? ConfigLinesKeeping(p.config, origin.started, FiledFor(origin, p.configDir))
                   : ConfigLines(p.config);
  for (const std::string& line : lines)
    writer.WriteLine(line);
  if (!writer.Commit()) {
    model::ReportCreateError(p, writer.error());
    return false;
  }
  // Only checked after a commit that succeeded.
  if (writer.lossy()) model::ShowInfo(p, kLossyNotice);
  return true;
}

}  // namespace kv40::config
