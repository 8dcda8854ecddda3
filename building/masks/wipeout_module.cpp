// Loading the host's wipeout module on demand.
#include "building/masks/masks.h"
#include "host/ed/findfile.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "plandb/helpers/registration.h"

namespace building {

// A module that is already loaded returns 1 before the file search and prints nothing.
int LoadModuleFile(const wchar_t* file) {
  if (M_IsModuleLoaded(file)) return 1;
  wchar_t found[4096];
  if (acedFindFile(file, found) != RTNORM) {
    acutPrintf(L"\n找不到CAD扩展工具的\"%s\"文件!", file);
    return 0;
  }
  // Loads by the path the search found, while both messages show the name the caller passed.
  if (!acrxLoadModule(found, false, true)) {
    acutPrintf(L"\n加载\"%s\"文件出错!", file);
    return 0;
  }
  return 1;
}

int LoadWipeoutModule() { return LoadModuleFile(kWipeoutModule); }

}  // namespace building
