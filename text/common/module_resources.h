// The module's resources: its bitmaps are the PNG files of "image/text/" in the installation
// folder, each named by its number. A handler that shows a window makes them current for its
// scope.
#pragma once

#include "host/win/bitmap.h"

namespace text {

// The folder of the module's bitmaps; empty while the installation folder is unknown.
CString moduleResourceFolder();

class ModuleResources : public PxaResourceScope {
 public:
  ModuleResources() : PxaResourceScope(moduleResourceFolder()) {}
};

}  // namespace text
