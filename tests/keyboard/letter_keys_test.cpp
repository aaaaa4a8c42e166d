// The letter key objects: their own instrument map for 1 to 12, their 65-sound stop list, and their
// pictures.

#include <gtest/gtest.h>

#include <set>

#include "tests/keyboard/keyboard_game.h"

namespace dk::test {
namespace {

// Checks the thirteen letter key objects: the sound each plays under instruments 1 to 12, the
// sounds it stops first, and how long its pressed picture stays. The expected names are built from
// the tables below, which share one order, seven low notes and then six high ones, so index k
// means the same note in kLetters, kNotes, kKeman and every row of map(). A change of order in one
// of them must be made in all.
struct Letter {
  std::string type;
  int code;
  std::string idle, pressed;
};
const std::vector<Letter> kLetters = {
    {"kalindo", 65, "lee", "le_kara"},     {"kalinre", 83, "tee", "tee_kara"}, {"kalinmi", 68, "tersle", "test_kara"},
    {"kalinfa", 70, "lee", "le_kara"},     {"kalinsol", 71, "tee", "tee_kara"}, {"kalinla", 72, "tee", "tee_kara"},
    {"kalinsi", 74, "tersle", "test_kara"}, {"incedo", 81, "lee", "le_kara"},  {"incere", 87, "tee", "tee_kara"},
    {"incemi", 69, "tersle", "test_kara"}, {"incefa", 82, "lee", "le_kara"},   {"incesol", 84, "tee", "tee_kara"},
    {"incela", 89, "tee", "tee_kara"}};
const std::vector<std::string> kNotes = {"do", "re", "mi", "fa", "sol", "la", "si",
                                         "do", "re", "mi", "fa", "sol", "la"};

// Builds one instrument's thirteen names from its two prefixes. With "mey_" and "meyi_", index 0
// gives mey_do, index 6 mey_si, index 7 meyi_do and index 12 meyi_la.
std::vector<std::string> row(const std::string& low, const std::string& high) {
  std::vector<std::string> s;
  for (int i = 0; i < 13; ++i) s.push_back((i < 7 ? low : high) + kNotes[i]);
  return s;
}

// Written out because the spelling varies (kelman, keman, kelam), so row() cannot build it.
const std::vector<std::string> kKeman = {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa",
                                         "kelamkalinsol", "kemankalinla",  "kemankalinsi", "kemanincedo",
                                         "kemanincere",   "kemanincemi",   "kemanincefa",  "kemanincesol",
                                         "kemanincela"};

// Row nota - 1 belongs to instrument nota: row 7 is kem_ for instrument 8, row 8 is kKeman for 9.
// Instrument 10 breaks its own pattern at the third note, which is ud_mi and not udk_mi.
std::vector<std::vector<std::string>> map() {
  auto ud = row("udk_", "udi_");
  ud[2] = "ud_mi";
  return {row("kavakk_", "kavaki_"), row("mey_", "meyi_"),       row("z_", "zi_"),     row("ney_", "neyi_"),
          row("e_", "ei_"),          row("sazk_", "sazi_"),      row("kanunk_", "kanuni_"), row("kem_", "kemi_"),
          kKeman,                    ud,                         row("ake_", "akei_"), row("mac_", "maci_")};
}

// Five families of thirteen names. The test's check for 65 also proves that no name occurs twice,
// since the set would swallow it.
std::set<std::string> stop_list() {
  std::set<std::string> s(kKeman.begin(), kKeman.end());
  for (const auto& r : {row("kavakk_", "kavaki_"), row("ney_", "neyi_"), row("mey_", "meyi_"), row("z_", "zi_")})
    s.insert(r.begin(), r.end());
  return s;
}

class LetterKeys : public ::testing::Test {
 protected:
  KeyboardGame game;
};

TEST_F(LetterKeys, EachLetterPlaysItsNoteOfInstrumentsOneToTwelveAfterTheStopList) {
  const auto m = map();
  const auto stops = stop_list();
  ASSERT_EQ(stops.size(), 65u);
  // 0, 13, 15 and 41 lie outside the letter keys' map: they must play nothing, yet still stop the
  // whole list.
  for (int nota : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 41}) {
    for (std::size_t k = 0; k < kLetters.size(); ++k) {
      SCOPED_TRACE("nota " + std::to_string(nota) + ", " + kLetters[k].type);
      game.g().nota = nota;
      // A marker value: if a letter key stored its note's handle, 77 would be overwritten and
      // later bends would reach the wrong note.
      game.g().yanki = 77;
      game.clear_trace();
      game.key(kLetters[k].code);
      std::set<std::string> stopped;
      for (const auto& e : game.trace().of("stop")) stopped.insert(e.name);
      // The trace names sounds that were not playing too, so the whole list can be compared at
      // each press.
      EXPECT_EQ(stopped, stops);
      const auto plays = game.trace().of("play");
      if (nota >= 1 && nota <= 12) {
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].name, m[nota - 1][k]);
        EXPECT_EQ(plays[0].priority, 1);
        EXPECT_FALSE(plays[0].loop);
      } else {
        EXPECT_TRUE(plays.empty());
      }
      EXPECT_EQ(game.g().yanki, 77);  // never stored
    }
  }
}

TEST_F(LetterKeys, NotesCutEachOtherOrOverlapByTheStopList) {
  game.g().nota = 9;  // the keman family, in the stop list
  game.key(65);
  game.key(83);
  EXPECT_EQ(game.w().sound().playing_count("kelmankalindo"), 0);
  EXPECT_EQ(game.w().sound().playing_count("kelmankalinre"), 1);
  game.g().nota = 11;  // ake_ is not in it
  game.key(65);
  // The second press does not stop the first note, so two copies sound at once.
  game.key(65);
  EXPECT_EQ(game.w().sound().playing_count("ake_do"), 2);
  // A letter key silences a note-key note of those five families, and leaves others.
  game.g().nota = 15;
  game.key(38);
  game.g().nota = 10;
  game.key(40);
  // Letter H stops kemankalinmi, which is in the list, and leaves udk_fa, which is not.
  game.key(72);
  EXPECT_EQ(game.w().sound().playing_count("kemankalinmi"), 0);
  EXPECT_EQ(game.w().sound().playing_count("udk_fa"), 1);
}

TEST_F(LetterKeys, ThePressedPictureStaysWhileHeldAndTenFramesAfter) {
  for (const Letter& l : kLetters) {
    SCOPED_TRACE(l.type);
    Instance* key = game.w().first(l.type);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->sprite, l.idle);
    game.clear_trace();
    game.key_down(l.code);
    game.frames(20);
    EXPECT_EQ(key->sprite, l.pressed);
    game.key_up(l.code);
    // Frame 20 is the last one held: the picture lasts through frame 29 and goes back to idle in
    // frame 30.
    game.frames(9);  // the twentieth frame was the last one held
    EXPECT_EQ(key->sprite, l.pressed);
    game.frames(1);
    EXPECT_EQ(key->sprite, l.idle);
    EXPECT_EQ(game.plays().size(), 1u);  // one note for the whole hold
  }
}

TEST_F(LetterKeys, ATouchShowsThePressedPictureAndPlaysNothing) {
  Instance* key = game.w().first("kalinmi");
  const Point c = game.centre("kalinmi");
  game.clear_trace();
  // hold() runs five frames and one more after the lift. That sixth frame counts as held, so the
  // picture lasts through frame 15 and is idle in frame 16.
  game.hold(c.x, c.y, 5);  // the frame of the lift still counts as held
  EXPECT_EQ(key->sprite, "test_kara");
  game.frames(9);
  EXPECT_EQ(key->sprite, "test_kara");
  game.frames(1);
  EXPECT_EQ(key->sprite, "tersle");
  EXPECT_TRUE(game.trace().of("play").empty());
  EXPECT_TRUE(game.trace().of("stop").empty());
}

TEST_F(LetterKeys, KemDoFollowsTheFineTuneLevel) {
  // F9 held on the keyboard screen retunes kem_do, which instrument 8's letter A plays.
  game.g().nota = 8;
  // 120 is a bend key as well, but no note has been stored in yanki here and letter notes are
  // never stored, so the 0.97 read below comes from the retuned kem_do itself. The key stays down
  // while the letter is played.
  game.key_down(120);
  game.frames(2);
  game.key(65);
  const SoundHandle h = game.trace().of("play").back().handle;
  EXPECT_DOUBLE_EQ(game.w().sound().effective_pitch(h), 0.97);
}

}  // namespace
}  // namespace dk::test
