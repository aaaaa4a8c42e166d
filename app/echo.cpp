/*
 * Quotes outside text for messages, one character at a time. echo_text has utf8_sequence measure
 * and decode the sequence at its position, builds the written form in a scratch string and adds
 * that only if it fits whole, so a cut splits neither a character nor an escape. Bytes that do not
 * decode are written in hex one by one.
 */
#include "app/echo.h"

namespace dk::app {

std::size_t utf8_sequence(std::string_view s, std::size_t at, char32_t& cp) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
  const unsigned char lead = b(0);
  std::size_t n = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  if ((lead & 0xe0) == 0xc0) {
    n = 2, cp = lead & 0x1f, min = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    n = 3, cp = lead & 0x0f, min = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    n = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (at + n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3f);
  }
  // min catches overlong forms: c0 af decodes to 0x2f, below the 0x80 that two bytes start at.
  if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
  return n;
}

namespace {

void hex_byte(std::string& out, unsigned char c) {
  const char* digits = "0123456789abcdef";
  out += "\\x";
  out += digits[c >> 4];
  out += digits[c & 15];
}

}  // namespace

std::string echo_text(std::string_view text) {
  std::string out = "'";
  std::string shown;  // one character as it is written
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t cp = 0;
    const std::size_t n = utf8_sequence(text, at, cp);
    const bool control = cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xa0);
    // A bad byte is passed alone, so that decoding takes up again at the very next one.
    const std::size_t used = n == 0 ? 1 : n;
    shown.clear();
    if (n == 0 || control) {
      for (std::size_t i = 0; i < used; ++i) hex_byte(shown, static_cast<unsigned char>(text[at + i]));
    } else {
      if (cp == '\\' || cp == '\'') shown += '\\';
      shown.append(text.substr(at, n));
    }
    if (out.size() - 1 + shown.size() > kEchoLimit) break;
    out += shown;
    at += used;
  }
  out += '\'';
  if (at < text.size()) out += "...";
  return out;
}

}  // namespace dk::app
