// UTF-8 decoding and character-counted cuts.
#include "base/utf8.h"

namespace kv40::base {

// Precondition: pos < text.size(). Every path advances pos by at least one byte, so a loop over
// the text always ends; any bad sequence skips only its lead byte and returns kReplacementChar.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  // The lead byte gives the count of continuation bytes and the high bits of the value. For
  // example, é is C3 A9: extra is 1 and cp is 0x03, the loop gives (0x03 << 6) | 0x29 = 0xE9, and
  // pos advances by 2.
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return kReplacementChar;
  }
  // The last continuation byte sits at pos + extra, so it must be below the size.
  if (pos + extra >= text.size()) {  // sequence cut off at the end
    ++pos;
    return kReplacementChar;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    // Only the lead byte is skipped, so the next call starts at this byte.
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kReplacementChar;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

// Picks 1 to 4 bytes by range. For example, 0xB3 gives 0xC0 | 2 = C2, then 0x80 | 0x33 = B3.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Counts every byte that is not a continuation byte (10xxxxxx), that is, the lead bytes.
std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  for (char ch : text) {
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  }
  return n;
}

// first and n count characters. Starting past the end gives an empty string, and asking for more
// characters than remain gives the rest of the text.
std::string SubChars(std::string_view text, std::size_t first, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < first && pos < text.size(); ++i)
    DecodeUtf8(text, pos);
  const std::size_t begin = pos;
  for (std::size_t i = 0; i < n && pos < text.size(); ++i)
    DecodeUtf8(text, pos);
  return std::string(text.substr(begin, pos - begin));
}

std::string CutChars(std::string_view text, std::size_t n) {
  return std::string(CutCharsView(text, n));
}

// The result points into text, so the caller's string must outlive it; CutChars copies it for that
// reason.
std::string_view CutCharsView(std::string_view text, std::size_t n) {
  // every character takes at least one byte: a text of no more bytes is whole
  if (text.size() <= n) return text;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < text.size(); ++i)
    DecodeUtf8(text, pos);
  return text.substr(0, pos);
}

}  // namespace kv40::base
