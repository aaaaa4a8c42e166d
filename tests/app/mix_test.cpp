/*
 * Checks which kind sound_kind gives to a sample of sound names, and that the gains of game_mix
 * keep the intended order of loudness.
 */
#include "app/mix.h"

#include <gtest/gtest.h>

#include "assets/sounds.h"

namespace dk::app {
namespace {

TEST(GameMix, EverySoundHasItsKind) {
  const struct {
    const char* sound;
    SoundKind kind;
  } cases[] = {
      {"dugme_ses", SoundKind::Click}, {"Alla", SoundKind::Pad},        {"zilgit1", SoundKind::Pad},
      {"zillers", SoundKind::Pad},     {"kavakk_do", SoundKind::Note},  {"dav_i_fa", SoundKind::Note},
      {"sarki", SoundKind::Note},      {"basdo1", SoundKind::Bass},     {"basince_do5", SoundKind::Bass},
      {"oy2", SoundKind::Loop},        {"uzun", SoundKind::Loop},       {"vurgu_213", SoundKind::Accent},
      {"heyheyhey", SoundKind::Accent}, {"crash1", SoundKind::Accent},  {"vurgu_235", SoundKind::Accent},
  };
  for (const auto& c : cases) EXPECT_EQ(sound_kind(c.sound), c.kind) << c.sound;

  const MixGains mix = game_mix();
  // The sizes must agree, so a name left out of kind_of fails here even if the table above does
  // not list it.
  EXPECT_EQ(mix.kind_of.size(), sound_names().size());
  EXPECT_LT(mix.master, 1.0) << "headroom";
  // An accompaniment lies under the notes.
  EXPECT_LT(mix.gain("oy2"), mix.gain("kavakk_do"));
  EXPECT_LT(mix.gain("dugme_ses"), mix.gain("kavakk_do"));
}

}  // namespace
}  // namespace dk::app
