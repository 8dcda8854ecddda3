// The planning standards of the six public-facility kinds: per kind its dialog texts, the land-use
// statistics category its parcels must have, and its rows of type, scale and standards text.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace rgix {

inline constexpr int kFacilityKinds = 6;

// One row of a standards table: the facility type, the scale offered and the text shown.
struct FacilityStandard {
  CString type;
  CString scale;
  CString text;
};

// What a kind shows around its table.
struct FacilityKind {
  const wchar_t* title;
  const wchar_t* nameLabel;   // label 1147
  const wchar_t* typeLabel;   // label 239
  const wchar_t* scaleLabel;  // label 240
  const wchar_t* landName;    // named in the mismatch message
  int statCategory;           // the land-use statistics category of its parcels
};

// The kind of a selector 0 ... 5 (schools, hospitals, waste transfer stations, fire stations,
// public car parks, filling stations).
const FacilityKind& facilityKind(int selector);
// The kind's rows in table order.
std::vector<FacilityStandard> facilityStandards(int selector);

}  // namespace rgix
