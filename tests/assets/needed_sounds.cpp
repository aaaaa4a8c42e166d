#include "tests/assets/needed_sounds.h"

namespace dk::test {

namespace {

const char* const kNotes[] = {"do", "re", "mi", "fa", "sol", "la", "si"};
constexpr int kLow[] = {60, 62, 64, 65, 67, 69, 71};
constexpr int kHigh[] = {72, 74, 76, 77, 79, 81};

void low(std::vector<NeededNote>& v, const std::string& prefix) {
  for (int i = 0; i < 7; ++i) v.push_back({prefix + kNotes[i], kLow[i]});
}

// The high prefix with do, re, mi ... up to `count` notes (5: to sol, 6: to la).
void high(std::vector<NeededNote>& v, const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) v.push_back({prefix + kNotes[i], kHigh[i]});
}

}  // namespace

std::vector<NeededNote> needed_notes() {
  std::vector<NeededNote> v;
  // The voice tables' sound families, with the high las of the letter-key map.
  for (const auto& [lo, hi] : {std::pair{"kavakk_", "kavaki_"}, {"mey_", "meyi_"}, {"z_", "zi_"},
                               {"ney_", "neyi_"}, {"sazk_", "sazi_"}, {"kanunk_", "kanuni_"},
                               {"kem_", "kemi_"}, {"ake_", "akei_"}, {"mac_", "maci_"}}) {
    low(v, lo);
    high(v, hi, 6);
  }
  // e_: its low sounds and ei_do; ei_re to ei_la are the letter keys', ei_la
  // also the borrowed note of ko_ and uk_.
  low(v, "e_");
  high(v, "ei_", 6);
  // udk_: low mi is ud_mi; its high do to la udi_ (the letter keys play udi_la).
  for (int i = 0; i < 7; ++i) v.push_back({(i == 2 ? std::string("ud_") : std::string("udk_")) + kNotes[i], kLow[i]});
  high(v, "udi_", 6);
  // Families whose high la is borrowed: high do to sol of their own.
  for (const auto& [lo, hi] : {std::pair{"pi_", "pi_ince_"}, {"cc_", "cc_i_"}, {"ta_", "ta_i_"}, {"kl_", "kli_"},
                               {"ko_", "koi_"}, {"uf_", "ufi_"}, {"aa_", "aai_"}, {"h_", "hi_"}, {"uk_", "uki_"},
                               {"ab_", "abi_"}, {"kkk_", "kkk_i_"}, {"uh_", "uhi_"}}) {
    low(v, lo);
    high(v, hi, 5);
  }
  // keman, with its irregular names spelt exactly.
  const char* const keman[] = {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa", "kelamkalinsol",
                               "kemankalinla",  "kemankalinsi",  "kemanincedo",  "kemanincere",  "kemanincemi",
                               "kemanincefa",   "kemanincesol",  "kemanincela"};
  for (int i = 0; i < 13; ++i) v.push_back({keman[i], i < 7 ? kLow[i] : kHigh[i - 7]});
  // q_: seven low sounds only.
  low(v, "q_");
  // dav_: high do, re, fa, sol; high mi replays dav_mi; dav_i_fa is also an accent.
  low(v, "dav_");
  for (int i : {0, 1, 3, 4}) v.push_back({std::string("dav_i_") + kNotes[i], kHigh[i]});
  // dok_: seven low sounds and doki_do.
  low(v, "dok_");
  v.push_back({"doki_do", 72});
  // The new-sounds table.
  for (const auto& [lo, hi] : {std::pair{"lens_", "lensi_"}, {"kan_", "kani_"}, {"elz_", "elzi_"}, {"xo_", "xoi_"},
                               {"g_", "gi_"}}) {
    low(v, lo);
    high(v, hi, 5);
  }
  low(v, "zur_");
  v.push_back({"zuri_do", 72});  // in the stop list of 42
  low(v, "d_");
  v.push_back({"di_do", 72});
  low(v, "ss_");
  v.push_back({"ssi_do", 72});
  // The bass table.
  v.push_back({"basdo1", 36});
  v.push_back({"basmi2", 40});
  v.push_back({"basfa3", 41});
  v.push_back({"basla4", 45});
  v.push_back({"basince_do5", 48});
  // The test keys (do, re, mi, fa).
  v.push_back({"sdo", 60});
  v.push_back({"sre", 62});
  v.push_back({"smi", 64});
  v.push_back({"sfa", 65});
  return v;
}

std::vector<std::string> needed_other_sounds() {
  return {
      "dugme_ses",                                   // the button click
      "Alla",      "isliko1", "zilgit1", "zillers",  // the effect pads
      "heyheyhey", "ohhh",    "crash1",  "uzun",     // accents
      "sarki",                                       // the exit screen's song
  };
}

const std::array<std::array<Slot, 10>, 5> kBankSlots = {{
    {{{"oy2", ""}, {"sound1", "ek_1"}, {"yk2", "ek2"}, {"ritim4", "ek2"}, {"ritim5", "ek2"}, {"ritim6", "dorttt"},
      {"ritim7", ""}, {"cak2", ""}, {"ritim9", "dorttt"}, {"ritim10", "dorttt"}}},
    {{{"snd_CarEngineb", "darvaht"}, {"sound1b", "darvaht"}, {"ritim3b", "darvaht"}, {"ritim4b", "darvaht"},
      {"ritim5b", "darvaht"}, {"ritim6b", ""}, {"ritim7b", "slowwa"}, {"wah3", "slowwa"}, {"we2", "slowwa"},
      {"ritim10b", "slowwa"}}},
    {{{"snd_CarEnginec", "ek_1"}, {"sound1d", "ctll"}, {"ritim3c", "anks"}, {"ritim4d", "ctll"}, {"ritim5c", "anks"},
      {"ritim6c", "hll"}, {"buk2", "dorttt"}, {"oy3", "dorttt"}, {"ritim9c", "hll"}, {"az3", "hll"}}},
    {{{"snd_CarEngined", "ctll"}, {"sound1d", "ctll"}, {"ritim3d", "ctll"}, {"ritim4d", ""}, {"ritim5d", "ctll"},
      {"ritim6d", "tuu"}, {"ritim7d", "tuu"}, {"ritim8d", ""}, {"ritim9d", "tuu"}, {"ritim10d", ""}}},
    {{{"snd_CarEnginee", "arabb"}, {"sound1e", "arabb"}, {"ritim3e", "arabb"}, {"ritim4e", "arabb"},
      {"ritim5e", "arabb"}, {"ritim6e", "arabb"}, {"ritim7e", ""}, {"ritim8e", "rmn"}, {"ritim9e", "trrr"},
      {"ritim10e", "kard"}}},
}};

const std::array<std::array<const char*, 3>, 10> kVariations = {{
    {{"yk1", "yk2", "yk3"}},
    {{"yeni4a", "yeni4b", "yeni4c"}},
    {{"wah1", "wah2", "wah3"}},
    {{"buk1", "buk2", "buk3"}},
    {{"oy1", "oy3", "oy2"}},
    {{"sira1", "sira2", "sira3"}},
    {{"we1", "we2", "we3"}},
    {{"az1", "az2", "az3"}},
    {{"or1", "or2", "or3"}},
    {{"cak1", "cak2", "cak3"}},
}};

const std::array<const char*, 10> kVariationPictures = {"ek_1", "dorttt", "darvaht", "arabb", "ek2",
                                                        "sira", "slowwa", "hll",     "arabb", "dorttt"};

const std::array<int, 18> kNumberedAccents = {213, 214, 215, 217, 218, 223, 224, 225, 226,
                                              227, 228, 229, 230, 231, 232, 233, 234, 235};

}  // namespace dk::test
