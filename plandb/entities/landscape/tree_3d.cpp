// The tree in the 3D views: its two face models, else vertical picture billboards crossing at the
// trunk, else one billboard turned to the view; the same as meshes for the 3D explode.
#include <cmath>
#include <vector>

#include "host/ed/sysvars.h"
#include "host/ge/plane.h"
#include "host/gi/shelldata.h"
#include "plandb/entities/landscape/shell_faces.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

constexpr std::intptr_t kTreeMainMarker = 1, kTreeSecondaryMarker = 2, kTreeTurnedMarker = 3,
                        kTreePlanesMarker = 4;

// The drawing's view direction; from above when it cannot be read or is no direction.
AcGeVector3d treeViewDirection() {
  resbuf rb{};
  if (acedGetVar(L"VIEWDIR", &rb) != RTNORM || rb.restype != RT3DPOINT) return AcGeVector3d::kZAxis;
  const AcGeVector3d direction(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return direction.isZeroLength() ? AcGeVector3d::kZAxis : direction;
}

}  // namespace

void AcdbPxaxgTree::M_Draw3DFaces(AcGiViewportDraw* draw) const {
  // The main model alone decides: a secondary model without main faces is not drawn, and the
  // billboards take its place.
  if (!m_main.faces.isEmpty()) {
    M_DrawMesh1(draw);
    M_DrawMesh2(draw);
  } else if (m_billbdnum != 0) {
    M_DrawMesh4(draw);
  } else {
    M_DrawMesh3(draw);
  }
}

void AcdbPxaxgTree::M_DrawMesh1(AcGiViewportDraw* draw) const {
  M_DrawbyPoints(draw, m_main.vertices, m_main.coords, m_main.faces, m_materialId, kTreeMainMarker);
}

void AcdbPxaxgTree::M_DrawMesh2(AcGiViewportDraw* draw) const {
  M_DrawbyPoints(draw, m_secondary.vertices, m_secondary.coords, m_secondary.faces, m_secMaterialId,
                 kTreeSecondaryMarker);
}

void AcdbPxaxgTree::M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                                   const AcGePoint3dArray& coords, const AcGeIntArray& given,
                                   AcDbObjectId material, std::intptr_t marker) const {
  // The face list runs as a count followed by that many vertex indices, so one triangle already
  // takes four entries. Mapping points are matched to vertices by index, hence the equal lengths.
  // An empty secondary model ends here, which lets M_DrawMesh2 call without a test of its own.
  if (vertices.length() <= 2 || given.length() <= 3 || coords.length() != vertices.length()) return;
  // Faces naming a vertex outside the list would send the shell past it.
  const AcGeIntArray faces = plandb::landscape::facesWithinVertices(given, vertices.length());
  if (faces.isEmpty()) return;
  // One zero byte per edge makes every edge invisible, leaving only the picture. The count comes
  // from the filtered faces, and the vector must outlive the M_Shell call because the edge data
  // keeps just its pointer.
  std::vector<std::uint8_t> hidden(static_cast<std::size_t>(M_GetEdgeCount(faces)), 0);
  AcGiEdgeData edges;
  edges.setVisibility(hidden.data());
  AcGiVertexData vertexData;
  vertexData.setMappingCoords(AcGiVertexData::kAllChannels, coords.asArrayPtr());
  M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          &edges, nullptr, &vertexData, material, marker);
}

void AcdbPxaxgTree::M_DrawMesh3(AcGiViewportDraw* draw) const {
  // The first axis of a plane square to the view gives the billboard's width direction, while its
  // height stays along world Z. With base (0,0,0), radius 2, height 5 and across (1,0,0), the
  // corners are (-2,0,0), (2,0,0), (2,0,5) and (-2,0,5).
  const AcGePlane plane(m_basePoint, treeViewDirection());
  AcGePoint3d origin;
  AcGeVector3d across, unused;
  plane.getCoordSystem(origin, across, unused);
  across.normalize();
  const AcGeVector3d side = across * m_treeRad, up(0, 0, m_height);
  const AcGePoint3d vertices[4] = {m_basePoint - side, m_basePoint + side, m_basePoint + side + up,
                                   m_basePoint - side + up};
  const AcGePoint3d coords[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const int faces[5] = {4, 0, 1, 2, 3};
  std::uint8_t hidden[4] = {0, 0, 0, 0};
  AcGiEdgeData edges;
  edges.setVisibility(hidden);
  AcGiVertexData vertexData;
  vertexData.setMappingCoords(AcGiVertexData::kAllChannels, coords);
  M_Shell(draw, 4, vertices, 5, faces, &edges, nullptr, &vertexData, m_materialId,
          kTreeTurnedMarker);
}

void AcdbPxaxgTree::M_DrawMesh4(AcGiViewportDraw* draw) const {
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  // Each plane reaches to both sides of the trunk, so half a turn is enough: 4 planes stand at 0,
  // 45, 90 and 135 degrees. M_Draw3DFaces comes here only with a nonzero count.
  const double step = M_PI / m_billbdnum;
  const AcGeVector3d up(0, 0, m_height);
  for (int i = 0; i < m_billbdnum; ++i) {
    AcGePoint3d a, c;
    M_Polar(m_basePoint, i * step, m_treeRad, a);
    M_Polar(m_basePoint, i * step + M_PI, m_treeRad, c);
    const int k = vertices.length();  // a, c, a above, c above
    for (const AcGePoint3d& p : {a, c, a + up, c + up}) vertices.append(p);
    // The mapping points follow the vertex order above: a takes the picture's right edge and c its
    // left.
    for (const AcGePoint3d& t :
         {AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0)})
      coords.append(t);
    // Two triangles share the diagonal from a to the point above c. For the second plane k is 4,
    // giving 3,4,6,7 and 3,4,7,5.
    for (int v : {3, k, k + 2, k + 3, 3, k, k + 3, k + 1}) faces.append(v);
  }
  M_DrawbyPoints(draw, vertices, coords, faces, m_materialId, kTreePlanesMarker);
}
