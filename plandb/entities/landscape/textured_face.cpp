/*
 * Keeps a ring of 3D vertices with a material and turns it into an outline, a filled face, a plan
 * area, a filed record and listing rows. The outline goes through the world draw or becomes a
 * polyline when no draw is given; the filled face goes through the viewport draw. Both read the
 * same vertex list, in which setVertexs repeats the first point at the end, so the drawing code
 * adds no closing edge of its own.
 */
#include "plandb/entities/landscape/textured_face.h"

#include <memory>

#include "host/db/filer/dwgfiler.h"
#include "host/db/polyline3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/earthwork_figures.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgFace)

namespace {

constexpr std::intptr_t kFaceMarker = 10000;

}  // namespace

AcdbPxaxgFace::AcdbPxaxgFace() = default;

// The points are stored before the count is checked, so a result of 0 still replaces the old ring.
// Points a, b, c are kept as a, b, c, a; a list that already ends at its first point is kept as
// given.
int AcdbPxaxgFace::setVertexs(AcGePoint3dArray points) {
  assertWriteEnabled();
  m_vertices = points;
  if (points.length() < 2) return 0;
  if (!points.last().isEqualTo(points.first())) m_vertices.append(points.first());
  return 1;
}

int AcdbPxaxgFace::getVertexs(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points = m_vertices;
  return 1;
}

AcDbHardPointerId AcdbPxaxgFace::materialId() const {
  assertReadEnabled();
  return m_materialId;
}

Acad::ErrorStatus AcdbPxaxgFace::setMaterialId(const AcDbHardPointerId& id) {
  return writeField(m_materialId, liveOrNull(id));
}

int AcdbPxaxgFace::getArea(double& area) const {
  assertReadEnabled();
  area = 0;
  if (m_vertices.length() < 2) return 0;
  area = plandb::earthwork::planArea(m_vertices);
  return 1;
}

int AcdbPxaxgFace::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const {
  if (draw) {
    ShowOuterLine(draw);
    return 1;
  }
  auto* outline = new AcDb3dPolyline(AcDb::k3dSimplePoly, m_vertices, true);
  outline->setDatabaseDefaults(database());
  drawOrAppend(nullptr, out, outline, 0);
  return 1;
}

void AcdbPxaxgFace::ShowOuterLine(AcGiWorldDraw* draw) const {
  if (m_vertices.isEmpty()) return;
  draw->subEntityTraits().setSelectionMarker(m_vertices.length());
  // The last argument numbers the edges from 1. subGetOsnapPoints turns such a marker back into
  // the vertices i - 1 and i, so the two must stay in step.
  draw->geometry().polyline(static_cast<std::uint32_t>(m_vertices.length()),
                            m_vertices.asArrayPtr(), nullptr, 1);
}

void AcdbPxaxgFace::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_DrawHatch(mode);
}

void AcdbPxaxgFace::M_DrawHatch(AcGiViewportDraw* draw) const {
  const int n = m_vertices.length();
  if (n == 0) return;
  // A shell face is its vertex count followed by the indices: for the ring a, b, c, a the list is
  // 4, 0, 1, 2, 3, five entries.
  AcGeIntArray face;
  face.append(n);
  for (int i = 0; i < n; ++i) face.append(i);
  M_Shell(draw, n, m_vertices.asArrayPtr(), face.length(), face.asArrayPtr(), nullptr, nullptr,
          nullptr, m_materialId, kFaceMarker);
}

// The order of count, points and material is the one readRecord expects; a change here needs the
// same change there.
void AcdbPxaxgFace::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_vertices.length()));
  for (const AcGePoint3d& p : m_vertices) filer->writePoint3d(p);
  M_WriteHardId(filer, m_materialId);
}

bool AcdbPxaxgFace::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version < 1) return false;
  const Adesk::UInt32 n = plandb::filing::readCount(filer);
  if (!plandb::filing::countFits(filer, n, 3)) {
    filer->setFilerStatus(plandb::filing::kNewerVersion);  // damage: kept as it was written
    return false;
  }
  // Everything is read into locals and copied to the members only if the filer is still in order,
  // so a record that breaks off leaves the face as it was. The result is true even then; the filer
  // status carries the error.
  AcGePoint3dArray vertices;
  for (Adesk::UInt32 i = 0; i < n; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    vertices.append(p);
  }
  AcDbHardPointerId material;
  filer->readHardPointerId(&material);
  if (filer->filerStatus() != Acad::eOk) return true;
  m_vertices = vertices;
  m_materialId = material;
  return true;
}

void AcdbPxaxgFace::listFields() const {
  double area = 0;
  getArea(area);
  M_PrintList(L"贴图材质", M_GetMatName(m_materialId), L"平面投影面积",
              plandb::filing::real2(area));
  acutPrintf(L"\n");
}
