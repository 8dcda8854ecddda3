// The layout the steps' plan and 3D model share, as plain functions of the centre line and the
// cross-section: offset lines, tread ranges, flights, tread lines and the corners of bends.
#pragma once

#include <vector>

#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "plandb/helpers/export.h"

namespace plandb::steps {

// Points closer than this are one point: a line between them is not drawn.
constexpr double kPointTolerance = 0.0001;

// Half width and clear half width (between the side walls' inner faces).
struct Section {
  double h, c;
};

// The four offset lines, two points per run in run order, not mitred.
struct OffsetLines {
  AcGePoint3dArray outerLeft, innerLeft, innerRight, outerRight;
};
PLANDB_API OffsetLines offsetLines(const AcGePoint2dArray& vertices, const Section& s, double z);
// Each run's end and the next run's start moved to where their lines cross; parallel ones stay.
PLANDB_API void mitre(AcGePoint3dArray& line);

struct Range {
  AcGePoint3d start, end;
};
// The tread range of run i, on the centre line at height z: from the last of the run's start and
// the mitred inner starts to the first of its end and the mitred inner ends.
PLANDB_API Range treadRange(const AcGePoint2dArray& vertices, int run,
                            const AcGePoint3dArray& innerLeft, const AcGePoint3dArray& innerRight,
                            double z);
// The flights of a range: each shorter than the limit, landings of the depth between them.
PLANDB_API std::vector<Range> flights(const Range& range, double limit, double landing);
// The tread lines of a flight of length f: the count of spaces (1 at least) and their spacing.
struct Treads {
  int spaces;
  double spacing;
};
PLANDB_API Treads treads(double f, double stepwid);

// The corner points of a bend: outer left, inner left, inner right, outer right.
struct Corner {
  AcGePoint3d side[4];
  bool crossed = true;  // every pair of lines met
};
// The offset points at h and c to each side of p at the run angle a.
PLANDB_API Corner offsetPoints(const AcGePoint3d& p, double a, const Section& s);
// The corner where the previous range ending at `before` (angle a1) meets the current one
// starting at `after` (angle a2); where a pair of lines is parallel (collinear or turned-back
// runs), the previous range end's offset point, and `crossed` false.
PLANDB_API Corner cornerPoints(const AcGePoint3d& before, double a1, const AcGePoint3d& after,
                               double a2, const Section& s);

}  // namespace plandb::steps
