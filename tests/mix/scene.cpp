/*
 * Turns a text script into a finished recording: the builders at the end return input lines, a
 * test joins them, and play_scene sorts them, runs app::main in this process and loads the WAV and
 * trace it wrote. The scratch folder is removed before play_scene returns, so the queries on a
 * Scene work from memory alone. They search the trace as plain text and parse no JSON.
 */
#include "tests/mix/scene.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/run.h"

namespace dk::mixtest {

namespace fs = std::filesystem;

long Scene::frame_of(const std::vector<std::string>& texts, long from) const {
  for (const std::string& line : trace) {
    bool all = true;
    for (const std::string& t : texts) all = all && line.find(t) != std::string::npos;
    if (!all) continue;
    // The key is 8 characters long, so the number starts at at + 8; stol stops at the first
    // character that is no digit.
    const auto at = line.find("\"frame\":");
    if (at == std::string::npos) continue;
    const long frame = std::stol(line.substr(at + 8));
    if (frame >= from) return frame;
  }
  return -1;
}

std::vector<std::string> Scene::plays() const {
  std::vector<std::string> names;
  for (const std::string& line : trace) {
    if (line.find("\"event\":\"play\"") == std::string::npos) continue;
    const auto at = line.find("\"sound\":\"") + 9;
    names.push_back(line.substr(at, line.find('"', at) - at));
  }
  return names;
}

Scene play_scene(const std::string& name, const std::string& script, long frames) {
  // The process id and the scene's name keep the folders of test processes running side by side
  // apart.
  const fs::path dir = fs::temp_directory_path() / ("dokun-mix-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The script's lines in frame order, whatever order the moves were written in.
  std::vector<std::pair<long, std::string>> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.emplace_back(std::stol(line), line);
  // Stable, so lines of the same frame keep the order they were written in.
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  {
    // The inner block closes the file, which flushes it before the program reads it.
    std::ofstream out(dir / "scene.input");
    for (const auto& [frame, line] : lines) out << line << '\n';
  }
  Scene s;
  s.status = app::main({"--headless", "--frames", std::to_string(frames), "--input", (dir / "scene.input").string(),
                        "--assets", DOKUN_ASSET_DIR, "--data-dir", (dir / "data").string(), "--trace",
                        (dir / "trace.jsonl").string(), "--audio-out", (dir / "mix.wav").string()});
  std::string error;
  // -2 marks a run that succeeded but left no readable WAV; after a failed run the mix stays empty
  // with rate 0.
  if (s.status == 0 && !read_wav(dir / "mix.wav", s.mix, error)) s.status = -2;
  std::ifstream trace(dir / "trace.jsonl");
  for (std::string line; std::getline(trace, line);) s.trace.push_back(line);
  // With an error code, a failed clean-up doesn't throw and the scene is still returned.
  std::error_code ec;
  fs::remove_all(dir, ec);
  return s;
}

std::string enter_keyboard() { return "2 touch_down 9 400 240\n3 touch_up 9\n"; }

std::string tap(long frame, const std::string& type) {
  std::ostringstream o;
  o << frame << " touch_object 9 " << type << '\n' << frame + 1 << " touch_up 9\n";
  return o.str();
}

std::string press_key(long frame, int code, long held) {
  std::ostringstream o;
  o << frame << " key_down " << code << '\n' << frame + held << " key_up " << code << '\n';
  return o.str();
}

// `key` indexes kX unchecked, so it must be 0 to 11. finger(0, 2, 50, 60) gives "50 touch_down 0
// 173 420" and "110 touch_up 0".
std::string finger(int id, int key, long frame, long held) {
  // The note keys' centres along the bottom edge, low do to high sol.
  static constexpr int kX[12] = {44, 109, 173, 238, 304, 370, 433, 498, 565, 630, 694, 758};
  std::ostringstream o;
  o << frame << " touch_down " << id << ' ' << kX[key] << " 420\n" << frame + held << " touch_up " << id << '\n';
  return o.str();
}

}  // namespace dk::mixtest
