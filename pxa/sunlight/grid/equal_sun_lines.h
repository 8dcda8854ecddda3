// The sunlight panel's operation 4: the lines that separate ground with less sunlight than a
// threshold from ground with at least that much, cut from the edges of the shadow outlines of
// every moment.
#pragma once

#include <functional>
#include <vector>

#include "host/db/region.h"
#include "host/ge/point3d.h"
#include "pxa/sunlight/casters/sun_casters.h"

namespace pxa {

class CRizhao;

// Edges as start and end points, pieces likewise.
struct SunEdges {
  std::vector<AcGePoint3d> starts, ends;
};
// Appends the lines of the exploded region (and of regions it explodes into); true when any.
bool RegionEdges(const AcDbRegion& region, SunEdges& edges);
// Cuts every edge at its crossings with the others (crossings within 0.01 of one already listed
// cut once), in edge order. The callback is asked before each edge with its index and the number
// of edges; false abandons the cutting, and the answer is false.
bool CutEdges(const SunEdges& edges, SunEdges& pieces, const std::function<bool(int, int)>& goOn);
// True when the threshold lies between the two sides: above one, at most the other.
bool SidesDiffer(double left, double right, double threshold);
// Draws, on layer "0" in red, the pieces whose two sides fall on different sides of the
// threshold (minutes of sunlight).
void EdgeSunLines(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                  const SunEdges& pieces, int threshold);

// The lines of equal sunlight of the buildings: the shadow outlines of every moment drawn, taken
// apart and erased, their edges cut and the pieces tested. The callback is asked as CutEdges
// asks it; false abandons the operation before anything is drawn.
void EqualSunLinesOf(const CRizhao& panel, const SunCasterPoints& points,
                     const SunCasters& casters, int threshold,
                     const std::function<bool(int, int)>& goOn);

void EqualSunLines(CRizhao& panel);

}  // namespace pxa
