/*
 * Keeps the expected hearing of the sounds as fixed tables, joined by plain strings: a button
 * lists families by their low do, a family names its instrument, and the instrument's row says how
 * its partials may spread. Each table is built on the first call and lives until the program ends,
 * so the references handed out stay valid. Pitch tests take a family through how_spread(), which
 * puts a few exceptions ahead of the instrument's row, and take the time range to listen in from
 * steady_part(). The text constants are copied into the tables on that first call, so it must come
 * after this file's own statics are set up.
 */
#include "tests/assets/heard_instruments.h"

#include <algorithm>
#include <stdexcept>

namespace dk::test {

namespace {

using P = Played;
using S = Spread;

// Why the partials disagree over the tuning range (0.15 to 0.65 s), as tests/assets/tuning_survey
// measures it: the swing of a short-window pitch track (either way), the beating of a partial's
// level, the lines of one long window.
const std::string kKaval =
    "vibrato of 3.7 to 4.3 Hz, 7 to 11 cents, its level swinging with it (not breath: its track is clean): "
    "one long window hears each partial as a comb of sidebands 4 Hz apart, its strongest elsewhere for each";
// The scoop reaches into the tuning range: it lasts until 0.3 s and the range opens at 0.15 s.
const std::string kNey = "a scoop 12 cents up through its first 0.3 s, then a vibrato of 4.5 Hz, 10 cents";
// At 5.5 Hz the half second of the tuning range holds about 2.75 swings.
const std::string kMey = "vibrato of 5.5 Hz, 8 cents";
// One text for both the solo violins and the section, because they share the "Keman" row.
const std::string kKeman =
    "the violins' vibrato of 5 to 6.7 Hz, 10 to 19 cents; the section's players a little apart, with no one "
    "rate of vibrato, their fundamental's level beating 1 to 2 Hz";
const std::string kKemence = "vibrato of 4.3 to 5.5 Hz, 5 to 14 cents";
const std::string kKabakKemane = "vibrato of 5.2 to 6.1 Hz, 6 to 14 cents";
const std::string kChorus =
    "a chorus: one long window hears its voices as lines spread some 30 cents about the note; no one rate of "
    "vibrato, the fundamental's level beating 1 to 7 Hz";
// Near 440 Hz, 12 to 16 cents sharp is 3 to 4 Hz, and the two reeds beat at that rate; an octave
// up it doubles.
const std::string kMusette =
    "musette: a second reed 12 to 16 cents sharp of the first, 1 to 10 dB under it, beating; no vibrato (under "
    "2 cents)";
// With B at 6e-4, partial 8 lies at sqrt(1 + 64 * 0.0006) = 1.019 times its harmonic place, about
// 33 cents sharp.
const std::string kStiff =
    "stiff strings: partial k lies at k f0 sqrt(1 + B k^2), B 6e-4 to 1.9e-3 (partial 8 up to 80 cents sharp), "
    "none more than 2.4 cents off the fit";
// The comb follows from the alternating pick: 8 strokes a second repeat 4 times a second, 13
// repeat 6.5 times. No instrument row uses this text; how_spread() gives it to single families.
const std::string kRestruck =
    "restruck 8 or 13 times a second, the pick alternating: the sound repeats every two strokes, so one long "
    "window hears a comb of lines 4 or 6.5 Hz apart in place of its partials; each stroke holds its pitch";
// Belongs to one family, not to the whole "Kanun" row, so it too is given out by how_spread().
const std::string kCourses =
    "a dulcimer: each note a course of strings a little apart, its partials spreading 14 to 16 cents over the "
    "tuning range; its pitch is the median of its track";
// With the principal at 100 Hz the first modes lie at 100, 149 and 195 Hz, close to 100, 150 and
// 200, the harmonics of 50 Hz. A pitch taken from the period therefore lands about an octave low.
const std::string kTimpani =
    "a timpani: its modes lie at 1, 1.49, 1.95, 2.4 and 2.8 times its principal, the first three near "
    "harmonics 2, 3 and 4 of the octave below, so its period lies 12 to 14 semitones down";

}  // namespace

// Rows are filled by position, in the order of the fields of HeardInstrument. Spread::None goes
// with an empty reason, and any other spread with a text saying why. Names must be unique, as
// heard() returns the first match.
const std::vector<HeardInstrument>& heard_instruments() {
  static const std::vector<HeardInstrument> v = {
      {"Kaval", "", P::Blown, {72, 73, 74, 75, 78, 79}, S::Swings, kKaval},
      {"Ney", "", P::Blown, {73, 75, 77}, S::Swings, kNey},
      {"Mey", "", P::Blown, {68, 69, 70, 71}, S::Swings, kMey},
      {"Zurna", "", P::Blown, {68, 109, 111}, S::None, ""},
      {"Klarnet", "", P::Blown, {71}, S::None, ""},
      {"Akordeon", "", P::Blown, {21, 23}, S::Swings, kMusette},
      {"Org", "", P::Blown, {16, 17, 18, 19, 20}, S::None, ""},
      {"Koro", "", P::Blown, {52, 53, 54}, S::Swings, kChorus},
      {"Keman", "Yaylılar", P::Bowed, {40, 41, 44, 48, 49, 110}, S::Swings, kKeman},
      {"Kemençe", "", P::Bowed, {40, 41, 110}, S::Swings, kKemence},
      {"Kabak Kemane", "", P::Bowed, {40, 41, 42, 110}, S::Swings, kKabakKemane},
      {"Piyano", "", P::Struck, {0, 1}, S::Stiff, kStiff},
      {"Kanun", "", P::Plucked, {15, 46, 107}, S::None, ""},
      {"Ud", "", P::Plucked, {24, 25, 26}, S::None, ""},
      {"Saz", "", P::Plucked, {25, 104, 105, 106}, S::None, ""},
      {"Abdal Sazı", "", P::Plucked, {25, 104, 106}, S::None, ""},
      {"Elektro Saz", "", P::Plucked, {26, 27, 28}, S::None, ""},
      {"Cura", "", P::Plucked, {24, 104, 105, 106}, S::None, ""},
      {"Mandolin", "", P::Plucked, {25}, S::None, ""},
      {"Gitar", "", P::Plucked, {24, 25}, S::None, ""},
      {"Davul", "", P::Struck, {47, 116, 117, 118}, S::Drum, kTimpani},
      {"Bas", "", P::Plucked, {32, 33, 34, 35}, S::None, ""},
      {"Test", "", P::Blown, {80}, S::None, ""},
  };
  return v;
}

// Matches the main name exactly, Turkish letters included, and ignores `also`: "Keman" is found,
// "Yaylılar" throws.
const HeardInstrument& heard(const std::string& name) {
  for (const auto& h : heard_instruments())
    if (h.name == name) return h;
  throw std::out_of_range("no instrument " + name);
}

// The range is never shorter than 0.5 s. A hold of 3 s gives 0.15 to 2.9 s; a hold of 0.5 s would
// end at 0.4 s, so the floor of 0.65 s applies.
Steady steady_part(const snd::Instrument& in) {
  // A pluck has no held part to follow, so its hold is not looked at.
  if (in.articulation == snd::Articulation::Pluck) return {0.15, 0.65};
  return {0.15, std::max(0.65, in.hold - 0.1)};
}

// Each low do must be a catalogue name, because the held-note test uses its number directly as an
// index. Each instrument must be spelt as in heard_instruments(), or heard() throws. Many families
// may share one instrument.
const std::vector<HeardFamily>& heard_families() {
  static const std::vector<HeardFamily> v = {
      {"kavakk_do", "Kaval"}, {"uf_do", "Kaval"},        {"ney_do", "Ney"},         {"d_do", "Ney"},
      {"mey_do", "Mey"},      {"e_do", "Mey"},           {"zur_do", "Zurna"},       {"z_do", "Zurna"},
      {"aa_do", "Zurna"},     {"kl_do", "Klarnet"},      {"ake_do", "Akordeon"},    {"q_do", "Org"},
      {"uh_do", "Koro"},      {"kelmankalindo", "Keman"}, {"ta_do", "Keman"},       {"ko_do", "Keman"},
      {"dok_do", "Keman"},    {"kem_do", "Kemençe"},     {"kkk_do", "Kabak Kemane"}, {"pi_do", "Piyano"},
      {"kanunk_do", "Kanun"}, {"kan_do", "Kanun"},       {"uk_do", "Kanun"},        {"udk_do", "Ud"},
      {"xo_do", "Ud"},        {"sazk_do", "Saz"},        {"lens_do", "Saz"},        {"ss_do", "Saz"},
      {"ab_do", "Abdal Sazı"}, {"elz_do", "Elektro Saz"}, {"cc_do", "Cura"},        {"mac_do", "Mandolin"},
      {"g_do", "Mandolin"},   {"h_do", "Gitar"},         {"dav_do", "Davul"},       {"basdo1", "Bas"},
      {"sdo", "Test"},
  };
  return v;
}

// Exceptions come first, as their instruments' rows would demand agreeing partials: "uk_do" is a
// "Kanun", whose row says None, yet its strokes make it Swings.
HowSpread how_spread(const HeardFamily& f) {
  // By their low do: the kanun tremolo and the two mandolins.
  static const std::vector<std::string> restruck = {"uk_do", "mac_do", "g_do"};
  if (std::find(restruck.begin(), restruck.end(), f.low_do) != restruck.end()) return {S::Swings, kRestruck};
  // Compares the whole name, so "kanunk_do", also a "Kanun", falls through to the instrument's row
  // and must have agreeing partials.
  if (f.low_do == "kan_do") return {S::Swings, kCourses};
  const HeardInstrument& h = heard(f.instrument);
  return {h.spread, h.partials_spread};
}

// The number is not the button's place: "s2" carries 5. Several buttons may carry one number, as
// "s1" and "s9" both carry 9, and their rows then list the same families, so a change to one
// belongs in the others. Two low dos mean that the number sounds two families together.
const std::vector<ButtonSound>& button_sounds() {
  static const std::vector<ButtonSound> v = {
      // bank A
      {"s1", 9, "Piyano", {"pi_do"}},
      {"s2", 5, "Mey", {"e_do"}},
      {"s3", 20, "Zurna", {"aa_do"}},
      {"s4", 45, "Ney", {"d_do"}},
      {"s5", 47, "Elektro Saz", {"elz_do"}},
      {"s6", 41, "Saz", {"lens_do"}},
      {"s7", 7, "Kanun", {"kanunk_do"}},
      {"s8", 8, "Kemençe", {"kem_do"}},
      {"s9", 9, "Piyano", {"pi_do"}},
      {"s10", 10, "Ud", {"udk_do"}},
      // bank B
      {"s11", 44, "Kanun", {"kan_do"}},
      {"s12", 12, "Mandolin", {"mac_do"}},
      {"s13", 22, "Kanun Tremolo", {"uk_do"}},
      {"s14", 21, "Gitar", {"h_do"}},
      {"s_15", 15, "Yaylılar", {"kelmankalindo"}},
      {"s_16", 16, "Org", {"q_do"}},
      {"s_17", 17, "Klarnet", {"kl_do"}},
      {"s_18", 18, "Keman", {"ko_do"}},
      {"s_19", 19, "Kaval", {"uf_do"}},
      {"s_20", 20, "Zurna", {"aa_do"}},
      // bank C
      {"s_21", 41, "Saz", {"lens_do"}},
      {"s_22", 14, "Keman", {"ta_do"}},
      {"s_23", 23, "Abdal", {"ab_do"}},
      {"s_24", 49, "Ud", {"xo_do"}},
      {"s_25", 46, "Saz", {"ss_do"}},
      {"s_26", 26, "Arabesk", {"e_do", "kelmankalindo"}},
      {"s_27", 27, "Türkü", {"ab_do", "kavakk_do"}},
      {"s_28", 28, "Sanat", {"uk_do", "ta_do"}},
      {"s_29", 29, "Halk", {"ko_do", "ney_do"}},
      {"s_30", 30, "Halk 2", {"mey_do", "kelmankalindo"}},
      // bank D
      {"s_31", 31, "Acıklı", {"kelmankalindo", "kavakk_do"}},
      {"s_32", 32, "Ud + Mandolin", {"udk_do", "mac_do"}},
      {"s_33", 33, "Halay", {"e_do", "z_do"}},
      {"s_34", 34, "Keman Kanun", {"kelmankalindo", "kanunk_do"}},
      {"s_35", 35, "Türkü Havası", {"ney_do", "kelmankalindo"}},
      {"s_36", 36, "Eski Hava", {"e_do", "ab_do"}},
      {"s_37", 37, "Halk", {"kavakk_do", "e_do"}},
      {"s_38", 38, "Uzun Hava", {"z_do", "ney_do"}},
      {"s_39", 39, "Zurna Keman", {"aa_do", "kelmankalindo"}},
      {"s_40", 40, "Davul Org", {"dav_do", "q_do"}},
      // bank E
      {"s_41", 41, "Saz", {"lens_do"}},
      {"s_42", 42, "Zurna", {"zur_do"}},
      {"s_43", 43, "Keman", {"dok_do"}},
      {"s_44", 44, "Kanun", {"kan_do"}},
      {"s_45", 45, "Ney", {"d_do"}},
      {"s_46", 46, "Saz", {"ss_do"}},
      {"s_47", 47, "Elektro Saz", {"elz_do"}},
      {"s_48", 48, "Koro", {"uh_do"}},
      {"s_49", 49, "Ud", {"xo_do"}},
      {"s_50", 50, "Mandolin", {"g_do"}},
  };
  return v;
}

}  // namespace dk::test
