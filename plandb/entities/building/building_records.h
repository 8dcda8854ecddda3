// The records inside a building's lists: window openings, balconies and the four kinds of faces.
#pragma once

#include <memory>

#include "host/db/adesk.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"

namespace plandb::building {

// One window on one floor: its outline, segment, number on the segment and floor by index, and
// its place along the segment.
struct HoleParm {
  Adesk::UInt16 outline = 0;
  Adesk::UInt16 segment = 0;  // segment k runs from vertex k to k + 1 (the last one back to 0)
  Adesk::UInt16 number = 0;   // one number for the same window on every floor
  Adesk::UInt16 floor = 0;    // 0 = the bottom floor
  Adesk::UInt8 flag = 0;
  double start = 0;  // from the segment's start, along it
  double width = 0;
  double height = 0;
  double sill = 0;  // above the floor
};

// One balcony on one floor; the balconies made together share a group.
struct BalconyParm {
  std::unique_ptr<AcDbPolyline> outline;  // closed; none when fewer than 3 vertices were filed
  Adesk::UInt16 group = 0;
  Adesk::UInt16 floor = 0;
  double height = 0;      // of the parapet
  double offset = 0;      // of the base above the floor level
  double areaFactor = 0;  // share of the area counted in the building area
};

// Faces in the host's shell layout: per face its vertex count, then that many indices into the
// vertices (a negative count marks a hole of the face before it).
struct FaceSet {
  AcGePoint3dArray points;
  AcGeIntArray faces;
};

// Sloped-roof faces: one plan point beside each vertex.
struct SlopeFaceSet : FaceSet {
  AcGePoint2dArray points2d;
};

}  // namespace plandb::building
