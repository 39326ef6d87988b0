#include "console/code_page.h"

namespace pinet {

namespace {

// Byte of one Cyrillic code point (U+0400..U+04FF) in the code page, or '?'.
char cyrillic_byte(char32_t c, code_page page) {
  if (page == code_page::cp1251) {
    if (c >= 0x410 && c <= 0x44F) return static_cast<char>(0xC0 + (c - 0x410));
    if (c == 0x401) return static_cast<char>(0xA8);  // Ё
    if (c == 0x451) return static_cast<char>(0xB8);  // ё
    return '?';
  }
  if (c >= 0x410 && c <= 0x43F) return static_cast<char>(0x80 + (c - 0x410));  // А..п
  if (c >= 0x440 && c <= 0x44F) return static_cast<char>(0xE0 + (c - 0x440));  // р..я
  if (c == 0x401) return static_cast<char>(0xF0);
  if (c == 0x451) return static_cast<char>(0xF1);
  return '?';
}

}  // namespace

std::string encode(std::string_view utf8, code_page page) {
  if (page == code_page::utf8) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    // Length of the sequence from its lead byte; a broken one counts as one
    // byte and becomes '?'.
    std::size_t len = (b >= 0xF0) ? 4 : (b >= 0xE0) ? 3 : (b >= 0xC0) ? 2 : 1;
    if (i + len > utf8.size()) len = 1;
    char32_t c = 0;
    if (len == 2) {
      c = static_cast<char32_t>(((b & 0x1F) << 6) |
                                (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
    }
    out += len == 2 ? cyrillic_byte(c, page) : '?';
    i += len;
  }
  return out;
}

}  // namespace pinet
