// The town table "place.dat" of the sunlight place picker: fixed 38-byte records without a
// header, sorted by province: a 22-byte GBK name ended by a zero byte when shorter, then the
// longitude and latitude as little-endian doubles.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/base/cstring.h"

namespace pxa {

inline constexpr int kPlaceRecordBytes = 38;
inline constexpr int kPlaceNameBytes = 22;
inline constexpr int kPlaceCount = 2269;

// The 32 provinces in list order, and the first record of each with the end as the 33rd entry.
extern const std::array<const wchar_t*, 32> kPlaceProvinces;
extern const std::array<int, 33> kPlaceProvinceStarts;

struct PlaceRecord {
  CString name;
  double longitude = 0;  // degrees east
  double latitude = 0;   // degrees north
};

// The record's 38 bytes; false when the name does not fit 22 GBK bytes (or has no GBK form).
bool PlaceRecordBytes(const PlaceRecord& record, std::string& bytes);
// The record of 38 bytes.
PlaceRecord PlaceRecordOf(const char* bytes);

// The file's records of the province (0 … 31) in file order. False, with the reason, when the
// file cannot be opened or ends before the province's last record; the list is then empty.
bool ReadProvincePlaces(const CString& file, int province, std::vector<PlaceRecord>& places,
                        CString& why);

}  // namespace pxa
