// A facility placed: its block with the entry's data, and its labels.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "pxa/checks/facilities/facility_entry.h"

namespace pxa {

// The block of the facility (the drawing's own, else the library's copied in) at the point,
// scaled t/4, on the layer, with the entry's six data items; 1 when placed. A facility neither
// drawing holds places nothing.
int PlaceFacilityBlock(const CString& layer, const CString& facility, const AcGePoint3d& point,
                       const CString& libraryPath, double t, const FacilityEntry& entry);
// A label centred on the point, height t, in the text style, on the layer; 1 when appended.
int PlaceFacilityLabel(const CString& text, const AcGePoint3d& point, double t,
                       AcDbObjectId style, const CString& layer);
// The block and the name and size labels above it (the size one step higher when the name
// label is there too).
void PlaceFacility(const FacilityEntry& entry, const AcGePoint3d& point, double t,
                   const CString& libraryPath, AcDbObjectId style, const CString& blockLayer,
                   const CString& labelLayer);

}  // namespace pxa
