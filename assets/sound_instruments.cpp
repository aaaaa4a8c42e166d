// The instruments of the note families: one General MIDI preset each, chosen to sound as near
// the Turkish instrument as the SoundFont allows, and each family a preset of its own.
#include "assets/sound_catalogue.h"

namespace dk::snd {

namespace {

using A = Articulation;

Instrument pluck(std::string id, std::string what, int bank, int program, double length = 3.0, double reverb = 0.15) {
  return Instrument{std::move(id), std::move(what), bank, program, A::Pluck, length, length, 100, reverb, {}};
}

Instrument sustain(std::string id, std::string what, int bank, int program, double reverb = 0.2) {
  return Instrument{std::move(id), std::move(what), bank, program, A::Sustain, 2.5, 1.5, 100, reverb, {}};
}

Instrument tremolo(std::string id, std::string what, int bank, int program) {
  return Instrument{std::move(id), std::move(what), bank, program, A::Tremolo, 2.6, 1.5, 92, 0.15, {}};
}

std::vector<Instrument> make() {
  std::vector<Instrument> v;
  // Blown: held about 1.5 s, then released.
  v.push_back(sustain("kaval", "kaval (kavakk_): Flute, 0:73", 0, 73));
  v.push_back(sustain("kaval_blown", "üfleme kaval (uf_): Recorder, 0:74", 0, 74));
  v.push_back(sustain("ney", "ney (ney_): Shakuhachi, 0:77", 0, 77));
  v.push_back(sustain("ney_pan", "ney, breathier (d_): Pan Flute, 0:75", 0, 75));
  v.push_back(sustain("mey", "mey, a soft double reed (mey_): English Horn, 0:69", 0, 69));
  v.push_back(sustain("mey_bright", "mey, brighter (e_): Oboe, 0:68", 0, 68));
  v.push_back(sustain("zurna", "zurna (zur_): Shanai, 0:111", 0, 111));
  v.push_back(sustain("zurna_halay", "halay zurna, reedy and loud (z_): Bagpipe chanter, 0:109", 0, 109));
  v.push_back(sustain("clarinet", "clarinet (kl_): Clarinet, 0:71", 0, 71));
  v.push_back(sustain("accordion", "accordion (ake_): Accordion, 0:21", 0, 21));
  v.push_back(sustain("organ", "organ (q_, and the song sarki): Reed Organ, 0:20", 0, 20));
  v.push_back(sustain("choir_aah", "choir on aah (aa_): Choir Aahs, 0:52", 0, 52));
  v.push_back(sustain("choir_ooh", "choir on ooh (uh_): Voice Oohs, 0:53", 0, 53));
  // Bowed: held about 1.5 s, then released.
  v.push_back(sustain("violin", "violin, keman (the keman family): Violin, 0:40", 0, 40));
  v.push_back(sustain("kemence", "kemençe (kem_): Fiddle, 0:110", 0, 110));
  v.push_back(sustain("tanbur_bowed", "yaylı tanbur, bowed (ta_): Viola, 0:41", 0, 41));
  v.push_back(sustain("kemane_low", "low bowed kemane (ko_): Cello, 0:42", 0, 42));
  v.push_back(sustain("kemane_tremolo", "kabak kemane with tremolo bowing (kkk_): Tremolo Strings, 0:44", 0, 44));
  v.push_back(sustain("strings", "string section (dok_): String Ensemble 1, 0:48", 0, 48));
  // Plucked and struck: they die away.
  v.push_back(pluck("piano", "piano (pi_): Acoustic Grand Piano, 0:0", 0, 0));
  v.push_back(pluck("kanun", "kanun (kanunk_): Koto, 0:107", 0, 107));
  v.push_back(pluck("kanun_harp", "kanun, rounder (kan_): Orchestral Harp, 0:46", 0, 46));
  v.push_back(tremolo("kanun_tremolo", "kanun tremolo, repeated plucks (uk_): Taisho Koto, 8:107", 8, 107));
  v.push_back(pluck("ud", "ud (udk_): Nylon-string Guitar, 0:24", 0, 24));
  v.push_back(pluck("electric_ud", "electric ud (xo_): Jazz Guitar, 0:26", 0, 26));
  v.push_back(pluck("saz", "saz (sazk_): Sitar, 0:104", 0, 104));
  Instrument baglama = pluck("baglama", "bağlama (ab_): Shamisen, 0:106", 0, 106);
  baglama.remap = {{67, 65}, {69, 72}, {71, 72}};
  v.push_back(baglama);
  v.push_back(pluck("tambura", "tambura, paired strings (lens_): 12-String Guitar, 8:25", 8, 25));
  v.push_back(pluck("electric_saz", "electric saz (elz_): Clean Electric Guitar, 0:27", 0, 27));
  v.push_back(pluck("cura", "cura, the smallest saz (cc_): Ukulele, 8:24", 8, 24));
  v.push_back(pluck("mandolin", "mandolin (mac_): Mandolin, 16:25", 16, 25));
  v.push_back(pluck("cumbus", "cümbüş (g_): Banjo, 0:105", 0, 105));
  v.push_back(pluck("guitar", "guitar (h_): Steel-string Guitar, 0:25", 0, 25));
  v.push_back(pluck("santur", "santur, struck strings (ss_): Dulcimer, 0:15", 0, 15));
  v.push_back(pluck("tuned_drum", "tuned drum (dav_): Steel Drums, 0:114", 0, 114, 2.5));
  // A bass player damps the string: held 1.6 s, then let go.
  Instrument bass = pluck("bass", "bass: Fingered Electric Bass, 0:33", 0, 33, 2.5, 0.08);
  bass.hold = 1.6;
  v.push_back(bass);
  // The test keys: a clean tone to tune by.
  Instrument test = sustain("test_tone", "test keys: Sine Wave, 8:80", 8, 80, 0.05);
  test.length = 1.6;
  test.hold = 1.0;
  v.push_back(test);
  return v;
}

}  // namespace

const std::vector<Instrument>& instruments() {
  static const std::vector<Instrument> v = make();
  return v;
}

}  // namespace dk::snd
