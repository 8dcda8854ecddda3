// Pieces of shells built strip by strip: a four-vertex face appended to a shell's lists, and the
// segments of an offset strip joined at mitres.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

// Appends the face p1, p2, p3, p4: its count 4 to the face list, then each point to the vertex
// list and its new index to the face list, in the given order.
PLANDB_API void M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                           const AcGePoint3d& p4, AcGePoint3dArray& vertices, AcGeIntArray& faces);

// `points` holds n segments of a closed line as pairs (segment i: points 2i and 2i + 1). The end
// of each segment and the start of the next (the last one's next is the first) move to where
// their unbounded plan lines cross, with z 0; parallel neighbours stay as they are. An odd last
// point is left alone.
PLANDB_API void M_DrawGetExtendPts(AcGePoint3dArray& points);

namespace plandb {

// What a joined point keeps of its height: the crossing's z of 0, or its own z.
enum class JoinHeights { kZero, kKept };

// The same joins along an open line: the last segment stays apart from the first.
PLANDB_API void joinStripSegments(AcGePoint3dArray& points, bool closed,
                                  JoinHeights heights = JoinHeights::kZero);

}  // namespace plandb
