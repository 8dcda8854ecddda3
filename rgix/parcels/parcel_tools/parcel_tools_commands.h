// The handlers of the parcel commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void PxaDir();
void HatchToLand();
void SetLandDef();

}  // namespace rgix
