// Every instrument button's label against the instrument its number sounds as: the label the
// picture catalogue draws, the family the number plays, and that family's preset.
#include <gtest/gtest.h>

#include <set>

#include "assets/sound_catalogue.h"
#include "assets/sounds.h"
#include "assets/sprite_catalogue.h"
#include "tests/assets/heard_instruments.h"

namespace dk::test {
namespace {

const snd::Instrument& instrument_of(const std::string& sound) {
  const int n = sound_number(sound);
  if (n < 0) throw std::out_of_range("no sound " + sound);
  const auto* note = std::get_if<snd::NoteSpec>(&snd::catalogue()[std::size_t(n)].recipe);
  if (!note) throw std::out_of_range(sound + " is no note");
  return *note->instrument;
}

std::string first_word(const std::string& s) { return s.substr(0, s.find(' ')); }

std::string heard_as(const std::string& low_do) {
  for (const auto& f : heard_families())
    if (f.low_do == low_do) return f.instrument;
  return "";
}

// Whether a label names that instrument: its first word is the instrument's, or its other name.
bool names(const std::string& label, const HeardInstrument& h) {
  return first_word(label) == first_word(h.name) || (!h.also.empty() && label == h.also);
}

TEST(InstrumentLabels, EachButtonCarriesItsLabel) {
  ASSERT_EQ(button_sounds().size(), 50u);
  for (const auto& b : button_sounds()) {
    const SpriteDef* sprite = find_sprite("etiket_" + b.button);
    ASSERT_NE(sprite, nullptr) << b.button;
    std::string text = sprite->look.text;
    for (char& c : text)
      if (c == '\n') c = ' ';
    EXPECT_EQ(text, b.label) << b.button;
  }
}

TEST(InstrumentLabels, EveryFamilySoundsAsTheInstrumentItIsHeardAs) {
  std::set<std::string> covered;
  for (const auto& f : heard_families()) {
    const snd::Instrument& in = instrument_of(f.low_do);
    EXPECT_EQ(in.name, f.instrument) << f.low_do;
    const auto& programs = heard(f.instrument).programs;
    EXPECT_NE(std::find(programs.begin(), programs.end(), in.program), programs.end())
        << f.low_do << " plays " << in.what << ", which is no " << f.instrument;
    covered.insert(in.id);
  }
  for (const auto& in : snd::instruments()) EXPECT_TRUE(covered.count(in.id)) << in.id << " is heard as nothing";
}

TEST(InstrumentLabels, EveryLabelNamesWhatItsNumberPlays) {
  for (const auto& b : button_sounds()) {
    ASSERT_FALSE(b.low_dos.empty()) << b.button;
    std::vector<const HeardInstrument*> layers;
    for (const auto& low_do : b.low_dos) layers.push_back(&heard(heard_as(low_do)));
    if (layers.size() == 1) {
      EXPECT_TRUE(names(b.label, *layers[0])) << b.button << " says " << b.label << " but plays " << layers[0]->name;
      continue;
    }
    // A mixed voice's label is the name of a style, or names its instruments and no others.
    std::string rest = b.label;
    for (const auto& h : heard_instruments()) {
      const std::string word = first_word(h.name);
      if (rest.find(word) == std::string::npos) continue;
      const bool played = std::any_of(layers.begin(), layers.end(), [&](const HeardInstrument* l) { return first_word(l->name) == word; });
      EXPECT_TRUE(played) << b.button << " says " << b.label << " but plays no " << h.name;
    }
  }
}

TEST(InstrumentLabels, ButtonsOfOneNumberSayTheSame) {
  for (const auto& a : button_sounds())
    for (const auto& b : button_sounds())
      if (a.number == b.number) {
        EXPECT_EQ(a.label, b.label) << a.button << " and " << b.button;
      }
}

}  // namespace
}  // namespace dk::test
