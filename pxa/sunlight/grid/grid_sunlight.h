// The area analyses of the sunlight panel: 3 labels a grid of points inside a rectangle with
// their sunlight hours; 4 draws the lines of equal sunlight from the edges of the shadow outlines.
#pragma once

#include <functional>
#include <vector>

#include "host/db/region.h"
#include "host/ge/point3d.h"
#include "pxa/sunlight/casters/sun_casters.h"

namespace pxa {

class CRizhao;

// The grid of the rectangle at the spacing and height, column by column; its right and top
// edges are not sampled.
std::vector<AcGePoint3d> GridPoints(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                    double spacing, double height);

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

void GridSunlight(CRizhao& panel);
void EqualSunLines(CRizhao& panel);

}  // namespace pxa
