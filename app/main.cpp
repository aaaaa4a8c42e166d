// The dokun program.
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/headless/headless.h"

int main(int argc, char** argv) {
  int frames = 60;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  dk::HeadlessPlatform hp;
  hp.world().add_room({"bos", {}, nullptr});
  hp.world().start("bos");
  hp.frames(frames);
  std::cout << "ran " << frames << " frames\n";
  return 0;
}
