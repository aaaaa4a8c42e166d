// The values that cross subsystems. Every other piece of state belongs to one object.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"
#include "platform/world.h"

namespace dk {

struct Globals {
  int nota = 0;          // instrument number, written by the instrument buttons and sound banks
  SoundHandle yanki = 0;  // last-note handle the bend keys act on; 0 when no note is known
  double ses = 0;        // fine-tune level of the test keys
  double renk = 0;       // colour theme number (persisted in "Settings.ini")
  double yok = 0;        // tutorial flag: 0 shows the first-use hints, 1 hides them ("Settingsx.ini")
  int drv = 0;           // tempo step
  int abank = 0;         // rhythm bank: 1 to 5, 6 for the variation bank
  int varvar = -1;       // variation family: 0 to 9 select one; the start value selects none
  int atak = 0;          // accent set
  int reklam = 1;        // advertisement gate: 1 locked, 0 open
  int dil = 0;           // exit-screen language: 0 Turkish, 1 English

  // Name and value of every global, for dumps.
  std::vector<std::pair<std::string, double>> fields() const {
    return {{"nota", nota},   {"yanki", static_cast<double>(yanki)},
            {"ses", ses},     {"renk", renk},
            {"yok", yok},     {"drv", drv},
            {"abank", abank}, {"varvar", varvar},
            {"atak", atak},   {"reklam", reklam},
            {"dil", dil}};
  }
};

inline Globals& globals(World& w) { return w.ext<Globals>(); }

}  // namespace dk
