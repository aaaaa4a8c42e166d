// What the shell's objects share of the advertising set-up.
#pragma once

#include "platform/world.h"

namespace dk {

// Shows the interstitial only when the service reports it exactly "Ready"; otherwise nothing is
// shown, retried or reported.
void show_interstitial_if_ready(World& w);

}  // namespace dk
