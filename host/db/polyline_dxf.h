// Which classes the POLYLINE and VERTEX records of DXF become, by their flags (group 70), and
// how a vertex read from DXF joins its polyline.
#pragma once

#include "host/db/vertexlist.h"

class AcRxClass;

// The flags (group 70) of the POLYLINE and VERTEX records, and the smooth surface types
// (group 75) of a spline-fit polyline.
namespace polylinedxf {
enum PolylineFlags {
  kClosed = 1, kCurveFit = 2, kSplineFit = 4, k3dPolyline = 8, kPolygonMesh = 16,
  kPolyFaceMesh = 64, kPlinegen = 128
};
enum VertexFlags {
  kExtraFitVertex = 1, kTangentUsed = 2, kSplineVertex = 8, kControlPoint = 16, k3dVertex = 32,
  kMeshVertex = 64, kFaceVertex = 128
};
constexpr Adesk::Int16 kQuadraticSmooth = 5, kCubicSmooth = 6;
}  // namespace polylinedxf

// A 3D polyline (flag 8), a polygon mesh (flag 16), a polyface mesh (flag 64) or else a 2D
// polyline.
AcRxClass* acdbPolylineClassOfDxfFlags(int polylineFlags);
// The vertex class of a polyline of those flags: in a polyface mesh a record flagged 128 without
// 64 is a face record. Null when the polyline has no class.
AcRxClass* acdbVertexClassOfDxfFlags(int polylineFlags, int vertexFlags);
// Appends a vertex (or face record) to a 2D or 3D polyline or a mesh of its kind;
// eWrongObjectType when they do not belong together (the vertex is then not taken).
Acad::ErrorStatus acdbAppendDxfVertex(AcDbEntity* polyline, AcDbVertex* vertex);
