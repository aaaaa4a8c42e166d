// The instruments of the note families: for each, the instrument the player hears (named as the
// instrument buttons name it) and the General MIDI preset that plays it, from FluidR3 or from
// MuseScore General, whichever sounds nearer the instrument and further from the others.
// Families of one instrument (three zurnas, four kemans ...) may sound alike, but two that buttons
// of one name play (the uds, zurnas, mandolins and sazes) are other recordings or another way of
// playing; families of different instruments may not sound alike, and a tone shaping sets some
// apart where their presets share samples or spectra.
#include "assets/sound_catalogue.h"

namespace dk::snd {

namespace {

using A = Articulation;
using F = Font;

// Blown or bowed: the key is held 3 s, and the release rings 0.6 s more.
Instrument held(std::string id, std::string name, std::string what, Font font, int bank, int program,
                std::vector<Tone> tone = {}, double reverb = 0.2) {
  return Instrument{std::move(id), std::move(name), std::move(what), font, bank, program, A::Sustain, 3.6, 3.0,
                    100, reverb, 0, std::move(tone), {}};
}

// Plucked or struck: rings out over `length` seconds.
Instrument pluck(std::string id, std::string name, std::string what, Font font, int bank, int program,
                 std::vector<Tone> tone = {}, double length = 3.0) {
  return Instrument{std::move(id), std::move(name), std::move(what), font, bank, program, A::Pluck, length,
                    length, 100, 0.15, 0, std::move(tone), {}};
}

std::vector<Instrument> make() {
  std::vector<Instrument> v;
  // Blown.
  v.push_back(held("kaval", "Kaval", "kaval (kavakk_): Flute", F::MuseScore, 0, 73));
  v.push_back(held("kaval_blown", "Kaval", "üfleme kaval, more breath (uf_): Flute", F::FluidR3, 0, 73,
                   {{3200, 5, 0.9}}));
  v.push_back(held("ney", "Ney", "ney (ney_): Shakuhachi", F::FluidR3, 0, 77));
  v.push_back(held("ney_pan", "Ney", "ney, breathier (d_): Pan Flute", F::FluidR3, 0, 75));
  v.push_back(held("mey", "Mey", "mey, a soft double reed (mey_): Oboe", F::FluidR3, 0, 68, {{700, 3, 0.8}}));
  v.push_back(held("mey_nasal", "Mey", "mey, nasal (e_): Oboe", F::MuseScore, 0, 68, {{1500, 6, 0.8}}));
  v.push_back(held("zurna", "Zurna", "zurna (zur_): Shenai", F::FluidR3, 0, 111));
  v.push_back(held("zurna_halay", "Zurna", "halay zurna, reedy and loud (z_): Bagpipe chanter", F::FluidR3, 0, 109));
  v.push_back(held("zurna_reedy", "Zurna", "zurna, brighter and reedier (aa_): Bagpipe chanter", F::MuseScore, 0,
                   109, {{2600, 4, 1.0}}));
  v.push_back(held("clarinet", "Klarnet", "clarinet (kl_): Clarinet", F::FluidR3, 0, 71));
  v.push_back(held("accordion", "Akordeon", "accordion, dry reeds (ake_): Bandoneon", F::FluidR3, 0, 23));
  v.push_back(held("organ", "Org", "organ (q_, and the song sarki): Reed Organ", F::FluidR3, 0, 20));
  v.push_back(held("choir", "Koro", "choir (uh_): Choir Aahs", F::MuseScore, 0, 52));
  // Bowed. A few notes are played from the next key's sample, bent to theirs: their own sample's
  // vibrato swings off the note through its held part.
  Instrument strings = held("strings", "Keman", "the kemans of a section, the keman family: String Ensemble",
                            F::FluidR3, 0, 48);
  strings.remap = {{67, 68}, {69, 68}};
  v.push_back(strings);
  Instrument kemence = held("kemence", "Kemençe", "kemençe, nasal and ringing (kem_): Viola", F::FluidR3, 0, 41,
                            {{2300, 7, 1.2}, {300, -5, 0.8}});
  kemence.remap = {{81, 80}};
  v.push_back(kemence);
  v.push_back(held("keman", "Keman", "keman (ta_): Violin", F::FluidR3, 0, 40));
  v.push_back(held("keman_solo", "Keman", "keman (ko_): Violin", F::MuseScore, 0, 40));
  v.push_back(held("keman_low", "Keman", "keman, softer (dok_): Slow Violin", F::FluidR3, 8, 40, {{3500, -4, 0.7}}));
  Instrument kabak = held("kabak_kemane", "Kabak Kemane", "kabak kemane, the gourd fiddle (kkk_): Cello", F::FluidR3,
                          0, 42, {{1400, 6, 1.0}});
  kabak.remap = {{74, 73}};
  v.push_back(kabak);
  // Plucked and struck.
  Instrument piano = pluck("piano", "Piyano", "piano (pi_): Grand Piano", F::FluidR3, 0, 0);
  piano.tuning = Tuning::Lowest;
  v.push_back(piano);
  v.push_back(pluck("kanun", "Kanun", "kanun (kanunk_): Koto", F::FluidR3, 0, 107));
  v.push_back(pluck("kanun_round", "Kanun", "kanun, rounder, its strings in courses (kan_): Dulcimer", F::MuseScore, 0, 15));
  Instrument tremolo = pluck("kanun_tremolo", "Kanun", "kanun tremolo, repeated plucks (uk_): Taisho Koto",
                             F::FluidR3, 8, 107, {}, 2.6);
  tremolo.articulation = A::Tremolo;
  tremolo.hold = 1.5;
  tremolo.velocity = 92;
  v.push_back(tremolo);
  v.push_back(pluck("ud", "Ud", "ud (udk_): Nylon-string Guitar", F::FluidR3, 0, 24, {{180, 3, 0.8}}));
  v.push_back(pluck("ud_round", "Ud", "ud, rounder, a hollow body (xo_): Jazz Guitar", F::MuseScore, 0, 26, {{200, 3, 0.8}}));
  v.push_back(pluck("saz", "Saz", "saz (sazk_): Sitar", F::FluidR3, 0, 104));
  v.push_back(pluck("saz_courses", "Saz", "saz, its doubled courses, brighter (lens_): 12-String Guitar", F::MuseScore, 8, 25, {{3000, 5, 1.0}}));
  v.push_back(pluck("saz_long", "Saz", "saz, long neck (ss_): Sitar", F::MuseScore, 0, 104, {{900, 4, 0.9}}));
  Instrument baglama = pluck("baglama", "Abdal Sazı", "abdal sazı, the bağlama (ab_): Shamisen", F::FluidR3, 0, 106);
  baglama.remap = {{67, 65}, {69, 72}, {71, 72}};
  v.push_back(baglama);
  v.push_back(pluck("electric_saz", "Elektro Saz", "electric saz (elz_): Clean Electric Guitar", F::FluidR3, 0, 27));
  v.push_back(pluck("cura", "Cura", "cura, the smallest saz, metal strings (cc_): Banjo", F::FluidR3, 0, 105));
  // A mandolin's long notes are tremolo: its pick goes to and fro on the paired strings.
  Instrument mandolin = pluck("mandolin", "Mandolin", "mandolin, tremolo (mac_): Mandolin", F::MuseScore, 16, 25);
  mandolin.articulation = A::Tremolo;
  mandolin.length = 2.6;
  mandolin.hold = 1.2;
  mandolin.velocity = 96;
  v.push_back(mandolin);
  // The other mandolin's pick goes slower and harder, each stroke ringing longer.
  Instrument picked = pluck("mandolin_slow", "Mandolin", "mandolin, slower tremolo, brighter (g_): Mandolin",
                            F::FluidR3, 16, 25, {{2800, 4, 1.0}});
  picked.articulation = A::Tremolo;
  picked.length = 2.6;
  picked.hold = 1.2;
  picked.velocity = 104;
  picked.strokes_per_second = 8;
  v.push_back(picked);
  v.push_back(pluck("guitar", "Gitar", "guitar (h_): Steel-string Guitar", F::FluidR3, 0, 25));
  // The timpani's upper modes (1.48, 1.93, 2.78 and 3.26 times its note) sound over its note as
  // it rings: cut under it, so that the note is heard.
  Instrument davul = pluck("davul", "Davul", "davul, tuned (dav_): Timpani", F::FluidR3, 0, 47,
                           {{0, -14, 7, 1.48}, {0, -10, 7, 1.93}, {0, -6, 7, 2.78}, {0, -4, 7, 3.26}}, 2.5);
  davul.tuning = Tuning::Lowest;
  v.push_back(davul);
  // A bass player damps the string: held 1.6 s, then let go; it lies 6 dB under the notes.
  Instrument bass = pluck("bass", "Bas", "bass: Fingered Electric Bass", F::FluidR3, 0, 33, {}, 2.5);
  bass.hold = 1.6;
  bass.reverb = 0.08;
  bass.level_db = -6;
  v.push_back(bass);
  // The test keys: a clean tone to tune by.
  Instrument test = held("test_tone", "Test", "test keys: Sine Wave", F::FluidR3, 8, 80, {}, 0.05);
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
