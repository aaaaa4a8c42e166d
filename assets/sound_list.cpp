// The sound list: every sound of the catalogue in sound-list order, its number being its
// position. Each row names the sound exactly as the objects spell it and says how it is made;
// the notes and the loops, most of the list, are plain tables of rows:
//   {name, instrument, MIDI note}           one note of an instrument of sound_instruments.cpp
//   {name, groove, level, bpm, bars, voicing, kit, seed}
//                                           a drum pattern of sound_rhythms.cpp looped for whole
//                                           bars (level 1 plain, 2 busier, 3 with fills)
//   hits(name, seconds, {kit, {{time, key, velocity} or drum(time, role, velocity) ...}})
//                                           one-shot percussion, from the kit or synthesised
//   speech(name, seconds, {text, voice, rate, range, layers})  espeak-ng, one layer per voice
//   effect(name, seconds, type)             synthesised by the generator
//   melody(name, seconds, {instrument, bpm, {{MIDI note, beat, beats, velocity} ...}})
// Notes: low do to si are C4 to B4 (60 to 71), high do to la C5 to A5 (72 to 81).
#include <stdexcept>

#include "assets/sound_catalogue.h"

namespace dk::snd {

namespace {

// Finds an instrument by its id, such as "kaval", by walking the table from the front. The first
// match wins, so a second instrument under the same id could not be reached from here. The result
// refers to the element inside the table that instruments() keeps for the whole run, which is why
// note() and melody() may store its address.
const Instrument& instrument(const std::string& id) {
  // The loop variable has to stay a reference: with a copy per turn, the function would return a
  // reference to something that is gone on return, and the pointers kept in the specs would
  // dangle.
  for (const auto& i : instruments())
    if (i.id == id) return i;
  // An unknown id is a spelling mistake in a row of the list, not something to play around, so it
  // stops the building of the whole catalogue. The exception passes through make() and comes out
  // of the first call of catalogue(), with the bad id in its text.
  throw std::logic_error("no instrument " + id);
}

// Finds a rhythm by its id, as instrument() does for the notes. loop() keeps the address of what
// it gets, so the table behind grooves() has to outlive the catalogue and must not be rebuilt or
// resized while entries point into it.
const Groove& groove(const std::string& id) {
  // Taken by reference for the same reason as in instrument(): the caller needs the element of the
  // table itself. The ids here are the second argument of the loop rows, such as "ek2", not the
  // sound names in the first.
  for (const auto& g : grooves())
    if (g.id == id) return g;
  // A rhythm that is missing from the table fails here, while the list is built, so no entry can
  // come out of loop() with a null groove. bar_samples() depends on that, since it follows the
  // pointer without a test.
  throw std::logic_error("no groove " + id);
}

// Turns a length in seconds into a count of samples. The cast cuts off the fraction, so adding a
// half first makes it round to the nearest: a product that comes out as 3527.9999 gives 3528, not
// 3527. The length must not be negative, as converting a negative number of one or more to an
// unsigned type is undefined.
std::size_t seconds(double s) { return std::size_t(s * kRate + 0.5); }

// A synthesised stroke of a drum role of the lanes (on the darbuka `v` for D, T and K).
Hit drum(double time, char role, int velocity, Voicing v = Voicing::Large) { return Hit{time, 0, velocity, role, v}; }

// One note of an instrument.
struct NoteRow {
  const char* name;
  const char* instrument;
  int midi;
};

// A drum pattern looped for whole bars.
struct LoopRow {
  const char* name;
  const char* groove;
  int level;
  double bpm;
  int bars;
  Voicing voicing;
  int kit;
  int seed;
};

Entry note(const NoteRow& row) {
  const Instrument& i = instrument(row.instrument);
  return Entry{row.name, i.id, NoteSpec{&i, row.midi}, seconds(i.length)};
}

Entry loop(const LoopRow& row) {
  LoopSpec spec{&groove(row.groove), row.level, row.bpm, row.bars, row.voicing, row.kit, row.seed};
  const std::size_t length = bar_samples(spec) * std::size_t(row.bars);
  return Entry{row.name, "rhythm", spec, length};
}

// Makes a one-shot of one or more strokes. The length is the row's own choice and is not derived
// from the strokes, so it has to leave room for the last one to ring: the tom fill strikes last at
// 0.35 s and lasts 1.4 s, which leaves 1.05 s. When a stroke is added or moved later, look at the
// length too.
Entry hits(std::string name, double s, HitsSpec spec) {
  // The spec owns its list of strokes, so it is moved into the entry. All rows built here share
  // the word "accent", though some of their strokes name a key of the kit and others a role made
  // with drum().
  return Entry{std::move(name), "accent", std::move(spec), seconds(s)};
}

// Makes a spoken shout. The length is set by hand and does not follow the text or the speaking
// rate: "Hop!" has 0.5 s and the three calls of "Hey!" have 1.7 s. A longer text or a slower rate
// therefore needs a new length in the same row.
Entry speech(std::string name, double s, SpeechSpec spec) {
  // The text and its layers travel together in the one spec, so the several voices of a shout make
  // a single entry with a single number and not one entry per voice.
  return Entry{std::move(name), "voice", std::move(spec), seconds(s)};
}

// Makes a sound that is described by its type alone. There is nothing to tune in the row but the
// length, from 0.08 s for the click to 2.2 s for the ululation; whatever else shapes the sound
// belongs to the code that handles the type.
Entry effect(std::string name, double s, EffectType type) {
  // The length is kept beside the spec and not in it, as for the other kinds, so code that only
  // needs the size of a sound can read it without knowing which kind of spec the entry holds.
  return Entry{std::move(name), "effect", EffectSpec{type}, seconds(s)};
}

// A tune as a row writes it, with the instrument as an id. MelodySpec wants a pointer to the
// instrument instead, and melody() makes that exchange. The order of the members is the order of
// the values in the braces of the row, so moving a member here means rewriting the row.
struct MelodyRow {
  // An id from the instrument table, looked up by instrument(); a wrong one throws while the list
  // is being built.
  std::string instrument;
  // Beats per minute, which sets the scale for the beats in the notes. At 132 a beat lasts 60 /
  // 132 = 0.4545 s, so the song, whose last notes end on beat 12, is over after 5.45 s.
  double bpm;
  // Start and duration are counted in beats, not seconds. The notes may overlap and are not sorted
  // by start: in the song the tune runs up to beat 10, then the chords begin again at beat 0. Code
  // that reads this list must not take the last element for the latest in time.
  std::vector<MelodyNote> notes;
};

// Makes a whole tune played by one instrument. The length is given in seconds and not worked out
// from the notes, so a change of tempo needs a new one: the song ends after 5.45 s of its 6.8 s,
// which leaves about 1.35 s for the last chord to die away. At 100 bpm its 12 beats alone would
// take 7.2 s and no longer fit.
Entry melody(std::string name, double s, MelodyRow row) {
  // The row is taken by value so that its notes can be moved out rather than copied. The
  // instrument is found before that, and the pointer leads into the instrument table, not into the
  // row, so it stays good when the row is gone.
  MelodySpec spec{&instrument(row.instrument), row.bpm, std::move(row.notes)};
  // The second field is "song" and not the id of the instrument, so the tune is not counted among
  // the notes of the organ family even though the same instrument plays it.
  return Entry{std::move(name), "song", std::move(spec), seconds(s)};
}

// The notes of the keyboard's instruments, after the pads.
constexpr NoteRow kKeyboardNotes[] = {
  // 5: kaval (instrument 1)
  {"kavakk_do", "kaval", 60},
  {"kavakk_re", "kaval", 62},
  {"kavakk_mi", "kaval", 64},
  {"kavakk_fa", "kaval", 65},
  {"kavakk_sol", "kaval", 67},
  {"kavakk_la", "kaval", 69},
  {"kavakk_si", "kaval", 71},
  {"kavaki_do", "kaval", 72},
  {"kavaki_re", "kaval", 74},
  {"kavaki_mi", "kaval", 76},
  {"kavaki_fa", "kaval", 77},
  {"kavaki_sol", "kaval", 79},
  {"kavaki_la", "kaval", 81},
  // 18: piano (9); its high la is the borrowed kanuni_la
  {"pi_do", "piano", 60},
  {"pi_re", "piano", 62},
  {"pi_mi", "piano", 64},
  {"pi_fa", "piano", 65},
  {"pi_sol", "piano", 67},
  {"pi_la", "piano", 69},
  {"pi_si", "piano", 71},
  {"pi_ince_do", "piano", 72},
  {"pi_ince_re", "piano", 74},
  {"pi_ince_mi", "piano", 76},
  {"pi_ince_fa", "piano", 77},
  {"pi_ince_sol", "piano", 79},
  // 30 to 33: the test keys, which stop sounds 30 to 33
  {"sdo", "test_tone", 60},
  {"sre", "test_tone", 62},
  {"smi", "test_tone", 64},
  {"sfa", "test_tone", 65},
  // 34: mey (2)
  {"mey_do", "mey", 60},
  {"mey_re", "mey", 62},
  {"mey_mi", "mey", 64},
  {"mey_fa", "mey", 65},
  {"mey_sol", "mey", 67},
  {"mey_la", "mey", 69},
  {"mey_si", "mey", 71},
  {"meyi_do", "mey", 72},
  {"meyi_re", "mey", 74},
  {"meyi_mi", "mey", 76},
  {"meyi_fa", "mey", 77},
  {"meyi_sol", "mey", 79},
  {"meyi_la", "mey", 81},
  // 47: halay zurna (3)
  {"z_do", "zurna_halay", 60},
  {"z_re", "zurna_halay", 62},
  {"z_mi", "zurna_halay", 64},
  {"z_fa", "zurna_halay", 65},
  {"z_sol", "zurna_halay", 67},
  {"z_la", "zurna_halay", 69},
  {"z_si", "zurna_halay", 71},
  {"zi_do", "zurna_halay", 72},
  {"zi_re", "zurna_halay", 74},
  {"zi_mi", "zurna_halay", 76},
  {"zi_fa", "zurna_halay", 77},
  {"zi_sol", "zurna_halay", 79},
  {"zi_la", "zurna_halay", 81},
  // 60: ney (4)
  {"ney_do", "ney", 60},
  {"ney_re", "ney", 62},
  {"ney_mi", "ney", 64},
  {"ney_fa", "ney", 65},
  {"ney_sol", "ney", 67},
  {"ney_la", "ney", 69},
  {"ney_si", "ney", 71},
  {"neyi_do", "ney", 72},
  {"neyi_re", "ney", 74},
  {"neyi_mi", "ney", 76},
  {"neyi_fa", "ney", 77},
  {"neyi_sol", "ney", 79},
  {"neyi_la", "ney", 81},
  // 73: mey, nasal (5); ei_re to ei_la only the letter keys play
  {"e_do", "mey_nasal", 60},
  {"e_re", "mey_nasal", 62},
  {"e_mi", "mey_nasal", 64},
  {"e_fa", "mey_nasal", 65},
  {"e_sol", "mey_nasal", 67},
  {"e_la", "mey_nasal", 69},
  {"e_si", "mey_nasal", 71},
  {"ei_do", "mey_nasal", 72},
  {"ei_re", "mey_nasal", 74},
  {"ei_mi", "mey_nasal", 76},
  {"ei_fa", "mey_nasal", 77},
  {"ei_sol", "mey_nasal", 79},
  {"ei_la", "mey_nasal", 81},
  // 86: saz (6)
  {"sazk_do", "saz", 60},
  {"sazk_re", "saz", 62},
  {"sazk_mi", "saz", 64},
  {"sazk_fa", "saz", 65},
  {"sazk_sol", "saz", 67},
  {"sazk_la", "saz", 69},
  {"sazk_si", "saz", 71},
  {"sazi_do", "saz", 72},
  {"sazi_re", "saz", 74},
  {"sazi_mi", "saz", 76},
  {"sazi_fa", "saz", 77},
  {"sazi_sol", "saz", 79},
  {"sazi_la", "saz", 81},
  // 99: kanun (7)
  {"kanunk_do", "kanun", 60},
  {"kanunk_re", "kanun", 62},
  {"kanunk_mi", "kanun", 64},
  {"kanunk_fa", "kanun", 65},
  {"kanunk_sol", "kanun", 67},
  {"kanunk_la", "kanun", 69},
  {"kanunk_si", "kanun", 71},
  {"kanuni_do", "kanun", 72},
  {"kanuni_re", "kanun", 74},
  {"kanuni_mi", "kanun", 76},
  {"kanuni_fa", "kanun", 77},
  {"kanuni_sol", "kanun", 79},
  {"kanuni_la", "kanun", 81},
  // 112: kemençe (8); kem_do is the sound the fine-tune level re-pitches
  {"kem_do", "kemence", 60},
  {"kem_re", "kemence", 62},
  {"kem_mi", "kemence", 64},
  {"kem_fa", "kemence", 65},
  {"kem_sol", "kemence", 67},
  {"kem_la", "kemence", 69},
  {"kem_si", "kemence", 71},
  {"kemi_do", "kemence", 72},
  {"kemi_re", "kemence", 74},
  {"kemi_mi", "kemence", 76},
  {"kemi_fa", "kemence", 77},
  {"kemi_sol", "kemence", 79},
  {"kemi_la", "kemence", 81},
  // 125: ud (10); its low mi is ud_mi
  {"udk_do", "ud", 60},
  {"udk_re", "ud", 62},
  {"ud_mi", "ud", 64},
  {"udk_fa", "ud", 65},
  {"udk_sol", "ud", 67},
  {"udk_la", "ud", 69},
  {"udk_si", "ud", 71},
  {"udi_do", "ud", 72},
  {"udi_re", "ud", 74},
  {"udi_mi", "ud", 76},
  {"udi_fa", "ud", 77},
  {"udi_sol", "ud", 79},
  {"udi_la", "ud", 81},
  // 138: accordion (11)
  {"ake_do", "accordion", 60},
  {"ake_re", "accordion", 62},
  {"ake_mi", "accordion", 64},
  {"ake_fa", "accordion", 65},
  {"ake_sol", "accordion", 67},
  {"ake_la", "accordion", 69},
  {"ake_si", "accordion", 71},
  {"akei_do", "accordion", 72},
  {"akei_re", "accordion", 74},
  {"akei_mi", "accordion", 76},
  {"akei_fa", "accordion", 77},
  {"akei_sol", "accordion", 79},
  {"akei_la", "accordion", 81},
  // 151: mandolin (12)
  {"mac_do", "mandolin", 60},
  {"mac_re", "mandolin", 62},
  {"mac_mi", "mandolin", 64},
  {"mac_fa", "mandolin", 65},
  {"mac_sol", "mandolin", 67},
  {"mac_la", "mandolin", 69},
  {"mac_si", "mandolin", 71},
  {"maci_do", "mandolin", 72},
  {"maci_re", "mandolin", 74},
  {"maci_mi", "mandolin", 76},
  {"maci_fa", "mandolin", 77},
  {"maci_sol", "mandolin", 79},
  {"maci_la", "mandolin", 81},
  // 164: cura (13)
  {"cc_do", "cura", 60},
  {"cc_re", "cura", 62},
  {"cc_mi", "cura", 64},
  {"cc_fa", "cura", 65},
  {"cc_sol", "cura", 67},
  {"cc_la", "cura", 69},
  {"cc_si", "cura", 71},
  {"cc_i_do", "cura", 72},
  {"cc_i_re", "cura", 74},
  {"cc_i_mi", "cura", 76},
  {"cc_i_fa", "cura", 77},
  {"cc_i_sol", "cura", 79},
  // 176: keman (14)
  {"ta_do", "keman", 60},
  {"ta_re", "keman", 62},
  {"ta_mi", "keman", 64},
  {"ta_fa", "keman", 65},
  {"ta_sol", "keman", 67},
  {"ta_la", "keman", 69},
  {"ta_si", "keman", 71},
  {"ta_i_do", "keman", 72},
  {"ta_i_re", "keman", 74},
  {"ta_i_mi", "keman", 76},
  {"ta_i_fa", "keman", 77},
  {"ta_i_sol", "keman", 79},
  // 188: the bowed strings, the keman family (15), irregular names spelt exactly
  {"kelmankalindo", "strings", 60},
  {"kelmankalinre", "strings", 62},
  {"kemankalinmi", "strings", 64},
  {"kemankalinfa", "strings", 65},
  {"kelamkalinsol", "strings", 67},
  {"kemankalinla", "strings", 69},
  {"kemankalinsi", "strings", 71},
  {"kemanincedo", "strings", 72},
  {"kemanincere", "strings", 74},
  {"kemanincemi", "strings", 76},
  {"kemanincefa", "strings", 77},
  {"kemanincesol", "strings", 79},
  {"kemanincela", "strings", 81},
  // 201: organ (16): seven low sounds only
  {"q_do", "organ", 60},
  {"q_re", "organ", 62},
  {"q_mi", "organ", 64},
  {"q_fa", "organ", 65},
  {"q_sol", "organ", 67},
  {"q_la", "organ", 69},
  {"q_si", "organ", 71},
  // 208: the bass sounds: C2, E2, F2, A2, C3
  {"basdo1", "bass", 36},
  {"basmi2", "bass", 40},
  {"basfa3", "bass", 41},
  {"basla4", "bass", 45},
  {"basince_do5", "bass", 48},
};

// The notes of the other instruments, after the accents.
constexpr NoteRow kOtherNotes[] = {
  // 236: the other note families
  // clarinet (17)
  {"kl_do", "clarinet", 60},
  {"kl_re", "clarinet", 62},
  {"kl_mi", "clarinet", 64},
  {"kl_fa", "clarinet", 65},
  {"kl_sol", "clarinet", 67},
  {"kl_la", "clarinet", 69},
  {"kl_si", "clarinet", 71},
  {"kli_do", "clarinet", 72},
  {"kli_re", "clarinet", 74},
  {"kli_mi", "clarinet", 76},
  {"kli_fa", "clarinet", 77},
  {"kli_sol", "clarinet", 79},
  // keman (18)
  {"ko_do", "keman_solo", 60},
  {"ko_re", "keman_solo", 62},
  {"ko_mi", "keman_solo", 64},
  {"ko_fa", "keman_solo", 65},
  {"ko_sol", "keman_solo", 67},
  {"ko_la", "keman_solo", 69},
  {"ko_si", "keman_solo", 71},
  {"koi_do", "keman_solo", 72},
  {"koi_re", "keman_solo", 74},
  {"koi_mi", "keman_solo", 76},
  {"koi_fa", "keman_solo", 77},
  {"koi_sol", "keman_solo", 79},
  // blown kaval (19)
  {"uf_do", "kaval_blown", 60},
  {"uf_re", "kaval_blown", 62},
  {"uf_mi", "kaval_blown", 64},
  {"uf_fa", "kaval_blown", 65},
  {"uf_sol", "kaval_blown", 67},
  {"uf_la", "kaval_blown", 69},
  {"uf_si", "kaval_blown", 71},
  {"ufi_do", "kaval_blown", 72},
  {"ufi_re", "kaval_blown", 74},
  {"ufi_mi", "kaval_blown", 76},
  {"ufi_fa", "kaval_blown", 77},
  {"ufi_sol", "kaval_blown", 79},
  // zurna, brighter (20)
  {"aa_do", "zurna_reedy", 60},
  {"aa_re", "zurna_reedy", 62},
  {"aa_mi", "zurna_reedy", 64},
  {"aa_fa", "zurna_reedy", 65},
  {"aa_sol", "zurna_reedy", 67},
  {"aa_la", "zurna_reedy", 69},
  {"aa_si", "zurna_reedy", 71},
  {"aai_do", "zurna_reedy", 72},
  {"aai_re", "zurna_reedy", 74},
  {"aai_mi", "zurna_reedy", 76},
  {"aai_fa", "zurna_reedy", 77},
  {"aai_sol", "zurna_reedy", 79},
  // guitar (21)
  {"h_do", "guitar", 60},
  {"h_re", "guitar", 62},
  {"h_mi", "guitar", 64},
  {"h_fa", "guitar", 65},
  {"h_sol", "guitar", 67},
  {"h_la", "guitar", 69},
  {"h_si", "guitar", 71},
  {"hi_do", "guitar", 72},
  {"hi_re", "guitar", 74},
  {"hi_mi", "guitar", 76},
  {"hi_fa", "guitar", 77},
  {"hi_sol", "guitar", 79},
  // kanun tremolo (22)
  {"uk_do", "kanun_tremolo", 60},
  {"uk_re", "kanun_tremolo", 62},
  {"uk_mi", "kanun_tremolo", 64},
  {"uk_fa", "kanun_tremolo", 65},
  {"uk_sol", "kanun_tremolo", 67},
  {"uk_la", "kanun_tremolo", 69},
  {"uk_si", "kanun_tremolo", 71},
  {"uki_do", "kanun_tremolo", 72},
  {"uki_re", "kanun_tremolo", 74},
  {"uki_mi", "kanun_tremolo", 76},
  {"uki_fa", "kanun_tremolo", 77},
  {"uki_sol", "kanun_tremolo", 79},
  // bağlama (23)
  {"ab_do", "baglama", 60},
  {"ab_re", "baglama", 62},
  {"ab_mi", "baglama", 64},
  {"ab_fa", "baglama", 65},
  {"ab_sol", "baglama", 67},
  {"ab_la", "baglama", 69},
  {"ab_si", "baglama", 71},
  {"abi_do", "baglama", 72},
  {"abi_re", "baglama", 74},
  {"abi_mi", "baglama", 76},
  {"abi_fa", "baglama", 77},
  {"abi_sol", "baglama", 79},
  // kabak kemane (24)
  {"kkk_do", "kabak_kemane", 60},
  {"kkk_re", "kabak_kemane", 62},
  {"kkk_mi", "kabak_kemane", 64},
  {"kkk_fa", "kabak_kemane", 65},
  {"kkk_sol", "kabak_kemane", 67},
  {"kkk_la", "kabak_kemane", 69},
  {"kkk_si", "kabak_kemane", 71},
  {"kkk_i_do", "kabak_kemane", 72},
  {"kkk_i_re", "kabak_kemane", 74},
  {"kkk_i_mi", "kabak_kemane", 76},
  {"kkk_i_fa", "kabak_kemane", 77},
  {"kkk_i_sol", "kabak_kemane", 79},
  // davul, tuned (25): no high mi (it replays dav_mi) and no high la
  {"dav_do", "davul", 60},
  {"dav_re", "davul", 62},
  {"dav_mi", "davul", 64},
  {"dav_fa", "davul", 65},
  {"dav_sol", "davul", 67},
  {"dav_la", "davul", 69},
  {"dav_si", "davul", 71},
  {"dav_i_do", "davul", 72},
  {"dav_i_re", "davul", 74},
  {"dav_i_fa", "davul", 77},
  {"dav_i_sol", "davul", 79},
  // choir (48, and the voice-table switch on 20)
  {"uh_do", "choir", 60},
  {"uh_re", "choir", 62},
  {"uh_mi", "choir", 64},
  {"uh_fa", "choir", 65},
  {"uh_sol", "choir", 67},
  {"uh_la", "choir", 69},
  {"uh_si", "choir", 71},
  {"uhi_do", "choir", 72},
  {"uhi_re", "choir", 74},
  {"uhi_mi", "choir", 76},
  {"uhi_fa", "choir", 77},
  {"uhi_sol", "choir", 79},
  // keman, darker (43, and the switch on 14 and 49): seven low sounds and doki_do
  {"dok_do", "keman_low", 60},
  {"dok_re", "keman_low", 62},
  {"dok_mi", "keman_low", 64},
  {"dok_fa", "keman_low", 65},
  {"dok_sol", "keman_low", 67},
  {"dok_la", "keman_low", 69},
  {"dok_si", "keman_low", 71},
  {"doki_do", "keman_low", 72},
  // saz, paired strings (41)
  {"lens_do", "saz_courses", 60},
  {"lens_re", "saz_courses", 62},
  {"lens_mi", "saz_courses", 64},
  {"lens_fa", "saz_courses", 65},
  {"lens_sol", "saz_courses", 67},
  {"lens_la", "saz_courses", 69},
  {"lens_si", "saz_courses", 71},
  {"lensi_do", "saz_courses", 72},
  {"lensi_re", "saz_courses", 74},
  {"lensi_mi", "saz_courses", 76},
  {"lensi_fa", "saz_courses", 77},
  {"lensi_sol", "saz_courses", 79},
  // zurna (42): seven low sounds and zuri_do, which only its stop list names
  {"zur_do", "zurna", 60},
  {"zur_re", "zurna", 62},
  {"zur_mi", "zurna", 64},
  {"zur_fa", "zurna", 65},
  {"zur_sol", "zurna", 67},
  {"zur_la", "zurna", 69},
  {"zur_si", "zurna", 71},
  {"zuri_do", "zurna", 72},
  // kanun, rounder (44)
  {"kan_do", "kanun_round", 60},
  {"kan_re", "kanun_round", 62},
  {"kan_mi", "kanun_round", 64},
  {"kan_fa", "kanun_round", 65},
  {"kan_sol", "kanun_round", 67},
  {"kan_la", "kanun_round", 69},
  {"kan_si", "kanun_round", 71},
  {"kani_do", "kanun_round", 72},
  {"kani_re", "kanun_round", 74},
  {"kani_mi", "kanun_round", 76},
  {"kani_fa", "kanun_round", 77},
  {"kani_sol", "kanun_round", 79},
  // ney, breathier (45): seven low sounds and di_do
  {"d_do", "ney_pan", 60},
  {"d_re", "ney_pan", 62},
  {"d_mi", "ney_pan", 64},
  {"d_fa", "ney_pan", 65},
  {"d_sol", "ney_pan", 67},
  {"d_la", "ney_pan", 69},
  {"d_si", "ney_pan", 71},
  {"di_do", "ney_pan", 72},
  // saz, long neck (46): seven low sounds and ssi_do
  {"ss_do", "saz_long", 60},
  {"ss_re", "saz_long", 62},
  {"ss_mi", "saz_long", 64},
  {"ss_fa", "saz_long", 65},
  {"ss_sol", "saz_long", 67},
  {"ss_la", "saz_long", 69},
  {"ss_si", "saz_long", 71},
  {"ssi_do", "saz_long", 72},
  // electric saz (47)
  {"elz_do", "electric_saz", 60},
  {"elz_re", "electric_saz", 62},
  {"elz_mi", "electric_saz", 64},
  {"elz_fa", "electric_saz", 65},
  {"elz_sol", "electric_saz", 67},
  {"elz_la", "electric_saz", 69},
  {"elz_si", "electric_saz", 71},
  {"elzi_do", "electric_saz", 72},
  {"elzi_re", "electric_saz", 74},
  {"elzi_mi", "electric_saz", 76},
  {"elzi_fa", "electric_saz", 77},
  {"elzi_sol", "electric_saz", 79},
  // ud, brighter (49)
  {"xo_do", "ud_round", 60},
  {"xo_re", "ud_round", 62},
  {"xo_mi", "ud_round", 64},
  {"xo_fa", "ud_round", 65},
  {"xo_sol", "ud_round", 67},
  {"xo_la", "ud_round", 69},
  {"xo_si", "ud_round", 71},
  {"xoi_do", "ud_round", 72},
  {"xoi_re", "ud_round", 74},
  {"xoi_mi", "ud_round", 76},
  {"xoi_fa", "ud_round", 77},
  {"xoi_sol", "ud_round", 79},
  // mandolin (50)
  {"g_do", "mandolin_slow", 60},
  {"g_re", "mandolin_slow", 62},
  {"g_mi", "mandolin_slow", 64},
  {"g_fa", "mandolin_slow", 65},
  {"g_sol", "mandolin_slow", 67},
  {"g_la", "mandolin_slow", 69},
  {"g_si", "mandolin_slow", 71},
  {"gi_do", "mandolin_slow", 72},
  {"gi_re", "mandolin_slow", 74},
  {"gi_mi", "mandolin_slow", 76},
  {"gi_fa", "mandolin_slow", 77},
  {"gi_sol", "mandolin_slow", 79},
};

// The rhythm loops, last.
constexpr LoopRow kLoops[] = {
  // rhythm bank 1 (button A), slots 1 to 10; a loop that an earlier bank has is not repeated
  {"oy2", "ek2", 3, 120, 4, Voicing::Small, 0, 2},
  {"sound1", "ek_1", 1, 126, 8, Voicing::Large, 0, 3},
  {"yk2", "ek_1", 2, 118, 8, Voicing::Copper, 8, 4},
  {"ritim4", "ek2", 2, 132, 4, Voicing::Large, 0, 5},
  {"ritim5", "ek2", 1, 108, 4, Voicing::Copper, 0, 6},
  {"ritim6", "dorttt", 1, 110, 4, Voicing::Large, 0, 7},
  {"ritim7", "dorttt2", 2, 118, 4, Voicing::Small, 0, 8},
  {"cak2", "dorttt3", 2, 100, 4, Voicing::Large, 16, 9},
  {"ritim9", "dorttt", 3, 104, 4, Voicing::Small, 8, 10},
  {"ritim10", "dorttt2", 1, 124, 4, Voicing::Large, 0, 11},
  // rhythm bank 2 (button B), slots 1 to 10; a loop that an earlier bank has is not repeated
  {"snd_CarEngineb", "darvaht", 1, 100, 4, Voicing::Large, 0, 12},
  {"sound1b", "darvaht2", 2, 126, 8, Voicing::Small, 0, 13},
  {"ritim3b", "darvaht3", 1, 96, 4, Voicing::Large, 0, 14},
  {"ritim4b", "darvaht", 2, 112, 4, Voicing::Copper, 0, 15},
  {"ritim5b", "darvaht2", 1, 108, 8, Voicing::Large, 0, 16},
  {"ritim6b", "slowwa2", 1, 84, 4, Voicing::Large, 40, 17},
  {"ritim7b", "slowwa", 1, 72, 4, Voicing::Small, 40, 18},
  {"wah3", "darvaht3", 3, 104, 4, Voicing::Small, 0, 19},
  {"we2", "slowwa", 2, 78, 4, Voicing::Large, 32, 20},
  {"ritim10b", "slowwa2", 2, 90, 4, Voicing::Small, 0, 21},
  // rhythm bank 3 (button C), slots 1 to 10; a loop that an earlier bank has is not repeated
  {"snd_CarEnginec", "ek_1", 2, 132, 8, Voicing::Small, 16, 22},
  {"sound1d", "ctll", 1, 100, 4, Voicing::Large, 0, 23},
  {"ritim3c", "anks", 1, 126, 8, Voicing::Large, 0, 24},
  {"ritim4d", "ctll", 2, 104, 4, Voicing::Small, 0, 25},
  {"ritim5c", "anks", 2, 136, 8, Voicing::Small, 0, 26},
  {"ritim6c", "hll", 1, 118, 4, Voicing::Large, 0, 27},
  {"buk2", "arabb2", 2, 84, 4, Voicing::Large, 0, 28},
  {"oy3", "ek2", 2, 120, 4, Voicing::Small, 0, 29},
  {"ritim9c", "hll", 2, 126, 4, Voicing::Large, 8, 30},
  {"az3", "hll2", 3, 110, 8, Voicing::Large, 0, 31},
  // rhythm bank 4 (button D), slots 1 to 10; a loop that an earlier bank has is not repeated
  {"snd_CarEngined", "ctll2", 1, 96, 4, Voicing::Large, 8, 32},
  {"ritim3d", "ctll", 3, 100, 4, Voicing::Copper, 0, 33},
  {"ritim5d", "ctll2", 2, 108, 4, Voicing::Small, 0, 34},
  {"ritim6d", "tuu", 1, 120, 4, Voicing::Large, 0, 35},
  {"ritim7d", "tuu", 2, 126, 4, Voicing::Small, 0, 36},
  {"ritim8d", "tuu2", 1, 112, 8, Voicing::Large, 0, 37},
  {"ritim9d", "tuu2", 2, 120, 8, Voicing::Copper, 0, 38},
  {"ritim10d", "tuu", 3, 116, 4, Voicing::Large, 8, 39},
  // rhythm bank 5 (button E), slots 1 to 10; a loop that an earlier bank has is not repeated
  {"snd_CarEnginee", "arabb", 1, 96, 4, Voicing::Large, 0, 40},
  {"sound1e", "arabb", 2, 100, 4, Voicing::Small, 0, 41},
  {"ritim3e", "arabb3", 1, 104, 4, Voicing::Large, 0, 42},
  {"ritim4e", "arabb2", 2, 76, 4, Voicing::Small, 8, 43},
  {"ritim5e", "arabb", 3, 92, 4, Voicing::Copper, 0, 44},
  {"ritim6e", "arabb3", 2, 110, 4, Voicing::Small, 0, 45},
  {"ritim7e", "arabb3", 3, 98, 4, Voicing::Large, 8, 46},
  {"ritim8e", "rmn", 2, 132, 4, Voicing::Large, 0, 47},
  {"ritim9e", "trrr", 1, 104, 4, Voicing::Large, 0, 48},
  {"ritim10e", "kard", 2, 120, 4, Voicing::Small, 0, 49},
  // the variation sounds that no rhythm bank loops (families 0 to 9 of the variation buttons)
  {"yk1", "ek_1", 1, 118, 8, Voicing::Copper, 8, 50},
  {"yk3", "ek_1", 3, 118, 8, Voicing::Copper, 8, 51},
  {"yeni4a", "dorttt", 1, 116, 4, Voicing::Copper, 16, 52},
  {"yeni4b", "dorttt", 2, 116, 4, Voicing::Copper, 16, 53},
  {"yeni4c", "dorttt", 3, 116, 4, Voicing::Copper, 16, 54},
  {"wah1", "darvaht3", 1, 104, 4, Voicing::Small, 0, 55},
  {"wah2", "darvaht3", 2, 104, 4, Voicing::Small, 0, 56},
  {"buk1", "arabb2", 1, 84, 4, Voicing::Large, 0, 57},
  {"buk3", "arabb2", 3, 84, 4, Voicing::Large, 0, 58},
  {"oy1", "ek2", 1, 120, 4, Voicing::Small, 0, 59},
  {"sira1", "sira", 1, 110, 4, Voicing::Large, 0, 60},
  {"sira2", "sira", 2, 110, 4, Voicing::Large, 0, 61},
  {"sira3", "sira", 3, 110, 4, Voicing::Large, 0, 62},
  {"we1", "slowwa", 1, 78, 4, Voicing::Large, 32, 63},
  {"we3", "slowwa", 3, 78, 4, Voicing::Large, 32, 64},
  {"az1", "hll2", 1, 110, 8, Voicing::Large, 0, 65},
  {"az2", "hll2", 2, 110, 8, Voicing::Large, 0, 66},
  {"or1", "arabb", 1, 108, 4, Voicing::Large, 8, 67},
  {"or2", "arabb", 2, 108, 4, Voicing::Large, 8, 68},
  {"or3", "arabb", 3, 108, 4, Voicing::Large, 8, 69},
  {"cak1", "dorttt3", 1, 100, 4, Voicing::Large, 16, 70},
  {"cak3", "dorttt3", 3, 100, 4, Voicing::Large, 16, 71},
};

std::vector<Entry> pads() {
  return {
    // 0: the button click; 1 to 4: the effect pads
    effect("dugme_ses", 0.08, EffectType::Click),
    speech("Alla", 0.8, {"Allaah!", "tr", 165, 80, {{68, 0, 1, ""}, {52, 0.022, 0.7, "m3"}}}),
    effect("isliko1", 1.8, EffectType::Whistle),
    effect("zilgit1", 2.6, EffectType::Ululation),
    effect("zillers", 4.5, EffectType::FingerCymbals),
  };
}

std::vector<Entry> accents() {
  return {
    // 213 to 235: the accents; the numbered ones (213 to 215, 217, 218, 223 to 235) are ours
    hits("vurgu_213", 1.2, {0, {drum(0, 'B', 127), drum(0.004, 'S', 90)}}),  // davul: tokmak and çubuk
    hits("vurgu_214", 0.9, {0, {drum(0, 'D', 120), drum(0.2, 'T', 118)}}),  // darbuka düm-tek
    hits("vurgu_215", 1.0, {0, {drum(0, 'M', 70), drum(0.045, 'M', 82), drum(0.09, 'M', 96), drum(0.135, 'M', 127)}}),  // def shake
    speech("heyheyhey", 1.7, {"Hey! Hey! Hey!", "tr", 190, 70, {{64, 0, 1, ""}, {48, 0.017, 0.75, "m3"}, {76, 0.031, 0.55, "m1"}}}),
    speech("vurgu_217", 0.5, {"Hop!", "tr", 170, 80, {{70, 0, 1, ""}, {55, 0.02, 0.7, "m2"}}}),
    speech("vurgu_218", 0.65, {"Haydi!", "tr", 180, 75, {{62, 0, 1, ""}, {48, 0.018, 0.7, "m3"}}}),
    speech("ohhh", 1.0, {"Ooohh!", "tr", 120, 90, {{58, 0, 1, ""}, {44, 0.02, 0.8, "m3"}, {70, 0.035, 0.6, "m1"}}}),
    hits("crash1", 2.8, {0, {{0, 49, 120}}}),
    loop({"uzun", "uzun", 1, 90, 2, Voicing::Large, 0, 221}),
    melody("sarki", 6.8, {"organ", 132, {
        // the tune, in D hicaz
        {69, 0, 0.5, 100}, {70, 0.5, 0.5, 100}, {69, 1, 0.5, 100}, {67, 1.5, 0.5, 100}, {66, 2, 0.5, 100}, {67, 2.5, 0.5, 100},
        {69, 3, 1, 100}, {74, 4, 0.5, 100}, {72, 4.5, 0.5, 100}, {70, 5, 0.5, 100}, {69, 5.5, 0.5, 100}, {67, 6, 1, 100},
        {69, 7, 1, 100}, {66, 8, 0.5, 100}, {67, 8.5, 0.5, 100}, {66, 9, 0.5, 100}, {63, 9.5, 0.5, 100}, {62, 10, 2, 100},
        // the chords under it
        {50, 0, 4, 72}, {57, 0, 4, 72},
        {55, 4, 2, 72}, {58, 4, 2, 72},
        {50, 6, 2, 72}, {57, 6, 2, 72},
        {51, 8, 2, 72}, {55, 8, 2, 72}, {58, 8, 2, 72},
        {50, 10, 2, 72}, {54, 10, 2, 72}, {57, 10, 2, 72},
    }}),
    hits("vurgu_223", 1.1, {0, {drum(0, 'K', 60, Voicing::Copper), drum(0.035, 'T', 68, Voicing::Copper), drum(0.07, 'K', 76, Voicing::Copper), drum(0.105, 'T', 84, Voicing::Copper), drum(0.14, 'K', 92, Voicing::Copper), drum(0.175, 'T', 100, Voicing::Copper), drum(0.21, 'D', 127, Voicing::Copper)}}),  // copper darbuka roll
    hits("vurgu_224", 0.8, {0, {{0, 39, 127}, {0.012, 39, 100}, {0, 38, 110}}}),  // clap and snare
    speech("vurgu_225", 0.6, {"Oley!", "tr", 170, 85, {{66, 0, 1, ""}, {52, 0.02, 0.7, "m3"}}}),
    speech("vurgu_226", 0.7, {"Yaşa!", "tr", 175, 80, {{64, 0, 1, ""}, {50, 0.02, 0.7, "m2"}}}),
    hits("vurgu_227", 1.0, {0, {{0, 67, 115}, {0.15, 68, 110}}}),  // agogo
    hits("vurgu_228", 1.0, {0, {drum(0, 'T', 127, Voicing::Small), drum(0.09, 'T', 110, Voicing::Small), drum(0.18, 'D', 120, Voicing::Small)}}),  // small darbuka: tek tek düm
    speech("vurgu_229", 0.65, {"Aman!", "tr", 165, 85, {{60, 0, 1, ""}, {46, 0.02, 0.7, "m3"}}}),
    hits("vurgu_230", 2.2, {0, {{0, 52, 120}}}),  // china cymbal
    hits("vurgu_231", 1.4, {16, {{0, 50, 110}, {0.07, 48, 110}, {0.14, 47, 112}, {0.21, 45, 114}, {0.28, 43, 118}, {0.35, 41, 124}}}),  // tom fill
    speech("vurgu_232", 0.5, {"Hah!", "tr", 180, 70, {{72, 0, 1, ""}, {58, 0.018, 0.7, "m1"}}}),
    hits("vurgu_233", 0.8, {0, {drum(0, 'Q', 110), drum(0.06, 'Q', 90), drum(0.12, 'Q', 100), drum(0.24, 'Q', 120)}}),  // kaşık
    hits("vurgu_234", 1.8, {0, {{0, 53, 120}, drum(0, 'Z', 100)}}),  // ride bell and zil
    speech("vurgu_235", 0.85, {"Maşallah!", "tr", 175, 80, {{62, 0, 1, ""}, {48, 0.02, 0.7, "m3"}}}),
  };
}

std::vector<Entry> make() {
  std::vector<Entry> list = pads();
  for (const NoteRow& row : kKeyboardNotes) list.push_back(note(row));
  for (Entry& e : accents()) list.push_back(std::move(e));
  for (const NoteRow& row : kOtherNotes) list.push_back(note(row));
  for (const LoopRow& row : kLoops) list.push_back(loop(row));
  return list;
}

}  // namespace

// Length of one step in samples, rounded to a whole one. A step is a quarter of a beat: 60 / bpm
// seconds for the beat, divided by 4, is 15 / bpm, so at 120 bpm it lasts 0.125 s. The tempo must
// be above zero, since the cast has no defined result for an infinite or negative value. Code that
// places strokes should take its step from here, as the size of every loop is a multiple of it.
std::size_t step_samples(const LoopSpec& loop) { return std::size_t(kRate * 15.0 / loop.bpm + 0.5); }

// Length of one bar in samples. The groove pointer must be set, which loop() ensures by taking it
// from a reference; a LoopSpec filled elsewhere has to see to it itself. The bar's length depends
// on the groove as well as the tempo, so two loops with the same tempo and number of bars can
// still differ in length.
std::size_t bar_samples(const LoopSpec& loop) {
  // The step is rounded first and multiplied afterwards, so that each step of the bar has the same
  // size and each bar starts on a step. The price is a tiny shift in tempo, at most half a sample
  // for each step, which does not matter to the ear, whereas steps of uneven size would have to be
  // tracked by whoever places the strokes.
  return step_samples(loop) * std::size_t(loop.groove->steps_per_bar);
}

// The finished list, where the index of an entry is the number of its sound. It is built on the
// first call and the same object is returned afterwards, so references to entries and the pointers
// within them may be kept.
const std::vector<Entry>& catalogue() {
  // Building the list calls instruments() first, so that table is complete before this one and is
  // destroyed after it; the entries' instrument pointers hold good for as long as the list exists.
  // Later calls skip make(). If it throws, the list counts as not built, and the next call tries
  // again and meets the same mistake.
  static const std::vector<Entry> list = make();
  // Handed out as a const reference, so callers share the one list and cannot add, remove or
  // reorder rows, which would upset the numbering for everyone else.
  return list;
}

}  // namespace dk::snd
