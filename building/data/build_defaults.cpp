#include "building/data/build_defaults.h"

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "plandb/helpers/registry_folders.h"

namespace building {

namespace {

// The fields in file order: the integers, then the doubles.
constexpr int BuildDefaults::*kIntegers[] = {
    &BuildDefaults::showFill,      &BuildDefaults::showShadow,   &BuildDefaults::showFloors,
    &BuildDefaults::showBalconies, &BuildDefaults::showPillars,  &BuildDefaults::showDetail,
    &BuildDefaults::singleWindowTexture, &BuildDefaults::showWindowFrames,
    &BuildDefaults::gradientKind};
constexpr double BuildDefaults::*kReals[] = {
    &BuildDefaults::gradientAngle, &BuildDefaults::shadowLength, &BuildDefaults::shadowAngle,
    &BuildDefaults::parapetHeight, &BuildDefaults::innerOffset,  &BuildDefaults::textHeight,
    &BuildDefaults::lineWidth};
static_assert(sizeof(kIntegers) / sizeof(kIntegers[0]) * 4 +
                  sizeof(kReals) / sizeof(kReals[0]) * 8 ==
              kBuildDefaultsBytes);

}  // namespace

CString buildDefaultsPath() {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return L"";
  return folder + L"kgbuild.dat";
}

bool ReadBuildDefaults(const CString& path, BuildDefaults& defaults) {
  CFile file;
  if (path.IsEmpty() || !file.Open(path, CFile::modeRead) ||
      file.GetLength() < ULONGLONG(kBuildDefaultsBytes))
    return false;
  CArchive archive(&file, CArchive::load);
  BuildDefaults read;
  for (int BuildDefaults::*field : kIntegers) archive >> read.*field;
  for (double BuildDefaults::*field : kReals) archive >> read.*field;
  if (!archive.ok()) return false;
  defaults = read;
  return true;
}

bool WriteBuildDefaults(const CString& path, const BuildDefaults& defaults) {
  if (path.IsEmpty()) return false;
  CMemFile bytes;
  CArchive archive(&bytes, CArchive::store);
  for (int BuildDefaults::*field : kIntegers) archive << defaults.*field;
  for (double BuildDefaults::*field : kReals) archive << defaults.*field;
  archive.Close();
  if (!archive.ok()) return false;
  const std::vector<BYTE>& written = bytes.bytes();
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(written.data()), written.size()));
}

}  // namespace building
