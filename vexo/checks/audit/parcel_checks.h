// The checks that read the land parcels: each parcel's outlines, layer, colour and height limit;
// the parcels' total area against the planning boundary; the population and the residential
// floor area per person. None adds a line without parcels (or, for the areas, without boundary).
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"

class AcDbPolyline;
class AcdbPxaLand;

namespace vexo {

void CheckLand(CStringArray& results);
void CheckIndexArea(CStringArray& results);
void CheckPeople(CStringArray& results);

// 1 when the polyline, arcs sampled at steps of 1.0, is no valid closed boundary.
int IsSelfCross(const AcDbPolyline* polyline);

// The faults of one open parcel, appended in this order.
void CheckLandOutline(const AcdbPxaLand* land, const CString& number, CStringArray& results);
void CheckLandLayer(const AcdbPxaLand* land, const CString& number, const CString& code,
                    CStringArray& results);
void CheckLandColor(const AcdbPxaLand* land, const CString& number, CStringArray& results);
void CheckLandHeight(const AcdbPxaLand* land, const CString& number, CStringArray& results);

// The sum of the parcels' total areas; 1 when at least one parcel opened.
int GetLandTotalArea(double& area);

}  // namespace vexo
