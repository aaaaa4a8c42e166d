// The states a player reaches, each reached as a player reaches it, from the program's start.
#include <fstream>

#include "tests/audit/audit.h"

namespace dk::audit {

namespace {

void write_setting(const std::filesystem::path& file, int value) {
  std::ofstream(file) << "[Score]\nScore2=" << value << "\n";
}

// The intro ladders are complete by frame 65; on room0 the panel items by frame 30, the start hint
// by frame 54 and the do-re-mi panel has come to rest by frame 80: each screen is checked once
// everything on it has come in.
constexpr int kIntroReady = 70;
constexpr int kRoomReady = 90;

// From the intro to room0 (a release anywhere opens it), then everything faded in.
void to_room0(Player& p) {
  p.frames(2);
  p.tap_at(400, 240);
  p.frames(kRoomReady);
}

// room0, then the colour page opened and its items faded in (by frame 30).
void to_colour_page(Player& p) {
  to_room0(p);
  p.tap("o_ayarlar");
  p.frames(35);
}

// The tutorial's road, as far as step n (1: the start hint released ... 6: the closing area).
void tutorial(Player& p, int n) {
  to_room0(p);
  const char* steps[] = {"o_tan_t_m", "o_bbb", "bbanka", "o_tan4", "o_varvar3_acik", "tus_kapa"};
  for (int k = 0; k < n; ++k) {
    p.tap(steps[k]);
    p.frames(3);
  }
  p.frames(3);
}

void prompt(Player& p) {
  to_room0(p);
  p.tap("bankC_kapali");
  p.frames(70);  // the prompt has faded in by frame 65
  p.close_interstitial();
}

Player::Setup later_run(int theme = -1) {
  Player::Setup s;
  s.tutorial = 1;
  s.theme = theme;
  return s;
}

std::vector<State> make_states() {
  std::vector<State> v;
  v.push_back({"acilis", {}, [](Player& p) { p.frames(kIntroReady); }, {}});
  v.push_back({"acilis, its overlay shown while the finger rests on the switch", {},
               [](Player& p) {
                 p.frames(kIntroReady);
                 Instance* sw = p.w().first("o_gerisa");
                 if (!sw) return;
                 const Box b = p.w().box(*sw);
                 p.down((b.l + b.r) / 2, (b.t + b.b) / 2);
                 p.frames(3);
               },
               {}});
  v.push_back({"acilis, back from room0", later_run(),
               [](Player& p) {
                 to_room0(p);
                 p.tap("oo_geriy");
                 p.frames(kIntroReady);
               },
               {}});
  v.push_back({"room0 on a first run: tutorial start, settings panel open", {}, to_room0, {}});
  v.push_back({"room0 on a later run: settings panel open", later_run(), to_room0, {}});
  const char* steps[] = {"tutorial hint 2", "tutorial hint 3", "tutorial hint 4",
                         "tutorial hint 5", "tutorial hint 6", "tutorial end: repeat and don't show again"};
  for (int n = 1; n <= 6; ++n) v.push_back({steps[n - 1], {}, [n](Player& p) { tutorial(p, n); }, {}});
  v.push_back({"tutorial hint 6 after the sharp's release, its ring gone", {},
               [](Player& p) {
                 tutorial(p, 5);
                 p.tap("tus_aca");
                 p.frames(3);
               },
               {}});
  v.push_back({"advertisement prompt over the tutorial's fourth hint", {},
               [](Player& p) {
                 tutorial(p, 3);
                 p.tap("o_aaa");
                 p.tap("bankC_kapali");
                 p.frames(70);
                 p.close_interstitial();
               },
               {}});
  v.push_back({"tempo knob at its rest place, its finger moving on over the bank mode switches", later_run(),
               [](Player& p) {
                 to_room0(p);
                 p.tap("bankD_kapali");
                 Instance* knob = p.w().first("tempo_secici");
                 if (!knob) return;
                 const Box b = p.w().box(*knob);
                 const double y = (b.t + b.b) / 2;
                 p.down((b.l + b.r) / 2, y);
                 p.frames(1);
                 for (double x = (b.l + b.r) / 2; x < b.r + 90; x += 15) {
                   p.w().push_input({InputEvent::TouchMove, 0, x, y});
                   p.frames(1);
                 }
               },
               {}});
  v.push_back({"settings panel closed", later_run(),
               [](Player& p) {
                 to_room0(p);
                 p.tap("o_cikis_tusu");
                 p.frames(3);
               },
               {}});
  v.push_back({"colour page", later_run(), to_colour_page, {}});
  v.push_back({"colour buttons alone, after back", later_run(),
               [](Player& p) {
                 to_colour_page(p);
                 p.tap("o_geriy");
                 p.frames(3);
               },
               {}});
  v.push_back({"colour buttons alone, a bank info button held", later_run(),
               [](Player& p) {
                 to_colour_page(p);
                 p.tap("o_geriy");
                 p.frames(3);
                 Instance* info = p.w().first("b_c");
                 if (!info) return;
                 const Box b = p.w().box(*info);
                 p.down((b.l + b.r) / 2, (b.t + b.b) / 2);
                 p.frames(3);
               },
               {}});
  v.push_back({"advertisement prompt", later_run(), prompt, {}});
  v.push_back({"advertisement notice", later_run(),
               [](Player& p) {
                 prompt(p);
                 p.tap("yes_rek_acik");
                 p.close_interstitial();
                 p.frames(70);  // in by frame 65, away from frame 150
               },
               {}});
  // Each theme, with a note key going down in the checked frame.
  for (int theme = 0; theme <= 7; ++theme) {
    State s{"theme " + std::to_string(theme) + ", a note key going down", later_run(theme),
            [theme](Player& p) {
              to_room0(p);
              const double key_x[] = {44, 109, 173, 238, 304, 370, 433, 498};
              p.down(key_x[theme], 420, 1);
            },
            {}};
    s.extra.pressed_key = true;
    s.extra.theme = theme;
    v.push_back(s);
  }
  // The other sound banks' instrument buttons.
  for (const char* bank : {"b", "c", "d", "e"}) {
    v.push_back({std::string("sound bank ") + static_cast<char>(bank[0] - 'a' + 'A'), later_run(),
                 [bank](Player& p) {
                   to_room0(p);
                   p.tap(std::string("sesbank_") + bank + "_kapali");
                   p.frames(3);
                 },
                 {}});
  }
  State help{"help screen", later_run(),
             [](Player& p) {
               to_room0(p);
               p.tap("o_yardim_iste");
               p.frames(120);  // the tip panels rest from frame 7 to frame 100 of their cycle
             },
             {}};
  help.extra.open_hand = true;
  v.push_back(help);
  State offline{"bahln", later_run(),
                [](Player& p) {
                  prompt(p);
                  p.tap("yes_rek_acik");
                  p.close_interstitial();
                  p.frames(10);
                },
                {}};
  offline.setup.online = false;
  offline.extra.min_cap_height = 10;  // a screen with one message is read from a distance: 14 px type
  v.push_back(offline);
  v.push_back({"reklamlar in Turkish", later_run(),
               [](Player& p) {
                 to_room0(p);
                 p.tap("cikis_ac");
                 p.frames(120);  // every item has popped in by frame 80
               },
               {}});
  v.push_back({"reklamlar in English", later_run(),
               [](Player& p) {
                 to_room0(p);
                 p.tap("cikis_ac");
                 p.frames(120);
                 p.w().push_input({InputEvent::KeyDown, 16, 0, 0});
                 p.frames(1);
                 p.w().push_input({InputEvent::KeyUp, 16, 0, 0});
                 p.frames(3);
               },
               {}});

  // States for the measures of status: an accent press at its brightest, and the colour page in
  // every theme, the chosen colour marked.
  for (const auto& [name, key] : {std::pair{"accent 1 pressed", 161}, std::pair{"accent 2 pressed", 17}}) {
    State s{name, later_run(),
            [key](Player& p) {
              to_room0(p);
              p.w().push_input({InputEvent::KeyDown, key, 0, 0});
              p.frames(1);
              p.w().push_input({InputEvent::KeyUp, key, 0, 0});
              p.frames(12);  // the flash is bright from frame 12 to frame 20 of its life
            },
            {}};
    s.extra.status_pictures = "atak_isik|atakim";
    s.extra.status_what = "the accent press";
    v.push_back(s);
  }
  for (int theme = 1; theme <= 7; ++theme) {
    State s{"colour page in theme " + std::to_string(theme), later_run(theme),
            [](Player& p) { to_colour_page(p); },
            {}};
    s.extra.status_pictures = "renk_secili";
    s.extra.status_what = "the chosen colour";
    v.push_back(s);
  }
  return v;
}

}  // namespace

// The game keeps a fresh data folder of its own; the settings are written into it before any screen
// that reads them starts (the opening screen reads none).
Player::Player(const Setup& setup) {
  test::GameOptions o;
  o.screen = setup.screen;
  o.online = setup.online;
  game_ = std::make_unique<test::Game>(o);
  std::filesystem::create_directories(game_->data_dir());
  if (setup.theme >= 0) write_setting(game_->data_dir() / "Settings.ini", setup.theme);
  if (setup.tutorial >= 0) write_setting(game_->data_dir() / "Settingsx.ini", setup.tutorial);
  log_ = std::make_unique<DrawLog>(*game_);
}

Player::~Player() {
  log_.reset();
  game_.reset();
}

void Player::frames(int n) {
  for (int i = 0; i < n; ++i) log_->frame();
}

void Player::down(double x, double y, int id) { w().push_input({InputEvent::TouchDown, id, x, y}); }
void Player::up(int id) { w().push_input({InputEvent::TouchUp, id, 0, 0}); }

void Player::tap_at(double x, double y) {
  down(x, y);
  frames(1);
  up();
  frames(1);
}

bool Player::tap(const std::string& type) {
  Instance* i = w().first(type);
  if (!i) {
    notes_.push_back("no " + type + " to touch in " + w().current_room());
    return false;
  }
  const Box b = w().box(*i);
  tap_at(b.valid ? (b.l + b.r) / 2 : i->x, b.valid ? (b.t + b.b) / 2 : i->y);
  return true;
}

void Player::close_interstitial() {
  if (!w().services().interstitial_showing()) return;
  tap_at(Services::kCloseX + Services::kCloseW / 2, Services::kCloseY + Services::kCloseH / 2);
}

const std::vector<State>& states() {
  static const std::vector<State> s = make_states();
  return s;
}

}  // namespace dk::audit
