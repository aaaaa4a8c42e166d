/*
 * Tells whether a text is exactly one well-formed JSON value, without building anything from it. A
 * recursive descent moves a single cursor forward over the bytes: the first byte of a value picks
 * the method that reads it, and objects and arrays come back to that choice for their contents.
 * The first fault returns false through all the callers, and the cursor is not set back, so a
 * reader serves for one pass.
 */
#include "tests/app/json_check.h"

namespace dk::test {

namespace {

// Holds only a view, so the text must outlive the reader.
class Reader {
 public:
  explicit Reader(std::string_view t) : t_(t) {}

  bool document() {
    space();
    if (!value(0)) return false;
    space();
    // Anything left after the value fails the text, as in "1 2" or "truex".
    return at_ == t_.size();
  }

 private:
  // The outermost value has depth 0, so 65 arrays may nest and a 66th is refused. This bounds the
  // recursion, and with it the stack.
  static constexpr int kDeepest = 64;

  bool more() const { return at_ < t_.size(); }
  // Call only after more() has held. Unsigned, so that bytes from 0x80 up do not compare as
  // negative, below 0x20.
  unsigned char peek() const { return static_cast<unsigned char>(t_[at_]); }
  bool eat(char c) {
    if (!more() || t_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool word(std::string_view w) {
    // substr stops at the end of the text, so a word cut short compares unequal.
    if (t_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }
  void space() {
    while (more() && (t_[at_] == ' ' || t_[at_] == '\t' || t_[at_] == '\n' || t_[at_] == '\r')) ++at_;
  }
  static bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
  static bool hex(unsigned char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

  bool value(int depth) {
    if (depth > kDeepest || !more()) return false;
    switch (peek()) {
      case '{': return object(depth);
      case '[': return array(depth);
      case '"': return string();
      case 't': return word("true");
      case 'f': return word("false");
      case 'n': return word("null");
      default: return number();
    }
  }

  bool object(int depth) {
    ++at_;
    space();
    // Only here may the brace close without a member; after a comma the loop demands a key, so
    // {"a":1,} fails.
    if (eat('}')) return true;
    for (;;) {
      space();
      if (!more() || peek() != '"' || !string()) return false;
      space();
      if (!eat(':')) return false;
      space();
      if (!value(depth + 1)) return false;
      space();
      if (eat('}')) return true;
      if (!eat(',')) return false;
    }
  }

  bool array(int depth) {
    ++at_;
    space();
    if (eat(']')) return true;
    for (;;) {
      space();
      if (!value(depth + 1)) return false;
      space();
      if (eat(']')) return true;
      if (!eat(',')) return false;
    }
  }

  bool number() {
    eat('-');
    if (!more() || !digit(peek())) return false;
    // A leading zero stands alone: of "01" only the 0 is taken, and the 1 then fails in the
    // caller.
    if (peek() == '0') {
      ++at_;
    } else {
      while (more() && digit(peek())) ++at_;
    }
    if (eat('.')) {
      if (!more() || !digit(peek())) return false;
      while (more() && digit(peek())) ++at_;
    }
    if (more() && (peek() == 'e' || peek() == 'E')) {
      ++at_;
      if (!eat('+')) eat('-');
      if (!more() || !digit(peek())) return false;
      while (more() && digit(peek())) ++at_;
    }
    return true;
  }

  // A UTF-8 sequence of two to four bytes, shortest form, no surrogate, at most U+10FFFF.
  bool utf8() {
    const unsigned char lead = peek();
    int n = 0;
    unsigned cp = 0, least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) n = 1, cp = lead & 0x1f, least = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef) n = 2, cp = lead & 0x0f, least = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4) n = 3, cp = lead & 0x07, least = 0x10000;
    else return false;
    ++at_;
    for (int i = 0; i < n; ++i) {
      if (!more() || (peek() & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (peek() & 0x3f);
      ++at_;
    }
    // `least` refuses longer forms: e0 80 80 gives 0, below 0x800. ed a0 80 gives d800, a
    // surrogate.
    return cp >= least && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff);
  }

  bool string() {
    ++at_;
    for (;;) {
      if (!more()) return false;
      const unsigned char c = peek();
      if (c == '"') {
        ++at_;
        return true;
      }
      // Control bytes must be escaped, so a raw line break ends the check.
      if (c < 0x20) return false;
      if (c == '\\') {
        ++at_;
        if (!more()) return false;
        const unsigned char e = peek();
        ++at_;
        if (e == 'u') {
          for (int i = 0; i < 4; ++i, ++at_)
            if (!more() || !hex(peek())) return false;
        } else if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't') {
          return false;
        }
      } else if (c < 0x80) {
        ++at_;
      } else if (!utf8()) {
        return false;
      }
    }
  }

  std::string_view t_;
  // Never passes the end of the text, which word() relies on, since substr throws beyond it.
  std::size_t at_ = 0;
};

}  // namespace

bool is_json(std::string_view text) { return Reader(text).document(); }

}  // namespace dk::test
