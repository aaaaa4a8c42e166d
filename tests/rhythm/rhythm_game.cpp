/*
 * Builds a room with the rhythm controls at fixed places and starts a headless game in it. The
 * constructor records the id of every slot while all are idle; later calls find a slot by that id,
 * because its type name changes when it plays. Bank choice goes through real taps, while sounds
 * and pitches are read from the sound backend and the slot's own loop handle.
 */
#include "tests/rhythm/rhythm_game.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/centre.h"

namespace dk::test {

namespace {

using rhythm::idle_name;

// In order from left to right. The placing loop counts to 13, so a name added or removed here
// needs that bound changed too.
const char* const kTempoButtons[] = {"aa6",       "aa5", "ddoksans", "aa4", "yuzonn", "aa7duz", "aa1",
                                     "yuzoyusss", "aa2", "yyuzotuz", "aa3", "ab3",    "ab4"};

}  // namespace

Room rhythm_screen(const std::string& name, bool panel) {
  Room r{name, {}, nullptr};
  auto& p = r.placements;
  // Appends in call order, which is the creation order, so moving a line below can change which
  // object acts first.
  auto at = [&](const std::string& type, double x, double y, Handler code = {}) { p.emplace_back(type, x, y, code); };
  // The gate, the accent player and the tempo's writers first.
  at("reklamkold", 0, 0);
  at("ataklar_cal", 0, 0);
  at("o_yuz20", 660, 302);
  at("eksi", 704, 302);
  at("art_", 748, 302);
  for (int k = 0; k < 13; ++k) at(kTempoButtons[k], 180 + 44 * k, 252);
  at("tempo_secici", 756, 252);
  auto vertical = [](World&, Instance& i) { i.set_sprite("kenar_dikey"); };
  at("kenar_cizgisi", 0, 0);
  at("kenar_cizgisi", 0, 476);
  at("kenar_cizgisi", 0, 0, vertical);
  at("kenar_cizgisi", 796, 0, vertical);
  // Two rows of five: slot 5 lands at x 592, y 60, and slot 6 starts the second row at x 400, y
  // 108.
  for (int n = 1; n <= rhythm::kSlots; ++n) at(idle_name(n), 400 + 48 * ((n - 1) % 5), n <= 5 ? 60 : 108);
  at("bankA_acik", 400, 156);
  at("bankB_kapali", 448, 156);
  at("bankC_kapali", 496, 156);
  at("bankD_kapali", 544, 156);
  at("bankE_kapali", 592, 156);
  at("stopp", 640, 60);
  const char* info[] = {"b_a", "b_b", "b_c", "b_d", "b_e", "son_bank"};
  for (int k = 0; k < 6; ++k) at(info[k], 400 + 48 * k, 204);
  at("o_aaa", 640, 108);
  at("o_bbb", 640, 156);
  at("o_ccc", 352, 156);
  at("o_ak1", 700, 20);
  at("o_ak2", 716, 20);
  at("o_ak3", 732, 20);
  at("o_varvar1_acik", 8, 110);
  at("o_varvar2_acik", 8, 158);
  at("o_varvar3_acik", 8, 206);
  at("o_varvar1", 56, 110);
  at("o_ekran_ritims", 668, 60);
  at("banka_ekrani", 668, 104);
  at("o_ritt", 668, 164);
  at("bankalar", 716, 164);
  at("start_efeki", 764, 170);
  at("ritim_atak1", 120, 58);
  at("ritim_atak2", 150, 58);
  at("arka_reks", 200, 120);
  at("yes_rek_kapali", 240, 300);
  at("no_rek_kapal", 440, 300);
  at("o_cd", 100, 20);
  if (panel) at("yazilari_doremi", 0, 440);
  return r;
}

namespace {

GameOptions game_options(const RhythmOptions& o) {
  GameOptions g;
  g.screen = "bahln";
  g.online = o.online;
  g.seed = o.seed;
  return g;
}

}  // namespace

RhythmGame::RhythmGame(RhythmOptions options) : Game(game_options(options)) {
  w().add_room(rhythm_screen("ritim_deneme", options.panel));
  w().start("ritim_deneme");
  // Must run right after the start: once a slot plays, its idle name finds nothing and `first` has
  // no instance to give.
  for (int n = 1; n <= rhythm::kSlots; ++n) slots_.push_back(w().first(idle_name(n))->id);
  clear_trace();
}

// `at` throws for a number outside 1 to `kSlots`, as 0 becomes a huge index; the second throw is
// for an instance that no longer exists.
Instance& RhythmGame::slot(int n) {
  Instance* i = w().find(slots_.at(n - 1));
  if (!i) throw std::logic_error("slot " + std::to_string(n) + " is gone");
  return *i;
}

// The qualifier is needed, since the member of the same name hides the free function.
Point RhythmGame::centre_of(const Instance& i) { return test::centre_of(w(), i); }

void RhythmGame::choose_bank(int bank) {
  if (bank == rhythm::kVariationBank) {
    tap("o_bbb");
    return;
  }
  const rhythm::BankButton& b = rhythm::bank_buttons().at(bank - 1);
  // If the bank is already open there is no closed form, and the call does nothing: no click, no
  // stop, no slot reset.
  if (w().count(b.closed) > 0) tap(b.closed);
}

std::vector<std::string> RhythmGame::playing() {
  std::vector<std::string> out;
  auto& backend = platform().sound_backend();
  for (int v = 0; v < backend.voice_count(); ++v)
    if (backend.voice(v).busy) out.push_back(backend.voice(v).asset);
  // Sorted so that tests do not depend on which voice a sound got. A recording busy on two voices
  // appears twice.
  std::sort(out.begin(), out.end());
  return out;
}

double RhythmGame::loop_pitch(int n) { return w().sound().effective_pitch(loop_handle(n)); }

Instance& RhythmGame::one(const std::string& type) {
  Instance* i = w().first(type);
  if (!i) throw std::logic_error("no " + type + " on the screen");
  return *i;
}

}  // namespace dk::test
