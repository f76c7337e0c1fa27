// Help entries: a header line "nnnn[:image]" and up to five text lines per number.
#include "help/show_help.h"

#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/file_lookup.h"
#include "base/format.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "cad/quengraf.h"
#include "config/config_file.h"
#include "help/draw_hpgl.h"
#include "help/hpgl.h"
#include "model/dialogs.h"

namespace kv40::help {
namespace fs = std::filesystem;
namespace {

struct Header {
  int number = -1;
  std::string image;
};

// A line whose first four characters form a whole number is a header line.
std::optional<Header> ParseHeader(const std::string& line) {
  const auto number = base::TryParseInt(base::CutChars(line, 4));
  if (!number) return std::nullopt;
  Header h{static_cast<int>(*number), "NULL"};
  if (const auto colon = line.find(':'); colon != std::string::npos) {
    h.image = base::Trim(line.substr(colon + 1));
  }
  return h;
}

void ReadFollowingLines(base::LineCursor& in, int n, HelpEntry& e) {
  for (int i = 1; i <= 4; ++i) {
    const auto line = in.Next();
    if (!line) return;
    const auto header = ParseHeader(*line);
    if (!header) {
      e.lines[static_cast<std::size_t>(i)] = *line;
      continue;
    }
    if (header->number % kEntryStep == 0) return;
    const auto text = in.Next();
    if (!text) return;
    if (header->number == n + i) e.lines[static_cast<std::size_t>(i)] = *text;
  }
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

}  // namespace

fs::path HelpDataFile(const model::Session& p, const std::string& name) {
  const fs::path inFolder = base::FindIgnoringCase(p.config.pltDir, name);
  std::error_code ec;
  if (fs::exists(inFolder, ec)) return inFolder;
#ifdef KV40_HELP_DIR
  if (SameFolder(p.config.pltDir, config::BundledDataDir())) {
    const fs::path built = base::FindIgnoringCase(KV40_HELP_DIR, name);
    if (fs::exists(built, ec)) return built;
  }
#else
  (void)SameFolder;
#endif
  return inFolder;
}

namespace {

// The two help files: the shared one, and the program's own from kHelpSplit on.
constexpr const char* kHelpFiles[] = {"quentar.hlp", "kv40.hlp"};
int HelpFileIndex(int n) {
  return n < kHelpSplit ? 0 : 1;
}

}  // namespace

fs::path HelpFileName(const model::Session& p, int n) {
  return HelpDataFile(p, kHelpFiles[HelpFileIndex(n)]);
}

HelpEntry FindHelpEntryIn(const base::TextLines& text, int n) {
  HelpEntry e;
  base::LineCursor in(text);
  while (auto line = in.Next()) {
    const auto header = ParseHeader(*line);
    std::optional<std::string> t = line;
    if (header) t = in.Next();
    if (!t) break;
    if (!header || header->number != n) continue;
    e.lines[0] = *t;
    e.image = header->image;
    e.found = true;
    ReadFollowingLines(in, n, e);
    return e;
  }
  e.lines[0] = "Hilfetext Nr " + base::IntToText(n) + ": keine Hilfe vorhanden.";
  return e;
}

std::vector<int> HelpNumbers(const base::TextLines& text) {
  std::vector<int> numbers;
  base::LineCursor in(text);
  while (auto line = in.Next()) {
    const auto header = ParseHeader(*line);
    if (!header) continue;
    if (!in.Next()) break;  // its text line; a header the file ends on is no entry
    if (header->number % kEntryStep == 0) numbers.push_back(header->number);
  }
  return numbers;
}

namespace {

// A help file's lines; problem says what makes one that is there unusable (unreadable, empty,
// binary, cut off).
struct HelpFileText {
  std::optional<base::TextLines> text;
  std::string problem;
};

HelpFileText ReadHelpFileNow(const fs::path& path) {
  model::UsableText read = model::ReadUsableText(path);
  HelpFileText out{std::move(read.text), std::move(read.problem)};
  if (read.missing) out.problem = "Datei " + path.string() + " nicht gefunden !";
  return out;
}

// A help file is read and decoded once as long as it stays as it is on disk: the menus ask
// for the hint of every item when they are built. A file that changes (size or time) is read
// again; a missing one every time.
std::shared_ptr<const HelpFileText> ReadHelpFile(const fs::path& path) {
  struct Cached {
    fs::path path;
    std::uintmax_t size;
    fs::file_time_type time;
    std::shared_ptr<const HelpFileText> read;
  };
  static std::mutex mutex;
  static std::vector<Cached> cache;  // the few help files of a session
  constexpr std::size_t kFiles = 4;
  std::error_code sizeError, timeError;
  const std::uintmax_t size = fs::file_size(path, sizeError);
  const fs::file_time_type time = fs::last_write_time(path, timeError);
  const bool stamped = !sizeError && !timeError;
  const std::lock_guard lock(mutex);
  if (stamped) {
    for (const Cached& c : cache) {
      if (c.path == path && c.size == size && c.time == time) return c.read;
    }
  }
  auto read = std::make_shared<const HelpFileText>(ReadHelpFileNow(path));
  std::erase_if(cache, [&](const Cached& c) { return c.path == path; });
  if (stamped) {
    if (cache.size() >= kFiles) cache.erase(cache.begin());
    cache.push_back({path, size, time, read});
  }
  return read;
}

// The help file of that name as the program ships it.
fs::path ShippedHelpFile(const std::string& name) {
  const fs::path shipped = base::FindIgnoringCase(config::BundledDataDir(), name);
#ifdef KV40_HELP_DIR
  std::error_code ec;
  if (!fs::exists(shipped, ec)) return base::FindIgnoringCase(KV40_HELP_DIR, name);
#endif
  return shipped;
}

}  // namespace

namespace {

// The entry n of the help file at path.
HelpEntry FindHelpEntryAt(const fs::path& path, int n) {
  const std::shared_ptr<const HelpFileText> file = ReadHelpFile(path);
  const HelpFileText& read = *file;
  if (read.text) return FindHelpEntryIn(*read.text, n);
  // a damaged file is named, and the shipped one's entry follows when there is another one
  const fs::path shipped = ShippedHelpFile(path.filename().string());
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::equivalent(shipped, path, ec)) {
    if (const auto own = ReadHelpFile(shipped); own->text) {
      HelpEntry e = FindHelpEntryIn(*own->text, n);
      e.lines[0] = read.problem + " " + e.lines[0];
      return e;
    }
  }
  HelpEntry e;
  e.lines[0] = read.problem;
  return e;
}

std::string JoinedText(const model::Session& p, const HelpEntry& e) {
  std::string text = base::OemToWindow(p.fmt(), e.lines[0]);
  for (std::size_t i = 1; i < e.lines.size(); ++i)
    text += " " + base::OemToWindow(p.fmt(), e.lines[i]);
  return text;
}

}  // namespace

HelpEntry FindHelpEntry(const model::Session& p, int n) {
  return FindHelpEntryAt(HelpFileName(p, n), n);
}

std::string HelpText(const model::Session& p, int n) {
  if (n == 0) n = p.helpContext;
  return JoinedText(p, FindHelpEntry(p, n));
}

std::vector<std::string> HelpTexts(const model::Session& p, std::span<const int> numbers) {
  // each of the two help files is looked for once, not once per hint
  std::optional<fs::path> files[2];
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (int n : numbers) {
    if (n == 0) n = p.helpContext;
    std::optional<fs::path>& file = files[HelpFileIndex(n)];
    if (!file) file = HelpFileName(p, n);
    texts.push_back(JoinedText(p, FindHelpEntryAt(*file, n)));
  }
  return texts;
}

namespace {

void ShowEntryText(model::Session& p, int n, const HelpEntry& e) {
  std::string text;
  for (const auto& line : e.lines)
    text += base::WindowText(p.fmt(), line) + " ";
  const std::string caption = "HILFETEXT Nr." + base::IntToText(n);
  // a long entry is cut, never let run past what the box holds
  model::ShowBox(p, base::CutChars(caption, kMaxCaptionChars), base::CutChars(text, kMaxBoxChars));
}

}  // namespace

void ShowHelpText(model::Session& p, int n) {
  if (n == 0) n = p.helpContext;
  ShowEntryText(p, n, FindHelpEntry(p, n));
  p.cancel = false;
}

void ShowHelp(HelpSession& p, int n, HelpMode mode) {
  if (n == 0) n = p.helpContext;
  const HelpEntry e = FindHelpEntry(p, n);
  if (mode != HelpMode::Image) ShowEntryText(p, n, e);
  if (mode != HelpMode::Text) {
    p.graphic.Clear();
    cad::Header(p, 0, 0, kHelpImageWidth, kHelpImageHeight);
    if (!e.image.empty() && e.image != "NULL") {
      DrawHpglFile(p, HelpDataFile(p, e.image + ".plt"));
    }
    p.graphic.ClearViewPort();
  }
  p.cancel = false;
}

}  // namespace kv40::help
