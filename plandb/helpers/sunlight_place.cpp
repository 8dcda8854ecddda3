// The eight values of "sunlight.dat" as the archive reads and writes them.
#include "plandb/helpers/sunlight_place.h"

#include "plandb/helpers/plain_record.h"

namespace {

// Loads and writes the place through one record built from two member tables, so the order of the
// pointers decides which value lands in which member.
constexpr int SunlightPlace::*kIntegers[] = {&SunlightPlace::province, &SunlightPlace::place};
constexpr double SunlightPlace::*kReals[] = {
    &SunlightPlace::longitude,   &SunlightPlace::latitude, &SunlightPlace::pressure,
    &SunlightPlace::temperature, &SunlightPlace::altitude, &SunlightPlace::spacingFactor};
constexpr plandb::PlainRecord<SunlightPlace> kRecord{kIntegers, kReals};
// 2 integers of 4 bytes and 6 doubles of 8 make 56.
static_assert(kRecord.bytes() == kSunlightPlaceBytes);

}  // namespace

bool loadSunlightPlace(CArchive& ar, SunlightPlace& place) { return kRecord.load(ar, place); }

std::string sunlightPlaceRecord(const SunlightPlace& place) { return kRecord.written(place); }
