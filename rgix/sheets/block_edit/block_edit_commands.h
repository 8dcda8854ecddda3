// The handler of the block editing in its own drawing; its name and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void OpenBlkEdit();

}  // namespace rgix
