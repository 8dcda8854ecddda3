// The handlers of the facility commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void LandSetShare();
void SetSchool();

}  // namespace rgix
