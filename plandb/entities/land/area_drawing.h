// What the parcel and the street block draw over an outline: a colour fill and a pattern hatch
// over closed loops, the outline as a polyline, and the choice between drawing a temporary entity
// and handing it to an explode.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "host/gi/draw.h"

namespace plandb::land {

// One boundary loop of a hatch.
struct HatchLoop {
  Adesk::Int32 type = AcDbHatch::kExternal;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
};

// Appends the first point with bulge 0 when the ends lie more than 0.0001 apart.
void closeLoop(AcGePoint2dArray& points, AcGeDoubleArray& bulges);

// A solid fill ("solid", database defaults) over the loops, evaluated, in the packed colour.
std::unique_ptr<AcDbHatch> newColourFill(const std::vector<HatchLoop>& loops,
                                         Adesk::UInt32 packedColour);

// A hatch of the predefined pattern at the scale and angle (degrees) over the loops, evaluated,
// in colour index 7.
std::unique_ptr<AcDbHatch> newPatternHatch(const std::vector<HatchLoop>& loops,
                                           const CString& pattern, double scale,
                                           double angleDegrees);

// Drawing (a context given): the entity is drawn as a part of the owner (on the owner's layer, in
// its own colour) with selection marker 0, and is deleted.
// Exploding: it goes to `pieces`, which own it from then on.
void drawOrKeep(AcGiWorldDraw* draw, const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity,
                AcDbVoidPtrArray& pieces);

// Draws the polyline through the context's polyline primitive in colour index 7, marker 0.
void drawOutline(AcGiCommonDraw* draw, const AcDbPolyline& outline);

}  // namespace plandb::land
