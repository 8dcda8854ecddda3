// What a path files: its centre line with bulges, the bends at both ends and its plain fields,
// with the defaults of a new path. Lengths are in drawing units (metres), angles in radians;
// elevations are the z of the centre-line vertices.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/db/adesk.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"

namespace plandb::path {

// Bend points: the outer and intermediate points of the left start and end bends, then of the
// right ones.
enum BendPoint : int {
  kLeftStartOuter, kLeftStartMiddle, kLeftEndMiddle, kLeftEndOuter,
  kRightStartOuter, kRightStartMiddle, kRightEndMiddle, kRightEndOuter,
  kBendPoints
};
// Trim distances: along each side from its start, and back from its end.
enum Trim : int { kLeftStart, kLeftEnd, kRightStart, kRightEnd, kTrims };

struct PathData {
  AcGePoint3dArray vertices;
  // The bulge of the segment from each vertex; the centre line follows them only when there are
  // as many as vertices, and is otherwise a spline through the vertices.
  AcGeDoubleArray bulges;
  std::array<AcGePoint3d, kBendPoints> arcPoints{};
  std::array<double, kTrims> trims{};  // never negative
  double width = 0, borderwid = 0.2, borderhgt = 0.5, pillarDist = 20, pillarWid = 0.5;
  int viewcentlnflg = 0, viewBordflg = 1, viewsoildflg = 0, viewhatchflg = 1, viewpillarflg = 1,
      viewarcflg = 0, viewsectflg = 0;
  Adesk::UInt32 hatchColor = 0;  // red in bits 0-7, green 8-15, blue 16-23
  double patang = 0, patscale = 1, cost = 0;
  AcDbObjectId materialId, borderId;  // pavement and curb materials
  CString patnm, name, remark;
};

}  // namespace plandb::path
