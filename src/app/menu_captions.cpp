// Access keys that are unique in every menu.
#include "app/menu_captions.h"

#include <map>
#include <set>

#include "app/command_table.h"

namespace kv40::app {
namespace {

constexpr std::size_t kNone = std::string::npos;

bool AsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The character whose UTF-8 lead byte stands at i of text, as access keys compare: ASCII
// and the Latin-1 letters in lower case.
std::string KeyAt(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    return std::string(
        1, lead >= 'A' && lead <= 'Z' ? static_cast<char>(lead + 0x20) : static_cast<char>(lead));
  }
  const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  std::string key = text.substr(i, n);
  if (key.size() == 2 && lead == 0xC3) {
    const auto second = static_cast<unsigned char>(key[1]);
    // À..Þ but × have their small letter 0x20 further on
    if (second >= 0x80 && second <= 0x9E && second != 0x97) {
      key[1] = static_cast<char>(second + 0x20);
    }
  }
  return key;
}

// Where the first access-key mark "&" stands ("&&" is a plain "&"); kNone when none does.
std::size_t MarkAt(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return i;
  }
  return kNone;
}

// The caption without its access-key marks; "&&" stays.
std::string WithoutMarks(const std::string& caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      plain += "&&";
      ++i;
    } else if (caption[i] != '&') {
      plain += caption[i];
    }
  }
  return plain;
}

// The caption with a key no earlier item of its menu has (taken holds theirs).
std::string WithFreeKey(const std::string& caption, std::set<std::string>& taken) {
  const std::size_t mark = MarkAt(caption);
  if (mark == kNone) return caption;
  if (taken.insert(KeyAt(caption, mark + 1)).second) return caption;
  const std::string plain = WithoutMarks(caption);
  // a further mark of the caption ("D&okument &2") first
  std::size_t marks = 0;  // marks before i
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    if (i != mark && taken.insert(KeyAt(caption, i + 1)).second) {
      const std::size_t at = i - marks;  // in plain
      return plain.substr(0, at) + "&" + plain.substr(at);
    }
    ++marks;
  }
  // then a word's first letter, any letter, a digit (a count in the caption may change)
  for (const int pass : {0, 1, 2}) {
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (plain[i] == '&') {
        ++i;  // "&&"
        continue;
      }
      if (!AsciiAlnum(plain[i]) || (plain[i] >= '0' && plain[i] <= '9') != (pass == 2)) continue;
      const bool starts =
          i == 0 || (!AsciiAlnum(plain[i - 1]) && static_cast<unsigned char>(plain[i - 1]) < 0x80);
      if (pass == 0 && !starts) continue;
      if (!taken.insert(KeyAt(plain, i)).second) continue;
      return plain.substr(0, i) + "&" + plain.substr(i);
    }
  }
  // a key in brackets behind the word ("(&F)") takes another letter there
  const std::size_t open = plain.rfind('(');
  if (caption.find("(&") != kNone && open != kNone && open + 2 < plain.size() &&
      plain[open + 2] == ')') {
    for (const char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
      if (!taken.insert(KeyAt(std::string(1, c), 0)).second) continue;
      return plain.substr(0, open + 1) + "&" + c + plain.substr(open + 2);
    }
  }
  return plain;
}

}  // namespace

std::vector<std::string> MenuCaptions(const Program& p) {
  const auto table = CommandTable();
  std::vector<std::string> shown(table.size());
  // the keys taken in each menu, by the menu's entry; kNone: the menu bar
  std::map<std::size_t, std::set<std::string>> taken;
  std::vector<std::size_t> parents(4, kNone);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuEntry& e = table[i];
    const auto level = static_cast<std::size_t>(e.level);
    if (IsMenu(table, i) && level + 1 < parents.size()) parents[level + 1] = i;
    if (IsSeparator(e)) continue;
    shown[i] = WithFreeKey(e.caption(p), taken[parents[level]]);
  }
  return shown;
}

std::string MenuCaption(const Program& p, const std::string& name) {
  return MenuCaption(MenuCaptions(p), name);
}

std::string MenuCaption(const std::vector<std::string>& captions, const std::string& name) {
  const auto table = CommandTable();
  for (std::size_t i = 0; i < table.size() && i < captions.size(); ++i) {
    if (table[i].name == name) return captions[i];
  }
  return {};
}

}  // namespace kv40::app
