// Areas for the control indexes and area statistics: index blocks recomputed from a total, road
// or green area, and area labels or per-layer totals of closed curves, hatches and parcels.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"

namespace rgix {

// Positions of the index-block entries these areas read and write.
enum IndexEntry {
  kRatioEntry = 3,
  kTotalEntry = 7,
  kLandEntry = 8,
  kRoadEntry = 9,
  kGreenEntry = 10,
  kFloorEntry = 11,
  kHouseholdsEntry = 13,
  kPeopleEntry = 14,
  kBicycleEntry = 19,
  kCarEntry = 20,
  kBicycleRateEntry = 24,
  kCarRateEntry = 25,
  kHouseholdRateEntry = 26,
};

// Recomputes the entries of an index block's values from a new total and road area, or (green
// flag set) a new green area.
void M_RecomputeIndexValues(CStringArray& values, int value, int road, int green);
// Writes the areas into the index block when it is a block reference on the index-block layer
// whose attributes read, and recomputes its dependent entries; silent otherwise.
void M_SetRgixBlockAreas(const ads_name block, int value, int road, int green);
// The centre of the curve's sampled extents, z 0; 1 when it could be sampled.
int M_GetCurveBoxCentre(const AcDbCurve* curve, AcGePoint3d* point);
// The area and label point of a lightweight polyline, circle, 3D polyline, parcel or hatch; 1 on
// success.
int M_GetAreaAndLabelPoint(const AcDbEntity* entity, AcGePoint3d* point, double* area);
// Labels each entity's area on "TX-SHO" at its label point after asking the text height.
void M_LabelAreas(const AcDbObjectIdArray& ids);
// Totals the areas per layer (first met, without regard to case) to a workbook or, without a
// file name, to the command line.
void M_SumAreasByLayer(const AcDbObjectIdArray& ids);

}  // namespace rgix
