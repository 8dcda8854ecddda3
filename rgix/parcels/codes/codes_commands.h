// The handlers of the land-use code commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void SetCodeLand();

}  // namespace rgix
