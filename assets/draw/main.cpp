// dokun-assets: draws the picture catalogue.
//   dokun-assets --out DIR [--jobs N]   every sprite into DIR/sprites/NAME.png, and DIR/sprites.txt
//   dokun-assets --sheet FILE           one PNG with every sprite, labelled, to look at
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "assets/draw/render.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: dokun-assets --out DIR [--jobs N] | --sheet FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, sheet;
  // Half the cores, at most eight: the build runs beside other work on a shared machine.
  int jobs = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency() / 2)));
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (!std::strcmp(argv[i], "--out") && has_value) out = argv[++i];
    else if (!std::strcmp(argv[i], "--sheet") && has_value) sheet = argv[++i];
    else if (!std::strcmp(argv[i], "--jobs") && has_value) jobs = std::max(1, std::atoi(argv[++i]));
    else return usage();
  }
  if (out.empty() == sheet.empty()) return usage();
  std::string error;
  const bool ok = out.empty() ? dk::draw::write_sheet(sheet, error) : dk::draw::render_all(out, jobs, error);
  // Let leak checkers see a clean exit: drop the caches of cairo and fontconfig.
  cairo_debug_reset_static_data();
  FcFini();
  if (!ok) {
    std::fprintf(stderr, "dokun-assets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
