// The fifty instrument buttons and the five sound banks, as data.
#pragma once

#include <array>
#include <string>

namespace dk::keyboard {

struct InstrumentButton {
  const char* type;
  const char* label;  // drawn over the shared picture
  int bank;   // 0 to 4 for A to E
  int place;  // 1 to 10
  int nota;
  const char* picture;  // shown on the instrument display by a press
  bool on_create;       // also selects itself when the screen creates it
};

// Bank by bank, place by place. `s1`'s press shows `pianoss`, the picture of number 9, as `s9`
// and bank A's default selection do.
inline constexpr std::array<InstrumentButton, 50> kButtons = {{
    {"s1", "etiket_s1", 0, 1, 9, "pianoss", true},
    {"s2", "etiket_s2", 0, 2, 5, "meyyo", false},
    {"s3", "etiket_s3", 0, 3, 20, "zurro", false},
    {"s4", "etiket_s4", 0, 4, 45, "neyyo", false},
    {"s5", "etiket_s5", 0, 5, 47, "elektoo", false},
    {"s6", "etiket_s6", 0, 6, 41, "sazzo", true},
    {"s7", "etiket_s7", 0, 7, 7, "konuno", false},
    {"s8", "etiket_s8", 0, 8, 8, "kemcello", false},
    {"s9", "etiket_s9", 0, 9, 9, "pianoss", true},
    {"s10", "etiket_s10", 0, 10, 10, "uddo", false},
    {"s11", "etiket_s11", 1, 1, 44, "akerdnloo", true},
    {"s12", "etiket_s12", 1, 2, 12, "macunsloo", false},
    {"s13", "etiket_s13", 1, 3, 22, "kanun_tirreme", false},
    {"s14", "etiket_s14", 1, 4, 21, "gitarlo", false},
    {"s_15", "etiket_s_15", 1, 5, 15, "yaylim", false},
    {"s_16", "etiket_s_16", 1, 6, 16, "organno", false},
    {"s_17", "etiket_s_17", 1, 7, 17, "klarnetto", false},
    {"s_18", "etiket_s_18", 1, 8, 18, "kenamlo", false},
    {"s_19", "etiket_s_19", 1, 9, 19, "ufleme_kavallo", true},
    {"s_20", "etiket_s_20", 1, 10, 20, "korollo", false},
    {"s_21", "etiket_s_21", 2, 1, 41, "tamburro", false},
    {"s_22", "etiket_s_22", 2, 2, 14, "kenamlo", false},
    {"s_23", "etiket_s_23", 2, 3, 23, "abdallo", false},
    {"s_24", "etiket_s_24", 2, 4, 49, "uddo", false},
    {"s_25", "etiket_s_25", 2, 5, 46, "drummlo", false},
    {"s_26", "etiket_s_26", 2, 6, 26, "k_arabeko", false},
    {"s_27", "etiket_s_27", 2, 7, 27, "k_turku", false},
    {"s_28", "etiket_s_28", 2, 8, 28, "k_tsm", false},
    {"s_29", "etiket_s_29", 2, 9, 29, "k_thm", false},
    {"s_30", "etiket_s_30", 2, 10, 30, "thm_2lo", false},
    {"s_31", "etiket_s_31", 3, 1, 31, "acikli", false},
    {"s_32", "etiket_s_32", 3, 2, 32, "orya", false},
    {"s_33", "etiket_s_33", 3, 3, 33, "halayto", false},
    {"s_34", "etiket_s_34", 3, 4, 34, "ory2", false},
    {"s_35", "etiket_s_35", 3, 5, 35, "thmm", false},
    {"s_36", "etiket_s_36", 3, 6, 36, "eski", false},
    {"s_37", "etiket_s_37", 3, 7, 37, "halkk", false},
    {"s_38", "etiket_s_38", 3, 8, 38, "uzunh", false},
    {"s_39", "etiket_s_39", 3, 9, 39, "koro2", false},
    {"s_40", "etiket_s_40", 3, 10, 40, "drumo", false},
    {"s_41", "etiket_s_41", 4, 1, 41, "elektoo", false},
    {"s_42", "etiket_s_42", 4, 2, 42, "zurro", false},
    {"s_43", "etiket_s_43", 4, 3, 43, "kenamlo", false},
    {"s_44", "etiket_s_44", 4, 4, 44, "konuno", true},
    {"s_45", "etiket_s_45", 4, 5, 45, "elektoo", false},
    {"s_46", "etiket_s_46", 4, 6, 46, "sazzo", false},
    {"s_47", "etiket_s_47", 4, 7, 47, "kenamlo", false},
    {"s_48", "etiket_s_48", 4, 8, 48, "korollo", false},
    {"s_49", "etiket_s_49", 4, 9, 49, "elektoo", false},
    {"s_50", "etiket_s_50", 4, 10, 50, "macunsloo", false},
}};

// The button of a bank's place (place 1 to 10).
constexpr const InstrumentButton& button_at(int bank, int place) { return kButtons[bank * 10 + place - 1]; }

struct SoundBank {
  const char* closed;  // answers a touch
  const char* open;    // marks the current bank
  const char* letter;  // on `ses_bank`
  const char* picture; // on `o_ekran_ses`
  int default_place;
  int nota;
  const char* plate;  // on `o_a_bank`
};

// Bank E has a plate picture of its own, so the plate always names the current bank.
inline constexpr std::array<SoundBank, 5> kBanks = {{
    {"sesbank_a_kapali", "sesbank_a_acik", "Ba", "pianoss", 1, 9, "a_bank_a"},
    {"sesbank_b_kapali", "sesbank_b_acik", "Bb", "ufleme_kavallo", 9, 19, "a_bank_b"},
    {"sesbank_c_kapali", "sesbank_c_acik", "Bc", "tamburro", 1, 41, "a_bank_c"},
    {"sesbank_d_kapali", "ses_bank_d_acik", "Bd", "acikli", 1, 31, "a_bank_d"},
    {"sesbank_e_kapali", "ses_bank_e_acik", "Be", "elektoo", 1, 41, "a_bank_e"},
}};

// Pictures of the instrument buttons and the bank objects.
inline constexpr const char* kSelected = "acik_dusta";
inline constexpr const char* kUnselected = "duss";

}  // namespace dk::keyboard
