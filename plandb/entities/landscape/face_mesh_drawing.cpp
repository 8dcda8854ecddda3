// The 3D face mesh in plan (its outline polylines, else its triangles' outlines at z 0, also in a
// block view) and in 3D (one shell with its material, mapping coordinates and normals).
#include <vector>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/shelldata.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/entities/landscape/shell_faces.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

// Selection markers tell the parts apart when picked: plan outlines carry 1, the 3D shell carries
// 0.
constexpr std::intptr_t kMeshPlanMarker = 1, kMeshShellMarker = 0;

}  // namespace

// Stored outlines win over triangles, and the two are not mixed. The result is 1 whichever path
// ran and whatever it drew; the unnamed int does not affect the drawing.
int AcdbPxaxgMesh::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int) const {
  assertReadEnabled();
  if (!m_plines.empty())
    DrawPlanbyLines(draw, entities);
  else
    DrawPlanbyMesh(draw, entities);
  return 1;
}

int AcdbPxaxgMesh::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  return M_DrawPxaEnt(draw, entities, 1);
}

// With a draw context each copy is drawn and then freed by its unique_ptr. With a null one the
// copy goes to the entity layer and its ownership passes to the array's user.
int AcdbPxaxgMesh::DrawPlanbyLines(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  for (int i = 0; i < m_plines.size(); ++i) {
    // The colour is set on a clone, so drawing from this const method leaves the stored outline as
    // it was.
    std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(m_plines.at(i)->clone()));
    if (!copy) continue;
    copy->setColor(color());
    if (draw) {
      draw->subEntityTraits().setSelectionMarker(kMeshPlanMarker);
      draw->rawGeometry()->pline(*copy);
    } else {
      copy->setLayer(layerId());
      entities.append(copy.release());
    }
  }
  return m_plines.empty() ? 0 : 1;
}

std::vector<std::array<AcGePoint3d, 4>> AcdbPxaxgMesh::triangleOutlines() const {
  std::vector<std::array<AcGePoint3d, 4>> out;
  const int n = m_vertices.length();
  // Faces are groups of four entries: a leading one that is not read here, then three zero-based
  // vertex indices. Face k = 1 reads entries 5, 6 and 7. The integer division drops an incomplete
  // last group, so 9 entries give 2 faces.
  for (int k = 0; k < m_faces.length() / 4; ++k) {
    const int a = m_faces[4 * k + 1], b = m_faces[4 * k + 2], c = m_faces[4 * k + 3];
    // A face naming a vertex outside the list is skipped, not read past the vertices.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    auto flat = [&](int i) { return AcGePoint3d(m_vertices[i].x, m_vertices[i].y, 0); };
    // The first corner is repeated because the polyline is drawn open: four points give the three
    // sides.
    out.push_back({flat(a), flat(b), flat(c), flat(a)});
  }
  return out;
}

void AcdbPxaxgMesh::DrawPlanbyMesh(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (draw) draw->subEntityTraits().setSelectionMarker(kMeshPlanMarker);
  for (const auto& outline : triangleOutlines()) {
    if (draw) {
      draw->geometry().polyline(4, outline.data());
      continue;
    }
    auto* line = new AcDbPolyline(4);
    for (unsigned int i = 0; i < 4; ++i)
      line->addVertexAt(i, AcGePoint2d(outline[i].x, outline[i].y), 0, -1, -1);
    line->setLayer(layerId());
    entities.append(line);
  }
}

// The viewport counterpart of the plan drawing, with the same preference for outlines. It collects
// no entities, so a null draw leaves nothing to do.
void AcdbPxaxgMesh::M_ViewLines(AcGiViewportDraw* draw) const {
  if (!draw) return;
  if (!m_plines.empty()) {
    for (int i = 0; i < m_plines.size(); ++i) {
      std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(m_plines.at(i)->clone()));
      if (!copy) continue;
      copy->setColor(color());
      draw->subEntityTraits().setSelectionMarker(kMeshPlanMarker);
      draw->rawGeometry()->pline(*copy);
    }
    return;
  }
  for (const auto& outline : triangleOutlines()) draw->geometry().polyline(4, outline.data());
}

void AcdbPxaxgMesh::M_DrawMesh(AcGiViewportDraw* draw) const {
  if (m_vertices.isEmpty() || m_faces.isEmpty()) return;
  // Faces naming a vertex outside the list would send the shell past it.
  const AcGeIntArray faces = plandb::landscape::facesWithinVertices(m_faces, m_vertices.length());
  // The filter can drop all the faces even when m_faces had some.
  if (faces.isEmpty()) return;
  // One zero byte per edge makes the edge invisible. The count comes from the filtered faces, the
  // same list the shell gets, so flags and edges stay in step.
  std::vector<std::uint8_t> hidden(static_cast<std::size_t>(M_GetEdgeCount(faces)), 0);
  AcGiEdgeData edges;
  edges.setVisibility(hidden.data());
  AcGiVertexData vertexData;
  // Declared outside the branch because vertexData keeps a pointer into this array until M_Shell
  // has run.
  AcGePoint3dArray coords;
  // Coordinates and normals are matched to vertices by position, so a list of another length is
  // left out and the shell is drawn without it.
  if (m_coords.length() == m_vertices.length()) {
    for (const AcGePoint3d& c : m_coords) coords.append(AcGePoint3d(c.x, c.y, 0));
    vertexData.setMappingCoords(AcGiVertexData::kAllChannels, coords.asArrayPtr());
  }
  if (m_normals.length() == m_vertices.length()) vertexData.setNormals(m_normals.asArrayPtr());
  M_Shell(draw, m_vertices.length(), m_vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          &edges, nullptr, &vertexData, m_materialId, kMeshShellMarker);
}
