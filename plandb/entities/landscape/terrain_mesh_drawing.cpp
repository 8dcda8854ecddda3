// The mesh's plan (flat triangles), its 3D surface with normals and texture coordinates, the
// render mappers and the explode into 3D polylines.
#include <algorithm>
#include <vector>

#include "host/db/polyline3d.h"
#include "host/ge/matrix3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/mapper.h"
#include "host/gi/shelldata.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/terrain_triangles.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

constexpr double kElevationAxis = 3.2;  // the z axis of the colour-by-elevation mapping

}  // namespace

bool AcdbPxaxgDixin::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode || mode->regenAbort()) return true;
  // True tells the host that the drawing is complete, and false asks it to call subViewportDraw
  // for each viewport. The plan is therefore finished here, while hidden and shaded views go on to
  // the 3D surface. For shaded display the mapper has to be in the traits before that surface is
  // drawn.
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: M_ShowbyPoints(mode, 0); return true;
    case kAcGiHideOrShadeCommand: return false;
    case kAcGiShadedDisplay: setRenderMapper(mode); return false;
    default: return true;
  }
}

void AcdbPxaxgDixin::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_DrawbyPoints(mode, 1);
}

void AcdbPxaxgDixin::setRenderMapper(AcGiWorldDraw* mode) const {
  AcGiMapper mapper;
  // With the colour flag off the texture follows the mesh's own coordinates, the same case in
  // which M_DrawbyPoints sends m_coords with the shell.
  if (!m_viewcolorflg) {
    mapper.setProjection(AcGiMapper::kPlanar);
    mapper.setUTiling(AcGiMapper::kMirror);
    mapper.setVTiling(AcGiMapper::kMirror);
    mode->subEntityTraits().setMapper(&mapper);
    return;
  }
  mapper.setProjection(AcGiMapper::kCylinder);
  const AcGiMapper* held = mode->subEntityTraits().mapper();
  // A cylindrical mapper already in the traits passes on its transform, so an existing placement
  // is kept and not computed anew.
  if (held && held->projection() == AcGiMapper::kCylinder) {
    mapper.setTransform(held->transform());
  } else {
    AcGePoint3d origin(0, 0, 0);
    if (!m_vertices.isEmpty()) {
      double x = 0, y = 0, lowest = m_vertices[0].z;
      for (const AcGePoint3d& v : m_vertices) {
        x += v.x, y += v.y;
        lowest = std::min(lowest, v.z);
      }
      // The axis stands at the mean x and y of the vertices. Its base is the lowest elevation
      // times the scale, to agree with the surface as drawn: a lowest z of 10 at scale 5 puts it
      // at 50.
      origin.set(x / m_vertices.length(), y / m_vertices.length(), lowest * m_scale);
    }
    AcGeMatrix3d transform;
    transform.setCoordSystem(origin, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                             AcGeVector3d(0, 0, kElevationAxis));
    mapper.setTransform(transform);
  }
  mode->subEntityTraits().setMapper(&mapper);
}

void AcdbPxaxgDixin::M_ShowbyPoints(AcGiWorldDraw* draw, int marker) {
  if (m_scale <= 0) m_scale = 1;  // a scale filed as 0 or less is repaired here
  if (!draw || !drawable()) return;
  // The plan is flattened in a copy, and the stored elevations stay.
  AcGePoint3dArray flat = m_vertices;
  for (AcGePoint3d& p : flat) p.z = 0;
  draw->subEntityTraits().setSelectionMarker(marker);
  draw->subEntityTraits().setFillType(kAcGiFillNever);
  draw->geometry().shell(static_cast<std::uint32_t>(flat.length()), flat.asArrayPtr(),
                         static_cast<std::uint32_t>(m_faces.length()), m_faces.asArrayPtr());
}

void AcdbPxaxgDixin::M_DrawbyPoints(AcGiViewportDraw* draw, int marker) const {
  if (!drawable()) return;
  const AcGePoint3dArray vertices = scaledVertices();
  // The winding is put right in a copy of the faces. The indexes also fit the scaled vertices,
  // which keep the order of m_vertices.
  const AcGeIntArray faces = plandb::terrain::counterClockwiseFaces(m_vertices, m_faces);
  // Zeros hide the triangle edges. The vector must outlive the M_Shell call, because the edge data
  // holds only its address.
  std::vector<std::uint8_t> hidden(static_cast<std::size_t>(M_GetEdgeCount(faces)), 0);
  AcGiEdgeData edges;
  edges.setVisibility(hidden.data());
  AcGiVertexData vertexData;
  // The shell reads one normal per vertex, so a list of another length would be read past its end.
  // Without normals the surface is sent with no vertex shading data. The same length rule holds
  // for the coordinates below.
  if (m_viewnurbsflg && m_normals.length() == m_vertices.length())
    vertexData.setNormals(m_normals.asArrayPtr());
  if (!m_viewcolorflg && m_coords.length() == m_vertices.length())
    vertexData.setMappingCoords(AcGiVertexData::kAllChannels, m_coords.asArrayPtr());
  M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          &edges, nullptr, &vertexData, m_materialId, marker);
}

Acad::ErrorStatus AcdbPxaxgDixin::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  // Steps from one corner count to the next. For 3, 0, 1, 2, 3, 2, 1, 3 the index f is 0, then 4,
  // and the loop ends at 8.
  for (int f = 0; f < m_faces.length(); f += m_faces[f] + 1) {
    AcGePoint3dArray corners;
    // The corners are the stored vertices, so the exploded outlines lie at unscaled elevations.
    for (int k = 1; k <= m_faces[f]; ++k) corners.append(m_vertices[m_faces[f + k]]);
    auto* outline = new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, true);
    outline->setLayer(layerId());
    // The new polyline passes to the caller through the list; nothing here frees it.
    entities.append(outline);
  }
  return Acad::eOk;
}
