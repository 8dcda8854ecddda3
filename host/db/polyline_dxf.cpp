/*
 * Turns DXF flag bits into runtime classes and then joins the objects made from them. The vertex
 * lookup resolves the owner's class through the polyline lookup, so it needs the flags of the
 * owning POLYLINE as well as the vertex's own. Appending looks at no flags: it goes by the runtime
 * types of both objects.
 */
#include "host/db/polyline_dxf.h"

#include "host/db/polyfacemesh.h"
#include "host/db/polygonmesh.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"

AcRxClass* acdbPolylineClassOfDxfFlags(int polylineFlags) {
  // The first matching bit wins, so flags 24 (8 + 16) give a polygon mesh, not a 3D polyline.
  if (polylineFlags & polylinedxf::kPolyFaceMesh) return AcDbPolyFaceMesh::desc();
  if (polylineFlags & polylinedxf::kPolygonMesh) return AcDbPolygonMesh::desc();
  if (polylineFlags & polylinedxf::k3dPolyline) return AcDb3dPolyline::desc();
  return AcDb2dPolyline::desc();
}

AcRxClass* acdbVertexClassOfDxfFlags(int polylineFlags, int vertexFlags) {
  AcRxClass* polyline = acdbPolylineClassOfDxfFlags(polylineFlags);
  // The vertex flags count only here: 128 gives a face record, 192 (128 + 64) a mesh vertex.
  if (polyline == AcDbPolyFaceMesh::desc())
    return (vertexFlags & polylinedxf::kFaceVertex) && !(vertexFlags & polylinedxf::kMeshVertex)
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
