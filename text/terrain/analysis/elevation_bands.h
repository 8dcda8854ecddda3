// The part of a terrain triangle inside an elevation band: its ring (0, 2, 4 or 6 points, running
// up along the corners and back down), drawn as 3D faces or as a flat solid fill.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "text/terrain/common/colour_table.h"

namespace text {

// The point of edge AB at the height, found by the plan ratio of the heights; 0 when the height
// lies outside the edge.
int EdgePointAtHeight(const AcGePoint3d& a, const AcGePoint3d& b, double height,
                      AcGePoint3d& point);
// The part of the edge from the lower end P to the upper end Q inside [low, high]: 1 with its
// low and high ends, or 0.
int CutEdgeByBand(const AcGePoint3d& p, const AcGePoint3d& q, double low, double high,
                  AcGePoint3d& lowEnd, AcGePoint3d& highEnd);
// The ring of the part of the triangle whose heights lie in [low, high].
AcGePoint3dArray BandRing(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, double low, double high);
// Draws that part: kind 1 as 3D faces, any other as a solid fill.
void CutTriangleByBand(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double low,
                       double high, ColourCode colour, const CString& layer, int kind,
                       double zFactor);

// A ring of four points as one face, of six as two; the heights times the factor (1 for 0 or
// less). 1 when the last face was appended.
int MakeBandFaces(AcGePoint3dArray ring, ColourCode colour, const CString& layer, double zFactor);
// A solid hatch of the ring's plan at elevation 0; 1 when appended.
int MakeSolidFill(const AcGePoint3dArray& ring, ColourCode colour, const CString& layer);

}  // namespace text
