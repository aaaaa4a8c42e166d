// dokun_soundgen: renders the sound catalogue. The build runs it (assets/gen/CMakeLists.txt):
//   dokun_soundgen --fluidr3 FILE --musescore FILE --out DIR [--jobs N] [--verbose] [NAME ...]
// Without names it renders every sound into DIR/sounds/ and writes DIR/sounds.txt; with names,
// just those sounds. --verbose reports each sound's time and each note's tuning.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "assets/gen/sound_render.h"

int main(int argc, char** argv) {
  dk::snd::RenderOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--fluidr3" && i + 1 < argc) o.soundfonts[int(dk::snd::Font::FluidR3)] = argv[++i];
    else if (a == "--musescore" && i + 1 < argc) o.soundfonts[int(dk::snd::Font::MuseScore)] = argv[++i];
    else if (a == "--out" && i + 1 < argc) o.out_dir = argv[++i];
    else if (a == "--jobs" && i + 1 < argc) o.jobs = std::atoi(argv[++i]);
    else if (a == "--verbose") o.verbose = true;
    else if (!a.empty() && a[0] == '-') {
      std::cerr << "usage: dokun_soundgen --fluidr3 FILE --musescore FILE --out DIR [--jobs N] [NAME ...]\n";
      return 2;
    } else o.only.push_back(a);
  }
  if (o.soundfonts[0].empty() || o.soundfonts[1].empty() || o.out_dir.empty()) {
    std::cerr << "dokun_soundgen: --fluidr3, --musescore and --out are needed\n";
    return 2;
  }
  const dk::snd::RenderReport r = dk::snd::render_catalogue(o);
  for (const auto& w : r.warnings) std::cerr << "dokun_soundgen: " << (o.verbose ? "" : "warning: ") << w << '\n';
  for (const auto& e : r.errors) std::cerr << "dokun_soundgen: error: " << e << '\n';
  std::printf("dokun_soundgen: %d sounds, %.1f MB, in %.1f s on %d threads\n", r.rendered, r.bytes / 1e6, r.seconds,
              r.threads);
  return r.errors.empty() ? 0 : 1;
}
