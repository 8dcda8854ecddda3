// The handlers of the index-block kind and renumbering commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

#include "rgix/indexes/index_editor/index_editor_commands.h"

namespace rgix {

void chgkind();
void chgcode();

// chgcode's prompts; chgkind chooses its drawing in a dialog before it asks for the parcels.
inline constexpr const wchar_t* kChgcodePrompts[] = {kPickIndexInserts, kFirstNumber};

}  // namespace rgix
