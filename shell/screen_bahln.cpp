// Shown when the advertisement prompt is accepted while the device is offline: a short message
// and the way back to the keyboard.
#include "platform/world.h"
#include "shell/screens.h"

namespace dk {

void register_bahln(World& w) {
  // The message: a picture without behaviour.
  ObjectType& message = w.define("baglanti_yok");
  message.sprite = "baglanti_yok";
  add_screen(w, {"bahln",
                 {
                     {"baglanti_yok", 120, 120},  // 560 x 160
                     {"ops_geri", 378, 320},      // 44 x 44, below the message
                 },
                 nullptr});
}

}  // namespace dk
