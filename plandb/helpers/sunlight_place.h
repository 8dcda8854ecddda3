// The place of the project for the sunlight analysis, "sunlight.dat" in the data folder: two
// 32-bit integers then six doubles, little-endian, 56 bytes, as the framework's archive writes
// them. The last value is the sunlight spacing factor the buildings draw with.
#pragma once

#include <string>

#include "host/base/archive.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/parameter_file.h"

struct SunlightPlace {
  int province = 21;          // index in the place table
  int place = 0;              // index within the province
  double longitude = 113.0;   // 东经, degrees
  double latitude = 28.21;    // 北纬, degrees
  double pressure = 1013.0;   // 气压, millibar
  double temperature = 10.0;  // 温度, degrees Celsius
  double altitude = 35.0;     // 海拔, metres
  double spacingFactor = 1.2;
};

inline constexpr int kSunlightPlaceBytes = 56;

// Loads the eight values in file order: taken only when all of them read.
PLANDB_API bool loadSunlightPlace(CArchive& ar, SunlightPlace& place);
// The eight values as the file holds them.
PLANDB_API std::string sunlightPlaceRecord(const SunlightPlace& place);
// Reads the data folder's "sunlight.dat" into the place: a missing or damaged file leaves it as
// it was (a damaged one is told by what this answers and kept beside it).
PLANDB_API plandb::ParameterFileRead ReadSunlightPlace(SunlightPlace& place);
