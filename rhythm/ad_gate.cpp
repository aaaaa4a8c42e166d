// The advertisement gate of rhythm bank C: the flag's writer `reklamkold`, the prompt (backdrop,
// Yes and No, each in a closed and an open form) and the notice `acildilar`.
//
// While the gate is locked, choosing bank C opens the prompt; Yes opens the gate when the device
// is online (offline it leads to `bahln`), No gives bank C up for bank B. The gate is never saved.
#include "common/ladder.h"
#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

// The prompt's fade-in: frames 50 to 65 after it opens.
const std::vector<int> kFadeFrames = {50, 53, 56, 59, 62, 65};
const std::vector<double> kFadeAlphas = {0.2, 0.4, 0.6, 0.7, 0.8, 1};

void show_ready_interstitial(World& w) {
  if (w.services().interstitial_status() == "Ready") w.services().interstitial_show();
}

void yes(World& w, Instance& self) {
  w.services().interstitial_load();
  show_ready_interstitial(w);
  const bool online = w.services().online();
  if (online)
    globals(w).reklam = 0;
  else
    w.goto_room("bahln");
  if (online) w.change_all("arka_rek_acik", "acildilar", true);
  w.change_all("no_rek_acik", "no_rek_kapal", true);
  w.change(self, "yes_rek_kapali", true);
}

// No: the selection of bank B, reaching bank B's button from outside, then the prompt closes.
void no(World& w, Instance& self) {
  show_stopped_look(w);
  set_sprite_all(w, "bankalar", "Bb", 0, 1);
  w.sound().stop_all();
  reset_slots(w, {3, 1});
  w.each("bankB_kapali", [&](Instance& b) {
    w.create("ritimisik", b.x, b.y);
    globals(w).abank = 2;
    w.change(b, "bankB_acik", true);
  });
  for (const char* open_form : {"bankA_acik", "bankC_acik", "bankD_acik", "bankE_acik"}) {
    std::string closed = open_form;
    closed.replace(closed.size() - 4, 4, "kapali");
    w.change_all(open_form, closed, false);
  }
  reset_slots(w, {4, 5});
  w.change_all("arka_rek_acik", "arka_reks", true);
  w.change_all("yes_rek_acik", "yes_rek_kapali", true);
  w.change(self, "no_rek_kapal", true);
}

}  // namespace

// How dark the screen around the open prompt is.
constexpr double kPromptDim = 0.62;

void register_ad_gate(World& w) {
  w.define("reklamkold").create = [](World& w, Instance&) { globals(w).reklam = 1; };

  // The closed backdrop is hidden; its creation also cancels any fade-in the open backdrop had
  // still counting, so a prompt closed early does not come back into view.
  ObjectType& closed = define_look(w, "arka_reks", "", kDepthPrompt);
  closed.create = [](World&, Instance& self) {
    self.alpha = 0;
    for (std::size_t k = 0; k < kFadeFrames.size(); ++k) self.set_alarm(static_cast<int>(k), -1);
  };
  for (std::size_t k = 0; k < kFadeAlphas.size(); ++k)
    closed.alarm[k] = [a = kFadeAlphas[k]](World&, Instance& self) { self.alpha = a; };

  // The open backdrop loads an interstitial at frame 50 and shows it at frame 53 if it is ready.
  // It takes the touches on it, from its opening on, so a touch on the prompt goes to the prompt
  // and its buttons alone, not to the controls it covers; the controls outside it work on.
  ObjectType& backdrop = define_look(w, "arka_rek_acik", "arka_rek_acik", kDepthPrompt);
  backdrop.takes_touch = true;
  add_fade_in(backdrop, kFadeFrames, kFadeAlphas);
  // The screen around the prompt is dimmed as the prompt fades in.
  backdrop.draw = [](World& w, Instance& self) {
    w.gfx().rect(0, 0, kScreenW - 1, kScreenH - 1, 0, kPromptDim * self.alpha);
    w.draw_self(self);
  };
  const Handler alpha0 = backdrop.alarm[0], alpha1 = backdrop.alarm[1];
  backdrop.alarm[0] = [alpha0](World& w, Instance& self) {
    w.services().interstitial_load();
    alpha0(w, self);
  };
  backdrop.alarm[1] = [alpha1](World& w, Instance& self) {
    show_ready_interstitial(w);
    alpha1(w, self);
  };

  // Yes and No take their touches like the backdrop: what they lie on (a tutorial hint in the free
  // row) does not answer a tap on them.
  ObjectType& open_yes = define_look(w, "yes_rek_acik", "yes_rek_acik", kDepthPromptButton);
  open_yes.takes_touch = true;
  add_fade_in(open_yes, kFadeFrames, kFadeAlphas);
  const Handler yes_alpha0 = open_yes.alarm[0];
  open_yes.alarm[0] = [yes_alpha0](World& w, Instance& self) {
    yes_alpha0(w, self);
    w.services().interstitial_load();
  };
  open_yes.press = yes;

  ObjectType& open_no = define_look(w, "no_rek_acik", "no_rek_acik", kDepthPromptButton);
  open_no.takes_touch = true;
  add_fade_in(open_no, kFadeFrames, kFadeAlphas);
  open_no.press = no;

  // Closed, Yes and No show nothing and do nothing.
  define_look(w, "yes_rek_kapali", "", kDepthPromptButton);
  define_look(w, "no_rek_kapal", "", kDepthPromptButton);

  // The notice fades in, stays until frame 150, then slides out to the right and removes itself.
  // Once it can be seen it takes the touches on it, so a tap on it reaches nothing under it.
  ObjectType& notice = define_look(w, "acildilar", "acildilar", kDepthPrompt);
  notice.takes_touch = true;
  notice.takes_touch_only_seen = true;
  notice.create = [](World&, Instance& self) { self.set_alarm(6, 150); };
  add_fade_in(notice, kFadeFrames, kFadeAlphas);
  notice.alarm[6] = [](World& w, Instance& self) { w.move_grid(self, "000001000", 20, true); };
  notice.leave = [](World& w, Instance& self) { w.destroy(self); };
}

}  // namespace dk::rhythm
