// The control indexes of one parcel as the index editor holds them: read from the parcel, filled
// from a land-use code row, recalculated into areas and capacities, written back.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "plandb/entities/land/land_values_record.h"
#include "plandb/helpers/land_codes/land_codes.h"

class AcdbPxaLand;

namespace rgix {

// The parcel's values record as the editor edits it, with beside it the setbacks as their combos
// show them, the derived areas and capacities, and the facilities.
struct LandIndexes : plandb::LandValues {
  // The editor's values before a parcel is read.
  LandIndexes() {
    perPeop = 3.5;
    powerScale = 0;
  }
  // the setbacks in whole metres as text
  CString backDistTextE, backDistTextS, backDistTextW, backDistTextN;
  // derived areas and capacities
  double totalArea = 0, landArea = 0, budArea = 0, peopleRate = 0;
  int totalBike = 0, totalCar = 0, totalHome = 0, totalPeople = 0;
  double totalWater = 0, totalPower = 0, totalTelec = 0, totalGasFire = 0, totalTraffic = 0,
         totalPrice = 0;
  // public facilities: block names in list order
  std::vector<CString> facilities;
};

// The status line's message when an index is negative.
inline constexpr const wchar_t* kNegativeIndex = L"错误，不能输入负值!";

// A value rounded to three decimals as its "%.3f" text reads back.
double roundedTo3(double value);

// True when any value that the recalculation checks is negative.
bool hasNegativeIndex(const LandIndexes& v);

// Recomputes the areas and capacities; false (nothing changed) when an index is negative.
bool recalculateIndexes(LandIndexes& v);

// Fills the code, the name and the default indexes from the first row whose code equals `code`
// ignoring case; false, nothing changed, when no row has it.
bool applyLandCodeRow(LandIndexes& v, const plandb::LandCodeTable& table, const CString& code);

// The facility names joined for the read-only text: each followed by ";\r\n" when there are two
// or more.
CString facilityText(const std::vector<CString>& names);

// Every value from the parcel (open for read); facility names of ids that open as block records.
void readLandIndexes(const AcdbPxaLand& land, LandIndexes& v);

// Writes the values into the parcel (open for write), the facility ids last; an empty mixed code
// clears the mix ratio.
void writeLandIndexes(AcdbPxaLand& land, const LandIndexes& v, const AcDbObjectIdArray& facilities);

}  // namespace rgix
