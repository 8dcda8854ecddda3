// The parcel display switches: one flag of the parcel per switch, some kept once per theme.
#pragma once

#include "host/base/cstring.h"

class AcdbPxaLand;

namespace rgix {

// The eleven switches, in the order of their numbers.
inline constexpr int kDisplaySwitchCount = 11;

// The question asked for a switch; empty outside 0..10.
CString displaySwitchPrompt(int which);
// The parcel's flag of the switch, for the theme when the flag is kept per theme; 0 when unset.
int landDisplayFlag(const AcdbPxaLand& land, int which, int theme);
// Sets the flag (per-theme flags for that theme only); the leader switch first measures the
// index block.
void setLandDisplayFlag(AcdbPxaLand& land, int which, int theme, int value);

// Asks for parcels (Enter takes all) and the new state of the switch, offering the opposite of
// the first parcel's; 1 when parcels were changed.
int ShowLandFlag(int which);

}  // namespace rgix
