// plandb::LandValues: a parcel's control-index values in one record, each under the name of its
// member in the parcel's field table (without "m_"). Read from and written to a parcel by walking
// that table, so a value added to the table travels with the record.
#pragma once

#include <span>
#include <variant>

#include "host/base/cstring.h"
#include "host/base/status.h"
#include "plandb/helpers/export.h"

class AcdbPxaLand;

namespace plandb {

// At the values of a new parcel. Small integers are held as int, so that an editor can hold a
// negative entry long enough to refuse it.
struct PLANDB_API LandValues {
  // texts
  CString landIndex, landCode, secondCode, landName, unitName, unitType, unitSize, plex1, plex2,
      htchPatnm, remark, contrlTxt, powerCode, landType;

  // small integers
  int maxHeight = 0, minHeight = 0, viewType = 0, regionType = 0, classValue = 0;

  // reals
  double caseRate = 0, buldRate = 0, greenRate = 0, perBike = 0, perCar = 0, perHome = 0,
         perPeop = 0, backDistE = 0, backDistN = 0, backDistS = 0, backDistW = 0, patScale = 0,
         patAngle = 0, zaxesScale = 0, roadArea = 0, greenArea = 0, powerParm = 0, powerScale = 1.0,
         telecParm = 0, waterParm = 0, gasfireParm = 0, trafficParm = 0, serverRad = 0,
         landScale = 0, price = 0, landElev = 0;

  // entrances
  int mainWayE = 0, mainWayN = 0, mainWayS = 0, mainWayW = 0;

  bool operator==(const LandValues&) const = default;
};

// One value of the record.
using LandValueMember =
    std::variant<CString LandValues::*, int LandValues::*, double LandValues::*>;

// A value of the record and the name of its value text (and of the xdata it is exploded into).
struct NamedLandValue {
  const wchar_t* name;
  LandValueMember member;
};

// Every value of the record that has a value text, in the field table's order.
PLANDB_API std::span<const NamedLandValue> namedLandValues();

// Sets one value from a text as the value texts give it: a text as it stands, a real, or a whole
// number cut from a real ("24.9" is 24).
PLANDB_API void setLandValue(LandValues& values, LandValueMember member, const CString& text);

// Copies the named values from one record into another.
PLANDB_API void copyLandValues(const LandValues& from, LandValues& to,
                               std::span<const LandValueMember> members);

// The parcel's values; the parcel is open for read.
PLANDB_API LandValues readLandValues(const AcdbPxaLand& land);

// Stores every value through the parcel's own setter, in the field table's order, so that each is
// clamped as its setter clamps and the code moves the parcel to its layer. The mix ratio comes
// after the mixed code, so the record's ratio is kept even where the code is empty.
// eNotOpenForWrite (nothing stored) unless the parcel is open for write.
PLANDB_API Acad::ErrorStatus writeLandValues(AcdbPxaLand& land, const LandValues& values);

}  // namespace plandb
