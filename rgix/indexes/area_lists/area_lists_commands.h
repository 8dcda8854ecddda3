// Handlers of the area lists.
#pragma once

namespace rgix {

// Prints the gross and net areas of the chosen parcels per land-use code.
void LandArea();
// Prints the floor areas of the chosen parcels per land-use code.
void LandBudAreaOut();
// Draws or writes the list of existing units of the chosen parcels.
void LandXZGrid();

}  // namespace rgix
