// KV40.cfg as text: lines to settings and settings to file bytes, without touching any file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "model/config.h"

namespace kv40::config {

// What the program knows about the screen at start-up; 0 means unknown (a batch run).
struct ScreenInfo {
  int width = 0;         // pixels
  int height = 0;        // pixels
  int dpiY = 0;          // vertical pixels per inch
  int windowHeight = 0;  // main window height, frame included
  int clientHeight = 0;  // main window client height
};

// Stand-in for an unknown screen, so that sizes derived from it stay usable.
inline constexpr int kNominalScreenWidth = 1024;
inline constexpr int kNominalScreenHeight = 768;

struct ParseResult {
  model::Config config;
  model::Config filed;        // the values as the file holds them: no correction, no screen size
  bool complete = false;      // every entry was in the file
  int endedAfterStop = 0;     // the stop point after which the file ended; 0: elsewhere
  std::size_t linesRead = 0;  // title lines included
  // The file ends where no program ever ended one: after a key line without its value, or
  // between entries before the last point where older files end. Its line, else 0.
  std::size_t truncatedAt = 0;
  // Entries whose value could not be used (a number that is not finite or out of all reason,
  // a layer name DXF cannot hold): "Zeile 9: Textwinkel \"1e999\"", each replaced by the
  // program's own value of that entry.
  std::vector<std::string> refused;
};

// Reads the entries by position (key lines are skipped unread), applies the corrections,
// the end-of-file rules and the screen-derived sizes. Values missing at the end of a short
// file keep their defaults. startDir replaces an empty data folder.
ParseResult ParseConfig(const base::TextLines& text, const std::string& startDir,
                        const ScreenInfo& screen);

// Puts the program's own value into every entry of c that cannot be used: a number that is not
// finite or out of all reason for its entry, a layer or text style name DXF cannot hold. The
// entries so reset, each with its name and its field.
struct RefusedEntry {
  const void* field;
  std::string name;
};
std::vector<RefusedEntry> ResetUnusableEntries(model::Config& c);

// The characters a CAD layer or text style name must not hold (DXF readers refuse them, and
// control characters break the file); the first one found, or 0 when the name is good.
char UnusableNameCharacter(std::string_view name);

// The corrections applied to read values; defaults pass unchanged.
void ApplyCorrections(model::Config& c, const std::string& startDir);
// Screen sizes for a stored resolution of 0 or 65535 (the last step of every read).
void ApplyScreenSize(model::Config& c, const ScreenInfo& screen);
// The settings used when no configuration file can be read at all.
model::Config MissingFileDefaults(const ScreenInfo& screen);

// The file's lines in UTF-8, title lines first. Numbers always use the decimal point and
// the neutral decimal count, whatever the number settings say; entry 58 keeps its value.
std::vector<std::string> ConfigLines(const model::Config& c);
// The lines of c where an entry differs from started, and of filed where it does not: the
// file keeps its own text (automatic values, relative folders) of every setting left alone.
std::vector<std::string> ConfigLinesKeeping(const model::Config& c, const model::Config& started,
                                            const model::Config& filed);
// The file's bytes: CP437, CR LF after every line.
std::string ConfigBytes(const model::Config& c);
// How a real value is written: a whole number below 1 in the short form, else 7 decimals.
std::string FormatConfigReal(Extended value);

}  // namespace kv40::config
