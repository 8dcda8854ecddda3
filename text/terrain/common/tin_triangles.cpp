/*
 * Writes terrain triangles as closed 3D polylines and finds and reads them again. Both forms of
 * AddTinTriangle build the entity with one helper and differ in how it is appended;
 * SelectTinTriangles then filters by layer and entity name, and GetTriangleVertices returns the
 * corners of one entity. The layer and entity type written must keep matching that filter.
 */
#include "text/terrain/common/tin_triangles.h"

#include <memory>

#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline3d.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "text/common/append_entity.h"

namespace text {
namespace {

constexpr Adesk::UInt16 kRed = 1;

AcDb3dPolyline* newTriangle(const CString& layer, const AcGePoint3d& p1, const AcGePoint3d& p2,
                            const AcGePoint3d& p3) {
  AcGePoint3dArray corners;
  corners.append(p1);
  corners.append(p2);
  corners.append(p3);
  // The closing flag supplies the third edge, so the first corner is not repeated and three points
  // are read back.
  auto* triangle = new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, true);
  // The defaults set colour and layer too, so they must come before the two calls below.
  triangle->setDatabaseDefaults();
  triangle->setColorIndex(kRed);
  triangle->setLayer(layer.GetString());
  return triangle;
}

}  // namespace

void AddTinTriangle(const CString& layer, const AcGePoint3d& p1, const AcGePoint3d& p2,
                    const AcGePoint3d& p3) {
  appendOrDelete(newTriangle(layer, p1, p2, p3));
}

void AddTinTriangle(SpaceAppender& space, const CString& layer, const AcGePoint3d& p1,
                    const AcGePoint3d& p2, const AcGePoint3d& p3) {
  AcDb3dPolyline* triangle = newTriangle(layer, p1, p2, p3);
  AcDbObjectId id;
  if (!space.append(triangle, id)) {
    // A triangle that was not appended still belongs to this function; once appended it may only
    // be closed.
    delete triangle;
    return;
  }
  triangle->close();
}

int SelectTinTriangles(CSelSet& selection, int quiet, int interactive) {
  const CString layer = M_GetLayerText(L"DX-3DM", 0);
  // The name also matches old-style 2D polylines, for which GetTriangleVertices returns 0.
  const ResbufChain filter(acutBuildList(-4, L"<AND", 8, layer.GetString(), RTDXF0, L"polyline",
                                         -4, L"AND>", 0));
  if (interactive == 1) {
    const wchar_t* prompts[2] = {L"\n选择三角网:", L""};
    return selection.Select(L":$", prompts, nullptr, filter.get()) == RTNORM ? 1 : 0;
  }
  if (selection.Select(L"X", nullptr, nullptr, filter.get()) == RTNORM) return 1;
  if (quiet == 0) acutPrintf(L"\n请先用\"三角剖分(DELAUNAY)\"命令建立三角网");
  return 0;
}

int GetTriangleVertices(AcDbObjectId id, AcGePoint3dArray& points) {
  Opened<AcDb3dPolyline> polyline(id, AcDb::kForRead);
  if (!polyline) return 0;
  int appended = 0;
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (; it && !it->done(); it->step()) {
    AcDb3dPolylineVertex* vertex = nullptr;
    if (polyline->openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    // Control vertices only shape a splined polyline and do not lie on it.
    if (vertex->vertexType() != AcDb::k3dControlVertex) {
      points.append(vertex->position());
      appended = 1;
    }
    vertex->close();
  }
  return appended;
}

}  // namespace text
