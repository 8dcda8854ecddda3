#include "host/db/polyline_dxf.h"

#include "host/db/polyfacemesh.h"
#include "host/db/polygonmesh.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"

namespace {
enum PolylineFlags { k3dPolyline = 8, kPolygonMesh = 16, kPolyFaceMesh = 64 };
enum VertexFlags { kMeshVertex = 64, kFaceVertex = 128 };
}  // namespace

AcRxClass* acdbPolylineClassOfDxfFlags(int polylineFlags) {
  if (polylineFlags & kPolyFaceMesh) return AcDbPolyFaceMesh::desc();
  if (polylineFlags & kPolygonMesh) return AcDbPolygonMesh::desc();
  if (polylineFlags & k3dPolyline) return AcDb3dPolyline::desc();
  return AcDb2dPolyline::desc();
}

AcRxClass* acdbVertexClassOfDxfFlags(int polylineFlags, int vertexFlags) {
  AcRxClass* polyline = acdbPolylineClassOfDxfFlags(polylineFlags);
  if (polyline == AcDbPolyFaceMesh::desc())
    return (vertexFlags & kFaceVertex) && !(vertexFlags & kMeshVertex)
               ? AcDbFaceRecord::desc()
               : AcDbPolyFaceMeshVertex::desc();
  if (polyline == AcDb3dPolyline::desc()) return AcDb3dPolylineVertex::desc();
  if (polyline == AcDbPolygonMesh::desc()) return AcDbPolygonMeshVertex::desc();
  return polyline ? AcDb2dVertex::desc() : nullptr;
}

Acad::ErrorStatus acdbAppendDxfVertex(AcDbEntity* polyline, AcDbVertex* vertex) {
  if (auto* pl = AcDb2dPolyline::cast(polyline); pl && AcDb2dVertex::cast(vertex))
    return pl->appendVertex(AcDb2dVertex::cast(vertex));
  if (auto* pl = AcDb3dPolyline::cast(polyline); pl && AcDb3dPolylineVertex::cast(vertex))
    return pl->appendVertex(AcDb3dPolylineVertex::cast(vertex));
  if (auto* mesh = AcDbPolygonMesh::cast(polyline); mesh && AcDbPolygonMeshVertex::cast(vertex))
    return mesh->appendVertex(AcDbPolygonMeshVertex::cast(vertex));
  if (auto* mesh = AcDbPolyFaceMesh::cast(polyline)) {
    if (auto* face = AcDbFaceRecord::cast(vertex)) return mesh->appendFaceRecord(face);
    if (auto* point = AcDbPolyFaceMeshVertex::cast(vertex)) return mesh->appendVertex(point);
  }
  return Acad::eWrongObjectType;
}
