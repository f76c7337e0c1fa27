// Whether the bytes of a text file the program keeps its settings or help in are a text at
// all: empty, binary (control characters no text has) or cut off in the middle of a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv40::base {

enum class TextDamage {
  None,
  Empty,   // no byte, or only blanks and line ends
  Binary,  // a control character other than tab, form feed, line ends and the DOS end mark
  CutOff,  // the last line has no line end (every such file ends with CR LF)
};

struct TextCheck {
  TextDamage damage = TextDamage::None;
  std::size_t line = 0;  // 1-based: the line of the control character, or the last line
};

TextCheck CheckText(std::string_view bytes);

// What is wrong, as the messages say it after the file's name: "ist leer",
// "ist keine Textdatei (Steuerzeichen in Zeile 3)", "ist abgeschnitten (Zeile 12 ohne
// Zeilenende)"; empty for TextDamage::None.
std::string TextDamageText(const TextCheck& check);

}  // namespace kv40::base
