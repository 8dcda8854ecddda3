// The shrub area in the 3D views: a block raised from the elevation by the height, a top face
// with the holes and walls along every outline, or the stored mesh with its top vertices raised;
// the same as meshes for the 3D explode.
#include <vector>

#include "host/gi/shelldata.h"
#include "plandb/entities/landscape/shell_faces.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

// Selection markers for the walls and the top. The plan drawing uses 1, 2 and 4, so no two parts
// of the shrub share a number.
constexpr std::intptr_t kShrubWallMarker = 0, kShrubTopMarker = 3;
constexpr double kShrubBlockStep = 1.0;

}  // namespace

void AcdbPxaxgShrub::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  // The raster image takes the place of the block for one call only. Clearing the flag lets the
  // next call draw the block again.
  if (imgdrawflg == 1) {
    M_DrawRasterImage(mode);
    imgdrawflg = 0;
    return;
  }
  M_ViewportDraw(mode);
}

void AcdbPxaxgShrub::M_ViewportDraw(AcGiViewportDraw* draw) const {
  if (m_vertices.isEmpty())
    M_DrawHatch(draw);
  else
    M_DrawMesh(draw);
}

void AcdbPxaxgShrub::M_DrawHatch(AcGiViewportDraw* draw) const {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  for (int k = 0; k < plineCount(); ++k) {
    if (!pline(k)) continue;
    AcGePoint3dArray points;
    GetArcPlineVertex(pline(k), kShrubBlockStep, points);
    // Each loop opens with its point count, negative for a hole, followed by the indexes of its
    // vertices. An outer loop of 4 points and a hole of 3 give 4, 0, 1, 2, 3, -3, 4, 5, 6.
    faces.append(k == 0 ? points.length() : -points.length());
    const bool clockwise = M_PolyIsClockWise(points) != 0;
    if ((k == 0) == clockwise) points.reverse();  // the outer loop anticlockwise, holes clockwise
    for (const AcGePoint3d& p : points) {
      faces.append(vertices.length());
      vertices.append(AcGePoint3d(p.x, p.y, m_elev + m_height));
    }
    // The walls are built after the reversal above because their facing follows the loop
    // direction: away from the area on the outer loop, into the opening on a hole.
    M_DrawShrubHeight(draw, points);
  }
  if (vertices.isEmpty()) return;
  // One zero per edge makes the edge invisible. The edge data keeps only the pointer, so the
  // vector has to live until M_Shell returns.
  std::vector<std::uint8_t> hidden(static_cast<std::size_t>(M_GetEdgeCount(faces)), 0);
  AcGiEdgeData edges;
  edges.setVisibility(hidden.data());
  M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          &edges, nullptr, nullptr, m_materialId, kShrubTopMarker);
}

void AcdbPxaxgShrub::M_DrawShrubHeight(AcGiViewportDraw* draw, AcGePoint3dArray points) const {
  if (points.isEmpty() || m_height <= 0) return;
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  for (int i = 0; i + 1 < points.length(); ++i) {
    const AcGePoint3d& a = points[i];
    const AcGePoint3d& b = points[i + 1];
    faces.append(4);
    // Bottom a, bottom b, top b, top a. With the loop anticlockwise this order turns the face
    // outwards.
    for (const AcGePoint3d& v :
         {AcGePoint3d(a.x, a.y, m_elev), AcGePoint3d(b.x, b.y, m_elev),
          AcGePoint3d(b.x, b.y, m_elev + m_height), AcGePoint3d(a.x, a.y, m_elev + m_height)}) {
      faces.append(vertices.length());
      vertices.append(v);
    }
  }
  drawHiddenEdgeShell(draw, vertices, faces, m_materialId, kShrubWallMarker);
}

void AcdbPxaxgShrub::M_DrawMesh(AcGiViewportDraw* draw) const {
  if (m_vertices.isEmpty() || m_faces.isEmpty() || !meshUsable()) return;
  // Faces naming a vertex outside the list would send the shell past it.
  const AcGeIntArray faces = plandb::landscape::facesWithinVertices(m_faces, m_vertices.length());
  if (faces.isEmpty()) return;
  AcGePoint3dArray vertices;
  AcGePoint3dArray coords;
  for (int i = 0; i < m_vertices.length(); ++i) {
    const AcGePoint3d& v = m_vertices[i];
    // A stored z of exactly 1.0 marks a top vertex, and any other value means the base. With
    // elevation 100 and height 2 they land at 102 and 100, so changing either field moves the mesh
    // without touching the stored vertices.
    vertices.append(AcGePoint3d(v.x, v.y, v.z == 1.0 ? m_elev + m_height : m_elev));
    coords.append(AcGePoint3d(m_coords[i].x, m_coords[i].y, 0));
  }
  std::vector<std::uint8_t> hidden(static_cast<std::size_t>(M_GetEdgeCount(faces)), 0);
  AcGiEdgeData edges;
  edges.setVisibility(hidden.data());
  AcGiVertexData vertexData;
  vertexData.setMappingCoords(AcGiVertexData::kAllChannels, coords.asArrayPtr());
  M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          &edges, nullptr, &vertexData, m_materialId, kShrubTopMarker);
}
