// The stored faces appended by the modules (roof components, roof walls, ordinary components),
// and the sloped faces written into the drawing as 3D polylines.
#include <cstdlib>
#include <memory>

#include "host/db/polyline3d.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/entity_creation.h"

namespace plandb {

namespace {

// Refuses short lists; appends otherwise.
int addFaces(const BuildingEntity& building, const AcGePoint3dArray& points,
             const AcGeIntArray& faces, building::FaceSet& target) {
  if (points.length() < 3 || faces.length() < 4) return 0;
  building.M_AddFaces(points, faces, target.points, target.faces);
  return 1;
}

}  // namespace

int BuildingEntity::addRoofFaces(AcGePoint3dArray points, AcGeIntArray faces) {
  assertWriteEnabled();
  return addFaces(*this, points, faces, m_roofFaces);
}

int BuildingEntity::addRoofWallFaces(AcGePoint3dArray points, AcGeIntArray faces) {
  assertWriteEnabled();
  return addFaces(*this, points, faces, m_roofWallFaces);
}

int BuildingEntity::addStructFaces(AcGePoint3dArray points, AcGeIntArray faces) {
  assertWriteEnabled();
  return addFaces(*this, points, faces, m_structFaces);
}

int BuildingEntity::M_AddFaces(const AcGePoint3dArray& points, const AcGeIntArray& faces,
                               AcGePoint3dArray& targetPoints, AcGeIntArray& targetFaces) const {
  int read = 0;
  bool keepHoles = false;  // the holes of a dropped face go with it
  building::forEachLoop(faces, [&](int first, int count, int present) {
    ++read;
    bool whole = present == std::abs(count);
    for (int j = 0; j < present; ++j) whole = whole && points.isValid(faces[first + j]);
    if (count > 0) keepHoles = whole;
    if (!whole || (count < 0 && !keepHoles)) return;
    // Each face gets copies of its vertices of its own.
    targetFaces.append(count);
    for (int j = 0; j < present; ++j) {
      targetFaces.append(targetPoints.length());
      targetPoints.append(points[faces[first + j]]);
    }
  });
  return read > 0 ? 1 : 0;
}

int BuildingEntity::getRoofWallFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const {
  assertReadEnabled();
  points = m_roofWallFaces.points;
  faces = m_roofWallFaces.faces;
  return 1;
}

void BuildingEntity::M_GetRoofFace(int mode) const {
  assertReadEnabled();
  const AcGePoint3dArray& points = m_slopeFaces.points;
  const AcGeIntArray& faces = m_slopeFaces.faces;
  building::forEachLoop(faces, [&](int first, int count, int present) {
    if (count <= 0) return;
    AcGePoint3dArray ring;
    for (int j = 0; j < present; ++j)
      if (points.isValid(faces[first + j])) ring.append(points[faces[first + j]]);
    if (ring.isEmpty()) return;
    if (!ring.last().isEqualTo(ring.first(), m_tol)) ring.append(ring.first());
    // The stored heights count from the top floor: what stands lower is no usable roof.
    if (mode != 0) ring = building::partAtOrAbove(ring, building::kSlopeLevel);
    if (ring.length() <= 2) return;
    auto face = std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, ring, true);
    face->setDatabaseDefaults();
    face->setColor(color());
    face->setLayer(layerId());
    if (!M_Append(face.get())) return;
    face.release()->close();
  });
}

}  // namespace plandb
