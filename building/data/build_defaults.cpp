// The sixteen values of "kgbuild.dat" as the archive reads and writes them.
#include "building/data/build_defaults.h"

#include <vector>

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

bool loadBuildDefaults(CArchive& ar, BuildDefaults& defaults) {
  BuildDefaults read;
  for (int BuildDefaults::*field : kIntegers) ar >> read.*field;
  for (double BuildDefaults::*field : kReals) ar >> read.*field;
  if (!ar.ok()) return false;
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

}  // namespace building
