// Every sound name the Parts' tables need, written down from the Parts themselves (piece-01.md
// 1.103, 1.104, 1.106, 1.107, 2.101 to 2.104, 0.2; piece-02.md 2.201, 2.202, 3.102, 3.104, 3.105,
// 3.106, 3.109, 4.103), not from the catalogue, so the tests compare two independent lists.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace dk::test {

struct NeededNote {
  std::string name;
  int midi;  // the note the name ends in: low do..si C4..B4, high do..la C5..A5, bass C2..C3
};

// Every note sound of the voice tables, the letter key objects, the bass table and the test keys.
std::vector<NeededNote> needed_notes();

// The effect pads' sounds, the named accents, the click and the exit screen's song.
std::vector<std::string> needed_other_sounds();

// Part 3.102: the loop of each playing slot object, rhythm banks 1 to 5 (A to E), slots 1 to 10,
// and the rhythm picture it shows ("" where the object leaves the display unchanged).
struct Slot {
  const char* loop;
  const char* picture;
};
extern const std::array<std::array<Slot, 10>, 5> kBankSlots;

// Part 3.105: variation k of families 0 to 9 (note family 4: oy1, oy3, oy2), and Part 3.104:
// the rhythm picture of the bank-6 slot that selects the family.
extern const std::array<std::array<const char*, 3>, 10> kVariations;
extern const std::array<const char*, 10> kVariationPictures;

// Part 3.109: the numbered accent sounds.
extern const std::array<int, 18> kNumberedAccents;

}  // namespace dk::test
