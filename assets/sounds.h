// The sound catalogue: every sound in sound-list order. A sound's number is its position in the
// list (sounds 30 to 33 are the test keys' `sdo`, `sre`, `smi`, `sfa`; 213 to 215, 217, 218 and
// 223 to 235 the numbered accents). The rendered files are DIR/sounds/NAME.ogg, with the list
// of names and lengths in DIR/sounds.txt. How each sound is made is in assets/sound_catalogue.h,
// which only the generator and the tests need.
#pragma once

#include <string>
#include <vector>

namespace dk {

// A sound's length in seconds, or a negative number for a name the catalogue lacks.
double sound_length(const std::string& name);

// A sound's number (its position in the sound list), or -1 for a name the catalogue lacks.
int sound_number(const std::string& name);

// The name of sound `number`; throws std::out_of_range outside 0 .. sound_count() - 1.
const std::string& sound_name(int number);

int sound_count();

// Every name, in sound-list order.
const std::vector<std::string>& sound_names();

// Whether the sound is made to loop (the rhythm loops, the variations and `uzun`).
bool sound_loops(const std::string& name);

// The file of a sound under an asset folder: ASSET_DIR/sounds/NAME.ogg.
std::string sound_file(const std::string& asset_dir, const std::string& name);

}  // namespace dk
