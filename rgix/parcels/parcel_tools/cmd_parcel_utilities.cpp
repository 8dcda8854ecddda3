// Small parcel utility commands.
#include "host/base/cstring.h"
#include "host/rx/print.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/parcels/parcel_tools/parcel_tools_commands.h"

namespace rgix {

// Prints the system's support folder (an empty line while the installation folder is unknown).
void PxaDir() {
  CString folder;
  M_GetPxaSysDir(folder);
  acutPrintf(L"\n%s", folder.GetString());
}

}  // namespace rgix
