/*
 * Appends one Event per traced call to a single list, so events of all kinds stay in call order.
 * The queries filter that list by the exact kind string written here. Fields a kind does not set
 * keep their defaults.
 */
#include "platform/trace.h"

#include <algorithm>

namespace dk {

// Drops every entry equal to the sink, so one added twice goes entirely. Removing a sink from
// inside its own callback would invalidate the hub's running loop.
void TraceHub::remove(TraceSink* sink) { sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end()); }

void TraceRecorder::play(long f, const std::string& s, SoundHandle h, int p, bool l, bool v) {
  Event e;
  e.frame = f;
  e.kind = "play";
  e.name = s;
  e.handle = h;
  e.priority = p;
  e.loop = l;
  e.voiced = v;
  events_.push_back(e);
}

void TraceRecorder::stop(long f, const std::string& s) { events_.push_back({f, "stop", s}); }

void TraceRecorder::stop_all(long f) { events_.push_back({f, "stop_all", ""}); }

void TraceRecorder::pitch(long f, SoundHandle h, double p) {
  Event e{f, "pitch", ""};
  e.handle = h;
  e.value = p;
  events_.push_back(e);
}

void TraceRecorder::asset_pitch(long f, const std::string& s, double p) {
  Event e{f, "asset_pitch", s};
  e.value = p;
  events_.push_back(e);
}

void TraceRecorder::room(long f, const std::string& r) { events_.push_back({f, "room", r}); }

void TraceRecorder::open_url(long f, const std::string& u) { events_.push_back({f, "open_url", u}); }

// Section and key are dropped, so saves of different keys in one file can look alike.
void TraceRecorder::save(long f, const std::string& file, const std::string& /*sec*/, const std::string& /*key*/,
                         double v, bool ok) {
  Event e{f, "save", file};
  e.value = v;
  e.ok = ok;
  events_.push_back(e);
}

void TraceRecorder::ad(long f, const std::string& w) { events_.push_back({f, "ad", w}); }

void TraceRecorder::end(long f, const std::string& why) { events_.push_back({f, "end", why}); }

// Returns copies, which outlive a later clear().
std::vector<TraceRecorder::Event> TraceRecorder::of(const std::string& kind) const {
  std::vector<Event> out;
  for (const auto& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

// Sounds that got no voice are listed too, as voiced is not checked.
std::vector<std::string> TraceRecorder::plays() const {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (e.kind == "play") out.push_back(e.name);
  return out;
}

}  // namespace dk
