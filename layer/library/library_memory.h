// What the drawing-file library remembers from the module's load to its unload.
#pragma once

#include <memory>

#include "layer/library/file_dlg_bar.h"
#include "layer/module_state.h"

namespace layer {

struct LibraryMemory {
  std::unique_ptr<CMyDlgBar> fileBar;  // the drawing-file library bar, null when none
};

// The area's one instance, reset when the module unloads.
inline LibraryMemory& libraryMemory() { return remembered<LibraryMemory>(); }

}  // namespace layer
