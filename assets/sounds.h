// The sound catalogue: every sound in sound-list order.
#pragma once

#include <string>

namespace dk {

// A sound's length in seconds, or a negative number for a name the catalogue lacks.
double sound_length(const std::string& name);

}  // namespace dk
