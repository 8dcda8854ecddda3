// Commands of the floating parcel panel.
#pragma once

namespace rgix {

// Opens the parcel panel.
void YdSolid();
// Runs the action the panel's last button asked for.
void MakeYDSolid();

}  // namespace rgix
