// The host's colour dialog on its true-colour tab, for the building colours.
#pragma once

#include "host/db/adesk.h"

namespace building {

// Shows the colour (packed red + 256 green + 65536 blue) without the by-layer and by-block
// choices: 1 and the chosen colour packed, or 0 when cancelled.
int PickTrueColor(Adesk::UInt32& rgb);

}  // namespace building
