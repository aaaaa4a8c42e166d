#include "tests/assets/heard_instruments.h"

#include <stdexcept>

namespace dk::test {

namespace {

using P = Played;

const std::string kChorus = "a chorus: its voices or players are each a little off the others";
const std::string kPaired = "paired strings, tuned a little apart, that beat";
const std::string kMusette = "musette: its reeds are tuned apart on purpose, and beat";
const std::string kVibrato = "vibrato: the bow's pitch swings through the measured half second";
const std::string kBreath = "breath: the upper partials are weak under the noise of the air";
const std::string kStiff = "stiff strings: the upper partials lie sharp of their places";
const std::string kRestruck = "restruck thirteen times a second, each stroke a little off the last";
const std::string kMembrane = "a drum's head: its modes are not harmonic";

}  // namespace

const std::vector<HeardInstrument>& heard_instruments() {
  static const std::vector<HeardInstrument> v = {
      {"Kaval", "", P::Blown, {72, 73, 74, 75, 78, 79}, kBreath},
      {"Ney", "", P::Blown, {73, 75, 77}, kBreath},
      {"Mey", "", P::Blown, {68, 69, 70, 71}, kBreath},
      {"Zurna", "", P::Blown, {68, 109, 111}, ""},
      {"Klarnet", "", P::Blown, {71}, ""},
      {"Akordeon", "", P::Blown, {21, 23}, kMusette},
      {"Org", "", P::Blown, {16, 17, 18, 19, 20}, ""},
      {"Koro", "", P::Blown, {52, 53, 54}, kChorus},
      {"Keman", "Yaylılar", P::Bowed, {40, 41, 44, 48, 49, 110}, kVibrato},
      {"Kemençe", "", P::Bowed, {40, 41, 110}, kVibrato},
      {"Kabak Kemane", "", P::Bowed, {40, 41, 42, 110}, kVibrato},
      {"Piyano", "", P::Struck, {0, 1}, kStiff},
      {"Kanun", "", P::Plucked, {15, 46, 107}, kRestruck},
      {"Ud", "", P::Plucked, {24, 25}, ""},
      {"Saz", "", P::Plucked, {25, 104, 105, 106}, kPaired},
      {"Abdal Sazı", "", P::Plucked, {25, 104, 106}, ""},
      {"Elektro Saz", "", P::Plucked, {26, 27, 28}, ""},
      {"Cura", "", P::Plucked, {24, 104, 105, 106}, ""},
      {"Mandolin", "", P::Plucked, {25}, kRestruck},
      {"Gitar", "", P::Plucked, {24, 25}, ""},
      {"Davul", "", P::Struck, {47, 116, 117, 118}, kMembrane},
      {"Bas", "", P::Plucked, {32, 33, 34, 35}, ""},
      {"Test", "", P::Blown, {80}, ""},
  };
  return v;
}

const HeardInstrument& heard(const std::string& name) {
  for (const auto& h : heard_instruments())
    if (h.name == name) return h;
  throw std::out_of_range("no instrument " + name);
}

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
