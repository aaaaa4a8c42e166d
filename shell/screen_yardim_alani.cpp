// The help screen: the help picture (which keys of a hardware keyboard play and bend notes), the
// test keys with the fine-tune buttons and a bend indicator that shows their pictures, the ways back
// to the keyboard screen and to the opening screen, the knobs and tips.
//
// The tip panels are placed so that they slide in from the right and rest at the left edge, beside
// the help picture; the test keys, fine-tune buttons and indicator stand in a row under it.

#include "platform/world.h"
#include "shell/screens.h"

namespace dk {

void register_yardim_alani(World& w) {
  // The help picture is a picture and nothing more.
  w.define("yardim_resmi").sprite = "yardim_resmi";
  add_screen(w, {"yardim_alani",
                 {
                     // Back to the keyboard, and back to the opening screen.
                     {"ops_geri", 8, 4},
                     {"oo_geriy", 56, 4},
                     {"yardim_resmi", 240, 56},
                     {"o_teker_bilgi", 630, 120},
                     {"o_teker_bilgi2", 630, 176},
                     {"object23", 40, 270},
                     {"tek_2", 100, 270},
                     {"object30", 170, 270},
                     {"odos", 16, 372},
                     {"o_res", 72, 372},
                     {"oo_mi", 128, 372},
                     {"oo_fa", 184, 372},
                     {"a_1", 260, 376},
                     {"a_2", 304, 376},
                     {"a1", 348, 376},
                     {"a2", 392, 376},
                     {"a3", 436, 376},
                     {"object16", 500, 376},
                     {"reklamis", 660, 420},
                     {"barmakla", 260, 432},
                     {"o_tker_eli", 560, 376},
                 },
                 nullptr});
}

}  // namespace dk
