// What the text writer command remembers from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct WriterMemory {
  // The phrase-library index the text writer showed last (mmtext).
  int libraryIndex = 0;
};

// The area's one instance, reset when the module unloads.
inline WriterMemory& writerMemory() { return remembered<WriterMemory>(); }

}  // namespace text
