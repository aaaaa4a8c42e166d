// The five voice tables as data: which instrument numbers each answers, with which families, in
// table order (layer 1 of a layered voice before its layer 2).

#include <stdexcept>

#include "voices/voice_table.h"

namespace dk::voices {

namespace {

struct Row {
  int nota;
  const char* family;
};

VoiceTable make(const std::string& name, std::initializer_list<Row> rows) {
  VoiceTable t;
  t.name = name;
  for (const Row& r : rows) t.layers.push_back({r.nota, &family(r.family)});
  return t;
}

std::vector<VoiceTable> build() {
  std::vector<VoiceTable> v;
  // The main table: 1 to 25 one layer each, 26 to 31 layered voices.
  v.push_back(make("cal", {{1, "kavakk_"},  {2, "mey_"},         {3, "z_"},     {4, "ney_"},   {5, "e_"},
                           {6, "sazk_"},    {7, "kanunk_"},      {8, "kem_"},   {9, "pi_"},    {10, "udk_"},
                           {11, "ake_"},    {12, "mac_"},        {13, "cc_"},   {14, "ta_"},   {15, "keman"},
                           {16, "q_"},      {17, "kl_"},         {18, "ko_"},   {19, "uf_"},   {20, "aa_"},
                           {21, "h_"},      {22, "uk_"},         {23, "ab_"},   {24, "kkk_"},  {25, "dav_"},
                           {26, "e_ (all low)"}, {26, "keman"},  {27, "ab_"},   {27, "kavakk_"},
                           {28, "uk_"},     {28, "ta_"},         {29, "ko_"},   {29, "ney_"},
                           {30, "mey_"},    {30, "keman"},       {31, "keman"}, {31, "kavakk_"}}));
  // The mixed-voice table: 40 down to 32, two layers each.
  v.push_back(make("cal_karma", {{40, "dav_"},  {40, "q_"},      {39, "aa_"},   {39, "keman"},
                                 {38, "z_"},    {38, "ney_"},    {37, "kavakk_"}, {37, "e_"},
                                 {36, "e_"},    {36, "ab_"},     {35, "ney_"},  {35, "keman"},
                                 {34, "keman"}, {34, "kanunk_"}, {33, "e_"},    {33, "z_"},
                                 {32, "udk_"},  {32, "mac_"}}));
  // The new-sounds table: 41 to 50.
  v.push_back(make("yeni_sesler_cal", {{41, "lens_"}, {42, "zur_"}, {43, "dok_"}, {44, "kan_"}, {45, "d_"},
                                       {46, "ss_"},   {47, "elz_"}, {48, "uh_"},  {49, "xo_"},  {50, "g_"}}));
  // The bass table: the same bass layer under eleven numbers.
  v.push_back(make("baslar_cal", {{5, "bas"},  {6, "bas"},  {9, "bas"},  {14, "bas"}, {20, "bas"}, {23, "bas"},
                                  {41, "bas"}, {45, "bas"}, {46, "bas"}, {47, "bas"}, {49, "bas"}}));
  // The on form of the voice-table switch: a second voice for seven numbers.
  v.push_back(make("o_fon2", {{41, "z_"}, {45, "keman"}, {20, "uh_"}, {49, "dok_"}, {14, "dok_"},
                              {5, "kavakk_"}, {23, "kavakk_"}}));
  return v;
}

}  // namespace

const VoiceTable& table(const std::string& name) {
  static const std::vector<VoiceTable> all = build();
  for (const VoiceTable& t : all)
    if (t.name == name) return t;
  throw std::logic_error("unknown voice table: " + name);
}

}  // namespace dk::voices
