// The system's own land parcels and street blocks as both exports take them: one area of the
// outline with its holes, and the values the parcel's own record gives (the value texts its
// index block and its exploded pieces carry, by name).
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/blockreference.h"
#include "host/db/entity.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace gisexport {

// A land parcel or a street block of the enabler.
bool IsParcelEntity(const AcDbEntity* entity);
bool IsStreetBlock(const AcDbEntity* entity);
// A land parcel marked as current-state land use.
bool IsCurrentStateParcel(const AcDbEntity* entity);

// The rings of the area: the outline first, then each hole of a parcel, arcs divided as curves
// are sampled, each ring cleaned and closed. False without a usable outline.
bool ParcelRings(const AcDbEntity* entity, std::vector<AcGePoint3dArray>& rings);

// The control-index block the parcel (in the theme of its draw) or the street block shows, as a
// block reference of the drawing's definition that belongs to no database; null when it shows
// none.
std::unique_ptr<AcDbBlockReference> DrawnIndexBlock(const AcDbEntity* entity);

struct NamedValue {
  CString name;
  CString value;
};
using NamedValues = std::vector<NamedValue>;

// A parcel's value texts with three decimals, as its exploded pieces carry them; a street
// block's value texts; none for another entity.
NamedValues ParcelValues(const AcDbEntity* entity);
// The value of the name (compared without regard to case); null, or "", when there is none.
const CString* FindValueNamed(const NamedValues& values, const wchar_t* name);
CString ValueNamed(const NamedValues& values, const wchar_t* name);

// The texts a parcel's or street block's index block shows, by the tags of its definitions: a
// parcel's reals in the form of the definition's default text, as its own block draws them.
class ParcelIndexTexts {
 public:
  explicit ParcelIndexTexts(const AcDbEntity* entity);
  CString Shown(const CString& tag, const CString& defaultText) const;

 private:
  const AcDbEntity* entity_;
  CStringArray names_, values_;
  CUIntArray types_;
};

// The value names of a parcel's number, land-use code and current-state mark.
inline constexpr const wchar_t* kParcelNumberName = L"地块编号";
inline constexpr const wchar_t* kParcelCodeName = L"用地代码";
inline constexpr const wchar_t* kCurrentStateName = L"现状用地";
// The current-state mark's value of a current-state parcel.
inline constexpr const wchar_t* kCurrentStateText = L"现状";

// What tells one parcel from another where a parcel is also met as a hatch of its explode:
// its number and land-use code; "" when it has no number.
CString ParcelKey(const CString& number, const CString& code);

}  // namespace gisexport
