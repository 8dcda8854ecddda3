// InstDinPt, DelMeshErrPt and DelLongTriangle: their picks and questions, then the work.
#include "host/db/opened.h"
#include "host/db/polygonmesh.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "text/common/sel_set.h"
#include "text/terrain/common/terrain_pickers.h"
#include "text/terrain/common/tin_triangles.h"
#include "text/terrain/tin/tin_commands.h"
#include "text/terrain/tin/tin_editing.h"

namespace text {
namespace {

// The TIN triangles at least partly in view, their corners and their ids in selection order.
bool visibleTriangles(AcGePoint3dArray& corners, AcDbObjectIdArray& ids) {
  ads_point lowerLeft, upperRight;
  if (!M_GetScreenPt(lowerLeft, upperRight)) return false;
  const CString layer = M_GetLayerText(L"DX-3DM", 0);
  const ResbufChain filter(
      acutBuildList(-4, L"<AND", 8, layer.GetString(), RTDXF0, L"polyline", -4, L"AND>", 0));
  CSelSet selection;
  // A crossing window also takes triangles that are only partly on screen.
  if (selection.Select(L"C", lowerLeft, upperRight, filter.get()) != RTNORM) return false;
  for (AcDbObjectId id : selection.ids()) {
    AcGePoint3dArray vertices;
    GetTriangleVertices(id, vertices);
    // Other polylines on the layer are left out of both arrays together, so that ids[i] keeps
    // belonging to the corners 3i to 3i + 2. InstDinPt relies on this when it uses the triangle
    // index to find the entity.
    if (vertices.length() != 3) continue;
    corners.append(vertices);
    ids.append(id);
  }
  return true;
}

}  // namespace

void InstDinPt() {
  AcGePoint3dArray corners;
  AcDbObjectIdArray ids;
  if (!visibleTriangles(corners, ids)) return;
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n输入位置:", picked) != RTNORM) return;
  // Only the plan position counts; the elevation is looked up or typed below.
  const AcGePoint3d point(picked[0], picked[1], 0);
  double height = 0;
  AcGePoint3dArray triangle;
  int index = -1;
  // Finds the triangle under the point and its height there, which is then offered as the default
  // elevation.
  M_CalHgtByPt(corners, point, height, triangle, index);
  double elevation = height;
  if (!M_GetReal(L"输入高程值", height, elevation, 0)) return;
  // A point in no triangle changes nothing. This is checked after the elevation is asked, so the
  // question appears there too.
  if (index < 0 || triangle.length() != 3) return;
  InsertTinPoint(ids[index], triangle[0], triangle[1], triangle[2],
                 AcGePoint3d(point.x, point.y, elevation), layer);
}

void DelMeshErrPt() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickMesh, picked, at) != RTNORM) return;
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return;
  FlattenMeshSpikes(id);
}

void DelLongTriangle() {
  AcDbObjectIdArray ids;
  // The work needs exactly one model, so a pick that gives several ids ends the command as well.
  if (!PickTerrainEntity(ids) || ids.length() != 1) return;
  // The model stays open for write through all picks and is closed when the command returns. An
  // entity of another class leaves it empty.
  Opened<AcdbPxaxgDixin> model(ids[0], AcDb::kForWrite);
  if (!model) return;
  ads_point picked;
  // Each point is one removal request; Enter or a cancel ends the loop, and what was removed
  // before stays removed.
  while (acedGetPoint(nullptr, kTrianglePosition, picked) == RTNORM)
    model->M_DelTrianglebyPt(AcGePoint3d(picked[0], picked[1], picked[2]));
}

}  // namespace text
