// What the program repeats of outside text, on any bytes: a message's echo (quoted, escaped and
// cut), the link check, the trace's JSON and the reader of dokun.ini. Each is checked against its
// own bounds by code of this file, and every trace line by a JSON reader of the tests' own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "app/echo.h"
#include "app/json_trace.h"
#include "app/system.h"
#include "platform/settings.h"
#include "tests/app/json_check.h"

namespace {

namespace fs = std::filesystem;

void check(bool ok) {
  if (!ok) std::abort();
}

// The echo of `text` reads back as the start of it (all of it when not cut), within its bound,
// with no byte a terminal would act on.
void check_echo(std::string_view text) {
  const std::string e = dk::app::echo_text(text);
  check(e.size() <= dk::app::kEchoMaxBytes && e.size() >= 2 && e.front() == '\'');
  const bool cut = e.size() >= 5 && e.compare(e.size() - 4, 4, "'...") == 0;
  const std::string_view shown = std::string_view(e).substr(1, e.size() - (cut ? 5 : 2));
  check(cut || e.back() == '\'');
  std::string back;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(shown[i]);
    check(c >= 0x20 && c != 0x7f && c != '\'');
    if (c != '\\') {
      back += static_cast<char>(c);
      continue;
    }
    check(i + 1 < shown.size());
    const char next = shown[++i];
    if (next == '\\' || next == '\'') {
      back += next;
    } else {
      check(next == 'x' && i + 2 < shown.size());
      back += static_cast<char>(std::stoi(std::string(shown.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    }
  }
  check(cut ? back.size() < text.size() && text.substr(0, back.size()) == back : back == text);
  // Raw bytes of 0x80 and above are shown only as whole UTF-8 letters: as the content of a JSON
  // string (its quotes and backslashes taken out, no control character is left raw) the shown
  // text must read.
  std::string as_json = "\"";
  for (const char c : shown) as_json += c == '\\' || c == '"' ? '/' : c;
  check(dk::test::is_json(as_json + "\""));
}

// An address the check lets through is one a browser opens as it reads.
void check_link(const std::string& url) {
  const std::string refusal = dk::app::link_refusal(url);
  check(refusal.size() <= dk::app::kEchoMaxBytes + 80);
  if (!refusal.empty()) return;
  check(url.size() <= dk::app::kMaxAddressBytes);
  const std::size_t scheme = url.find("://");
  check(scheme == 4 || scheme == 5);
  const std::size_t host_at = scheme + 3;
  const std::string authority = url.substr(host_at, url.find_first_of("/?#", host_at) - host_at);
  check(!authority.empty() && authority.front() != ':');
  for (const char c : authority) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == ':' || c == '[' || c == ']';
    check(ok);  // no user, no '%', no '\\', nothing outside ASCII
  }
  check(authority.find("..") == std::string::npos);
  for (const char c : url) check(static_cast<unsigned char>(c) > 0x20 && c != 0x7f);
}

// Every line the trace writes of the text is one JSON object.
void check_trace(const std::string& text) {
  std::ostringstream out;
  dk::app::JsonTrace trace(out);
  trace.open_url(1, text);
  trace.save(1, "Settings.ini", text, "Score2", 1, true);
  const std::string lines = out.str();
  int n = 0;
  for (std::size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1, ++n)
    check(lines[at] == '{' && dk::test::is_json(std::string_view(lines).substr(at, end - at)));
  check(n == 2);
}

// A folder of this process for the dokun.ini the input becomes: in memory where the machine has
// such a folder, as a file is written for every input.
const fs::path& folder() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path parent = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string name = (parent / "dokun-fuzz-text-XXXXXX").string();
    check(::mkdtemp(name.data()) != nullptr);
    return fs::path(name);
  }();
  static const bool removed_at_exit = std::atexit([] {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }) == 0;
  check(removed_at_exit);
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check_echo(text);
  check_link(text);
  check_trace(text);

  // The input as dokun.ini: what its settings hold is echoed, checked as a link and traced.
  std::ofstream(folder() / "dokun.ini", std::ios::binary | std::ios::trunc) << text;
  const dk::SettingsStore settings(folder());
  for (const char* key : {"links.web", "links.video", "ads.banner_unit", "store.url"}) {
    const std::string value = settings.config(key, "");
    if (value.empty()) continue;
    check(value.size() <= text.size());
    check_echo(value);
    check_link(value);
    check_trace(value);
  }
  return 0;
}
