// What the parcel's listing and value texts show beside its plain fields.
#pragma once

#include <variant>

#include "host/base/cstring.h"

class AcdbPxaLand;

namespace plandb::land {

// The parcel's totals, each worked out once.
struct Totals {
  double totalArea = 0, landArea = 0, roadArea = 0, budArea = 0, peopleRate = 0, power = 0,
         water = 0, telec = 0, gasFire = 0, traffic = 0, price = 0;
  int people = 0, homes = 0, bikes = 0, cars = 0;
  CString outStr, shareStr;
};

Totals totalsOf(const AcdbPxaLand& land);

// One of the parcel's value texts before it is formatted: its name, whether it is a total (1),
// its unit and its value (a text, a whole number or a real).
struct ValueRow {
  const wchar_t* name;
  int total;
  const wchar_t* unit;
  std::variant<CString, long, double> value;
};

// The region type's name: 一般地区, 重点地区 or 发展预留区.
const wchar_t* regionText(int regionType);

}  // namespace plandb::land
