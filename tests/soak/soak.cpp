// Random play of the whole program: the program's own game on the headless platform, fed random
// touches (ids 0 to 9, at odd places: fractional, on the edges, off the screen, far away), random
// key codes and presses on the centres of the current screen's objects, on every screen, starting
// again on the first screen whenever the program ends. After every frame it checks what must
// always hold; the sanitizer build also stops at the first memory or undefined-behaviour fault.
//
//   dokun_soak --seed N --frames F [--quiet]
//
// Exit status 0 when every check held and every screen was reached, 1 otherwise. A failure writes
// the input of the run so far since the last start as a script (`soak-seed-N.input`), to replay
// with `dokun --headless --input`.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "rhythm/internal.h"
#include "tests/support/game.h"
#include "tests/support/centre.h"
#include "tests/support/temp_dir.h"

namespace dk::test {
namespace {

const std::vector<std::string> kScreens = {"acilis", "room0", "yardim_alani", "bahln", "reklamlar"};

// The control that leads from a screen towards another: presses are steered along these now and
// then, towards the screen entered least often so far, so that every screen is reached.
std::string way_towards(const std::string& from, const std::string& to, bool prompt_open) {
  if (from == to) return "";
  if (from == "yardim_alani" || from == "bahln") return "ops_geri";
  if (from == "reklamlar") return "o_hayir";  // the end, and a new start on the opening screen
  if (from != "room0") return "";             // the opening screen: any release opens the keyboard
  if (to == "yardim_alani") return "o_yardim_iste";
  if (to == "reklamlar") return "cikis_ac";
  if (to == "acilis") return "oo_geriy";
  return prompt_open ? "yes_rek_acik" : "bankC_kapali";  // bahln: the prompt's Yes while offline
}

// Key codes that mean something to the program, drawn more often than the others.
const std::vector<int> kMeaningfulKeys = {96,  97,  98,  99,  100, 101, 102, 103, 104, 37, 38, 39, 40, 16, 17,
                                          27,  32,  36,  120, 121, 161, 65,  83,  68,  70, 71, 72, 74, 81, 87,
                                          69,  82,  84,  89,  90};

const std::vector<std::string> kSelectionLights = {"ses_isik", "ses_mes_isik", "sayi_isik", "ritimisik"};

constexpr std::size_t kMaxInstances = 1000;  // far above any screen's own; growth beyond is a leak

// Keeps the priority-10 loops the program starts: rhythm and variation loops.
class LoopWatch : public TraceSink {
 public:
  void play(long, const std::string& sound, SoundHandle handle, int priority, bool loop, bool) override {
    if (priority == 10 && loop) loops_[handle] = sound;
  }
  // The ones that still play.
  std::vector<std::string> playing(World& w) {
    std::vector<std::string> out;
    for (auto it = loops_.begin(); it != loops_.end();) {
      if (!w.sound().playing(it->first)) {
        it = loops_.erase(it);
      } else {
        out.push_back(it->second);
        ++it;
      }
    }
    return out;
  }

 private:
  std::map<SoundHandle, std::string> loops_;
};

std::string number(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

class Soak {
 public:
  Soak(unsigned seed, long frames, bool quiet) : seed_(seed), frames_(frames), quiet_(quiet), rng_(seed) {
    dir_ = fresh_folder("soak-" + std::to_string(seed));
    for (const rhythm::PlayingSlot& s : rhythm::playing_slots())
      playing_slot_types_.insert(rhythm::playing_name(s.slot, s.bank));
    for (const std::string& s : rhythm::variation_sounds()) variation_sounds_.insert(s);
  }
  ~Soak() { remove_folder(dir_); }

  int run() {
    const auto t0 = std::chrono::steady_clock::now();
    start();
    for (long f = 0; f < frames_; ++f) {
      if (game_->w().ended()) {
        ++restarts_;
        start();
      }
      if (chance(1.0 / 1000)) set_online(!online_);  // the network comes and goes
      feed();
      game_->frames(1);
      const std::string& room = game_->w().current_room();
      ++visited_[room];
      if (room != last_room_) ++entries_[last_room_ = room];
      if (!check()) return fail();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    bool all = true;
    std::string seen;
    for (const std::string& screen : kScreens) {
      seen += " " + screen + " " + std::to_string(visited_[screen]);
      all = all && visited_[screen] > 0;
    }
    if (!quiet_ || !all)
      std::printf("seed %u: %ld frames in %.1f s (%.0f a second), %d restarts, at most %zu instances; frames on%s\n",
                  seed_, frames_, s, frames_ / s, restarts_, max_instances_, seen.c_str());
    if (!all) {
      std::printf("seed %u: not every screen was reached\n", seed_);
      return 1;
    }
    return 0;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

  // A new run of the program on its first screen, the settings folder kept as a device keeps it.
  void start() {
    game_.reset();
    GameOptions o;
    o.online = online_;
    o.seed = seed_ * 1000 + static_cast<unsigned>(restarts_);
    o.data_dir = dir_;
    game_ = std::make_unique<Game>(o);
    watch_ = std::make_unique<LoopWatch>();
    game_->w().trace().add(watch_.get());
    script_.str("");
    script_ << "# soak seed " << seed_ << ", run " << restarts_ << ": dokun --headless --seed " << o.seed
            << " --online " << (online_ ? "yes" : "no") << " --input THIS_FILE\n";
    frame_in_run_ = 0;
    down_.fill(false);
    lifts_.clear();
    key_ups_.clear();
  }

  // The network state; a script replays with one state throughout, so a change is noted in it.
  void set_online(bool online) {
    if (online == online_) return;
    online_ = online;
    game_->platform().set_online(online);
    script_ << "# from frame " << frame_in_run_ << ": " << (online ? "online" : "offline") << '\n';
  }

  // An odd place: mostly on the screen with fractions, else on its edges, beyond them or far off.
  std::pair<double, double> place() {
    const int kind = pick(20);
    if (kind < 13) return {uniform(0, kScreenW), uniform(0, kScreenH)};
    if (kind < 16) {
      const double xs[] = {0, -0.5, 799.999, 800, 400.5}, ys[] = {0, -0.25, 479.999, 480, 352.5, 353};
      return {xs[pick(5)], ys[pick(6)]};
    }
    if (kind < 19) return {uniform(-200, kScreenW + 200), uniform(-200, kScreenH + 200)};
    return {uniform(-1e7, 1e7), uniform(-1e7, 1e7)};
  }

  void push(const InputEvent& e, const std::string& line) {
    game_->w().push_input(e);
    script_ << frame_in_run_ << ' ' << line << '\n';
  }
  void touch_down(int id, double x, double y) {
    push({InputEvent::TouchDown, id, x, y}, "touch_down " + std::to_string(id) + ' ' + number(x) + ' ' + number(y));
    down_[id] = true;
  }
  void touch_up(int id) {
    push({InputEvent::TouchUp, id, 0, 0}, "touch_up " + std::to_string(id));
    down_[id] = false;
  }

  // One frame's input.
  void feed() {
    World& w = game_->w();
    // Lifts and key releases that are due.
    for (auto it = lifts_.begin(); it != lifts_.end();) {
      if (it->first <= frame_in_run_) {
        if (down_[it->second]) touch_up(it->second);
        it = lifts_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = key_ups_.begin(); it != key_ups_.end();) {
      if (it->first <= frame_in_run_) {
        push({InputEvent::KeyUp, it->second, 0, 0}, "key_up " + std::to_string(it->second));
        it = key_ups_.erase(it);
      } else {
        ++it;
      }
    }
    // A shown interstitial takes every touch until its close button is touched.
    if (w.services().interstitial_showing() && chance(0.05)) {
      const int id = pick(kMaxTouches);
      touch_down(id, Services::kCloseX + Services::kCloseW / 2, Services::kCloseY + Services::kCloseH / 2);
      lifts_.emplace_back(frame_in_run_ + 1, id);
    }
    // Touches going down anywhere, moving and lifting.
    if (chance(0.08)) {
      const auto [x, y] = place();
      touch_down(pick(kMaxTouches), x, y);
    }
    for (int id = 0; id < kMaxTouches; ++id) {
      if (!down_[id]) continue;
      if (chance(0.1)) {
        const auto [x, y] = place();
        push({InputEvent::TouchMove, id, x, y}, "touch_move " + std::to_string(id) + ' ' + number(x) + ' ' + number(y));
      }
      if (chance(0.06)) touch_up(id);
    }
    // A press on the centre of an object of this screen, as a script's touch_object does, now and
    // then on the way to the screen entered least often; lifted a few frames later.
    if (chance(0.05)) {
      std::string type;
      if (chance(0.1)) {
        std::string target = kScreens[0];
        for (const std::string& screen : kScreens)
          if (entries_[screen] < entries_[target]) target = screen;
        type = way_towards(w.current_room(), target, w.count("arka_rek_acik") > 0);
        if (type == "yes_rek_acik") set_online(false);
      } else {
        std::vector<std::string> types;
        std::set<std::string> seen;
        for (Instance* i : w.instances())
          if (i->active && w.box(*i).valid && seen.insert(i->name()).second) types.push_back(i->name());
        if (!types.empty()) type = types[pick(static_cast<int>(types.size()))];
      }
      if (Instance* i = type.empty() ? nullptr : w.first(type)) {
        const Point c = centre_of(w, *i);
        const int id = pick(kMaxTouches);
        touch_down(id, c.x, c.y);
        lifts_.emplace_back(frame_in_run_ + 1 + pick(8), id);
      }
    }
    // Keys: mostly the program's own, held a while.
    if (chance(0.06)) {
      const int code = chance(0.7) ? kMeaningfulKeys[pick(static_cast<int>(kMeaningfulKeys.size()))] : pick(key::kCount);
      push({InputEvent::KeyDown, code, 0, 0}, "key_down " + std::to_string(code));
      key_ups_.emplace_back(frame_in_run_ + 1 + pick(30), code);
    }
    ++frame_in_run_;
  }

  bool violated(const std::string& what) {
    problem_ = what;
    return false;
  }

  // What must hold after every frame.
  bool check() {
    World& w = game_->w();
    const Globals& g = game_->g();
    for (const auto& [name, v] : g.fields())
      if (!std::isfinite(v)) return violated("global " + name + " is not finite");
    auto in = [](double v, std::initializer_list<double> allowed) {
      for (double a : allowed)
        if (v == a) return true;
      return false;
    };
    if (g.nota < 0 || g.nota > 50) return violated("nota " + std::to_string(g.nota));
    if (g.yanki < 0) return violated("yanki " + std::to_string(g.yanki));
    if (!in(g.ses, {-3, 0, 2})) return violated("ses " + number(g.ses));
    if (g.renk < 0 || g.renk > 7 || g.renk != std::floor(g.renk)) return violated("renk " + number(g.renk));
    if (!in(g.yok, {0, 1})) return violated("yok " + number(g.yok));
    if (std::abs(static_cast<double>(g.drv)) > 10.0 * (frame_in_run_ + 1)) return violated("drv " + std::to_string(g.drv));
    if (g.abank < 0 || g.abank > 6) return violated("abank " + std::to_string(g.abank));
    if (!in(g.varvar, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 199})) return violated("varvar " + std::to_string(g.varvar));
    if (!in(g.atak, {0, 1, 2, 3, 4, 5, 6, 7, 10, 33})) return violated("atak " + std::to_string(g.atak));
    if (!in(g.reklam, {0, 1})) return violated("reklam " + std::to_string(g.reklam));
    if (!in(g.dil, {0, 1})) return violated("dil " + std::to_string(g.dil));

    const std::vector<Instance*> all = w.instances();
    max_instances_ = std::max(max_instances_, all.size());
    if (all.size() > kMaxInstances) return violated(std::to_string(all.size()) + " instances");
    int playing_slots = 0;
    for (const Instance* i : all) {
      if (!std::isfinite(i->x) || !std::isfinite(i->y)) return violated(i->name() + " at a place that is not finite");
      playing_slots += playing_slot_types_.count(i->name()) > 0;
    }
    if (playing_slots > 1) return violated(std::to_string(playing_slots) + " playing slots");
    for (const std::string& light : kSelectionLights)
      if (w.count(light) > 1) return violated(std::to_string(w.count(light)) + " " + light);

    const std::vector<std::string> loops = watch_->playing(w);
    if (loops.size() > 1) {
      std::string names;
      for (const std::string& l : loops) names += " " + l + (variation_sounds_.count(l) ? " (a variation)" : "");
      return violated(std::to_string(loops.size()) + " priority-10 loops at once:" + names);
    }

    if (Instance* panel = w.first("yazilari_doremi")) {
      const Instance* top = w.first("doremi_durdurucu_ust");
      const Instance* bottom = w.first("doremi_durdurucu_alt");
      if (top && bottom && (panel->y < top->y || panel->y > bottom->y))
        return violated("the do-re-mi panel beyond a stopper, at y " + number(panel->y));
    }
    return true;
  }

  int fail() {
    const std::string file = "soak-seed-" + std::to_string(seed_) + ".input";
    std::ofstream(file) << script_.str();
    std::printf("seed %u, run %d, frame %ld of the run, on %s: %s\n(the run's input so far: %s)\n", seed_, restarts_,
                frame_in_run_ - 1, game_->w().current_room().c_str(), problem_.c_str(), file.c_str());
    return 1;
  }

  unsigned seed_;
  long frames_;
  bool quiet_;
  std::mt19937 rng_;
  std::filesystem::path dir_;
  std::set<std::string> playing_slot_types_;
  std::set<std::string> variation_sounds_;

  std::unique_ptr<Game> game_;
  std::unique_ptr<LoopWatch> watch_;
  bool online_ = true;
  int restarts_ = 0;
  long frame_in_run_ = 0;
  std::array<bool, kMaxTouches> down_{};
  std::vector<std::pair<long, int>> lifts_;    // frame, touch id
  std::vector<std::pair<long, int>> key_ups_;  // frame, key code
  std::ostringstream script_;
  std::map<std::string, long> visited_;  // frames on each screen
  std::map<std::string, long> entries_;  // entries to each screen
  std::string last_room_;
  std::size_t max_instances_ = 0;
  std::string problem_;
};

}  // namespace
}  // namespace dk::test

int main(int argc, char** argv) {
  unsigned seed = 1;
  long frames = 10000;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--quiet") {
      quiet = true;
    } else {
      std::fprintf(stderr, "usage: dokun_soak [--seed N] [--frames F] [--quiet]\n");
      return 2;
    }
  }
  return dk::test::Soak(seed, frames, quiet).run();
}
