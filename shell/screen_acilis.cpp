// The opening screen: the intro pictures and a few decorations; a touch released anywhere adds the
// banner and opens the keyboard.
#include "platform/world.h"
#include "shell/screens.h"

namespace dk {

void register_acilis(World& w) {
  add_screen(w, {"acilis",
                 {
                     // The advertising service starts before any other advertising call.
                     {"oControl_Init_Create", 0, 0},
                     {"obj_control_pantalla", 0, 0},
                     {"obj_carga_insterstitial", 0, 0},
                     // Decorations behind the pictures.
                     {"o_ef1", 64, 420},
                     {"o_ef3", 712, 300},
                     {"o_pirilti3", 120, 280},
                     {"o_pirilti3", 660, 120},
                     {"o_pirilti_1", 700, 440},
                     {"o_efekt1", 0, 250},
                     {"buu", 400, 452},
                     // The intro pictures, created together so their ladders follow one another:
                     // kotrols 480 x 200, o_welco 300 x 60, o_devam_tr 300 x 40. They stand below
                     // the banner's place (y 0 to 50), which the banner keeps once the keyboard
                     // screen has added it.
                     {"kotrols", 160, 54},
                     {"o_welco", 250, 258},
                     // yazilar2 rises along its path to rest under o_welco.
                     {"yazilar2", 250, 440},
                     {"o_devam_tr", 250, 400},
                     // The introduction overlay (600 x 330) and its switch (44 x 44) clear of it.
                     {"o_tanits", 100, 50},
                     {"o_gerisa", 746, 10},
                     {"oyunu_Ac", 400, 240},
                 },
                 nullptr});
}

}  // namespace dk
