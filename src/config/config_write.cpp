// Writing KV40.cfg: title lines, then every entry with its key line, in file order.
#include <algorithm>
#include <cmath>

#include "base/codepage.h"
#include "base/utf8.h"
#include "config/config_format.h"
#include "config/config_layout.h"
#include "model/session.h"

namespace kv40::config {
namespace {

// Numbers in the file do not depend on the user's number settings: always a point and the
// unshifted decimal count, so that the file reads back the same on every setting.
const base::NumberFormat kFileFormat{};

// One value per line: a line break inside a text would shift every later entry.
std::string OneLine(std::string_view text, int maxChars) {
  std::string s =
      maxChars > 0 ? base::CutChars(text, static_cast<std::size_t>(maxChars)) : std::string(text);
  for (char& ch : s) {
    if (ch == '\r' || ch == '\n') ch = ' ';
  }
  return s;
}

// Writes the entries in file order; each call of the layout walk is one entry (a key line
// with its value lines, or a value line alone), so that two configurations can be compared
// entry by entry.
class Writer {
 public:
  void Key(const char* key) {
    Begin();
    Line(key);
  }
  void Text(const char* key, const std::string& v, int maxChars = 0) {
    Begin();
    Put(key, OneLine(v, maxChars));
  }
  void TextUnlessEmpty(const char* key, const std::string& v) { Text(key, v); }
  void Int(const char* key, int v) {
    Begin();
    Put(key, std::to_string(v));
  }
  template <class T>
  void Word(const char* key, T v) {
    Begin();
    Put(key, std::to_string(v));
  }
  void Bool(const char* key, bool v) {
    Begin();
    Put(key, v ? "TRUE" : "FALSE");
  }
  void NotFalse(const char* key, bool v) { Bool(key, v); }
  void Char(const char* key, const std::string& v) {
    Begin();
    Put(key, OneLine(v, 1));
  }
  void Real(const char* key, Extended v) {
    Begin();
    Put(key, FormatConfigReal(v));
  }
  void SigReal(const char* key, Extended v) {
    Begin();
    Put(key, base::FormatSig(kFileFormat, v));
  }
  void Window(const char* key, const model::TextWindowRect& w) {
    Begin();
    Put(key, std::to_string(w.left) + "|" + std::to_string(w.top) + "|" + std::to_string(w.width) +
                 "|" + std::to_string(w.height) + "|");
  }
  void PlotLines(const char* key, int count,
                 const std::array<std::string, model::kMaxPlotCommands>& lines) {
    Begin();
    const int n = std::clamp(count, 1, model::kMaxPlotCommands);
    Put(key, std::to_string(n));
    for (int i = 1; i < n; ++i)
      Line(OneLine(lines[static_cast<std::size_t>(i)], 0));
  }
  void Stop(int) {}

  std::vector<std::vector<std::string>> Take() { return std::move(entries_); }

 private:
  void Begin() { entries_.emplace_back(); }
  void Line(const char* text) {
    if (text != nullptr) entries_.back().emplace_back(text);
  }
  void Line(std::string text) { entries_.back().push_back(std::move(text)); }
  void Put(const char* key, std::string value) {
    Line(key);
    Line(std::move(value));
  }

  std::vector<std::vector<std::string>> entries_;
};

std::vector<std::vector<std::string>> Entries(const model::Config& c) {
  Writer writer;
  writer.Key((std::string(model::kProgramShortName) + " Konfiguration").c_str());
  writer.Key((std::string("Version ") + model::kProgramVersion).c_str());
  layout::WalkEntries(writer, c);
  return writer.Take();
}

}  // namespace

std::string FormatConfigReal(Extended value) {
  if (value < 1 && value == std::trunc(value)) return base::FormatSig(kFileFormat, value);
  return base::FormatDec(kFileFormat, 7, value);
}

std::vector<std::string> ConfigLines(const model::Config& c) {
  std::vector<std::string> lines;
  for (auto& entry : Entries(c))
    lines.insert(lines.end(), entry.begin(), entry.end());
  return lines;
}

std::vector<std::string> ConfigLinesKeeping(const model::Config& c, const model::Config& started,
                                            const model::Config& filed) {
  const auto now = Entries(c);
  const auto before = Entries(started);
  const auto own = Entries(filed);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < now.size(); ++i) {
    // every walk gives the same entries; a plot command count is one entry with its lines
    const bool same = i < before.size() && i < own.size() && now[i] == before[i];
    const auto& entry = same ? own[i] : now[i];
    lines.insert(lines.end(), entry.begin(), entry.end());
  }
  return lines;
}

std::string ConfigBytes(const model::Config& c) {
  std::string bytes;
  for (const std::string& line : ConfigLines(c)) {
    bytes += base::Utf8ToCp437(line).bytes;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace kv40::config
