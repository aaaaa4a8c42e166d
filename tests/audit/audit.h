// The screen audit: each state a player reaches, drawn by the real renderer, checked against three
// rules on the drawn frame:
//   1. every active instance that answers a touch is visible, and its centre is not covered by
//      anything drawn after it that is not part of the same control;
//   2. every text drawn is at least 11 px high (cap height 8 px) with a contrast of at least
//      4.5:1 against the pixels behind it;
//   3. no two touch targets overlap, and each is at least 40 x 40;
// and the measures of a finished screen: an overlay covers a control or a text wholly (putting it
// out of play) or not at all; every picture lies wholly on the screen; a control draws its mark
// once, and the marks of one set are of one size; text keeps 3 px inside its face; status lights
// are at least 16 px across and 3:1 against their surroundings.
// Objects placed over others on purpose are named, with the reason, in the tables of rules.cpp.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/audit/capture.h"

namespace dk::audit {

// The text catalogue the picture generator writes beside the pictures (texts.txt).
struct TextLine {
  int frame = 0;
  Area ink;
  double baseline = 0, size = 0;
  std::uint32_t rgb = 0;
  std::string text;
};
using TextCatalogue = std::map<std::string, std::vector<TextLine>>;  // by picture name
bool read_text_catalogue(const std::filesystem::path& file, TextCatalogue& out, std::string& error);

// What a state asks beyond the three rules.
struct Extra {
  bool pressed_key = false;    // a note key went down in the checked frame: its pressed picture shows
  bool open_hand = false;      // the hand hint shows an open hand, not one raised finger
  double min_cap_height = 0;   // a larger reading size for the state's texts (a message screen)
  int theme = 0;               // the colour theme shown: its background has the colour of its name
  // Pictures that show a change of state in the checked frame (a press, a choice): without them
  // the frame must differ plainly, in at least a 16 px light's worth of pixels at 3:1.
  std::string status_pictures;
  std::string status_what;
};

// A player on the real program: the game with a fresh data folder holding the given settings, and
// every frame run through the draw log.
class Player {
 public:
  struct Setup {
    std::string screen = "acilis";
    bool online = true;
    int theme = -1;     // the colour theme saved in "Settings.ini"; -1 for no file
    int tutorial = -1;  // the tutorial flag saved in "Settingsx.ini"; -1 for no file
  };
  explicit Player(const Setup& setup);
  ~Player();

  World& w() { return game_->w(); }
  test::Game& game() { return *game_; }
  DrawLog& log() { return *log_; }

  void frames(int n);
  // A touch down at a point (touch id 0 unless given), held until up().
  void down(double x, double y, int id = 0);
  void up(int id = 0);
  // Down in one frame, up in the next, on the centre of the first active instance of a type; false
  // (and a note) when there is none.
  bool tap(const std::string& type);
  void tap_at(double x, double y);
  // Closes the full-screen advertisement if it shows.
  void close_interstitial();
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  std::unique_ptr<test::Game> game_;
  std::unique_ptr<DrawLog> log_;
  std::vector<std::string> notes_;
};

struct State {
  std::string name;
  Player::Setup setup;
  // Brings the player to the state; the frame after it is the one checked.
  std::function<void(Player&)> reach;
  Extra extra;
};
const std::vector<State>& states();

// What one state's check found.
struct Finding {
  std::string state;
  std::vector<std::string> controls;    // every touch target checked
  std::vector<std::string> indicators;  // every display and light a player reads
  std::vector<std::string> texts;       // every text checked, with what was measured
  std::vector<std::string> marks;       // what each control says it is, and the other marks checked
  std::vector<std::string> excused;   // coverings and overlaps allowed, with their reason
  std::vector<std::string> faults;
  std::vector<std::string> notes;     // steps that could not be taken on the way
};

struct AuditContext {
  app::AssetIndex index;
  TextCatalogue texts;
  Pictures* pictures = nullptr;
  FrameDrawer* drawer = nullptr;
  std::filesystem::path out_dir;
};

// Reaches the state, draws its frame into the output folder and checks it.
Finding audit_state(const State& s, int number, AuditContext& ctx);

}  // namespace dk::audit
