// The triangles of the triangulated terrain: red closed three-vertex 3D polylines on the layer of
// "DX-3DM", their corners in the order the triangulation gives them.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/sel_set.h"

namespace text {

// One triangle through p1, p2, p3 in that order, appended to the current space (deleted when that
// fails).
void AddTinTriangle(const CString& layer, const AcGePoint3d& p1, const AcGePoint3d& p2,
                    const AcGePoint3d& p3);
// The same through a space kept open for many triangles.
void AddTinTriangle(SpaceAppender& space, const CString& layer, const AcGePoint3d& p1,
                    const AcGePoint3d& p2, const AcGePoint3d& p3);

// The old-style polylines on the TIN layer: picked with "\n选择三角网:" when interactive is 1,
// else all of the drawing, saying "\n请先用\"三角剖分(DELAUNAY)\"命令建立三角网" when there is none
// and quiet is 0. 1 when the holder got a set.
int SelectTinTriangles(CSelSet& selection, int quiet, int interactive);

// Appends the position of every vertex of the 3D polyline but its control vertices; 1 when any
// was appended, 0 when the entity is no 3D polyline.
int GetTriangleVertices(AcDbObjectId id, AcGePoint3dArray& points);

}  // namespace text
