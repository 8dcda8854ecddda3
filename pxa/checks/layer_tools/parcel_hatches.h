// The land-use hatches: their outlines linked to them, and those whose code agrees with their
// layer hidden.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace pxa {

// The layer of the hatch outlines, by name.
inline constexpr const wchar_t* kParcelOutlineLayer = L"YD-用地边框";

// Every hatch of the drawing; empty when there is none.
AcDbObjectIdArray allHatches();
// A hatch on a layer of a "YD-" key gets the outlines of its loops on the outline layer, and
// they and it the hatch's handle as M_ID; other hatches are left alone. The outlines made.
int outlineParcelHatch(AcDbObjectId hatch, const CString& outlineLayer);
// Makes invisible each hatch on a layer of a "YD-" key whose LandCode names that key's code
// (letter case aside); the count hidden.
int hideConformingHatches(const AcDbObjectIdArray& hatches);

}  // namespace pxa
