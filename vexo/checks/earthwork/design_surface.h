// The design surface: a least-squares plane through the current elevations, the design texts it
// replaces, and the two 3D meshes of the current and the design elevations.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "vexo/checks/earthwork/elevations.h"

namespace vexo {

// z = a * x + b * y + c.
struct TfPlane {
  double a = 0, b = 0, c = 0;
};

// The plane of least squared height deviations; points on one line (or one repeated point) give
// the horizontal plane at the mean height. No points give the zero plane.
TfPlane TfFitPlane(const AcGePoint3dArray& points);
// The step of the meter over n points: n / 200, at least 2.
int TfMeterStep(int points);

// Whether any single-line text of the drawing lies on the layer.
bool TfHasTexts(const CString& layer);
// The insertion points and ids of the texts on the design layer; true when any was found.
bool TfCollectTexts(AcGePoint3dArray& points, AcDbObjectIdArray& ids);
// The first listed text less than 0.2 spacings (across the plan) from the point gets the string;
// true when one did. Lists of different lengths or empty ones replace nothing.
bool TfReplaceNearText(const AcGePoint3dArray& points, const AcDbObjectIdArray& ids,
                       const AcGePoint3d& point, double spacing, const CString& text);

// The (rows + 1) x (columns + 1) vertices of the mesh of a kind, row by row: vertex (l, k) at
// (X + l s, Y - k s) with the above-right value of node (l, k) held within 1 .. columns - 1 and
// 1 .. rows - 1, times the scale; a design value of exactly 0 takes the current one. Empty when
// the grid has fewer than two squares in a direction (no inner ring to repeat).
AcGePoint3dArray TfMeshVertices(const TfGridInfo& grid, const TfNodeArray& nodes, double scale,
                                int kind);
// A simple polygon mesh of rows x columns vertices, open both ways, in the colour on the layer,
// appended to the current space; true when appended.
bool TfMakeMesh(const CString& layer, int rows, int columns, int colour,
                const AcGePoint3dArray& vertices);

}  // namespace vexo
