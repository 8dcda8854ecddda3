/*
 * Corrects terrain already in the drawing. Inserting a point first computes the split of its
 * triangle and touches the drawing only when that succeeded, while flattening walks a polygon mesh
 * once and writes its vertices in place.
 */
#include "text/terrain/tin/tin_editing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polygonmesh.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/terrain.h"
#include "text/terrain/common/tin_triangles.h"

namespace text {
namespace {

constexpr double kSpike = 50;

}  // namespace

AcGePoint3dArray SplitTinTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                                  const AcGePoint3d& point) {
  AcGePoint3dArray points;
  for (const AcGePoint3d* p : {&a, &b, &c, &point}) points.append(*p);
  AcGePoint3dArray triangles;
  // Six corners are two triangles. A point inside the triangle gives three, a point on an edge
  // two, and a point on a corner only one, which would change nothing.
  if (!M_GetTrianglePts(points, triangles) || triangles.length() < 6) return AcGePoint3dArray();
  return triangles;
}

int InsertTinPoint(AcDbObjectId old, const AcGePoint3d& a, const AcGePoint3d& b,
                   const AcGePoint3d& c, const AcGePoint3d& point, const CString& layer) {
  const AcGePoint3dArray triangles = SplitTinTriangle(a, b, c, point);
  if (triangles.isEmpty()) return 0;
  M_DelEnt(old, L"");
  for (int t = 0; t + 2 < triangles.length(); t += 3)
    AddTinTriangle(layer, triangles[t], triangles[t + 1], triangles[t + 2]);
  return triangles.length() / 3;
}

int FlattenMeshSpikes(AcDbObjectId id) {
  Opened<AcDbPolygonMesh> mesh(id, AcDb::kForRead);
  if (!mesh) return 0;
  const int count = mesh->mSize() * mesh->nSize();
  // The meter moves at most about 500 times: 5000 vertices give a step of 11, a small mesh a step
  // of 2.
  const int every = std::max(2, count / 500 + 1);
  acedSetStatusBarProgressMeter(L"正在处理", 0, count);
  int changed = 0;
  int walked = 0;
  double previous = 0;
  // The iterator belongs to the caller, so the pointer must delete it.
  std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
  for (; it && !it->done(); it->step(), ++walked) {
    if (acedUsrBrk()) break;
    if (walked % every == 0) acedSetStatusBarProgressMeterPos(walked);
    AcDbPolygonMeshVertex* opened = nullptr;
    if (mesh->openVertex(opened, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
    Opened<AcDbPolygonMeshVertex> vertex(opened);
    AcGePoint3d position = vertex->position();
    if (previous != 0 && std::fabs(previous - position.z) > kSpike) {
      position.z = previous;
      ++changed;
    }
    // The corrected height is carried on, so neighbouring spikes all fall: 100, 180, 190, 120
    // becomes 100, 100, 100, 120.
    previous = position.z;
    vertex->setPosition(position);
  }
  acedRestoreStatusBar();
  return changed;
}

}  // namespace text
