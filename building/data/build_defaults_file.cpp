// "kgbuild.dat" of the current code standard's data folder, read whole and parsed.
#include "building/data/build_defaults.h"
#include "host/base/file.h"
#include "plandb/helpers/registry_folders.h"

namespace building {

CString buildDefaultsPath() {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return L"";
  return folder + L"kgbuild.dat";
}

bool ReadBuildDefaults(const CString& path, BuildDefaults& defaults) {
  std::string bytes;
  return !path.IsEmpty() && readWholeFile(path, bytes) && parseBuildDefaults(bytes, defaults);
}

}  // namespace building
