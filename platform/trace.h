// Observers of what the program does to the outside world: sounds, screens, links, saves,
// advertisements and the end. The headless runner writes them as a JSON trace; tests record them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace dk {

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  // `voiced` is false when no voice was free for the sound (its handle is valid but silent).
  virtual void play(long /*frame*/, const std::string& /*sound*/, SoundHandle /*handle*/, int /*priority*/,
                    bool /*loop*/, bool /*voiced*/) {}
  virtual void stop(long /*frame*/, const std::string& /*sound*/) {}
  virtual void stop_all(long /*frame*/) {}
  virtual void pitch(long /*frame*/, SoundHandle /*handle*/, double /*pitch*/) {}
  virtual void asset_pitch(long /*frame*/, const std::string& /*sound*/, double /*pitch*/) {}
  virtual void room(long /*frame*/, const std::string& /*room*/) {}
  virtual void open_url(long /*frame*/, const std::string& /*url*/) {}
  virtual void save(long /*frame*/, const std::string& /*file*/, const std::string& /*section*/,
                    const std::string& /*key*/, double /*value*/, bool /*ok*/) {}
  virtual void ad(long /*frame*/, const std::string& /*what*/) {}
  // The program's end: "exit" when it ended itself, "close" when its window was closed, else the
  // signal that ended it ("SIGTERM").
  virtual void end(long /*frame*/, const std::string& /*reason*/) {}
};

// Fans every event out to any number of sinks.
class TraceHub : public TraceSink {
 public:
  void add(TraceSink* sink) { sinks_.push_back(sink); }
  void remove(TraceSink* sink);

  void play(long f, const std::string& s, SoundHandle h, int p, bool l, bool v) override {
    for (auto* k : sinks_) k->play(f, s, h, p, l, v);
  }
  void stop(long f, const std::string& s) override {
    for (auto* k : sinks_) k->stop(f, s);
  }
  void stop_all(long f) override {
    for (auto* k : sinks_) k->stop_all(f);
  }
  void pitch(long f, SoundHandle h, double p) override {
    for (auto* k : sinks_) k->pitch(f, h, p);
  }
  void asset_pitch(long f, const std::string& s, double p) override {
    for (auto* k : sinks_) k->asset_pitch(f, s, p);
  }
  void room(long f, const std::string& r) override {
    for (auto* k : sinks_) k->room(f, r);
  }
  void open_url(long f, const std::string& u) override {
    for (auto* k : sinks_) k->open_url(f, u);
  }
  void save(long f, const std::string& file, const std::string& sec, const std::string& key, double v,
            bool ok) override {
    for (auto* k : sinks_) k->save(f, file, sec, key, v, ok);
  }
  void ad(long f, const std::string& w) override {
    for (auto* k : sinks_) k->ad(f, w);
  }
  void end(long f, const std::string& why) override {
    for (auto* k : sinks_) k->end(f, why);
  }

 private:
  std::vector<TraceSink*> sinks_;
};

// Keeps every event in order, for tests.
class TraceRecorder : public TraceSink {
 public:
  struct Event {
    long frame = 0;
    std::string kind;  // play, stop, stop_all, pitch, asset_pitch, room, open_url, save, ad, end
    std::string name;  // sound, room, url, file, advertisement event or reason of the end
    SoundHandle handle = 0;
    int priority = 0;
    bool loop = false;
    bool voiced = false;
    double value = 0;  // pitch or saved value
    bool ok = true;
  };

  void play(long f, const std::string& s, SoundHandle h, int p, bool l, bool v) override;
  void stop(long f, const std::string& s) override;
  void stop_all(long f) override;
  void pitch(long f, SoundHandle h, double p) override;
  void asset_pitch(long f, const std::string& s, double p) override;
  void room(long f, const std::string& r) override;
  void open_url(long f, const std::string& u) override;
  void save(long f, const std::string& file, const std::string& sec, const std::string& key, double v,
            bool ok) override;
  void ad(long f, const std::string& w) override;
  void end(long f, const std::string& why) override;

  const std::vector<Event>& events() const { return events_; }
  void clear() { events_.clear(); }
  // Events of one kind, in order.
  std::vector<Event> of(const std::string& kind) const;
  // Names of the sounds started, in order.
  std::vector<std::string> plays() const;

 private:
  std::vector<Event> events_;
};

}  // namespace dk
