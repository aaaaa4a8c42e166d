/*
 * Writes each traced event as one JSON object on its own line. head opens the object with the
 * frame and the event name, and its caller adds the other fields, the closing brace and the
 * newline, so a method that may return early has to do so before it calls head. Texts go through
 * json_string and floating-point values through json_number, which keep the line valid for odd
 * bytes and for numbers JSON has no form for. The two pitch methods remember the last value
 * written and stay silent while it is unchanged.
 */
#include "app/json_trace.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "common/globals.h"
#include "platform/world.h"

namespace dk::app {

std::string json_string(const std::string& s) {
  // Control characters escaped; bytes that are not UTF-8 (a settings file may hold any) become
  // U+FFFD, so that every line is valid JSON whatever the text.
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string json_number(double v) {
  if (!std::isfinite(v)) return "null";
  if (v == 0) return "0";  // also -0
  char buf[64];
  // to_chars ignores the locale, so the decimal point cannot turn into a comma; 64 bytes are ample
  // for the longest double it writes in this form.
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : "null";
}

// event goes out unescaped, so it has to be a plain literal, as in the calls below.
std::ostream& JsonTrace::head(long frame, const char* event) {
  return out_ << "{\"frame\":" << frame << ",\"event\":\"" << event << '"';
}

void JsonTrace::play(long frame, const std::string& sound, SoundHandle handle, int priority, bool loop,
                     bool /*voiced*/) {
  head(frame, "play") << ",\"sound\":" << json_string(sound) << ",\"handle\":" << handle
                      << ",\"priority\":" << priority << ",\"loop\":" << (loop ? "true" : "false") << "}\n";
}

void JsonTrace::stop(long frame, const std::string& sound) {
  head(frame, "stop") << ",\"sound\":" << json_string(sound) << "}\n";
}

void JsonTrace::stop_all(long frame) { head(frame, "stop_all") << "}\n"; }

void JsonTrace::pitch(long frame, SoundHandle handle, double pitch) {
  // The first pitch of a handle is written whatever its value, since try_emplace reports it as
  // fresh.
  auto [it, fresh] = instance_pitch_.try_emplace(handle, pitch);
  if (!fresh && it->second == pitch) return;
  it->second = pitch;
  head(frame, "pitch") << ",\"handle\":" << handle << ",\"pitch\":" << json_number(pitch) << "}\n";
}

void JsonTrace::asset_pitch(long frame, const std::string& sound, double pitch) {
  auto [it, fresh] = asset_pitch_.try_emplace(sound, pitch);
  if (!fresh && it->second == pitch) return;
  it->second = pitch;
  head(frame, "asset_pitch") << ",\"sound\":" << json_string(sound) << ",\"pitch\":" << json_number(pitch) << "}\n";
}

void JsonTrace::room(long frame, const std::string& room) {
  head(frame, "room") << ",\"room\":" << json_string(room) << "}\n";
}

void JsonTrace::open_url(long frame, const std::string& url) {
  head(frame, "open_url") << ",\"url\":" << json_string(url) << "}\n";
}

void JsonTrace::save(long frame, const std::string& file, const std::string& section, const std::string& key,
                     double value, bool ok) {
  head(frame, "save") << ",\"file\":" << json_string(file) << ",\"section\":" << json_string(section)
                      << ",\"key\":" << json_string(key) << ",\"value\":" << json_number(value)
                      << ",\"ok\":" << (ok ? "true" : "false") << "}\n";
}

void JsonTrace::ad(long frame, const std::string& what) {
  head(frame, "ad") << ",\"what\":" << json_string(what) << "}\n";
}

void JsonTrace::end(long frame, const std::string& reason) {
  head(frame, "end") << ",\"reason\":" << json_string(reason) << "}\n";
}

void JsonTrace::dump(World& w, long frame) {
  head(frame, "dump") << ",\"room\":" << json_string(w.current_room()) << ",\"globals\":{";
  // first puts the comma before each entry but the first, as JSON allows none after the last.
  bool first = true;
  for (const auto& [name, value] : globals(w).fields()) {
    out_ << (first ? "" : ",") << json_string(name) << ':' << json_number(value);
    first = false;
  }
  out_ << "},\"instances\":[";
  first = true;
  for (Instance* i : w.instances()) {
    // A box that is not valid is written with w and h 0; the instance is listed all the same.
    const Box b = w.box(*i);
    out_ << (first ? "" : ",") << "{\"id\":" << i->id << ",\"type\":" << json_string(i->name())
         << ",\"x\":" << json_number(i->x) << ",\"y\":" << json_number(i->y)
         << ",\"w\":" << json_number(b.valid ? b.r - b.l : 0) << ",\"h\":" << json_number(b.valid ? b.b - b.t : 0)
         << ",\"sprite\":" << json_string(i->sprite) << ",\"frame\":" << json_number(i->image_index)
         << ",\"alpha\":" << json_number(i->alpha) << ",\"depth\":" << i->depth
         << ",\"active\":" << (i->active ? "true" : "false") << '}';
    first = false;
  }
  out_ << "]}\n";
}

}  // namespace dk::app
