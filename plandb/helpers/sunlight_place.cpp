#include "plandb/helpers/sunlight_place.h"

#include <vector>

namespace {

constexpr int SunlightPlace::*kIntegers[] = {&SunlightPlace::province, &SunlightPlace::place};
constexpr double SunlightPlace::*kReals[] = {
    &SunlightPlace::longitude,   &SunlightPlace::latitude, &SunlightPlace::pressure,
    &SunlightPlace::temperature, &SunlightPlace::altitude, &SunlightPlace::spacingFactor};
static_assert(sizeof(kIntegers) / sizeof(kIntegers[0]) * 4 +
                  sizeof(kReals) / sizeof(kReals[0]) * 8 ==
              kSunlightPlaceBytes);

}  // namespace

bool loadSunlightPlace(CArchive& ar, SunlightPlace& place) {
  SunlightPlace read;
  for (int SunlightPlace::*field : kIntegers) ar >> read.*field;
  for (double SunlightPlace::*field : kReals) ar >> read.*field;
  if (!ar.ok()) return false;
  place = read;
  return true;
}

std::string sunlightPlaceRecord(const SunlightPlace& place) {
  CMemFile bytes;
  CArchive archive(&bytes, CArchive::store);
  for (int SunlightPlace::*field : kIntegers) archive << place.*field;
  for (double SunlightPlace::*field : kReals) archive << place.*field;
  archive.Close();
  const std::vector<BYTE>& written = bytes.bytes();
  return std::string(written.begin(), written.end());
}

plandb::ParameterFileRead ReadSunlightPlace(SunlightPlace& place) {
  return plandb::readDataFolderFile(L"sunlight.dat",
                                    [&](CArchive& ar) { return loadSunlightPlace(ar, place); });
}
