// The menu's captions as the window shows them, with one access key per item of a menu.
#pragma once

#include <string>
#include <vector>

#include "app/program.h"

namespace kv40::app {

// The caption of every entry of the command table (element i for entry i; separators: empty)
// in the current language. Where two items of one menu (the menu bar's titles are one menu
// too) would have the same access key, the earlier keeps it and the later takes the first
// letter or digit of its caption that no earlier item has, a word's first letter before the
// others; a caption with its key in brackets ("파일(&F)") takes a free letter there. A caption
// that finds no free key has none. The texts stay as they are: only "&" marks move.
std::vector<std::string> MenuCaptions(const Program& p);

// The caption of the entry with this object name as MenuCaptions gives it; "" when there is
// no such entry.
std::string MenuCaption(const Program& p, const std::string& name);
// The same from captions MenuCaptions made (several items, one pass over the table).
std::string MenuCaption(const std::vector<std::string>& captions, const std::string& name);

}  // namespace kv40::app
