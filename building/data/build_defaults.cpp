#include "building/data/build_defaults.h"

#include <vector>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"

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

bool parseBuildDefaults(const std::string& bytes, BuildDefaults& defaults) {
  if (bytes.size() < std::size_t(kBuildDefaultsBytes)) return false;
  CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
  CArchive archive(&file, CArchive::load);
  BuildDefaults read;
  for (int BuildDefaults::*field : kIntegers) archive >> read.*field;
  for (double BuildDefaults::*field : kReals) archive >> read.*field;
  if (!archive.ok()) return false;
  defaults = read;
  return true;
}

std::string buildDefaultsRecord(const BuildDefaults& defaults) {
  CMemFile bytes;
  CArchive archive(&bytes, CArchive::store);
  for (int BuildDefaults::*field : kIntegers) archive << defaults.*field;
  for (double BuildDefaults::*field : kReals) archive << defaults.*field;
  archive.Close();
  const std::vector<BYTE>& written = bytes.bytes();
  return std::string(written.begin(), written.end());
}

bool WriteBuildDefaults(const CString& path, const BuildDefaults& defaults) {
  return !path.IsEmpty() && writeFileAtomically(path, buildDefaultsRecord(defaults));
}

}  // namespace building
