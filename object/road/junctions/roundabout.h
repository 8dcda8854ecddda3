// The roundabout of a junction: rings around the point, the side lines cut back at the ring and
// joined to the outer rings by fillets.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/acarray.h"
#include "host/ge/point3d.h"

namespace object {

struct RoundaboutSizes {
  double inner = 40;  // island radius
  double lane = 20;
  double sidewalk = 5;
  double arc = 15;  // fillet radius at the approaches
};

// One roundabout at the point: 1 when both fillet steps handed over at least one pair.
int M_MakeRoundabout(const RoundaboutSizes& sizes, const AcGePoint3d& point);
// A circle as a closed lightweight polyline of three vertices on the layer: 1 when appended.
int M_MakeCirclePline(const CString& layer, const AcGePoint3d& centre, double radius,
                      AcDbObjectId& id);
// The layer's lines split where they meet the ring; pieces meeting the island go: 1 when a line
// was split.
int M_CutLinesAtRing(AcDbObjectId ring, AcDbObjectId island, const CString& layer,
                     AcDbObjectIdArray& pieces);
// The ring split at the centre lines: 1 when a piece was appended.
int M_BreakRingAtCenters(AcDbObjectId ring, const CString& centreLayer, AcDbObjectIdArray& pieces);
// Fillets of the radius between every ring piece and every line piece that meet: 1 when a pair
// was handed to the corner operation.
int M_FilletRingLines(const AcDbObjectIdArray& lines, const AcDbObjectIdArray& ringPieces,
                      double radius);
// Asks the sizes and the points of roundabouts (keyword H of rdbkmen).
void askRoundabouts();

}  // namespace object
