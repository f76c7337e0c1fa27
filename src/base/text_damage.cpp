// Telling a damaged text file from a text file.
#include "base/text_damage.h"

namespace kv40::base {
namespace {

constexpr char kDosEndMark = '\x1a';  // ends a file written by an old DOS program

bool IsTextControl(unsigned char ch) {
  return ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == kDosEndMark;
}

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == kDosEndMark;
}

// The 1-based line of the byte at pos, lines ending as the readers end them (CR LF, LF or CR).
std::size_t LineAt(std::string_view bytes, std::size_t pos) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < pos; ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
      ++line;
  }
  return line;
}

}  // namespace

TextCheck CheckText(std::string_view bytes) {
  bool onlyBlank = true;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) < 0x20 &&
        !IsTextControl(static_cast<unsigned char>(bytes[i]))) {
      return {TextDamage::Binary, LineAt(bytes, i)};
    }
    onlyBlank = onlyBlank && IsBlank(bytes[i]);
  }
  if (onlyBlank) return {TextDamage::Empty, 0};
  while (bytes.back() == kDosEndMark)
    bytes.remove_suffix(1);
  if (bytes.back() != '\n' && bytes.back() != '\r') {
    return {TextDamage::CutOff, LineAt(bytes, bytes.size() - 1)};
  }
  return {};
}

std::string TextDamageText(const TextCheck& check) {
  const std::string line = std::to_string(check.line);
  switch (check.damage) {
    case TextDamage::Empty:
      return "ist leer";
    case TextDamage::Binary:
      return "ist keine Textdatei (Steuerzeichen in Zeile " + line + ")";
    case TextDamage::CutOff:
      return "ist abgeschnitten (Zeile " + line + " ohne Zeilenende)";
    case TextDamage::None:
      break;
  }
  return {};
}

}  // namespace kv40::base
