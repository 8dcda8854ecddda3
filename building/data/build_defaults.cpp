// The sixteen values of "kgbuild.dat" as the archive reads and writes them.
#include "building/data/build_defaults.h"

#include "plandb/helpers/plain_record.h"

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
constexpr plandb::PlainRecord<BuildDefaults> kRecord{kIntegers, kReals};
static_assert(kRecord.bytes() == kBuildDefaultsBytes);

}  // namespace

bool loadBuildDefaults(CArchive& ar, BuildDefaults& defaults) { return kRecord.load(ar, defaults); }

std::string buildDefaultsRecord(const BuildDefaults& defaults) { return kRecord.written(defaults); }

}  // namespace building
