// The variation family table and the three variation buttons `o_varvar1_acik` .. `o_varvar3_acik`,
// with the decoration `o_varvar1`.
//
// Variation button k loops variation k of the current family in place of any variation sound that
// played, and re-pitches that variation's sound asset by the tempo step every frame. The family
// `varvar` starts outside 0 to 9, so the buttons start and re-pitch nothing until the variation
// mode or a variation-bank slot selects a family, and every entry to the keyboard screen starts
// without one.
#include <array>

#include "common/ladder.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

// Variations 1, 2 and 3 of each family; variation 2 is also the loop of the variation-bank slot
// that selects the family (family 4 has its second and third recordings the other way round).
const std::array<std::array<std::string, 3>, kFamilies> kFamilyTable = {{
    {"yk1", "yk2", "yk3"},
    {"yeni4a", "yeni4b", "yeni4c"},
    {"wah1", "wah2", "wah3"},
    {"buk1", "buk2", "buk3"},
    {"oy1", "oy3", "oy2"},
    {"sira1", "sira2", "sira3"},
    {"we1", "we2", "we3"},
    {"az1", "az2", "az3"},
    {"or1", "or2", "or3"},
    {"cak1", "cak2", "cak3"},
}};

const char* const kButtonNames[] = {"o_varvar1_acik", "o_varvar2_acik", "o_varvar3_acik"};

std::string button_name(int k) { return kButtonNames[k - 1]; }

void press(World& w, int k) {
  Globals& g = globals(w);
  if (k == 3) {  // a step of the first-use tutorial
    w.activate_all("o_tan6");
    w.destroy_all("o_tan5");
  }
  for (const std::string& s : variation_sounds()) w.sound().stop(s);
  if (!family_selected(g.varvar)) return;
  const std::string& sound = variation(g.varvar, k);
  g.drv = 0;
  w.sound().set_asset_pitch(sound, 1);
  w.sound().play(sound, kLoopPriority, true);
}

void step(World& w, Instance& self, int k) {
  const Globals& g = globals(w);
  if (family_selected(g.varvar))
    if (auto p = tempo_pitch(g.drv)) w.sound().set_asset_pitch(variation(g.varvar, k), *p);
  self.image_speed = 0.05;
}

// Held: this button lit, the other two unlit; the looks stay after the release.
void hold(World& w, int k) {
  for (int other = 1; other <= 3; ++other) {
    if (other == k)
      set_sprite_all(w, button_name(other), "varvaracik", 2, 0.1);
    else
      set_sprite_all(w, button_name(other), "varvar1", 0, 1);
  }
}

}  // namespace

bool family_selected(int family) { return family >= 0 && family < kFamilies; }

const std::string& variation(int family, int k) { return kFamilyTable.at(family).at(k - 1); }

const std::vector<std::string>& variation_sounds() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (const auto& f : kFamilyTable) v.insert(v.end(), f.begin(), f.end());
    return v;
  }();
  return all;
}

void show_variation_looks(World& w) {
  set_sprite_all(w, "o_varvar3_acik", "varvar1", 2, 0.1);
  set_sprite_all(w, "o_varvar1_acik", "varvar1", 0, 1);
  set_sprite_all(w, "o_varvar2_acik", "varvaracik", 0, 1);
}

void register_variations(World& w) {
  for (int k = 1; k <= 3; ++k) {
    ObjectType& t = define_look(w, button_name(k), "varvar1");
    // Created with the keyboard screen, they also start it with no family selected, so a family
    // chosen on an earlier visit does not outlive the variation mode it belonged to.
    t.create = [](World& w, Instance&) {
      globals(w).drv = 0;
      globals(w).varvar = kNoFamily;
    };
    t.press = [k](World& w, Instance&) { press(w, k); };
    t.hold = [k](World& w, Instance&) { hold(w, k); };
    t.step = [k](World& w, Instance& self) { step(w, self, k); };
  }
  ObjectType& deco = define_look(w, "o_varvar1", "o_varvar1");
  deco.step = [](World&, Instance& self) { self.image_speed = 0.05; };
}

}  // namespace dk::rhythm
