// The sound list: every sound of the catalogue in sound-list order, its number being its
// position. Each row names the sound exactly as the objects spell it and says how it is made:
//   note(name, instrument, MIDI note)       one note of an instrument of sound_instruments.cpp
//   loop(name, groove, level, bpm, bars, voicing, kit, seed)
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

const Instrument& instrument(const std::string& id) {
  for (const auto& i : instruments())
    if (i.id == id) return i;
  throw std::logic_error("no instrument " + id);
}

const Groove& groove(const std::string& id) {
  for (const auto& g : grooves())
    if (g.id == id) return g;
  throw std::logic_error("no groove " + id);
}

std::size_t seconds(double s) { return std::size_t(s * kRate + 0.5); }

// A synthesised stroke of a drum role of the lanes (on the darbuka `v` for D, T and K).
Hit drum(double time, char role, int velocity, Voicing v = Voicing::Large) { return Hit{time, 0, velocity, role, v}; }

Entry note(std::string name, const std::string& inst, int midi) {
  const Instrument& i = instrument(inst);
  return Entry{std::move(name), i.id, NoteSpec{&i, midi}, seconds(i.length)};
}

Entry loop(std::string name, const std::string& g, int level, double bpm, int bars, Voicing voicing, int kit,
           int seed) {
  LoopSpec spec{&groove(g), level, bpm, bars, voicing, kit, seed};
  const std::size_t length = bar_samples(spec) * std::size_t(bars);
  return Entry{std::move(name), "rhythm", spec, length};
}

Entry hits(std::string name, double s, HitsSpec spec) {
  return Entry{std::move(name), "accent", std::move(spec), seconds(s)};
}

Entry speech(std::string name, double s, SpeechSpec spec) {
  return Entry{std::move(name), "voice", std::move(spec), seconds(s)};
}

Entry effect(std::string name, double s, EffectType type) {
  return Entry{std::move(name), "effect", EffectSpec{type}, seconds(s)};
}

struct MelodyRow {
  std::string instrument;
  double bpm;
  std::vector<MelodyNote> notes;
};

Entry melody(std::string name, double s, MelodyRow row) {
  MelodySpec spec{&instrument(row.instrument), row.bpm, std::move(row.notes)};
  return Entry{std::move(name), "song", std::move(spec), seconds(s)};
}

std::vector<Entry> make() {
  return {
    // 0: the button click; 1 to 4: the effect pads
    effect("dugme_ses", 0.08, EffectType::Click),
    speech("Alla", 0.8, {"Allaah!", "tr", 165, 80, {{68, 0, 1, ""}, {52, 0.022, 0.7, "m3"}}}),
    effect("isliko1", 1.8, EffectType::Whistle),
    effect("zilgit1", 2.6, EffectType::Ululation),
    effect("zillers", 4.5, EffectType::FingerCymbals),
    // 5: kaval (instrument 1)
    note("kavakk_do", "kaval", 60),
    note("kavakk_re", "kaval", 62),
    note("kavakk_mi", "kaval", 64),
    note("kavakk_fa", "kaval", 65),
    note("kavakk_sol", "kaval", 67),
    note("kavakk_la", "kaval", 69),
    note("kavakk_si", "kaval", 71),
    note("kavaki_do", "kaval", 72),
    note("kavaki_re", "kaval", 74),
    note("kavaki_mi", "kaval", 76),
    note("kavaki_fa", "kaval", 77),
    note("kavaki_sol", "kaval", 79),
    note("kavaki_la", "kaval", 81),
    // 18: piano (9); its high la is the borrowed kanuni_la
    note("pi_do", "piano", 60),
    note("pi_re", "piano", 62),
    note("pi_mi", "piano", 64),
    note("pi_fa", "piano", 65),
    note("pi_sol", "piano", 67),
    note("pi_la", "piano", 69),
    note("pi_si", "piano", 71),
    note("pi_ince_do", "piano", 72),
    note("pi_ince_re", "piano", 74),
    note("pi_ince_mi", "piano", 76),
    note("pi_ince_fa", "piano", 77),
    note("pi_ince_sol", "piano", 79),
    // 30 to 33: the test keys, which stop sounds 30 to 33
    note("sdo", "test_tone", 60),
    note("sre", "test_tone", 62),
    note("smi", "test_tone", 64),
    note("sfa", "test_tone", 65),
    // 34: mey (2)
    note("mey_do", "mey", 60),
    note("mey_re", "mey", 62),
    note("mey_mi", "mey", 64),
    note("mey_fa", "mey", 65),
    note("mey_sol", "mey", 67),
    note("mey_la", "mey", 69),
    note("mey_si", "mey", 71),
    note("meyi_do", "mey", 72),
    note("meyi_re", "mey", 74),
    note("meyi_mi", "mey", 76),
    note("meyi_fa", "mey", 77),
    note("meyi_sol", "mey", 79),
    note("meyi_la", "mey", 81),
    // 47: halay zurna (3)
    note("z_do", "zurna_halay", 60),
    note("z_re", "zurna_halay", 62),
    note("z_mi", "zurna_halay", 64),
    note("z_fa", "zurna_halay", 65),
    note("z_sol", "zurna_halay", 67),
    note("z_la", "zurna_halay", 69),
    note("z_si", "zurna_halay", 71),
    note("zi_do", "zurna_halay", 72),
    note("zi_re", "zurna_halay", 74),
    note("zi_mi", "zurna_halay", 76),
    note("zi_fa", "zurna_halay", 77),
    note("zi_sol", "zurna_halay", 79),
    note("zi_la", "zurna_halay", 81),
    // 60: ney (4)
    note("ney_do", "ney", 60),
    note("ney_re", "ney", 62),
    note("ney_mi", "ney", 64),
    note("ney_fa", "ney", 65),
    note("ney_sol", "ney", 67),
    note("ney_la", "ney", 69),
    note("ney_si", "ney", 71),
    note("neyi_do", "ney", 72),
    note("neyi_re", "ney", 74),
    note("neyi_mi", "ney", 76),
    note("neyi_fa", "ney", 77),
    note("neyi_sol", "ney", 79),
    note("neyi_la", "ney", 81),
    // 73: mey, nasal (5); ei_re to ei_la only the letter keys play
    note("e_do", "mey_nasal", 60),
    note("e_re", "mey_nasal", 62),
    note("e_mi", "mey_nasal", 64),
    note("e_fa", "mey_nasal", 65),
    note("e_sol", "mey_nasal", 67),
    note("e_la", "mey_nasal", 69),
    note("e_si", "mey_nasal", 71),
    note("ei_do", "mey_nasal", 72),
    note("ei_re", "mey_nasal", 74),
    note("ei_mi", "mey_nasal", 76),
    note("ei_fa", "mey_nasal", 77),
    note("ei_sol", "mey_nasal", 79),
    note("ei_la", "mey_nasal", 81),
    // 86: saz (6)
    note("sazk_do", "saz", 60),
    note("sazk_re", "saz", 62),
    note("sazk_mi", "saz", 64),
    note("sazk_fa", "saz", 65),
    note("sazk_sol", "saz", 67),
    note("sazk_la", "saz", 69),
    note("sazk_si", "saz", 71),
    note("sazi_do", "saz", 72),
    note("sazi_re", "saz", 74),
    note("sazi_mi", "saz", 76),
    note("sazi_fa", "saz", 77),
    note("sazi_sol", "saz", 79),
    note("sazi_la", "saz", 81),
    // 99: kanun (7)
    note("kanunk_do", "kanun", 60),
    note("kanunk_re", "kanun", 62),
    note("kanunk_mi", "kanun", 64),
    note("kanunk_fa", "kanun", 65),
    note("kanunk_sol", "kanun", 67),
    note("kanunk_la", "kanun", 69),
    note("kanunk_si", "kanun", 71),
    note("kanuni_do", "kanun", 72),
    note("kanuni_re", "kanun", 74),
    note("kanuni_mi", "kanun", 76),
    note("kanuni_fa", "kanun", 77),
    note("kanuni_sol", "kanun", 79),
    note("kanuni_la", "kanun", 81),
    // 112: kemençe (8); kem_do is the sound the fine-tune level re-pitches
    note("kem_do", "kemence", 60),
    note("kem_re", "kemence", 62),
    note("kem_mi", "kemence", 64),
    note("kem_fa", "kemence", 65),
    note("kem_sol", "kemence", 67),
    note("kem_la", "kemence", 69),
    note("kem_si", "kemence", 71),
    note("kemi_do", "kemence", 72),
    note("kemi_re", "kemence", 74),
    note("kemi_mi", "kemence", 76),
    note("kemi_fa", "kemence", 77),
    note("kemi_sol", "kemence", 79),
    note("kemi_la", "kemence", 81),
    // 125: ud (10); its low mi is ud_mi
    note("udk_do", "ud", 60),
    note("udk_re", "ud", 62),
    note("ud_mi", "ud", 64),
    note("udk_fa", "ud", 65),
    note("udk_sol", "ud", 67),
    note("udk_la", "ud", 69),
    note("udk_si", "ud", 71),
    note("udi_do", "ud", 72),
    note("udi_re", "ud", 74),
    note("udi_mi", "ud", 76),
    note("udi_fa", "ud", 77),
    note("udi_sol", "ud", 79),
    note("udi_la", "ud", 81),
    // 138: accordion (11)
    note("ake_do", "accordion", 60),
    note("ake_re", "accordion", 62),
    note("ake_mi", "accordion", 64),
    note("ake_fa", "accordion", 65),
    note("ake_sol", "accordion", 67),
    note("ake_la", "accordion", 69),
    note("ake_si", "accordion", 71),
    note("akei_do", "accordion", 72),
    note("akei_re", "accordion", 74),
    note("akei_mi", "accordion", 76),
    note("akei_fa", "accordion", 77),
    note("akei_sol", "accordion", 79),
    note("akei_la", "accordion", 81),
    // 151: mandolin (12)
    note("mac_do", "mandolin", 60),
    note("mac_re", "mandolin", 62),
    note("mac_mi", "mandolin", 64),
    note("mac_fa", "mandolin", 65),
    note("mac_sol", "mandolin", 67),
    note("mac_la", "mandolin", 69),
    note("mac_si", "mandolin", 71),
    note("maci_do", "mandolin", 72),
    note("maci_re", "mandolin", 74),
    note("maci_mi", "mandolin", 76),
    note("maci_fa", "mandolin", 77),
    note("maci_sol", "mandolin", 79),
    note("maci_la", "mandolin", 81),
    // 164: cura (13)
    note("cc_do", "cura", 60),
    note("cc_re", "cura", 62),
    note("cc_mi", "cura", 64),
    note("cc_fa", "cura", 65),
    note("cc_sol", "cura", 67),
    note("cc_la", "cura", 69),
    note("cc_si", "cura", 71),
    note("cc_i_do", "cura", 72),
    note("cc_i_re", "cura", 74),
    note("cc_i_mi", "cura", 76),
    note("cc_i_fa", "cura", 77),
    note("cc_i_sol", "cura", 79),
    // 176: keman (14)
    note("ta_do", "keman", 60),
    note("ta_re", "keman", 62),
    note("ta_mi", "keman", 64),
    note("ta_fa", "keman", 65),
    note("ta_sol", "keman", 67),
    note("ta_la", "keman", 69),
    note("ta_si", "keman", 71),
    note("ta_i_do", "keman", 72),
    note("ta_i_re", "keman", 74),
    note("ta_i_mi", "keman", 76),
    note("ta_i_fa", "keman", 77),
    note("ta_i_sol", "keman", 79),
    // 188: the bowed strings, the keman family (15), irregular names spelt exactly
    note("kelmankalindo", "strings", 60),
    note("kelmankalinre", "strings", 62),
    note("kemankalinmi", "strings", 64),
    note("kemankalinfa", "strings", 65),
    note("kelamkalinsol", "strings", 67),
    note("kemankalinla", "strings", 69),
    note("kemankalinsi", "strings", 71),
    note("kemanincedo", "strings", 72),
    note("kemanincere", "strings", 74),
    note("kemanincemi", "strings", 76),
    note("kemanincefa", "strings", 77),
    note("kemanincesol", "strings", 79),
    note("kemanincela", "strings", 81),
    // 201: organ (16): seven low sounds only
    note("q_do", "organ", 60),
    note("q_re", "organ", 62),
    note("q_mi", "organ", 64),
    note("q_fa", "organ", 65),
    note("q_sol", "organ", 67),
    note("q_la", "organ", 69),
    note("q_si", "organ", 71),
    // 208: the bass sounds: C2, E2, F2, A2, C3
    note("basdo1", "bass", 36),
    note("basmi2", "bass", 40),
    note("basfa3", "bass", 41),
    note("basla4", "bass", 45),
    note("basince_do5", "bass", 48),
    // 213 to 235: the accents; the numbered ones (213 to 215, 217, 218, 223 to 235) are ours
    hits("vurgu_213", 1.2, {0, {drum(0, 'B', 127), drum(0.004, 'S', 90)}}),  // davul: tokmak and çubuk
    hits("vurgu_214", 0.9, {0, {drum(0, 'D', 120), drum(0.2, 'T', 118)}}),  // darbuka düm-tek
    hits("vurgu_215", 1.0, {0, {drum(0, 'M', 70), drum(0.045, 'M', 82), drum(0.09, 'M', 96), drum(0.135, 'M', 127)}}),  // def shake
    speech("heyheyhey", 1.7, {"Hey! Hey! Hey!", "tr", 190, 70, {{64, 0, 1, ""}, {48, 0.017, 0.75, "m3"}, {76, 0.031, 0.55, "m1"}}}),
    speech("vurgu_217", 0.5, {"Hop!", "tr", 170, 80, {{70, 0, 1, ""}, {55, 0.02, 0.7, "m2"}}}),
    speech("vurgu_218", 0.65, {"Haydi!", "tr", 180, 75, {{62, 0, 1, ""}, {48, 0.018, 0.7, "m3"}}}),
    speech("ohhh", 1.0, {"Ooohh!", "tr", 120, 90, {{58, 0, 1, ""}, {44, 0.02, 0.8, "m3"}, {70, 0.035, 0.6, "m1"}}}),
    hits("crash1", 2.8, {0, {{0, 49, 120}}}),
    loop("uzun", "uzun", 1, 90, 2, Voicing::Large, 0, 221),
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
    // 236: the other note families
    // clarinet (17)
    note("kl_do", "clarinet", 60),
    note("kl_re", "clarinet", 62),
    note("kl_mi", "clarinet", 64),
    note("kl_fa", "clarinet", 65),
    note("kl_sol", "clarinet", 67),
    note("kl_la", "clarinet", 69),
    note("kl_si", "clarinet", 71),
    note("kli_do", "clarinet", 72),
    note("kli_re", "clarinet", 74),
    note("kli_mi", "clarinet", 76),
    note("kli_fa", "clarinet", 77),
    note("kli_sol", "clarinet", 79),
    // keman (18)
    note("ko_do", "keman_solo", 60),
    note("ko_re", "keman_solo", 62),
    note("ko_mi", "keman_solo", 64),
    note("ko_fa", "keman_solo", 65),
    note("ko_sol", "keman_solo", 67),
    note("ko_la", "keman_solo", 69),
    note("ko_si", "keman_solo", 71),
    note("koi_do", "keman_solo", 72),
    note("koi_re", "keman_solo", 74),
    note("koi_mi", "keman_solo", 76),
    note("koi_fa", "keman_solo", 77),
    note("koi_sol", "keman_solo", 79),
    // blown kaval (19)
    note("uf_do", "kaval_blown", 60),
    note("uf_re", "kaval_blown", 62),
    note("uf_mi", "kaval_blown", 64),
    note("uf_fa", "kaval_blown", 65),
    note("uf_sol", "kaval_blown", 67),
    note("uf_la", "kaval_blown", 69),
    note("uf_si", "kaval_blown", 71),
    note("ufi_do", "kaval_blown", 72),
    note("ufi_re", "kaval_blown", 74),
    note("ufi_mi", "kaval_blown", 76),
    note("ufi_fa", "kaval_blown", 77),
    note("ufi_sol", "kaval_blown", 79),
    // zurna, brighter (20)
    note("aa_do", "zurna_reedy", 60),
    note("aa_re", "zurna_reedy", 62),
    note("aa_mi", "zurna_reedy", 64),
    note("aa_fa", "zurna_reedy", 65),
    note("aa_sol", "zurna_reedy", 67),
    note("aa_la", "zurna_reedy", 69),
    note("aa_si", "zurna_reedy", 71),
    note("aai_do", "zurna_reedy", 72),
    note("aai_re", "zurna_reedy", 74),
    note("aai_mi", "zurna_reedy", 76),
    note("aai_fa", "zurna_reedy", 77),
    note("aai_sol", "zurna_reedy", 79),
    // guitar (21)
    note("h_do", "guitar", 60),
    note("h_re", "guitar", 62),
    note("h_mi", "guitar", 64),
    note("h_fa", "guitar", 65),
    note("h_sol", "guitar", 67),
    note("h_la", "guitar", 69),
    note("h_si", "guitar", 71),
    note("hi_do", "guitar", 72),
    note("hi_re", "guitar", 74),
    note("hi_mi", "guitar", 76),
    note("hi_fa", "guitar", 77),
    note("hi_sol", "guitar", 79),
    // kanun tremolo (22)
    note("uk_do", "kanun_tremolo", 60),
    note("uk_re", "kanun_tremolo", 62),
    note("uk_mi", "kanun_tremolo", 64),
    note("uk_fa", "kanun_tremolo", 65),
    note("uk_sol", "kanun_tremolo", 67),
    note("uk_la", "kanun_tremolo", 69),
    note("uk_si", "kanun_tremolo", 71),
    note("uki_do", "kanun_tremolo", 72),
    note("uki_re", "kanun_tremolo", 74),
    note("uki_mi", "kanun_tremolo", 76),
    note("uki_fa", "kanun_tremolo", 77),
    note("uki_sol", "kanun_tremolo", 79),
    // bağlama (23)
    note("ab_do", "baglama", 60),
    note("ab_re", "baglama", 62),
    note("ab_mi", "baglama", 64),
    note("ab_fa", "baglama", 65),
    note("ab_sol", "baglama", 67),
    note("ab_la", "baglama", 69),
    note("ab_si", "baglama", 71),
    note("abi_do", "baglama", 72),
    note("abi_re", "baglama", 74),
    note("abi_mi", "baglama", 76),
    note("abi_fa", "baglama", 77),
    note("abi_sol", "baglama", 79),
    // kabak kemane (24)
    note("kkk_do", "kabak_kemane", 60),
    note("kkk_re", "kabak_kemane", 62),
    note("kkk_mi", "kabak_kemane", 64),
    note("kkk_fa", "kabak_kemane", 65),
    note("kkk_sol", "kabak_kemane", 67),
    note("kkk_la", "kabak_kemane", 69),
    note("kkk_si", "kabak_kemane", 71),
    note("kkk_i_do", "kabak_kemane", 72),
    note("kkk_i_re", "kabak_kemane", 74),
    note("kkk_i_mi", "kabak_kemane", 76),
    note("kkk_i_fa", "kabak_kemane", 77),
    note("kkk_i_sol", "kabak_kemane", 79),
    // davul, tuned (25): no high mi (it replays dav_mi) and no high la
    note("dav_do", "davul", 60),
    note("dav_re", "davul", 62),
    note("dav_mi", "davul", 64),
    note("dav_fa", "davul", 65),
    note("dav_sol", "davul", 67),
    note("dav_la", "davul", 69),
    note("dav_si", "davul", 71),
    note("dav_i_do", "davul", 72),
    note("dav_i_re", "davul", 74),
    note("dav_i_fa", "davul", 77),
    note("dav_i_sol", "davul", 79),
    // choir (48, and the voice-table switch on 20)
    note("uh_do", "choir", 60),
    note("uh_re", "choir", 62),
    note("uh_mi", "choir", 64),
    note("uh_fa", "choir", 65),
    note("uh_sol", "choir", 67),
    note("uh_la", "choir", 69),
    note("uh_si", "choir", 71),
    note("uhi_do", "choir", 72),
    note("uhi_re", "choir", 74),
    note("uhi_mi", "choir", 76),
    note("uhi_fa", "choir", 77),
    note("uhi_sol", "choir", 79),
    // keman, darker (43, and the switch on 14 and 49): seven low sounds and doki_do
    note("dok_do", "keman_low", 60),
    note("dok_re", "keman_low", 62),
    note("dok_mi", "keman_low", 64),
    note("dok_fa", "keman_low", 65),
    note("dok_sol", "keman_low", 67),
    note("dok_la", "keman_low", 69),
    note("dok_si", "keman_low", 71),
    note("doki_do", "keman_low", 72),
    // saz, paired strings (41)
    note("lens_do", "saz_courses", 60),
    note("lens_re", "saz_courses", 62),
    note("lens_mi", "saz_courses", 64),
    note("lens_fa", "saz_courses", 65),
    note("lens_sol", "saz_courses", 67),
    note("lens_la", "saz_courses", 69),
    note("lens_si", "saz_courses", 71),
    note("lensi_do", "saz_courses", 72),
    note("lensi_re", "saz_courses", 74),
    note("lensi_mi", "saz_courses", 76),
    note("lensi_fa", "saz_courses", 77),
    note("lensi_sol", "saz_courses", 79),
    // zurna (42): seven low sounds and zuri_do, which only its stop list names
    note("zur_do", "zurna", 60),
    note("zur_re", "zurna", 62),
    note("zur_mi", "zurna", 64),
    note("zur_fa", "zurna", 65),
    note("zur_sol", "zurna", 67),
    note("zur_la", "zurna", 69),
    note("zur_si", "zurna", 71),
    note("zuri_do", "zurna", 72),
    // kanun, rounder (44)
    note("kan_do", "kanun_round", 60),
    note("kan_re", "kanun_round", 62),
    note("kan_mi", "kanun_round", 64),
    note("kan_fa", "kanun_round", 65),
    note("kan_sol", "kanun_round", 67),
    note("kan_la", "kanun_round", 69),
    note("kan_si", "kanun_round", 71),
    note("kani_do", "kanun_round", 72),
    note("kani_re", "kanun_round", 74),
    note("kani_mi", "kanun_round", 76),
    note("kani_fa", "kanun_round", 77),
    note("kani_sol", "kanun_round", 79),
    // ney, breathier (45): seven low sounds and di_do
    note("d_do", "ney_pan", 60),
    note("d_re", "ney_pan", 62),
    note("d_mi", "ney_pan", 64),
    note("d_fa", "ney_pan", 65),
    note("d_sol", "ney_pan", 67),
    note("d_la", "ney_pan", 69),
    note("d_si", "ney_pan", 71),
    note("di_do", "ney_pan", 72),
    // saz, long neck (46): seven low sounds and ssi_do
    note("ss_do", "saz_long", 60),
    note("ss_re", "saz_long", 62),
    note("ss_mi", "saz_long", 64),
    note("ss_fa", "saz_long", 65),
    note("ss_sol", "saz_long", 67),
    note("ss_la", "saz_long", 69),
    note("ss_si", "saz_long", 71),
    note("ssi_do", "saz_long", 72),
    // electric saz (47)
    note("elz_do", "electric_saz", 60),
    note("elz_re", "electric_saz", 62),
    note("elz_mi", "electric_saz", 64),
    note("elz_fa", "electric_saz", 65),
    note("elz_sol", "electric_saz", 67),
    note("elz_la", "electric_saz", 69),
    note("elz_si", "electric_saz", 71),
    note("elzi_do", "electric_saz", 72),
    note("elzi_re", "electric_saz", 74),
    note("elzi_mi", "electric_saz", 76),
    note("elzi_fa", "electric_saz", 77),
    note("elzi_sol", "electric_saz", 79),
    // ud, brighter (49)
    note("xo_do", "ud_round", 60),
    note("xo_re", "ud_round", 62),
    note("xo_mi", "ud_round", 64),
    note("xo_fa", "ud_round", 65),
    note("xo_sol", "ud_round", 67),
    note("xo_la", "ud_round", 69),
    note("xo_si", "ud_round", 71),
    note("xoi_do", "ud_round", 72),
    note("xoi_re", "ud_round", 74),
    note("xoi_mi", "ud_round", 76),
    note("xoi_fa", "ud_round", 77),
    note("xoi_sol", "ud_round", 79),
    // mandolin (50)
    note("g_do", "mandolin_slow", 60),
    note("g_re", "mandolin_slow", 62),
    note("g_mi", "mandolin_slow", 64),
    note("g_fa", "mandolin_slow", 65),
    note("g_sol", "mandolin_slow", 67),
    note("g_la", "mandolin_slow", 69),
    note("g_si", "mandolin_slow", 71),
    note("gi_do", "mandolin_slow", 72),
    note("gi_re", "mandolin_slow", 74),
    note("gi_mi", "mandolin_slow", 76),
    note("gi_fa", "mandolin_slow", 77),
    note("gi_sol", "mandolin_slow", 79),
    // rhythm bank 1 (button A), slots 1 to 10; a loop that an earlier bank has is not repeated
    loop("oy2", "ek2", 3, 120, 4, Voicing::Small, 0, 2),
    loop("sound1", "ek_1", 1, 126, 8, Voicing::Large, 0, 3),
    loop("yk2", "ek_1", 2, 118, 8, Voicing::Copper, 8, 4),
    loop("ritim4", "ek2", 2, 132, 4, Voicing::Large, 0, 5),
    loop("ritim5", "ek2", 1, 108, 4, Voicing::Copper, 0, 6),
    loop("ritim6", "dorttt", 1, 110, 4, Voicing::Large, 0, 7),
    loop("ritim7", "dorttt2", 2, 118, 4, Voicing::Small, 0, 8),
    loop("cak2", "dorttt3", 2, 100, 4, Voicing::Large, 16, 9),
    loop("ritim9", "dorttt", 3, 104, 4, Voicing::Small, 8, 10),
    loop("ritim10", "dorttt2", 1, 124, 4, Voicing::Large, 0, 11),
    // rhythm bank 2 (button B), slots 1 to 10; a loop that an earlier bank has is not repeated
    loop("snd_CarEngineb", "darvaht", 1, 100, 4, Voicing::Large, 0, 12),
    loop("sound1b", "darvaht2", 2, 126, 8, Voicing::Small, 0, 13),
    loop("ritim3b", "darvaht3", 1, 96, 4, Voicing::Large, 0, 14),
    loop("ritim4b", "darvaht", 2, 112, 4, Voicing::Copper, 0, 15),
    loop("ritim5b", "darvaht2", 1, 108, 8, Voicing::Large, 0, 16),
    loop("ritim6b", "slowwa2", 1, 84, 4, Voicing::Large, 40, 17),
    loop("ritim7b", "slowwa", 1, 72, 4, Voicing::Small, 40, 18),
    loop("wah3", "darvaht3", 3, 104, 4, Voicing::Small, 0, 19),
    loop("we2", "slowwa", 2, 78, 4, Voicing::Large, 32, 20),
    loop("ritim10b", "slowwa2", 2, 90, 4, Voicing::Small, 0, 21),
    // rhythm bank 3 (button C), slots 1 to 10; a loop that an earlier bank has is not repeated
    loop("snd_CarEnginec", "ek_1", 2, 132, 8, Voicing::Small, 16, 22),
    loop("sound1d", "ctll", 1, 100, 4, Voicing::Large, 0, 23),
    loop("ritim3c", "anks", 1, 126, 8, Voicing::Large, 0, 24),
    loop("ritim4d", "ctll", 2, 104, 4, Voicing::Small, 0, 25),
    loop("ritim5c", "anks", 2, 136, 8, Voicing::Small, 0, 26),
    loop("ritim6c", "hll", 1, 118, 4, Voicing::Large, 0, 27),
    loop("buk2", "arabb2", 2, 84, 4, Voicing::Large, 0, 28),
    loop("oy3", "ek2", 2, 120, 4, Voicing::Small, 0, 29),
    loop("ritim9c", "hll", 2, 126, 4, Voicing::Large, 8, 30),
    loop("az3", "hll2", 3, 110, 8, Voicing::Large, 0, 31),
    // rhythm bank 4 (button D), slots 1 to 10; a loop that an earlier bank has is not repeated
    loop("snd_CarEngined", "ctll2", 1, 96, 4, Voicing::Large, 8, 32),
    loop("ritim3d", "ctll", 3, 100, 4, Voicing::Copper, 0, 33),
    loop("ritim5d", "ctll2", 2, 108, 4, Voicing::Small, 0, 34),
    loop("ritim6d", "tuu", 1, 120, 4, Voicing::Large, 0, 35),
    loop("ritim7d", "tuu", 2, 126, 4, Voicing::Small, 0, 36),
    loop("ritim8d", "tuu2", 1, 112, 8, Voicing::Large, 0, 37),
    loop("ritim9d", "tuu2", 2, 120, 8, Voicing::Copper, 0, 38),
    loop("ritim10d", "tuu", 3, 116, 4, Voicing::Large, 8, 39),
    // rhythm bank 5 (button E), slots 1 to 10; a loop that an earlier bank has is not repeated
    loop("snd_CarEnginee", "arabb", 1, 96, 4, Voicing::Large, 0, 40),
    loop("sound1e", "arabb", 2, 100, 4, Voicing::Small, 0, 41),
    loop("ritim3e", "arabb3", 1, 104, 4, Voicing::Large, 0, 42),
    loop("ritim4e", "arabb2", 2, 76, 4, Voicing::Small, 8, 43),
    loop("ritim5e", "arabb", 3, 92, 4, Voicing::Copper, 0, 44),
    loop("ritim6e", "arabb3", 2, 110, 4, Voicing::Small, 0, 45),
    loop("ritim7e", "arabb3", 3, 98, 4, Voicing::Large, 8, 46),
    loop("ritim8e", "rmn", 2, 132, 4, Voicing::Large, 0, 47),
    loop("ritim9e", "trrr", 1, 104, 4, Voicing::Large, 0, 48),
    loop("ritim10e", "kard", 2, 120, 4, Voicing::Small, 0, 49),
    // the variation sounds that no rhythm bank loops (families 0 to 9 of the variation buttons)
    loop("yk1", "ek_1", 1, 118, 8, Voicing::Copper, 8, 50),
    loop("yk3", "ek_1", 3, 118, 8, Voicing::Copper, 8, 51),
    loop("yeni4a", "dorttt", 1, 116, 4, Voicing::Copper, 16, 52),
    loop("yeni4b", "dorttt", 2, 116, 4, Voicing::Copper, 16, 53),
    loop("yeni4c", "dorttt", 3, 116, 4, Voicing::Copper, 16, 54),
    loop("wah1", "darvaht3", 1, 104, 4, Voicing::Small, 0, 55),
    loop("wah2", "darvaht3", 2, 104, 4, Voicing::Small, 0, 56),
    loop("buk1", "arabb2", 1, 84, 4, Voicing::Large, 0, 57),
    loop("buk3", "arabb2", 3, 84, 4, Voicing::Large, 0, 58),
    loop("oy1", "ek2", 1, 120, 4, Voicing::Small, 0, 59),
    loop("sira1", "sira", 1, 110, 4, Voicing::Large, 0, 60),
    loop("sira2", "sira", 2, 110, 4, Voicing::Large, 0, 61),
    loop("sira3", "sira", 3, 110, 4, Voicing::Large, 0, 62),
    loop("we1", "slowwa", 1, 78, 4, Voicing::Large, 32, 63),
    loop("we3", "slowwa", 3, 78, 4, Voicing::Large, 32, 64),
    loop("az1", "hll2", 1, 110, 8, Voicing::Large, 0, 65),
    loop("az2", "hll2", 2, 110, 8, Voicing::Large, 0, 66),
    loop("or1", "arabb", 1, 108, 4, Voicing::Large, 8, 67),
    loop("or2", "arabb", 2, 108, 4, Voicing::Large, 8, 68),
    loop("or3", "arabb", 3, 108, 4, Voicing::Large, 8, 69),
    loop("cak1", "dorttt3", 1, 100, 4, Voicing::Large, 16, 70),
    loop("cak3", "dorttt3", 3, 100, 4, Voicing::Large, 16, 71),
  };
}

}  // namespace

std::size_t step_samples(const LoopSpec& loop) { return std::size_t(kRate * 15.0 / loop.bpm + 0.5); }

std::size_t bar_samples(const LoopSpec& loop) {
  return step_samples(loop) * std::size_t(loop.groove->steps_per_bar);
}

const std::vector<Entry>& catalogue() {
  static const std::vector<Entry> list = make();
  return list;
}

}  // namespace dk::snd
