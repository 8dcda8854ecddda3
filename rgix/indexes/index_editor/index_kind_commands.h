// The handlers of the index-block kind and renumbering commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void chgkind();
void chgcode();

}  // namespace rgix
