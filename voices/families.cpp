// The catalogue of sound families: every instrument's thirteen note sounds, stop list and handle flag.
//
// Most families follow one layout: the seven low keys play the low prefix and the note name, the five
// high keys do to sol the high prefix and the note name, and high la either the family's own high la
// or a borrowed note of another family. The departures from that layout are written out below.

#include <algorithm>
#include <stdexcept>

#include "voices/voice_table.h"

namespace dk::voices {

namespace {

constexpr std::array<const char*, 13> kNoteNames = {"do", "re", "mi", "fa", "sol", "la", "si",
                                                    "do", "re", "mi", "fa", "sol", "la"};
constexpr int kHighDo = 7;
constexpr int kHighLa = 12;

enum class Stops { None, Own };

struct FamilyRow {
  std::string name;
  std::array<std::string, 13> sounds;
  bool borrows_la = false;  // high la is another family's sound, and so not in the stop list
  Stops stops = Stops::None;
  bool keeps_handle = true;
  std::vector<std::string> extra_stops{};
};

// The regular layout.
std::array<std::string, 13> layout(const std::string& low, const std::string& high, const std::string& la) {
  std::array<std::string, 13> s;
  for (int i = 0; i < kHighDo; ++i) s[i] = low + kNoteNames[i];
  for (int i = kHighDo; i < kHighLa; ++i) s[i] = high + kNoteNames[i];
  s[kHighLa] = la;
  return s;
}

// High re to sol replay the low sounds of the same notes; high do and high la are given.
std::array<std::string, 13> replayed(const std::string& low, const std::string& high_do, const std::string& la) {
  std::array<std::string, 13> s = layout(low, low, la);
  s[kHighDo] = high_do;
  return s;
}

// The family's own sounds: every distinct sound it plays, but a borrowed high la.
std::vector<std::string> own_sounds(const FamilyRow& f) {
  std::vector<std::string> out;
  for (int i = 0; i < 13; ++i) {
    if (i == kHighLa && f.borrows_la) continue;
    const std::string& s = f.sounds[i];
    if (!s.empty() && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
  return out;
}

std::vector<FamilyRow> rows() {
  std::vector<FamilyRow> v;
  auto add = [&](FamilyRow s) { v.push_back(std::move(s)); };

  // Played by the main, mixed-voice and switch tables.
  add({"kavakk_", layout("kavakk_", "kavaki_", "kavaki_la"), false, Stops::Own});
  add({"mey_", layout("mey_", "meyi_", "meyi_la"), false, Stops::Own});
  add({"z_", layout("z_", "zi_", "zi_la"), false, Stops::Own});
  add({"ney_", layout("ney_", "neyi_", "neyi_la"), false, Stops::Own});
  add({"e_", replayed("e_", "ei_do", "e_la"), false, Stops::None});
  add({"e_ (all low)", replayed("e_", "e_do", "e_la"), false, Stops::None});
  add({"sazk_", layout("sazk_", "sazi_", "sazi_la"), false, Stops::None});
  add({"kanunk_", layout("kanunk_", "kanuni_", "kanuni_la"), false, Stops::None});
  add({"kem_", layout("kem_", "kemi_", "kemi_la"), false, Stops::None});
  add({"pi_", layout("pi_", "pi_ince_", "kanuni_la"), true, Stops::None});
  {
    FamilyRow ud{"udk_", layout("udk_", "udi_", "udi_la"), false, Stops::None};
    ud.sounds[2] = "ud_mi";
    add(ud);
  }
  add({"ake_", layout("ake_", "akei_", "akei_la"), false, Stops::Own});
  add({"mac_", layout("mac_", "maci_", "maci_la"), false, Stops::None});
  add({"cc_", layout("cc_", "cc_i_", "e_la"), true, Stops::Own});
  add({"ta_", layout("ta_", "ta_i_", "e_la"), true, Stops::None});
  add({"keman",
       {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa", "kelamkalinsol", "kemankalinla",
        "kemankalinsi", "kemanincedo", "kemanincere", "kemanincemi", "kemanincefa", "kemanincesol",
        "kemanincela"},
       false,
       Stops::Own});
  add({"q_", replayed("q_", "q_do", "kemi_la"), true, Stops::None});
  add({"kl_", layout("kl_", "kli_", "kanuni_la"), true, Stops::Own});
  add({"ko_", layout("ko_", "koi_", "ei_la"), true, Stops::Own});
  add({"uf_", layout("uf_", "ufi_", "neyi_la"), true, Stops::Own});
  add({"aa_", layout("aa_", "aai_", "maci_la"), true, Stops::None});
  add({"h_", layout("h_", "hi_", "mac_la"), true, Stops::None});
  add({"uk_", layout("uk_", "uki_", "ei_la"), true, Stops::Own});
  add({"ab_", layout("ab_", "abi_", "kemi_la"), true, Stops::None});
  add({"kkk_", layout("kkk_", "kkk_i_", "e_la"), true, Stops::Own});
  {
    FamilyRow dav{"dav_", layout("dav_", "dav_i_", "e_la"), true, Stops::None, false};
    dav.sounds[9] = "dav_mi";  // high mi replays the low mi
    add(dav);
  }
  add({"uh_", layout("uh_", "uhi_", "e_la"), true, Stops::Own});
  add({"dok_", replayed("dok_", "doki_do", "e_la"), true, Stops::Own});

  // Played by the new-sounds table only.
  add({"lens_", layout("lens_", "lensi_", "e_la"), true, Stops::None});
  // The zurna's stop list also names its unplayed high do.
  add({"zur_", replayed("zur_", "zur_do", "e_la"), true, Stops::Own, true, {"zuri_do"}});
  add({"kan_", layout("kan_", "kani_", "e_la"), true, Stops::None});
  add({"d_", replayed("d_", "di_do", "e_la"), true, Stops::None});
  add({"ss_", replayed("ss_", "ssi_do", "e_la"), true, Stops::None});
  add({"elz_", layout("elz_", "elzi_", "e_la"), true, Stops::None});
  add({"xo_", layout("xo_", "xoi_", "e_la"), true, Stops::None});
  add({"g_", layout("g_", "gi_", "e_la"), true, Stops::Own});

  // The bass layer: six keys only, bass do, mi (on both mi keys), la, high do and fa (on high fa).
  {
    FamilyRow bas{"bas", {}, false, Stops::None};
    bas.sounds[0] = "basdo1";
    bas.sounds[2] = "basmi2";
    bas.sounds[9] = "basmi2";
    bas.sounds[5] = "basla4";
    bas.sounds[7] = "basince_do5";
    bas.sounds[10] = "basfa3";
    add(bas);
  }
  return v;
}

std::vector<Family> build() {
  std::vector<Family> out;
  for (const FamilyRow& s : rows()) {
    Family f;
    f.name = s.name;
    f.sounds = s.sounds;
    f.keeps_handle = s.keeps_handle;
    if (s.stops == Stops::Own) f.stop = own_sounds(s);
    f.stop.insert(f.stop.end(), s.extra_stops.begin(), s.extra_stops.end());
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace

const std::string& Family::sound(int code) const {
  static const std::string kNone;
  for (std::size_t i = 0; i < kNoteKeys.size(); ++i)
    if (kNoteKeys[i] == code) return sounds[i];
  return kNone;
}

const std::vector<Family>& families() {
  static const std::vector<Family> all = build();
  return all;
}

const Family& family(const std::string& name) {
  for (const Family& f : families())
    if (f.name == name) return f;
  throw std::logic_error("unknown sound family: " + name);
}

}  // namespace dk::voices
