// Prints the note families as a listener measures them, a Markdown table: instrument, source,
// spectral centroid, attack (to 90 % of the peak), loudness (the loudest 400 ms), and the
// nearest family of another instrument on the same notes; then the notes whose partials spread.
//   sound_survey [ASSET_DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "assets/gen/audio_file.h"
#include "assets/sound_catalogue.h"
#include "assets/sounds.h"
#include "tests/assets/heard_instruments.h"
#include "tests/assets/listening.h"

using namespace dk;

namespace {

// Measures the recorded notes of the heard families and looks for the closest-sounding family of a
// different instrument. main works in two passes: the first decodes the files and builds one Row
// per heard family, the second compares the finished rows in pairs and prints the table. A Note
// keeps the spectrum and waveform that the comparison needs, so the second pass reads no files.
// Notes with uneven partials are collected during the first pass and listed after the table.
struct Note {
  listen::Samples s;
  listen::Spectrum spectrum;
  listen::Waveform wave;
};

const char* font_name(snd::Font f) { return f == snd::Font::FluidR3 ? "FluidR3" : "MuseScore"; }

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : DOKUN_ASSET_DIR;
  struct Row {
    std::string id, instrument, source;
    double centroid = 0, attack = 0, lufs = 0;
    std::map<int, Note> at;  // MIDI 60 and 69
  };
  std::vector<Row> rows;
  std::vector<std::string> spread;
  for (const auto& f : test::heard_families()) {
    const snd::Entry& low = snd::catalogue()[std::size_t(sound_number(f.low_do))];
    const auto& in = *std::get<snd::NoteSpec>(low.recipe).instrument;
    Row r;
    r.id = low.family;
    r.instrument = f.instrument;
    r.source = std::string(font_name(in.font)) + " " + std::to_string(in.bank) + ":" + std::to_string(in.program) +
               " (" + in.what.substr(in.what.rfind(": ") + 2) + ")";
    std::vector<double> attacks;
    int n = 0;
    for (const auto& e : snd::catalogue()) {
      if (!e.pitched() || e.family != low.family) continue;
      const audio::Decoded d = audio::read_sound(sound_file(dir, e.name));
      // One unreadable file ends the run with status 1. The table is printed after this loop, so
      // no partial table appears on standard output.
      if (!d.ok) {
        std::fprintf(stderr, "%s\n", d.error.c_str());
        return 1;
      }
      const listen::Samples& s = d.samples;
      const int midi = std::get<snd::NoteSpec>(e.recipe).midi;
      const std::size_t on = listen::onset(s);
      const listen::Spectrum sp = listen::mean_spectrum(s, snd::kRate, 0, snd::kRate);
      r.centroid += listen::centroid_hz(sp);
      r.lufs += listen::loudest_400ms(s, snd::kRate);
      attacks.push_back(listen::attack_seconds(listen::envelope(s, snd::kRate)));
      ++n;
      // The range starts well after the onset, so the attack does not disturb the pitch; at 44100
      // Hz it would run from 0.15 s to 0.65 s. The target is equal temperament on A 440: MIDI 60
      // gives about 261.6 Hz.
      const listen::Partials p = listen::partials_pitch(s, snd::kRate, on + 6615, on + 28665,
                                                        440.0 * std::pow(2.0, (midi - 69) / 12.0));
      if (p.spread_cents > 12) {
        char line[200];
        std::snprintf(line, sizeof line, "%s (%s): partials spread %.1f cents", e.name.c_str(), f.instrument.c_str(),
                      p.spread_cents);
        spread.push_back(line);
      }
      // Just these two pitches are kept for the comparison, and the first recording of each wins.
      if ((midi == 60 || midi == 69) && !r.at.count(midi)) r.at[midi] = {s, sp, listen::waveform(s, snd::kRate / 2)};
    }
    r.centroid /= n;
    r.lufs /= n;
    std::sort(attacks.begin(), attacks.end());
    // With an even count this takes the upper of the two middle values: of four attacks, the
    // third.
    r.attack = attacks[attacks.size() / 2];
    rows.push_back(std::move(r));
  }
  std::printf("| family | instrument | source | centroid Hz | attack ms (median) | loudest 400 ms LUFS | nearest other instrument | cosine | correlation |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& a : rows) {
    double best_cos = 0, best_corr = 0;
    std::string nearest = "-";
    for (const Row& b : rows) {
      // Families of the same instrument would be trivial matches. Bas and Test get rows of their
      // own but are not offered as a neighbour.
      if (b.instrument == a.instrument || b.instrument == "Bas" || b.instrument == "Test") continue;
      for (int midi : {60, 69}) {
        // Families are compared on the pitches both have; with none in common the row keeps "-"
        // and zeros.
        if (!a.at.count(midi) || !b.at.count(midi)) continue;
        const double c = listen::spectral_cosine(a.at.at(midi).spectrum, b.at.at(midi).spectrum);
        const double w = listen::waveform_correlation(a.at.at(midi).wave, b.at.at(midi).wave, 220);
        if (c > best_cos) best_cos = c, best_corr = std::max(best_corr, w), nearest = b.id;
      }
    }
    std::printf("| %s | %s | %s | %.0f | %.0f | %.1f | %s | %.3f | %.3f |\n", a.id.c_str(), a.instrument.c_str(),
                a.source.c_str(), a.centroid, a.attack * 1000, a.lufs, nearest.c_str(), best_cos, best_corr);
  }
  std::printf("\nNotes whose partials spread more than 12 cents:\n");
  for (const auto& s : spread) std::printf("- %s\n", s.c_str());
  return 0;
}
