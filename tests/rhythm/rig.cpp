/*
 * Sets up a headless game on a room with the rhythm controls, and supplies plain sprite sizes when
 * the game has loaded none. The constructor adds sprites, then the room, then starts it, and
 * finally stores the slot ids and clears the trace, so tests see only events they cause. Slots are
 * looked up by id from then on, since playing changes their type name. The remaining methods tap
 * buttons or read voices, pitches and instances for the tests.
 */
#include "tests/rhythm/rig.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace dk::test {

namespace {

using rhythm::idle_name;

// Used twice: as sprite names, each with an `etiket_` partner, and as the types placed in the
// tempo row.
const char* const kTempoButtons[] = {"aa6",       "aa5", "ddoksans", "aa4", "yuzonn", "aa7duz", "aa1",
                                     "yuzoyusss", "aa2", "yyuzotuz", "aa3", "ab3",    "ab4"};

}  // namespace

// Registers sizes only, without images. Touch points come from instance boxes, so the controls
// need sizes that fit the spacing of the room below.
void add_plan_sprites(World& w) {
  SpriteTable& s = w.sprites();
  // One frame unless stated; names that animate pass their frame count, such as 6 for `o_ritt`.
  auto add = [&](std::initializer_list<const char*> names, int width, int height, int frames = 1) {
    for (const char* n : names) s.add(n, {width, height, frames, 0, 0});
  };
  add({"slot_bos", "slot_calan", "sayi_isik", "sprite21", "sprite5", "tempo_secici", "art_", "eksi", "seksen",
       "doksan", "yuz10", "yuz20", "yuz30", "yuz40", "yuz50", "bankA_kapali", "bankA_acik", "bankB_kapali",
       "bankB_acik", "bankC_kapali", "bankC_acik", "bankD_kapali", "bankD_acik", "bankE_kapali", "bankE_acik",
       "ritimisik", "Ba", "Bb", "Bc", "Bd", "Be", "bbanka", "bbankb", "bbankc", "bbankd", "bbanke", "b_a", "b_b",
       "b_c", "b_d", "b_e", "son_bank", "ax", "aaaasd", "bx", "bbb_kapali", "kullanyok", "cccasd"},
      40, 40);
  for (const char* t : kTempoButtons) {
    add({t}, 40, 40);
    s.add(std::string("etiket_") + t, {40, 40, 1, 0, 0});
  }
  // The label names come from the rhythm code itself, so they follow it if it renames them.
  for (int n = 1; n <= rhythm::kSlots; ++n) s.add(rhythm::slot_label(n), {40, 40, 1, 0, 0});
  add({"o_ritt", "varvar1", "varvaracik", "o_varvar1"}, 40, 40, 6);
  add({"start_efeki"}, 16, 16);
  add({"o_yuz20", "bankalar"}, 40, 40);
  add({"o_ak1", "o_ak2", "o_ak3"}, 12, 12);
  add({"o_ekran_ritims"}, 128, 40);
  add({"banka_ekrani"}, 128, 56);
  add({"ekran_ritims", "ek_1", "ek2", "dorttt", "darvaht", "slowwa", "ctll", "anks", "hll", "tuu", "arabb", "rmn",
       "trrr", "kard", "sira"},
      128, 40);
  add({"kenar", "bank_bsi", "bank_csi", "bank_dsi", "banke_si", "bankbninasi"}, 128, 56);
  add({"iskxc", "isaxc"}, 12, 12, 3);
  add({"ritim_atak1", "ritim_atak2", "atak_isik", "Atakim2", "bolsuk"}, 24, 24);
  add({"atakim"}, 8, 8);
  add({"arka_rek_acik", "acildilar"}, 400, 240);
  add({"yes_rek_acik", "no_rek_acik"}, 120, 48);
  add({"kenar_yatay"}, 800, 4);
  add({"kenar_dikey"}, 4, 480);
  // A shallow bend: 30 across, 4 lower in the middle, and back at the starting height.
  w.paths().add("yol_lamba", {{0, 0}, {15, 4}, {30, 0}});
}

Room rhythm_screen(const std::string& name, bool panel) {
  Room r{name, {}, nullptr};
  auto& p = r.placements;
  // The order of these calls is the order of creation. The optional handler runs custom code for
  // one placement, as the vertical edges need.
  auto at = [&](const std::string& type, double x, double y, Handler code = {}) { p.emplace_back(type, x, y, code); };
  // The gate, the accent player and the tempo's writers first.
  at("reklamkold", 0, 0);
  at("ataklar_cal", 0, 0);
  at("o_yuz20", 660, 302);
  at("eksi", 704, 302);
  at("art_", 748, 302);
  // Thirteen buttons, 44 apart, run from x 180 to 180 + 44 * 12 = 708, which leaves 756 free for
  // `tempo_secici`.
  for (int k = 0; k < 13; ++k) at(kTempoButtons[k], 180 + 44 * k, 252);
  at("tempo_secici", 756, 252);
  // The edge object is one type for all four sides; the two upright ones swap in the 4 by 480
  // sprite.
  auto vertical = [](World&, Instance& i) { i.set_sprite("kenar_dikey"); };
  at("kenar_cizgisi", 0, 0);
  // 476 is 480 less the line's thickness of 4, so the lower edge ends at the bottom of the screen;
  // 796 does the same for the width of 800.
  at("kenar_cizgisi", 0, 476);
  at("kenar_cizgisi", 0, 0, vertical);
  at("kenar_cizgisi", 796, 0, vertical);
  // The remainder picks the column: slot 8 gives 7 % 5 = 2, hence x 496 in the lower row.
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

GameOptions game_options(const RigOptions& o) {
  GameOptions g;
  g.screen = "bahln";
  g.online = o.online;
  g.seed = o.seed;
  return g;
}

}  // namespace

Rig::Rig(RigOptions options) : Game(game_options(options)) {
  // Skipped when real sprites are loaded, so their sizes are not replaced. It comes before the
  // start so that the created instances find their sprites.
  if (w().sprites().size() == 0) add_plan_sprites(w());
  w().add_room(rhythm_screen("ritim_deneme", options.panel));
  w().start("ritim_deneme");
  // Works only while every slot is idle, because `first` searches by the idle name. Slot n is
  // stored at index n - 1.
  for (int n = 1; n <= rhythm::kSlots; ++n) slots_.push_back(w().first(idle_name(n))->id);
  clear_trace();
}

// The reference stays tied to the slot through type changes, as the id is kept when an object is
// changed in place.
Instance& Rig::slot(int n) {
  Instance* i = w().find(slots_.at(n - 1));
  if (!i) throw std::logic_error("slot " + std::to_string(n) + " is gone");
  return *i;
}

Point Rig::centre_of(const Instance& i) {
  const Box b = w().box(i);
  // The midpoint of the box on each axis: edges at 400 and 440 give 420.
  return {(b.l + b.r) / 2, (b.t + b.b) / 2};
}

void Rig::choose_bank(int bank) {
  // Handled before the lookup below, which serves the five banks that have a button of their own.
  if (bank == rhythm::kVariationBank) {
    tap("o_bbb");
    return;
  }
  const rhythm::BankButton& b = rhythm::bank_buttons().at(bank - 1);
  // Choosing the bank that is already open taps nothing, so the playing rhythm goes on
  // undisturbed.
  if (w().count(b.closed) > 0) tap(b.closed);
}

std::vector<std::string> Rig::playing() {
  std::vector<std::string> out;
  auto& backend = platform().sound_backend();
  for (int v = 0; v < backend.voice_count(); ++v)
    if (backend.voice(v).busy) out.push_back(backend.voice(v).asset);
  // Voice order depends on how sounds were started; sorting gives tests a fixed list to compare
  // with.
  std::sort(out.begin(), out.end());
  return out;
}

// Reads the handle from the slot at each call, so after a new press it follows the new loop.
double Rig::loop_pitch(int n) { return w().sound().effective_pitch(loop_handle(n)); }

Instance& Rig::one(const std::string& type) {
  Instance* i = w().first(type);
  // Throwing names the absent type in the test's failure, where a null pointer would crash the
  // run. With several instances the first is returned, so tests that need exactly one check
  // `count` as well.
  if (!i) throw std::logic_error("no " + type + " on the screen");
  return *i;
}

}  // namespace dk::test
