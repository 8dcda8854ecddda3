// The upper part of the building in 3D: the flat roof with its courtyard holes, the parapet
// strips along the outlines, the raised roof parts of the roof outlines, the sloped roof and the
// stored faces of roof components, roof walls and ordinary components.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/entities/building/building_walls.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_strips.h"

namespace plandb {

namespace {

using building::drawShell;

constexpr double kRoofStep = 0.4;      // outlines sampled for the roof and the parapet
constexpr double kRaisedStep = 0.5;    // roof outlines sampled for their raised parts
constexpr double kParapetWidth = 0.5;  // the cap's width on the roof side
constexpr double kCapLift = 0.01;      // the cap floats this much above the parapet
constexpr std::intptr_t kParapetMarker = 20;
constexpr std::intptr_t kRoofMarker = 21;
constexpr std::intptr_t kFaceMarker = 22;
constexpr std::intptr_t kRaisedMarkers = 30;  // plus the roof outline's index

AcGePoint3d at(const AcGePoint3d& p, double z) { return {p.x, p.y, z}; }

// The points in order or reversed, every z set to the level.
void appendLevelled(const AcGePoint3dArray& points, bool inOrder, double level,
                    AcGePoint3dArray& vertices, AcGeIntArray& faces) {
  for (int j = 0; j < points.length(); ++j) {
    faces.append(vertices.length());
    vertices.append(at(points[inOrder ? j : points.length() - 1 - j], level));
  }
}

// Whether every loop of the face list lies inside it and names existing vertices.
bool facesValid(const AcGeIntArray& faces, int vertexCount) {
  bool valid = true;
  building::forEachLoop(faces, [&](int first, int count, int present) {
    if (present < std::abs(count)) valid = false;
    for (int j = 0; j < present; ++j)
      if (faces[first + j] < 0 || faces[first + j] >= vertexCount) valid = false;
  });
  return valid;
}

}  // namespace

void BuildingEntity::M_DrawDefaultRoof(AcGiViewportDraw* draw, double floors) const {
  const double level = m_elev + m_parkhgt + floors;
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    AcGePoint3dArray points;
    if (!GetArcPlineVertex(m_plines[i].get(), kRoofStep, points)) continue;
    // The roof looks up; the courtyards are its holes and run the other way.
    faces.append(i == 0 ? points.length() : -points.length());
    const bool clockwise = M_PolyIsClockWise(points) != 0;
    appendLevelled(points, i == 0 ? !clockwise : clockwise, level, vertices, faces);
  }
  drawShell(*this, draw, vertices, faces, m_roofMatId, kRoofMarker, nullptr);
}

void BuildingEntity::M_DrawBorder(AcGiViewportDraw* draw, double floors) const {
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    AcGePoint3dArray points;
    if (!GetArcPlineVertex(m_plines[i].get(), kRoofStep, points)) continue;
    M_DrawBorderTop(draw, static_cast<int>(i), kParapetWidth, points, m_elev + m_parkhgt + floors,
                    m_topwallhgt, kParapetMarker);
  }
}

void BuildingEntity::M_DrawBorderTop(AcGiViewportDraw* draw, int outline, double width,
                                     const AcGePoint3dArray& points, double base, double height,
                                     std::intptr_t marker) const {
  // The strip lies on the roof side: left of the outer outline running counter-clockwise, left
  // of a courtyard running clockwise, and right of either running the other way.
  const bool clockwise = M_PolyIsClockWise(points) != 0;
  const bool reversed = outline == 0 ? clockwise : !clockwise;
  const double d = reversed ? -width : width;
  AcGePoint3dArray edge, offset;
  for (int j = 1; j < points.length(); ++j) {
    const AcGePoint3d a = at(points[j - 1], 0), b = at(points[j], 0);
    const double alpha = M_Angle(a, b) + std::numbers::pi / 2;
    AcGePoint3d a1, b1;
    M_Polar(a, alpha, d, a1);
    M_Polar(b, alpha, d, b1);
    edge.append(a);
    edge.append(b);
    offset.append(a1);
    offset.append(b1);
  }
  M_DrawGetExtendPts(offset);
  const double top = base + height + kCapLift;
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  for (int j = 0; j + 1 < edge.length(); j += 2) {
    const AcGePoint3d &a0 = edge[j], &a1 = edge[j + 1], &b0 = offset[j], &b1 = offset[j + 1];
    // The cap looks up, the inner face towards the roof.
    if (!reversed) {
      M_AddPoint(at(a0, top), at(a1, top), at(b1, top), at(b0, top), vertices, faces);
      M_AddPoint(at(b0, top), at(b1, top), at(b1, base), at(b0, base), vertices, faces);
    } else {
      M_AddPoint(at(b0, top), at(b1, top), at(a1, top), at(a0, top), vertices, faces);
      M_AddPoint(at(b0, base), at(b1, base), at(b1, top), at(b0, top), vertices, faces);
    }
  }
  drawShell(*this, draw, vertices, faces, m_materialId, marker, nullptr);
}

void BuildingEntity::M_DrawBorderHgt(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                     double base, double height, std::intptr_t marker) const {
  if (points.length() < 2) return;
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  // Written in one order whatever the outline's direction.
  for (int j = 1; j < points.length(); ++j)
    M_AddPoint(at(points[j - 1], base), at(points[j], base), at(points[j], base + height),
               at(points[j - 1], base + height), vertices, faces);
  drawShell(*this, draw, vertices, faces, m_materialId, marker, nullptr);
}

void BuildingEntity::M_DrawRoofTop(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                   double level, std::intptr_t marker) const {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  faces.append(points.length());
  appendLevelled(points, M_PolyIsClockWise(points) == 0, level, vertices, faces);
  drawShell(*this, draw, vertices, faces, m_roofMatId, marker, nullptr);
}

void BuildingEntity::M_DrawRoofWall(AcGiViewportDraw* draw, double floors) const {
  const double base = m_elev + m_parkhgt + floors;
  for (std::size_t j = 0; j < m_roofPlines.size(); ++j) {
    const double raised = m_roofPlines[j]->thickness();
    if (raised <= 0) continue;
    AcGePoint3dArray points;
    if (!GetArcPlineVertex(m_roofPlines[j].get(), kRaisedStep, points)) continue;
    const std::intptr_t marker = kRaisedMarkers + static_cast<std::intptr_t>(j);
    M_DrawRoofTop(draw, points, base + raised, marker);
    M_DrawBorderHgt(draw, points, base, raised + m_topwallhgt, marker);
    M_DrawBorderTop(draw, 0, kParapetWidth, points, base + raised, m_topwallhgt, marker);
  }
}

void BuildingEntity::M_DrawSlopeFaces(AcGiViewportDraw* draw, double floors) const {
  const building::SlopeFaceSet& set = m_slopeFaces;
  const int n = set.points.length();
  if (n != set.points2d.length() || n <= 2 || set.faces.length() <= 2 ||
      M_GetEdgeCount(set.faces) <= 0 || !facesValid(set.faces, n))
    return;
  const double level = m_elev + m_parkhgt + floors;
  AcGePoint3dArray vertices, mapping;
  for (int v = 0; v < n; ++v) {
    vertices.append(AcGePoint3d(set.points[v].x, set.points[v].y, set.points[v].z + level));
    mapping.append(AcGePoint3d(set.points2d[v].x, set.points2d[v].y, 0));
  }
  // A face stored clockwise in plan is drawn reversed, so that every face looks up.
  AcGeIntArray faces = set.faces;
  building::forEachLoop(faces, [&](int first, int count, int) {
    if (count <= 0) return;
    AcGePoint3dArray ring;
    for (int j = 0; j < count; ++j) ring.append(vertices[faces[first + j]]);
    if (M_PolyIsClockWise(ring)) std::reverse(faces.begin() + first, faces.begin() + first + count);
  });
  drawShell(*this, draw, vertices, faces, m_slopeMatId, kFaceMarker, mapping.asArrayPtr());
}

void BuildingEntity::drawStoredFaces(AcGiViewportDraw* draw, const building::FaceSet& set,
                                     double level, AcDbObjectId material) const {
  if (set.points.length() <= 2 || set.faces.length() <= 2 || M_GetEdgeCount(set.faces) <= 0 ||
      !facesValid(set.faces, set.points.length()))
    return;
  AcGePoint3dArray vertices;
  for (const AcGePoint3d& p : set.points) vertices.append(AcGePoint3d(p.x, p.y, p.z + level));
  drawShell(*this, draw, vertices, set.faces, material, kFaceMarker, nullptr);
}

void BuildingEntity::M_DrawRoofFaces(AcGiViewportDraw* draw, double floors) const {
  drawStoredFaces(draw, m_roofFaces, m_elev + m_parkhgt + floors, m_eaveMatId);
}

void BuildingEntity::M_DrawRoofWallFaces(AcGiViewportDraw* draw, double floors) const {
  drawStoredFaces(draw, m_roofWallFaces, m_elev + m_parkhgt + floors, m_materialId);
}

void BuildingEntity::M_DrawStructFaces(AcGiViewportDraw* draw) const {
  // Ordinary components stand on the base elevation, below any stilt floor.
  drawStoredFaces(draw, m_structFaces, m_elev, m_eaveMatId);
}

}  // namespace plandb
