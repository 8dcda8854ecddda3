// "kgbuild.dat" of the current code standard's data folder, read and written whole.
#include "building/data/build_defaults.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"

namespace building {
namespace {

constexpr const wchar_t* kFileName = L"kgbuild.dat";

}  // namespace

CString buildDefaultsPath() {
  // The name is appended without a separator, so the folder has to end with one.
  CString folder;
  if (!M_GetPxaDataDir(folder)) return L"";
  return folder + kFileName;
}

plandb::ParameterFileRead ReadBuildDefaults(BuildDefaults& defaults) {
  return plandb::readDataFolderFile(
      kFileName, [&](CArchive& ar) { return loadBuildDefaults(ar, defaults); });
}

bool WriteBuildDefaults(const BuildDefaults& defaults, CString& why) {
  const CString path = buildDefaultsPath();
  // An empty path means that no data folder was found; the reason then names the bare file, there
  // being no full path to show.
  if (path.IsEmpty()) {
    why = M_FileReason(kFileName, plandb::installationProblem());
    return false;
  }
  const std::string record = buildDefaultsRecord(defaults);
  // The writer's reason is joined with the path, so the message tells which file failed. On
  // success `why` is left as it was.
  CString reason;
  if (plandb::writeParameterFile(
          path, {reinterpret_cast<const BYTE*>(record.data()), record.size()}, reason))
    return true;
  why = M_FileReason(path, reason);
  return false;
}

}  // namespace building
