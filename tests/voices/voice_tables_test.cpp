// Every note key on every instrument number, through the keyboard screen's voice tables, against
// the sound family each instrument plays; then keys played together, repeated, held and switched.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "assets/sounds.h"
#include "tests/keyboard/keyboard_game.h"
#include "voices/voice_table.h"
#include "tests/support/game.h"

namespace dk::test {
namespace {

// Note order: low do re mi fa sol la si, high do re mi fa sol la.
const std::vector<int> kNoteCodes = {96, 37, 38, 40, 39, 97, 98, 99, 100, 101, 102, 103, 104};
const std::vector<std::string> kNotes = {"do", "re", "mi", "fa", "sol", "la", "si",
                                         "do", "re", "mi", "fa", "sol", "la"};

struct Fam {
  std::vector<std::string> sounds;  // note order
  std::set<std::string> stop;       // empty: no stop list
  bool keeps = true;
};

std::vector<std::string> seq(const std::string& low, const std::string& high, const std::string& la) {
  std::vector<std::string> s;
  for (int i = 0; i < 12; ++i) s.push_back((i < 7 ? low : high) + kNotes[i]);
  s.push_back(la);
  return s;
}

std::set<std::string> all_but_la(const std::vector<std::string>& s) { return {s.begin(), s.end() - 1}; }
std::set<std::string> all(const std::vector<std::string>& s) { return {s.begin(), s.end()}; }

std::map<std::string, Fam> families() {
  std::map<std::string, Fam> f;
  auto own = [&](const std::string& n, std::vector<std::string> s) { f[n] = {s, all(s)}; };
  auto own_borrowing = [&](const std::string& n, std::vector<std::string> s) { f[n] = {s, all_but_la(s)}; };
  auto none = [&](const std::string& n, std::vector<std::string> s) { f[n] = {s, {}}; };

  own("kavakk_", seq("kavakk_", "kavaki_", "kavaki_la"));
  own("mey_", seq("mey_", "meyi_", "meyi_la"));
  own("z_", seq("z_", "zi_", "zi_la"));
  own("ney_", seq("ney_", "neyi_", "neyi_la"));
  none("e_", {"e_do", "e_re", "e_mi", "e_fa", "e_sol", "e_la", "e_si", "ei_do", "e_re", "e_mi", "e_fa", "e_sol",
              "e_la"});
  none("e_low", {"e_do", "e_re", "e_mi", "e_fa", "e_sol", "e_la", "e_si", "e_do", "e_re", "e_mi", "e_fa", "e_sol",
                 "e_la"});
  none("sazk_", seq("sazk_", "sazi_", "sazi_la"));
  none("kanunk_", seq("kanunk_", "kanuni_", "kanuni_la"));
  none("kem_", seq("kem_", "kemi_", "kemi_la"));
  none("pi_", seq("pi_", "pi_ince_", "kanuni_la"));
  none("udk_", {"udk_do", "udk_re", "ud_mi", "udk_fa", "udk_sol", "udk_la", "udk_si", "udi_do", "udi_re", "udi_mi",
                "udi_fa", "udi_sol", "udi_la"});
  own("ake_", seq("ake_", "akei_", "akei_la"));
  none("mac_", seq("mac_", "maci_", "maci_la"));
  own_borrowing("cc_", seq("cc_", "cc_i_", "e_la"));
  none("ta_", seq("ta_", "ta_i_", "e_la"));
  own("keman", {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa", "kelamkalinsol", "kemankalinla",
                "kemankalinsi", "kemanincedo", "kemanincere", "kemanincemi", "kemanincefa", "kemanincesol",
                "kemanincela"});
  none("q_", {"q_do", "q_re", "q_mi", "q_fa", "q_sol", "q_la", "q_si", "q_do", "q_re", "q_mi", "q_fa", "q_sol",
              "kemi_la"});
  own_borrowing("kl_", seq("kl_", "kli_", "kanuni_la"));
  own_borrowing("ko_", seq("ko_", "koi_", "ei_la"));
  own_borrowing("uf_", seq("uf_", "ufi_", "neyi_la"));
  none("aa_", seq("aa_", "aai_", "maci_la"));
  none("h_", seq("h_", "hi_", "mac_la"));
  own_borrowing("uk_", seq("uk_", "uki_", "ei_la"));
  none("ab_", seq("ab_", "abi_", "kemi_la"));
  own_borrowing("kkk_", seq("kkk_", "kkk_i_", "e_la"));
  f["dav_"] = {{"dav_do", "dav_re", "dav_mi", "dav_fa", "dav_sol", "dav_la", "dav_si", "dav_i_do", "dav_i_re",
                "dav_mi", "dav_i_fa", "dav_i_sol", "e_la"},
               {},
               false};
  own_borrowing("uh_", seq("uh_", "uhi_", "e_la"));
  f["dok_"] = {{"dok_do", "dok_re", "dok_mi", "dok_fa", "dok_sol", "dok_la", "dok_si", "doki_do", "dok_re", "dok_mi",
                "dok_fa", "dok_sol", "e_la"},
               {"dok_do", "dok_re", "dok_mi", "dok_fa", "dok_sol", "dok_la", "dok_si", "doki_do"}};
  none("lens_", seq("lens_", "lensi_", "e_la"));
  f["zur_"] = {{"zur_do", "zur_re", "zur_mi", "zur_fa", "zur_sol", "zur_la", "zur_si", "zur_do", "zur_re", "zur_mi",
                "zur_fa", "zur_sol", "e_la"},
               {"zur_do", "zur_re", "zur_mi", "zur_fa", "zur_sol", "zur_la", "zur_si", "zuri_do"}};
  none("kan_", seq("kan_", "kani_", "e_la"));
  none("d_", {"d_do", "d_re", "d_mi", "d_fa", "d_sol", "d_la", "d_si", "di_do", "d_re", "d_mi", "d_fa", "d_sol",
              "e_la"});
  none("ss_", {"ss_do", "ss_re", "ss_mi", "ss_fa", "ss_sol", "ss_la", "ss_si", "ssi_do", "ss_re", "ss_mi", "ss_fa",
               "ss_sol", "e_la"});
  none("elz_", seq("elz_", "elzi_", "e_la"));
  none("xo_", seq("xo_", "xoi_", "e_la"));
  own_borrowing("g_", seq("g_", "gi_", "e_la"));
  none("bas", {"basdo1", "", "basmi2", "", "", "basla4", "", "basince_do5", "", "basmi2", "basfa3", "", ""});
  return f;
}

// The families each instrument number sounds, in the order the screen's tables run: bass, switch
// (when on), then the melodic layers.
std::vector<std::string> voices_of(int nota, bool switch_on) {
  static const std::map<int, std::vector<std::string>> melodic = {
      {1, {"kavakk_"}}, {2, {"mey_"}},  {3, {"z_"}},      {4, {"ney_"}},     {5, {"e_"}},   {6, {"sazk_"}},
      {7, {"kanunk_"}}, {8, {"kem_"}},  {9, {"pi_"}},     {10, {"udk_"}},    {11, {"ake_"}}, {12, {"mac_"}},
      {13, {"cc_"}},    {14, {"ta_"}},  {15, {"keman"}},  {16, {"q_"}},      {17, {"kl_"}}, {18, {"ko_"}},
      {19, {"uf_"}},    {20, {"aa_"}},  {21, {"h_"}},     {22, {"uk_"}},     {23, {"ab_"}}, {24, {"kkk_"}},
      {25, {"dav_"}},   {26, {"e_low", "keman"}},         {27, {"ab_", "kavakk_"}},         {28, {"uk_", "ta_"}},
      {29, {"ko_", "ney_"}},             {30, {"mey_", "keman"}},         {31, {"keman", "kavakk_"}},
      {32, {"udk_", "mac_"}},            {33, {"e_", "z_"}},              {34, {"keman", "kanunk_"}},
      {35, {"ney_", "keman"}},           {36, {"e_", "ab_"}},             {37, {"kavakk_", "e_"}},
      {38, {"z_", "ney_"}},              {39, {"aa_", "keman"}},          {40, {"dav_", "q_"}},
      {41, {"lens_"}},  {42, {"zur_"}}, {43, {"dok_"}},   {44, {"kan_"}},    {45, {"d_"}},  {46, {"ss_"}},
      {47, {"elz_"}},   {48, {"uh_"}},  {49, {"xo_"}},    {50, {"g_"}}};
  static const std::map<int, std::string> second = {{41, "z_"},  {45, "keman"}, {20, "uh_"},    {49, "dok_"},
                                                     {14, "dok_"}, {5, "kavakk_"}, {23, "kavakk_"}};
  static const std::set<int> bass = {5, 6, 9, 14, 20, 23, 41, 45, 46, 47, 49};
  std::vector<std::string> v;
  if (bass.count(nota)) v.push_back("bas");
  if (switch_on && second.count(nota)) v.push_back(second.at(nota));
  if (auto it = melodic.find(nota); it != melodic.end()) v.insert(v.end(), it->second.begin(), it->second.end());
  return v;
}

class VoiceTables : public ::testing::Test {
 protected:
  // Hardware keys down together in one frame, up in the next; the events of the press frame.
  std::vector<TraceRecorder::Event> press(std::initializer_list<int> codes) {
    game.clear_trace();
    for (int c : codes) game.key_down(c);
    game.frames(1);
    auto ev = game.trace().events();
    for (int c : codes) game.key_up(c);
    game.frames(1);
    return ev;
  }
  static std::vector<std::string> names(const std::vector<TraceRecorder::Event>& ev, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : ev)
      if (e.kind == kind) out.push_back(e.name);
    return out;
  }
  static SoundHandle handle_of(const std::vector<TraceRecorder::Event>& ev, const std::string& sound, int nth = 0) {
    for (const auto& e : ev)
      if (e.kind == "play" && e.name == sound && nth-- == 0) return e.handle;
    return 0;
  }
  bool playing(SoundHandle h) { return game.w().sound().playing(h); }

  KeyboardGame game;
};

// One case per instrument number and note key: the sounds started, in order, the sounds stopped, and
// the handle left for the bend keys.
void check_all_numbers(Game& game, bool switch_on,
                       const std::function<std::vector<TraceRecorder::Event>(int)>& press_key) {
  const auto fams = families();
  for (int nota = 0; nota <= 51; ++nota) {
    const std::vector<std::string> voices = voices_of(nota, switch_on);
    for (std::size_t k = 0; k < kNoteCodes.size(); ++k) {
      SCOPED_TRACE("nota " + std::to_string(nota) + ", key " + std::to_string(kNoteCodes[k]));
      game.g().nota = nota;
      game.g().yanki = -1;  // a marker: no table of this key may leave it unless it keeps none
      const auto ev = press_key(kNoteCodes[k]);
      std::vector<std::string> want;
      std::set<std::string> want_stops;
      std::string kept;
      for (const std::string& v : voices) {
        const Fam& f = fams.at(v);
        const std::string& s = f.sounds[k];
        if (s.empty()) continue;
        want.push_back(s);
        want_stops.insert(f.stop.begin(), f.stop.end());
        if (f.keeps) kept = s;
      }
      std::vector<std::string> plays, stops;
      SoundHandle last_kept = -1;
      for (const auto& e : ev) {
        if (e.kind == "play") plays.push_back(e.name);
        if (e.kind == "stop") stops.push_back(e.name);
        if (e.kind == "play" && e.name == kept) last_kept = e.handle;
      }
      EXPECT_EQ(plays, want);
      EXPECT_EQ(std::set<std::string>(stops.begin(), stops.end()), want_stops);
      EXPECT_EQ(game.g().yanki, last_kept);
    }
  }
}

TEST_F(VoiceTables, EveryNoteKeyOnEveryInstrumentNumberWithTheSwitchOff) {
  ASSERT_EQ(game.w().count("o_fon1"), 1);
  check_all_numbers(game, false, [&](int code) { return press({code}); });
}

TEST_F(VoiceTables, EveryNoteKeyOnEveryInstrumentNumberWithTheSwitchOn) {
  game.tap("o_fon1");
  ASSERT_EQ(game.w().count("o_fon2"), 1);
  check_all_numbers(game, true, [&](int code) { return press({code}); });
}

TEST_F(VoiceTables, TouchKeysSoundLikeTheirHardwareKeys) {
  // The note touch keys, low do to high sol, by the left edges the key controller registers.
  std::vector<double> left;
  for (const Input::KeyRect& k : game.w().input().vkeys())
    if (k.y > kScreenH / 2) left.push_back(k.x);
  std::sort(left.begin(), left.end());
  ASSERT_EQ(left.size(), 12u);
  game.g().nota = 10;
  for (std::size_t k = 0; k < left.size(); ++k) {
    game.clear_trace();
    game.down(0, left[k] + 40, 420);  // clear of the one column shared by low la and low si
    game.frames(1);
    EXPECT_EQ(game.plays(), std::vector<std::string>{families().at("udk_").sounds[k]}) << "touch key " << k;
    game.up(0);
    game.frames(1);
  }
}

TEST_F(VoiceTables, KeysDownTogetherFollowTheKeyOrder) {
  // Layered voice 32: layer 1 handles both keys before layer 2; high mi comes before low sol.
  game.g().nota = 32;
  auto ev = press({101, 39});
  EXPECT_EQ(names(ev, "play"), (std::vector<std::string>{"udi_mi", "udk_sol", "maci_mi", "mac_sol"}));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "mac_sol"));

  // With a stop list only the last key in key order keeps sounding; without one, all sound.
  game.g().nota = 1;
  ev = press({96, 37});
  EXPECT_FALSE(playing(handle_of(ev, "kavakk_do")));
  EXPECT_TRUE(playing(handle_of(ev, "kavakk_re")));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "kavakk_re"));
  game.g().nota = 6;
  ev = press({96, 37});
  EXPECT_TRUE(playing(handle_of(ev, "sazk_do")));
  EXPECT_TRUE(playing(handle_of(ev, "sazk_re")));

  game.g().nota = 3;
  ev = press({40, 101});
  EXPECT_FALSE(playing(handle_of(ev, "z_fa")));
  EXPECT_TRUE(playing(handle_of(ev, "zi_mi")));
  ev = press({101, 39});
  EXPECT_FALSE(playing(handle_of(ev, "zi_mi")));
  EXPECT_TRUE(playing(handle_of(ev, "z_sol")));

  // 38: each layer stops the note it has just started for the earlier key.
  game.g().nota = 38;
  ev = press({96, 38});
  EXPECT_FALSE(playing(handle_of(ev, "z_do")));
  EXPECT_FALSE(playing(handle_of(ev, "ney_do")));
  EXPECT_TRUE(playing(handle_of(ev, "z_mi")));
  EXPECT_TRUE(playing(handle_of(ev, "ney_mi")));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "ney_mi"));

  // 27: the ab_ layer overlaps, the kavakk_ layer cuts.
  game.g().nota = 27;
  ev = press({96, 37});
  EXPECT_TRUE(playing(handle_of(ev, "ab_do")));
  EXPECT_TRUE(playing(handle_of(ev, "ab_re")));
  EXPECT_FALSE(playing(handle_of(ev, "kavakk_do")));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "kavakk_re"));

  // 50 cuts, 44 overlaps.
  game.g().nota = 50;
  ev = press({96, 101});
  EXPECT_FALSE(playing(handle_of(ev, "g_do")));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "gi_mi"));
  game.g().nota = 44;
  ev = press({96, 101});
  EXPECT_TRUE(playing(handle_of(ev, "kan_do")));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "kani_mi"));
}

TEST_F(VoiceTables, RepeatedNotesRestartOrOverlap) {
  game.g().nota = 1;
  auto first = press({96});
  auto second = press({96});
  EXPECT_FALSE(playing(handle_of(first, "kavakk_do")));
  EXPECT_TRUE(playing(handle_of(second, "kavakk_do")));

  game.g().nota = 8;
  first = press({96});
  second = press({96});
  EXPECT_TRUE(playing(handle_of(first, "kem_do")));
  EXPECT_TRUE(playing(handle_of(second, "kem_do")));

  // 38 again: the second press stops every z_ and ney_ sound first.
  game.g().nota = 38;
  first = press({38});
  second = press({38});
  EXPECT_FALSE(playing(handle_of(first, "z_mi")));
  EXPECT_FALSE(playing(handle_of(first, "ney_mi")));

  // 41: four presses, four lens_do and four bass do sounding together.
  game.g().nota = 41;
  for (int i = 0; i < 4; ++i) press({96});
  EXPECT_EQ(game.w().sound().playing_count("lens_do"), 4);
  EXPECT_EQ(game.w().sound().playing_count("basdo1"), 4);
}

TEST_F(VoiceTables, BorrowedNotesAreNotInTheStopLists) {
  for (int nota : {13, 28, 48}) {
    SCOPED_TRACE(nota);
    game.g().nota = nota;
    auto la = press({104});
    const SoundHandle e_la = handle_of(la, "e_la");
    press({96});
    EXPECT_TRUE(playing(e_la));
  }
  // 28 leaves the handle of layer 2's borrowed e_la; 11's own high la is stopped by its next note.
  game.g().nota = 28;
  auto ev = press({104});
  EXPECT_EQ(names(ev, "play"), (std::vector<std::string>{"ei_la", "e_la"}));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "e_la"));
  game.g().nota = 11;
  ev = press({104});
  press({96});
  EXPECT_FALSE(playing(handle_of(ev, "akei_la")));
}

TEST_F(VoiceTables, StopListsReachSoundsOfTheirFamilyWhoeverStartedThem) {
  // A ney_ note of 38 is cut by 35's ney_ layer; its z_ note sounds on.
  game.g().nota = 38;
  auto ev = press({96});
  game.g().nota = 35;
  press({37});
  EXPECT_FALSE(playing(handle_of(ev, "ney_do")));
  EXPECT_TRUE(playing(handle_of(ev, "z_do")));

  // A letter-key note of instrument 1 is cut by the next note key of instrument 1.
  game.g().nota = 1;
  game.clear_trace();
  game.key(65);
  const SoundHandle letter = game.trace().of("play").at(0).handle;
  press({38});
  EXPECT_FALSE(playing(letter));
}

TEST_F(VoiceTables, TheDavulStoresNoHandle) {
  game.g().nota = 9;
  auto ev = press({96});
  const SoundHandle piano = handle_of(ev, "pi_do");
  ASSERT_EQ(game.g().yanki, piano);  // the melodic note, not the bass note, is stored last
  game.g().nota = 25;
  press({96});
  EXPECT_EQ(game.g().yanki, piano);
  game.g().nota = 40;
  ev = press({38});
  EXPECT_EQ(names(ev, "play"), (std::vector<std::string>{"dav_mi", "q_mi"}));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "q_mi"));
}

TEST_F(VoiceTables, TheSwitchAddsAVoiceAndLeavesTheMelodicHandle) {
  game.tap("o_fon1");
  Instance* sw = game.w().first("o_fon2");
  ASSERT_NE(sw, nullptr);
  EXPECT_DOUBLE_EQ(sw->image_speed, 0.05);

  game.g().nota = 41;
  auto ev = press({96});
  EXPECT_EQ(names(ev, "play"), (std::vector<std::string>{"basdo1", "z_do", "lens_do"}));
  EXPECT_EQ(game.g().yanki, handle_of(ev, "lens_do"));

  // 14: a later dok_ note stops the first and starts dok_re again.
  game.g().nota = 14;
  auto a = press({37});
  auto b = press({100});
  EXPECT_FALSE(playing(handle_of(a, "dok_re")));
  EXPECT_TRUE(playing(handle_of(b, "dok_re")));

  // 49, high la: two e_la in one frame, and a later dok_ note stops neither.
  game.g().nota = 49;
  ev = press({104});
  EXPECT_EQ(names(ev, "play"), (std::vector<std::string>{"e_la", "e_la"}));
  press({96});
  EXPECT_TRUE(playing(handle_of(ev, "e_la", 0)));
  EXPECT_TRUE(playing(handle_of(ev, "e_la", 1)));

  // 45, two keys: of the switch's keman only the later note sounds; both d_ notes do.
  game.g().nota = 45;
  ev = press({96, 37});
  EXPECT_FALSE(playing(handle_of(ev, "kelmankalindo")));
  EXPECT_TRUE(playing(handle_of(ev, "kelmankalinre")));
  EXPECT_TRUE(playing(handle_of(ev, "d_do")));
  EXPECT_TRUE(playing(handle_of(ev, "d_re")));

  // Off again: a kavakk_ note of 5 plays on, and the next note of 5 adds no kavakk_ note.
  game.g().nota = 5;
  ev = press({37});
  const SoundHandle kavak = handle_of(ev, "kavakk_re");
  ASSERT_NE(kavak, 0);
  game.tap("o_fon2");
  EXPECT_EQ(game.w().count("o_fon1"), 1);
  EXPECT_TRUE(playing(kavak));
  EXPECT_EQ(names(press({38}), "play"), (std::vector<std::string>{"basmi2", "e_mi"}));
}

TEST_F(VoiceTables, HoldingAKeyPlaysOnceAndReleasingStopsNothing) {
  game.g().nota = 8;
  game.clear_trace();
  game.key_down(96);
  game.frames(30);
  EXPECT_EQ(game.plays(), std::vector<std::string>{"kem_do"});
  game.key_up(96);
  game.frames(1);
  EXPECT_TRUE(game.trace().of("stop").empty());
  EXPECT_EQ(game.w().sound().playing_count("kem_do"), 1);
}

TEST_F(VoiceTables, LowMiThenBankDsMixedVoiceOnLowDo) {
  game.clear_trace();
  game.tap(170, 420);  // low mi on the starting instrument, 9
  EXPECT_EQ(game.plays(), (std::vector<std::string>{"basmi2", "pi_mi"}));
  game.tap("sesbank_d_kapali");
  game.tap("s_32");
  EXPECT_EQ(game.g().nota, 32);
  game.clear_trace();
  game.tap(40, 420);  // low do
  EXPECT_EQ(game.plays(), (std::vector<std::string>{"udk_do", "mac_do"}));
}

// Every sound a family plays or stops is a sound of the catalogue (a misspelt stop would stop nothing).
TEST(VoiceNames, EverySoundOfEveryFamilyIsInTheCatalogue) {
  for (const voices::Family& f : voices::families()) {
    for (const std::string& s : f.sounds) {
      if (!s.empty()) {
        EXPECT_GE(sound_length(s), 0) << f.name << ": " << s;
      }
    }
    for (const std::string& s : f.stop) EXPECT_GE(sound_length(s), 0) << f.name << " stops " << s;
  }
}

}  // namespace
}  // namespace dk::test
