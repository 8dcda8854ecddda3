// What the block edit remembers from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct BlockEditMemory {
  // The block that OpenBlkEdit edits in its own drawing (empty when no edit is under way).
  CString editedBlockName;
};

// The area's one instance, reset when the module unloads.
inline BlockEditMemory& blockEditMemory() { return remembered<BlockEditMemory>(); }

}  // namespace rgix
