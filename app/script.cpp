/*
 * Reads an input script into a list of events ordered by frame. Each line is cut into words: the
 * first is the frame, the second picks the event, and small lambdas check the remaining words for
 * count and range. The first bad line stops the parse and fills `error`, so a caller gets the
 * whole script or nothing. An object touch keeps just its type name here.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/echo.h"

namespace dk::app {

namespace {

// from_chars reports overflow through `ec` and stops at the first odd character, so "12x" fails
// the end test. It takes a minus sign, so callers check the range.
bool whole(const std::string& s, long& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool real(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  // from_chars accepts no leading plus sign, so one is stepped over by hand. It does accept "inf"
  // and "nan", which isfinite turns away.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

std::optional<std::vector<ScriptLine>> parse_script(std::istream& in, std::string& error) {
  std::vector<ScriptLine> out;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // The words would split the same with the '\r', but `fail` echoes the text.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;

    auto fail = [&](const std::string& why) {
      error = "input line " + std::to_string(number) + ": " + why + ": " + echo_text(text);
      return std::nullopt;
    };
    ScriptLine l;
    l.line = number;
    if (!whole(w[0], l.frame) || l.frame < 0) return fail("the frame is not a whole number from 0");
    if (w.size() < 2) return fail("no event");
    const std::string& what = w[1];
    // `n` counts the words after frame and event: touch_down has n = 3, five words in all.
    auto count = [&](std::size_t n) { return w.size() == n + 2; };
    auto touch_id = [&](const std::string& s, int& id) {
      // Parsed as a long so that the range is tested before the value is narrowed to int.
      long v = 0;
      if (!whole(s, v) || v < 0 || v >= kMaxTouches) return false;
      id = static_cast<int>(v);
      return true;
    };
    auto key_code = [&](const std::string& s, int& code) {
      long v = 0;
      if (!whole(s, v) || v < 0 || v >= key::kCount) return false;
      code = static_cast<int>(v);
      return true;
    };
    const std::string touch_range = "a touch id is 0 to " + std::to_string(kMaxTouches - 1);
    const std::string key_range = "a key code is 0 to " + std::to_string(key::kCount - 1);
    if (what == "touch_down" || what == "touch_move") {
      if (!count(3)) return fail(what + " takes ID X Y");
      l.event.kind = what == "touch_down" ? InputEvent::TouchDown : InputEvent::TouchMove;
      if (!touch_id(w[2], l.event.id)) return fail(touch_range);
      if (!real(w[3], l.event.x) || !real(w[4], l.event.y)) return fail("X and Y are numbers");
    } else if (what == "touch_up") {
      if (!count(1)) return fail("touch_up takes ID");
      l.event.kind = InputEvent::TouchUp;
      if (!touch_id(w[2], l.event.id)) return fail(touch_range);
    } else if (what == "key_down" || what == "key_up") {
      if (!count(1)) return fail(what + " takes CODE");
      l.event.kind = what == "key_down" ? InputEvent::KeyDown : InputEvent::KeyUp;
      if (!key_code(w[2], l.event.id)) return fail(key_range);
    } else if (what == "touch_object") {
      if (!count(2)) return fail("touch_object takes ID TYPE");
      // The position stays at its default; any word is accepted as the type.
      l.kind = ScriptLine::TouchObject;
      l.event.kind = InputEvent::TouchDown;
      if (!touch_id(w[2], l.event.id)) return fail(touch_range);
      l.type = w[3];
    } else if (what == "dump") {
      if (!count(0)) return fail("dump takes nothing");
      l.kind = ScriptLine::Dump;
    } else {
      return fail("unknown event " + echo_text(what));
    }
    out.push_back(std::move(l));
  }
  // The sort must be stable: frames 5, 2, 5 become 2, 5, 5 with both 5s in file order, so a down
  // and an up in one frame keep their sequence.
  std::stable_sort(out.begin(), out.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
  return out;
}

}  // namespace dk::app
