// The road in 3D: the three stored shells with their materials, edge walls along the red lines
// and their junction-arc halves, the dashed centre line and the pillars; or, under the block-view
// flag, the plan lines alone. Without a viewport every shell becomes a polyface mesh.
#include <cmath>
#include <vector>

#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/circarc3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/shelldata.h"
#include "host/gi/traits.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_mesh.h"

namespace {

using plandb::road::isUsable;

// Spacing handed to M_GetVertexs for the wall, dash and pillar paths, so all three follow bends in
// the same way.
constexpr double kSampleStep = 0.5;
constexpr int kWallArcSamples = 10;
constexpr double kDash = 10.0;
constexpr double kDrawnTail = 20.0;  // pieces starting this close to the end are all drawn
constexpr double kDashHalfWidth = 0.25;
// Raises the dashes above the sampled line points; at the same height they would compete with a
// coplanar road surface when rendered.
constexpr double kDashLift = 0.1;
constexpr double kPillarDrop = 0.25;
// Also keeps the placing loop in M_DrawPillar finite: with a spacing of zero its next distance
// would never advance.
constexpr double kLeastPillarDist = 1.0;
constexpr double kLeastPillarWid = 0.01;
// Absorbs rounding in summed lengths, so a dash or pillar that should end exactly on a sample
// point neither leaves a sliver nor gets lost.
constexpr double kEps = 1e-9;
constexpr int kMeshLimit = 600;  // not read by the mesh maker
constexpr std::uint16_t kByLayer = 256;
// Line kinds of the line view.
constexpr int kCentreKind = 0, kKerbKind = 1, kRedKind = 2;
// The red-line arcs that carry edge walls, with the half of each.
constexpr struct { int arc, half; } kWalledArcs[] = {{0, 0}, {1, 1}, {6, 0}, {7, 1}};

AcGePoint3d polar(const AcGePoint3d& p, double angle, double distance) {
  AcGePoint3d out;
  M_Polar(p, angle, distance, out);
  return out;
}

AcGePoint3d raised(const AcGePoint3d& p, double dz) { return AcGePoint3d(p.x, p.y, p.z + dz); }

}  // namespace

// A nonzero block-view flag selects the flat plan lines, otherwise the 3D road is built; the two
// are never drawn together.
void AcdbPxaxgRoad::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  if (M_LoadOrSaveBlockView(0, 0) != 0)
    M_ViewLines(mode);
  else
    M_ViewportDraw(mode);
}

// A null draw is allowed here. Every part below ends in M_DrawMesh and then M_Shell, and only
// M_Shell decides between drawing a shell and making a mesh. Any new part should take the same
// route, or it will be missing from the mesh output.
void AcdbPxaxgRoad::M_ViewportDraw(AcGiViewportDraw* draw) const {
  const plandb::road::RoadData& d = data();
  M_DrawMesh(draw, d.zxpoints, d.zxfaces, d.roadzxId);
  M_DrawMesh(draw, d.bxpoints, d.bxfaces, d.roadbxId);
  M_DrawMesh(draw, d.hxpoints, d.hxfaces, d.roadhxId);
  if (d.viewbordflg) {
    M_DrawBorderbyPline(draw, d.lhxpts, d.lhxbugs);
    M_DrawBorderbyPline(draw, d.rhxpts, d.rhxbugs);
    // Each arc takes three consecutive entries of arcpts: start, a point on the arc, end. Arc 6,
    // for instance, is read from entries 18, 19 and 20.
    for (const auto& w : kWalledArcs)
      M_DrawBorderbyArc(draw, d.arcpts[static_cast<size_t>(3 * w.arc)],
                        d.arcpts[static_cast<size_t>(3 * w.arc + 1)],
                        d.arcpts[static_cast<size_t>(3 * w.arc + 2)], w.half);
  }
  if (d.viewcenflg) M_DrawCenLinebyPts(draw, d.cenpts, d.cenbugs);
  if (d.viewpillarflg) M_DrawPillar(draw, d.cenpts, d.cenbugs);
}

// Unlike the 3D view this yields nothing without a viewport, because M_Draw3dPline returns on a
// null draw and makes no mesh instead.
void AcdbPxaxgRoad::M_ViewLines(AcGiViewportDraw* draw) const {
  const plandb::road::RoadData& d = data();
  M_Draw3dPline(draw, d.lhxpts, d.lhxbugs, kRedKind);
  M_Draw3dPline(draw, d.lbxpts, d.lbxbugs, kKerbKind);
  if (d.viewcenflg) M_Draw3dPline(draw, d.cenpts, d.cenbugs, kCentreKind);
  M_Draw3dPline(draw, d.rbxpts, d.rbxbugs, kKerbKind);
  M_Draw3dPline(draw, d.rhxpts, d.rhxbugs, kRedKind);
  M_Draw3dArc(draw);
}

// Draws a flat, open polyline: only x and y of the points are used, and the bulge of the last
// vertex has no segment to bend. The kind selects the layer alone, with any value other than
// centre or kerb falling to the red-line layer.
void AcdbPxaxgRoad::M_Draw3dPline(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                  const AcGeDoubleArray& bulges, int kind) const {
  if (!draw || !isUsable(points, bulges)) return;
  AcDbPolyline pline;
  for (int i = 0; i < points.length(); ++i)
    pline.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulges[i],
                      -1, -1);
  pline.setConstantWidth(0);
  pline.setThickness(0);
  // Runs the linetype pattern on through the vertices instead of restarting it at each one.
  pline.setPlinegen(true);
  const plandb::road::RoadData& d = data();
  // Traits apply to geometry issued after them, so colour and layer must be set before the pline
  // call.
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setSelectionMarker(0);
  traits.setColor(kByLayer);
  traits.setLayer(kind == kCentreKind ? d.layerzxId
                  : kind == kKerbKind ? d.layerbxId
                                      : d.layerhxId);
  draw->geometry().pline(pline);
}

void AcdbPxaxgRoad::M_Draw3dArc(AcGiViewportDraw* draw) const {
  const plandb::road::RoadData& d = data();
  for (int p = 0; p < plandb::road::kArcCount; ++p) {
    const AcGePoint3d& a = d.arcpts[static_cast<size_t>(3 * p)];
    const AcGePoint3d& m = d.arcpts[static_cast<size_t>(3 * p + 1)];
    const AcGePoint3d& b = d.arcpts[static_cast<size_t>(3 * p + 2)];
    // Three points on a line have no circle through them, so they must be dropped before the arc
    // is constructed.
    if (!M_GetArcShow(p) || M_IsLine(a, m, b)) continue;
    const AcGeCircArc2d arc(AcGePoint2d(a.x, a.y), AcGePoint2d(m.x, m.y), AcGePoint2d(b.x, b.y));
    const AcGePoint3d c(arc.center().x, arc.center().y, 0);
    double t0 = M_Angle(c, a), t2 = M_Angle(c, b), sweep = 0;
    AcGePoint3dArray ends;
    // Both branches yield a positive counter-clockwise sweep. A clockwise arc gets its ends
    // swapped, since a positive bulge means counter-clockwise. The added full turn handles arcs
    // crossing the zero direction: from 350 to 20 degrees, the end becomes 380 and the sweep 30.
    if (arc.isClockWise()) {
      if (t0 < t2) t0 += 2 * M_PI;
      sweep = t0 - t2;
      ends.append(b), ends.append(a);
    } else {
      if (t2 < t0) t2 += 2 * M_PI;
      sweep = t2 - t0;
      ends.append(a), ends.append(b);
    }
    AcGeDoubleArray bulges;
    // A bulge is the tangent of a quarter of the included angle: a 90 degree arc gives tan(22.5°),
    // about 0.414. The trailing zero only keeps one bulge per vertex.
    bulges.append(std::tan(sweep / 4)), bulges.append(0.0);
    const bool red = p == 0 || p == 1 || p == 6 || p == 7;
    M_Draw3dPline(draw, ends, bulges, red ? kRedKind : kKerbKind);
  }
}

// Common end of the stored shells, walls, dashes and pillars. Empty points or faces are dropped
// here, so callers may pass on whatever they gathered, even nothing.
void AcdbPxaxgRoad::M_DrawMesh(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                               const AcGeIntArray& faces, AcDbObjectId material) const {
  if (points.isEmpty() || faces.isEmpty()) return;
  const std::vector<AcGePoint3d> vertices(points.begin(), points.end());
  const std::vector<int> faceList(faces.begin(), faces.end());
  const int edges = M_GetEdgeCount(faces);
  // One visibility entry per edge of the face list, where zero means invisible, so the triangle
  // edges don't show on the surfaces. The size must follow M_GetEdgeCount, as the shell reads an
  // entry for each edge; the minimum of one keeps the pointer valid. The buffer has to live until
  // M_Shell returns.
  std::vector<std::uint8_t> hidden(static_cast<size_t>(std::max(edges, 1)), 0);
  AcGiEdgeData edgeData;
  edgeData.setVisibility(hidden.data());
  const AcGiVertexData vertexData;
  M_Shell(draw, static_cast<int>(vertices.size()), vertices.data(),
          static_cast<int>(faceList.size()), faceList.data(), &edgeData, nullptr, &vertexData,
          material, 0);
}

void AcdbPxaxgRoad::M_Shell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices,
                            int faceListSize, const int* faceList, const AcGiEdgeData* edges,
                            const AcGiFaceData* faceData, const AcGiVertexData* vertexData,
                            AcDbObjectId material, int marker) const {
  // Without a viewport the same vertices and faces go to the mesh maker, along with the entity's
  // layer name and explodeEnts. Edge and face data are not passed on, so hidden edges affect the
  // drawn shell only.
  if (!draw) {
    M_ShellToMesh(nbVertex, vertices, faceListSize, faceList, vertexData, material,
                  CString(layerName().c_str()), kMeshLimit, data().explodeEnts);
    return;
  }
  draw->subEntityTraits().setMaterial(material);
  draw->subEntityTraits().setSelectionMarker(marker);
  draw->geometry().shell(static_cast<std::uint32_t>(nbVertex), vertices,
                         static_cast<std::uint32_t>(faceListSize), faceList, edges, faceData,
                         vertexData, true);
}

void AcdbPxaxgRoad::M_DrawBorderbyPline(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                        const AcGeDoubleArray& bulges) const {
  if (!isUsable(points, bulges)) return;
  AcGePoint3dArray samples;
  if (M_GetVertexs(points, bulges, kSampleStep, samples)) M_DrawBorderbyPts(draw, samples);
}

// Builds the wall along one half of a junction arc, chosen by half. A half that can't be found or
// is straight gets no wall, because the circle needs three points off a line. Ten samples give
// nine wall segments.
void AcdbPxaxgRoad::M_DrawBorderbyArc(AcGiViewportDraw* draw, const AcGePoint3d& p0,
                                      const AcGePoint3d& p1, const AcGePoint3d& p2,
                                      int half) const {
  if (data().cenpts.length() < 2) return;
  AcGePoint3d a, m, b;
  if (!M_GetHalfArc(p0, p1, p2, half, a, m, b) || M_IsLine(a, m, b)) return;
  AcGePoint3dArray samples;
  AcGeCircArc3d(a, m, b).getSamplePoints(kWallArcSamples, samples);
  M_DrawBorderbyPts(draw, samples);
}

// Turns a path into a wall of borderwid centred on it, rising borderhgt above it. Each segment is
// offset to both sides, the offsets are joined at the bends, and the faces are then built between
// matching left and right points.
void AcdbPxaxgRoad::M_DrawBorderbyPts(AcGiViewportDraw* draw,
                                      const AcGePoint3dArray& points) const {
  const int n = points.length();
  if (n < 2) return;
  const double h = data().borderwid / 2;
  AcGePoint3dArray leftPieces, rightPieces;
  for (int i = 1; i < n; ++i) {
    const double theta = M_Angle(points[i - 1], points[i]);
    // Both ends of a segment are offset with that segment's own direction, so an inner point
    // appears twice per side. Three path points give four offsets on each side, which
    // M_GetExtendPts has to bring back to three.
    for (int k : {i - 1, i}) {
      leftPieces.append(polar(points[k], theta + M_PI / 2, h));
      rightPieces.append(polar(points[k], theta - M_PI / 2, h));
    }
  }
  AcGePoint3dArray left, right;
  // The loop below pairs left[i] with right[i], so each side must have exactly one point per path
  // point; otherwise the whole wall is left out.
  if (!M_GetExtendPts(leftPieces, left) || !M_GetExtendPts(rightPieces, right) ||
      left.length() != n || right.length() != n)
    return;
  const double up = data().borderhgt;
  AcGePoint3dArray pts;
  AcGeIntArray faces;
  for (int i = 1; i < n; ++i) {
    const AcGePoint3d a0 = left[i - 1], b0 = right[i - 1], a1 = left[i], b1 = right[i];
    const AcGePoint3d a0t = raised(a0, up), b0t = raised(b0, up), a1t = raised(a1, up),
                      b1t = raised(b1, up);
    // Two triangles each for the left side, the top and the right side, wound so that their
    // normals point outward. The underside and the two ends of the wall stay open. Neighbouring
    // segments share the same cross-section, so the wall has no gap at a bend.
    M_AddPoint(a0, a0t, a1, pts, faces);
    M_AddPoint(a1, a0t, a1t, pts, faces);
    M_AddPoint(a0t, b0t, b1t, pts, faces);
    M_AddPoint(a0t, b1t, a1t, pts, faces);
    M_AddPoint(b1, b1t, b0t, pts, faces);
    M_AddPoint(b1, b0t, b0, pts, faces);
  }
  M_DrawMesh(draw, pts, faces, data().roadhxId);
}

void AcdbPxaxgRoad::M_DrawCenLinebyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                       const AcGeDoubleArray& bulges) const {
  if (!isUsable(points, bulges)) return;
  AcGePoint3dArray s;
  if (!M_GetVertexs(points, bulges, kSampleStep, s) || s.length() < 2) return;
  // The dash state outlives a segment, so the pattern runs over sample points unbroken. With two
  // segments of 6, the first dash covers all of the first and 4 of the second, and the remaining 2
  // start a gap.
  bool dash = true;
  double left = kDash;      // what the current piece still has to run
  double pieceStart = 0;    // where the current piece began, along the line
  double segmentStart = 0;  // where the current segment begins, along the line
  for (int k = 1; k < s.length(); ++k) {
    const double length = s[k - 1].distanceTo(s[k]);
    const double segmentEnd = segmentStart + length;
    const bool last = k == s.length() - 1;
    double u = 0;
    // Each pass goes to the end of the current piece or of the segment, whichever comes first.
    // Segments of no length are passed over, so no direction is taken from coinciding points.
    while (u < length - kEps) {
      const double run = std::min(left, length - u);
      // On the last segment segmentEnd equals the full length of the line, so the tail can be
      // measured only there. On a single segment of 45, the gap starting at 10 stays open, as 35
      // remain, while the one starting at 30 is filled, as 15 remain.
      if (dash || (last && segmentEnd - pieceStart <= kDrawnTail + kEps)) {
        AcGePoint3d from, to;
        M_GetLinePtbyDist(s[k - 1], s[k], u, from);
        M_GetLinePtbyDist(s[k - 1], s[k], u + run, to);
        M_DrawCenLine(draw, from, to);
      }
      u += run;
      left -= run;
      if (left <= kEps) {
        dash = !dash;
        pieceStart += kDash;
        left = kDash;
      }
    }
    segmentStart = segmentEnd;
  }
}

// Makes one flat rectangle of two upward-facing triangles and sends it as a mesh of its own, so a
// dash crossing sample points consists of several meshes.
void AcdbPxaxgRoad::M_DrawCenLine(AcGiViewportDraw* draw, const AcGePoint3d& from,
                                  const AcGePoint3d& to) const {
  const double theta = M_Angle(from, to);
  const AcGePoint3d pl = raised(polar(from, theta + M_PI / 2, kDashHalfWidth), kDashLift);
  const AcGePoint3d pr = raised(polar(from, theta - M_PI / 2, kDashHalfWidth), kDashLift);
  const AcGePoint3d ql = raised(polar(to, theta + M_PI / 2, kDashHalfWidth), kDashLift);
  const AcGePoint3d qr = raised(polar(to, theta - M_PI / 2, kDashHalfWidth), kDashLift);
  AcGePoint3dArray pts;
  AcGeIntArray faces;
  M_AddPoint(pl, pr, qr, pts, faces);
  M_AddPoint(pl, qr, ql, pts, faces);
  M_DrawMesh(draw, pts, faces, data().roadhxId);
}

// Sets a pillar at each multiple of pillarDist along the sampled centre line and gathers them all
// into one mesh. None stands at the start: a spacing of 30 on a line of 100 gives pillars at 30,
// 60 and 90.
void AcdbPxaxgRoad::M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                 const AcGeDoubleArray& bulges) const {
  const plandb::road::RoadData& d = data();
  if (!isUsable(points, bulges) || d.pillarDist < kLeastPillarDist || d.pillarWid < kLeastPillarWid)
    return;
  AcGePoint3dArray s;
  if (!M_GetVertexs(points, bulges, kSampleStep, s) || s.length() < 2) return;
  // Used as an offset to both sides of the centre, so a pillar measures twice pillarWid across.
  // The square follows the x and y axes, not the road's direction.
  const double w = d.pillarWid;
  AcGePoint3dArray pts;
  AcGeIntArray faces;
  auto pillar = [&](const AcGePoint3d& at) {
    // The top follows the road, 0.25 below the line point, while the foot is an absolute elevation
    // shared by all pillars, so their heights vary with the road.
    const double top = at.z - kPillarDrop, foot = d.pillarElv;
    const AcGePoint3d corners[] = {{at.x - w, at.y + w, 0},
                                   {at.x + w, at.y + w, 0},
                                   {at.x + w, at.y - w, 0},
                                   {at.x - w, at.y - w, 0}};
    for (int i = 0; i < 4; ++i) {
      const AcGePoint3d& c0 = corners[i];
      const AcGePoint3d& c1 = corners[(i + 1) % 4];
      const AcGePoint3d a(c0.x, c0.y, foot), at0(c0.x, c0.y, top);
      const AcGePoint3d b(c1.x, c1.y, foot), bt(c1.x, c1.y, top);
      // The corners run clockwise seen from above, which with this vertex order turns the four
      // sides outward. Top and bottom get no faces.
      M_AddPoint(at0, bt, b, pts, faces);
      M_AddPoint(at0, b, a, pts, faces);
    }
  };
  double from = 0;
  double next = d.pillarDist;
  for (int k = 1; k < s.length(); ++k) {
    const double length = s[k - 1].distanceTo(s[k]);
    const double to = from + length;
    // The length test guards the division below. One long segment may take several pillars, and a
    // distance not yet reached carries over to the next segment; the tolerance keeps a pillar due
    // exactly at the end of the line.
    while (length > 0 && next <= to + kEps) {
      pillar(s[k - 1] + (s[k] - s[k - 1]) * ((next - from) / length));
      next += d.pillarDist;
    }
    from = to;
  }
  M_DrawMesh(draw, pts, faces, d.roadhxId);
}
