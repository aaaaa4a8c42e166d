// The dokun program.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/game.h"
#include "assets/catalogue.h"
#include "platform/headless/headless.h"

int main(int argc, char** argv) {
  int frames = 60;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  dk::HeadlessPlatform hp;
  dk::register_game(hp.world());
  hp.world().start(dk::kFirstScreen);
  hp.frames(frames);
  std::cout << "ran " << frames << " frames\n";
  return 0;
}
