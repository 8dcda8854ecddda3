// The eleven display switches, each the worker with its number.
#include "rgix/parcels/display/display_commands.h"
#include "rgix/parcels/display/display_switches.h"

namespace rgix {

void ShowLandSolid() { ShowLandFlag(0); }
void ShowLandCode() { ShowLandFlag(1); }
void ShowLandBorder() { ShowLandFlag(2); }
void ShowLandCircle() { ShowLandFlag(3); }
void ShowLandAir() { ShowLandFlag(4); }
void ShowLandShare() { ShowLandFlag(5); }
void ShowLandPat() { ShowLandFlag(6); }
void ShowLandLink() { ShowLandFlag(7); }
void ChgLandOldFlg() { ShowLandFlag(8); }
void ShowLandRgix() { ShowLandFlag(9); }
void ShowLandName() { ShowLandFlag(10); }

}  // namespace rgix
