// The trace of a run as one JSON object a line: sound starts and stops, pitches, screen moves,
// links, settings saves, advertisement calls, the end, and dumps of the state.
#pragma once

#include <ostream>
#include <string>
#include <unordered_map>

#include "platform/trace.h"

namespace dk {
class World;
}

namespace dk::app {

// A JSON string literal, quotes included, valid JSON for any bytes.
std::string json_string(const std::string& s);
// The shortest text that reads back as the same number; null for one JSON cannot hold.
std::string json_number(double v);

class JsonTrace : public TraceSink {
 public:
  explicit JsonTrace(std::ostream& out) : out_(out) {}

  void play(long frame, const std::string& sound, SoundHandle handle, int priority, bool loop, bool voiced) override;
  void stop(long frame, const std::string& sound) override;
  void stop_all(long frame) override;
  void pitch(long frame, SoundHandle handle, double pitch) override;
  void asset_pitch(long frame, const std::string& sound, double pitch) override;
  void room(long frame, const std::string& room) override;
  void open_url(long frame, const std::string& url) override;
  void save(long frame, const std::string& file, const std::string& section, const std::string& key, double value,
            bool ok) override;
  void ad(long frame, const std::string& what) override;
  void end(long frame, const std::string& reason) override;

  // The screen, the globals and every instance of the screen, active or not, in creation order.
  void dump(World& w, long frame);

 private:
  std::ostream& head(long frame, const char* event);
  std::ostream& out_;
  // Pitch lines are written only when a value changes: the last one written per instance and asset.
  std::unordered_map<SoundHandle, double> instance_pitch_;
  std::unordered_map<std::string, double> asset_pitch_;
};

}  // namespace dk::app
