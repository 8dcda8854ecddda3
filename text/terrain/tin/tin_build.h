// The triangulated terrain built from its three sources. Each build finds its triangles first;
// the old triangles given are erased only when the new ones are about to be drawn, so a build
// that ends early leaves the old terrain as it was.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace text {

// Draws every triangle (corners 3i … 3i+2) on the layer, the old ones erased first.
void drawTin(const CString& layer, const AcGePoint3dArray& triangles, const AcDbObjectIdArray& old);
// Draws the triangles whose centroid lies inside the ring, with the meter "正在过滤"; a user break
// stops after the current triangle. The old ones are erased first. The number drawn.
int drawTinInside(const CString& layer, const AcGePoint3dArray& triangles,
                  const AcGePoint3dArray& ring, const AcDbObjectIdArray& old);

// All terrain points of the drawing; false when there are none or too few.
bool buildTinOfAllPoints(const AcDbObjectIdArray& old);
// The markers wholly inside the boundary polyline and its ring with heights from the terrain of
// the whole drawing; false when the build ends early.
bool buildTinInsideBoundary(AcDbObjectId boundary, const AcDbObjectIdArray& old);
// The points of a point file, their heights times the scale; false when nothing was drawn (a file
// that cannot be read is told with its reason).
bool buildTinOfFile(const CString& path, double zScale);

// The height of every ring point from the triangulation of the terrain points, −1 outside it;
// false when no ring point got a height.
bool ringHeights(AcGePoint3dArray terrain, AcGePoint3dArray& ring);

}  // namespace text
