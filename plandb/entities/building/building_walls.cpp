// The building in 3D: the viewport draw, the shell every piece is drawn as, and the walls of the
// outlines, straight and curved, cut by their window openings.
#include "plandb/entities/building/building_walls.h"

#include <algorithm>
#include <vector>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/shelldata.h"
#include "host/gi/traits.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_mesh.h"

namespace plandb {

namespace {

constexpr double kWallChord = 0.4;  // a curved wall is cut into chords about this long
constexpr int kMostWallSamples = 50;
constexpr double kShortestWindowPart = 0.001;

std::intptr_t wallMarker(int outline, int segment) { return 1000 + 500 * outline + segment; }

// The outer outline's walls run forward when it runs counter-clockwise, a courtyard's when it
// runs clockwise.
bool runsForward(int outline, int clockwise) {
  return outline == 0 ? clockwise == 0 : clockwise != 0;
}

void appendLoop(AcGePoint3dArray& vertices, AcGeIntArray& faces, bool hole, bool forward,
                const AcGePoint3d (&corners)[4]) {
  const int base = vertices.length();
  for (const AcGePoint3d& corner : corners) vertices.append(corner);
  faces.append(hole ? -4 : 4);
  // Reversed loops run b, a, d, c, so that every wall faces away from the building's body.
  const int order[2][4] = {{1, 0, 3, 2}, {0, 1, 2, 3}};
  for (int j : order[forward ? 1 : 0]) faces.append(base + j);
}

}  // namespace

namespace building {

void drawShell(const BuildingEntity& building, AcGiViewportDraw* draw,
               const AcGePoint3dArray& vertices, const AcGeIntArray& faces, AcDbObjectId material,
               std::intptr_t marker, const AcGePoint3d* mappingCoords) {
  const int edges = M_GetEdgeCount(faces);
  if (vertices.isEmpty() || faces.isEmpty() || edges == 0) return;
  // No edge of the model is drawn as a line.
  const std::vector<std::uint8_t> hidden(static_cast<std::size_t>(edges), 0);
  AcGiEdgeData edgeData;
  edgeData.setVisibility(hidden.data());
  AcGiVertexData vertexData;
  if (mappingCoords) vertexData.setMappingCoords(AcGiVertexData::kAllChannels, mappingCoords);
  building.M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(),
                   faces.asArrayPtr(), &edgeData, nullptr, mappingCoords ? &vertexData : nullptr,
                   material, marker);
}

}  // namespace building

using building::drawShell;

void BuildingEntity::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  // The view-lines display draws the outlines' lines alone; the model is drawn otherwise.
  if (M_LoadOrSaveBlockView(0, 0)) {
    M_ViewLines(mode);
    return;
  }
  M_ViewportDraw(mode);
}

void BuildingEntity::M_ViewportDraw(AcGiViewportDraw* draw) const {
  const double floors = totalFloorHeight();
  if (m_parkhgt > 0 && m_showPillarFlg) M_DrawParkHeight(draw);
  // A sloped roof stands in for the flat roof and its parapet; the walls then stop at the top
  // floor, over a flat roof they rise by the parapet.
  if (m_slopeFaces.points.length() > 2) {
    M_DrawWall(draw, floors - m_topwallhgt);
    M_DrawSlopeFaces(draw, floors);
  } else {
    M_DrawWall(draw, floors);
    M_DrawDefaultRoof(draw, floors);
    M_DrawBorder(draw, floors);
  }
  M_DrawRoofWall(draw, floors);
  M_DrawRoofWallFaces(draw, floors);
  M_DrawRoofFaces(draw, floors);
  M_DrawStructFaces(draw);
  if (m_showBalconyFlg) M_DrawBalcony(draw);
}

void BuildingEntity::M_Shell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices,
                             int faceListSize, const int* faceList, const AcGiEdgeData* edges,
                             const AcGiFaceData* faceData, const AcGiVertexData* vertexData,
                             AcDbObjectId material, std::intptr_t marker) const {
  if (!draw) {
    M_ShellToMesh(nbVertex, vertices, faceListSize, faceList, vertexData, material,
                  CString(layerName().c_str()), 0, m_explodeList);
    return;
  }
  draw->subEntityTraits().setMaterial(material);
  draw->subEntityTraits().setSelectionMarker(marker);
  draw->geometry().shell(static_cast<std::uint32_t>(nbVertex), vertices,
                         static_cast<std::uint32_t>(faceListSize), faceList, edges, faceData,
                         vertexData, true);
}

void BuildingEntity::M_DrawWall(AcGiViewportDraw* draw, double height) const {
  int showWindows = 0;
  M_GetViewBudWinFlg(0, showWindows);
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    const AcDbPolyline& pline = *m_plines[i];
    const int clockwise = M_PolyIsClockWise(&pline);
    for (unsigned k = 0; k < pline.numSegments(); ++k) {
      if (pline.segType(k) == AcDbPolyline::kLine) {
        AcGeLineSeg3d line;
        pline.getLineSegAt(k, line);
        M_DrawWallbyLineSeg(draw, line, height, static_cast<int>(i), static_cast<int>(k), clockwise,
                            showWindows);
      } else if (pline.segType(k) == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        pline.getArcSegAt(k, arc);
        M_DrawWallbyArcSeg(draw, arc, height, static_cast<int>(i), static_cast<int>(k), clockwise,
                           showWindows);
      }
    }
  }
}

bool BuildingEntity::wallMatches(const HoleParm& hole, int outline, int segment) const {
  return hole.outline == outline && hole.segment == segment && hole.floor < floorCount();
}

void BuildingEntity::M_DrawWallbyLineSeg(AcGiViewportDraw* draw, const AcGeLineSeg3d& segment,
                                         double height, int outline, int segmentIndex,
                                         int clockwise, int showWindows) const {
  const AcGePoint3d p = segment.startPoint(), q = segment.endPoint();
  if (p.isEqualTo(q, m_tol)) return;
  const bool forward = runsForward(outline, clockwise);
  const double z0 = m_elev + m_parkhgt, z1 = z0 + height + m_topwallhgt;
  AcGePoint3dArray vertices;
  AcGeIntArray faces, windows;
  AcGeDoubleArray directions;
  appendLoop(vertices, faces, false, forward,
             {{p.x, p.y, z0}, {q.x, q.y, z0}, {q.x, q.y, z1}, {p.x, p.y, z1}});
  if (showWindows == 1) {
    const double alpha = M_Angle(p, q);
    const double length = p.distanceTo(q);
    for (std::size_t r = 0; r < m_holes.size(); ++r) {
      const HoleParm& hole = m_holes[r];
      if (!wallMatches(hole, outline, segmentIndex)) continue;
      const building::Span span = building::windowSpan(hole.start, hole.width, length);
      const double zb = floorLevel(hole.floor) + hole.sill, zt = zb + hole.height;
      AcGePoint3d p1, p2;
      M_Polar(p, alpha, span.a, p1);
      M_Polar(p, alpha, span.b, p2);
      appendLoop(vertices, faces, true, forward,
                 {{p1.x, p1.y, zb}, {p2.x, p2.y, zb}, {p2.x, p2.y, zt}, {p1.x, p1.y, zt}});
      windows.append(static_cast<int>(r));
      directions.append(alpha);
    }
  }
  drawShell(*this, draw, vertices, faces, m_materialId, wallMarker(outline, segmentIndex), nullptr);
  if (showWindows != 1) return;
  // The panes sit back into the building's body.
  M_DrawLineWinTexture(draw, vertices, faces, windows, directions, forward ? 0 : 1);
}

void BuildingEntity::M_DrawWallbyArcSeg(AcGiViewportDraw* draw, const AcGeCircArc3d& arc,
                                        double height, int outline, int segmentIndex, int clockwise,
                                        int showWindows) const {
  const double length = arc.length(arc.startAng(), arc.endAng());
  AcGePoint3dArray samples;
  arc.getSamplePoints(std::min(static_cast<int>(length / kWallChord), kMostWallSamples), samples);
  if (samples.length() < 2) return;
  const bool forward = runsForward(outline, clockwise);
  const double step = length / (samples.length() - 1);
  AcGePoint3dArray vertices;
  AcGeIntArray faces, windows;
  for (int j = 1; j < samples.length(); ++j)
    M_DrawLineSegbyArc(length, (j - 1) * step, j * step, height, outline, segmentIndex,
                       samples[j - 1], samples[j], vertices, faces, windows, showWindows, forward);
  drawShell(*this, draw, vertices, faces, m_materialId, wallMarker(outline, segmentIndex), nullptr);
  if (showWindows == 1) M_DrawArcWinTexture(draw, vertices, faces, windows);
}

void BuildingEntity::M_DrawLineSegbyArc(double arcLength, double from, double to, double height,
                                        int outline, int segmentIndex,
                                        const AcGePoint3d& chordStart, const AcGePoint3d& chordEnd,
                                        AcGePoint3dArray& vertices, AcGeIntArray& faces,
                                        AcGeIntArray& windows, int showWindows, int forward) const {
  const AcGePoint3d& c0 = chordStart;
  const AcGePoint3d& c1 = chordEnd;
  const double z0 = m_elev + m_parkhgt, z1 = z0 + height + m_topwallhgt;
  appendLoop(vertices, faces, false, forward,
             {{c0.x, c0.y, z0}, {c1.x, c1.y, z0}, {c1.x, c1.y, z1}, {c0.x, c0.y, z1}});
  if (showWindows != 1) return;
  const double alpha = M_Angle(c0, c1);
  for (std::size_t r = 0; r < m_holes.size(); ++r) {
    const HoleParm& hole = m_holes[r];
    if (!wallMatches(hole, outline, segmentIndex)) continue;
    const building::Span span = building::windowSpan(hole.start, hole.width, arcLength);
    // The part of the window on this chord: a window over several chords gives one hole each.
    AcGePoint3d start = c0, end = c1;
    if (span.a > from) {
      if (span.a >= to) continue;
      M_Polar(c0, alpha, span.a - from, start);
    }
    if (span.b < to) {
      if (span.b <= from) continue;
      M_Polar(c0, alpha, span.b - from, end);
    }
    if (start.distanceTo(end) <= kShortestWindowPart) continue;
    const double zb = floorLevel(hole.floor) + hole.sill, zt = zb + hole.height;
    windows.append(static_cast<int>(r));
    appendLoop(
        vertices, faces, true, forward != 0,
        {{start.x, start.y, zb}, {end.x, end.y, zb}, {end.x, end.y, zt}, {start.x, start.y, zt}});
  }
}

}  // namespace plandb
