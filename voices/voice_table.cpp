/*
 * Plays this frame's pressed keys through the layers matching `nota`, leaving `yanki` with the
 * last kept handle.
 */
#include "voices/voice_table.h"

#include "common/globals.h"
#include "platform/sound.h"

namespace dk::voices {

void run(World& w, const VoiceTable& t) {
  Globals& g = globals(w);
  Input& in = w.input();
  SoundSystem& snd = w.sound();
  for (const Layer& layer : t.layers) {
    if (layer.nota != g.nota) continue;
    const Family& f = *layer.family;
    for (int code : kKeyOrder) {
      if (!in.pressed(code)) continue;
      const std::string& sound = f.sound(code);
      if (sound.empty()) continue;
      // Must precede play: an own-sounds list includes the starting sound. Two keys in one frame
      // leave only the later.
      for (const std::string& s : f.stop) snd.stop(s);
      const SoundHandle h = snd.play(sound, 1, false);
      if (f.keeps_handle) g.yanki = h;
    }
  }
}

}  // namespace dk::voices
