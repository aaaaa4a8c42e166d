// Every sound name the program's objects need (voice tables, letter keys, test keys, pads, rhythm
// slots, variations, accents, the exit screen), written down apart from the catalogue, so the tests
// compare two independent lists.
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

// The loop of each playing slot object, rhythm banks 1 to 5 (A to E), slots 1 to 10,
// and the rhythm picture it shows ("" where the object leaves the display unchanged).
struct Slot {
  const char* loop;
  const char* picture;
};
extern const std::array<std::array<Slot, 10>, 5> kBankSlots;

// Variation k of families 0 to 9 (note family 4: oy1, oy3, oy2), and for the variation bank:
// the rhythm picture of the bank-6 slot that selects the family.
extern const std::array<std::array<const char*, 3>, 10> kVariations;
extern const std::array<const char*, 10> kVariationPictures;

// The numbered accent sounds.
extern const std::array<int, 18> kNumberedAccents;

}  // namespace dk::test
