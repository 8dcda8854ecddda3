// The path's 3D body in hidden, shaded and rendered views: the surface in the pavement material,
// curbs, centre-line dashes and posts in the curb material; without a viewport (M_Explode) each
// shell becomes a polyface mesh.
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/path_body.h"
#include "plandb/entities/site/path/path_geometry.h"

namespace path = plandb::path;

namespace {

// The marker is handed to M_Shell with each shell. Dashes and posts share 5, so the marker alone
// cannot tell those two apart.
enum : int { kWaySurfaceMarker = 0, kWayCurbMarker = 1, kWayDashAndPostMarker = 5 };

}  // namespace

void AcdbPxaxgWay::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_ViewportDraw(mode);
}

void AcdbPxaxgWay::M_ViewportDraw(AcGiViewportDraw* draw) const {
  AcGePoint3dArray left, centre, right;
  if (M_GetWayPts(left, centre, right)) M_DrawWay(draw, left, centre, right);
}

// The surface is drawn whenever the lines are drawable, while curbs, dashes and posts each depend
// on their own flag. The curbs follow the same side lines that bound the surface, so trimmed or
// bent sides carry their curbs with them.
void AcdbPxaxgWay::M_DrawWay(AcGiViewportDraw* draw, const AcGePoint3dArray& left,
                             const AcGePoint3dArray& centre, const AcGePoint3dArray& right) const {
  const path::Lines lines{left, centre, right};
  if (!lines.drawable()) return;
  const path::Shell surface = path::surfaceShell(path::outlineLoop(lines));
  M_DrawbyPoints(draw, surface.vertices, surface.faces, m_.materialId, kWaySurfaceMarker);
  if (m_.viewBordflg) {
    M_DrawBorderbyPts(draw, left);
    M_DrawBorderbyPts(draw, right);
  }
  if (m_.viewcentlnflg) M_DrawCenLinebyPts(draw, centre);
  if (m_.viewpillarflg) M_DrawPillar(draw, centre);
}

void AcdbPxaxgWay::M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                                  const AcGeIntArray& faces, AcDbObjectId material,
                                  std::intptr_t marker) const {
  // The shortest face list holds a count and three indices, hence 4 entries. The test also stops
  // empty shells, such as the one postsShell gives when the line is too short for a post.
  if (vertices.length() < 3 || faces.length() < 4) return;
  M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          nullptr, nullptr, nullptr, material, marker);
}

void AcdbPxaxgWay::M_DrawBorderbyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& side) const {
  for (const auto& c : path::curbCorners(side, m_.borderwid)) M_DrawBorder(draw, c[0], c[1], c[2], c[3]);
}

// The corners must keep the order of curbCorners, because curbBlock picks its side faces by
// position: 0 and 1 make the left face, 2 and 3 the right.
void AcdbPxaxgWay::M_DrawBorder(AcGiViewportDraw* draw, const AcGePoint3d& c1,
                                const AcGePoint3d& c2, const AcGePoint3d& c3,
                                const AcGePoint3d& c4) const {
  const path::Shell block = path::curbBlock({c1, c2, c3, c4}, m_.borderhgt);
  M_DrawbyPoints(draw, block.vertices, block.faces, m_.borderId, kWayCurbMarker);
}

void AcdbPxaxgWay::M_DrawCenLinebyPts(AcGiViewportDraw* draw,
                                      const AcGePoint3dArray& centre) const {
  for (const auto& [start, end] : path::dashPieces(centre)) M_DrawCenLine(draw, start, end);
}

void AcdbPxaxgWay::M_DrawCenLine(AcGiViewportDraw* draw, const AcGePoint3d& start,
                                 const AcGePoint3d& end) const {
  const path::Shell dash = path::dashShell(start, end);
  M_DrawbyPoints(draw, dash.vertices, dash.faces, m_.borderId, kWayDashAndPostMarker);
}

void AcdbPxaxgWay::M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3dArray& centre) const {
  if (centre.length() < 2 || m_.pillarDist < path::kLeastPostSpacing ||
      m_.pillarWid < path::kLeastPostWidth)
    return;
  // The width is passed as the half-side, so the default pillarWid of 0.5 gives posts 1 unit
  // across. All posts go into one shell and are drawn with a single call.
  const path::Shell posts = path::postsShell(path::postPoints(centre, m_.pillarDist), m_.pillarWid);
  M_DrawbyPoints(draw, posts.vertices, posts.faces, m_.borderId, kWayDashAndPostMarker);
}
