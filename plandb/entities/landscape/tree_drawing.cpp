// The tree's plan: the shadow cast by the crown, the crown's gradient fill, and the crown circle or
// the outline polylines; the same as plain entities for explode, where the shadow yields nothing.
#include <algorithm>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/outline_copies.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/points.h"

namespace {

constexpr std::intptr_t kTreeCrownMarker = 1, kTreeShadowMarker = 4;
// The shadow samples the crown at this share of the radius, never closer than the least step.
constexpr double kTreeShadowStepShare = 0.05, kLeastTreeShadowStep = 0.05;
// Gradient kinds past the last known fill as the spherical one.
constexpr int kTreeSphericalGradient = 3;

bool dragging(const AcGiWorldDraw* draw) { return draw && draw->isDragging(); }

}  // namespace

int AcdbPxaxgTree::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int mode) const {
  assertReadEnabled();
  bool drew = false;
  // Shadow and fill belong to mode 1 outside a save-as. The order matters on screen: shadow first,
  // crown fill over it, lines last.
  if (mode == 1 && !m_saveasflg) {
    if (m_showShadowFlg) M_DrawShadow(draw);
    if (m_showsoildflg) M_DrawSolids(draw, entities);
    drew = m_showShadowFlg || m_showsoildflg;
  }
  // Without outline polylines the circle is drawn whatever m_showlineflg says. Outlines with their
  // flag off still appear when neither shadow nor fill was asked for, so the tree does not vanish
  // in the other modes.
  if (m_plines.empty())
    M_DrawCircle(draw, entities);
  else if (m_showlineflg || !drew)
    M_DrawLines(draw, entities);
  return 1;
}

void AcdbPxaxgTree::M_DrawCircle(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  auto circle = std::make_unique<AcDbCircle>(m_basePoint, AcGeVector3d::kZAxis, m_treeRad);
  if (draw) {
    circle->setColor(color());  // not the shadow's colour, and not filled as the shadow is
    draw->subEntityTraits().setFillType(kAcGiFillNever);
    plandb::drawAsPart(draw, *circle, *this);
    return;
  }
  // With no draw object the circle is collected instead: it takes the tree's layer, and release
  // passes its ownership to the list.
  circle->setLayer(layerId());
  entities.append(circle.release());
}

void AcdbPxaxgTree::M_DrawShadow(AcGiWorldDraw* draw) const {
  if (!draw || dragging(draw)) return;
  const std::unique_ptr<AcDbPolyline> crown = M_GetPline();
  AcGePoint3dArray points;
  // The step grows with the crown: radius 3 gives 0.15, while radius 0.5 would give 0.025 and is
  // raised to 0.05.
  GetArcPlineVertex(crown.get(), std::max(kLeastTreeShadowStep, kTreeShadowStepShare * m_treeRad),
                    points);
  draw->subEntityTraits().setTrueColor(plandb::landscape::colourOfWord(m_shdwcolor));
  draw->subEntityTraits().setFillType(kAcGiFillAlways);
  // The shadow's length is a share of the tree's height: 0.5 at height 6 casts 3 units.
  const double length = m_shdwdist * m_height;
  const int n = points.length();
  // Each crown edge p-q is swept along the shadow angle into one quad, with its corners in order
  // round the edge. The modulo joins the last point to the first, and an empty point list never
  // reaches it.
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d& p = points[i];
    const AcGePoint3d& q = points[(i + 1) % n];
    AcGePoint3d quad[4] = {p, q, q, p};
    M_Polar(q, m_shdwang, length, quad[2]);
    M_Polar(p, m_shdwang, length, quad[3]);
    draw->subEntityTraits().setSelectionMarker(kTreeShadowMarker);
    draw->geometry().polygon(4, quad);
  }
}

void AcdbPxaxgTree::crownLoop(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  // Own outline points win over the circle. If the bulges do not match them in number, none is
  // used and the segments run straight.
  if (m_points.length() >= 2) {
    const bool paired = m_bulges.length() == m_points.length();
    for (int i = 0; i < m_points.length(); ++i) {
      points.append(m_points[i]);
      bulges.append(paired ? m_bulges[i] : 0.0);
    }
    return;
  }
  // A bulge is the tangent of a quarter of the arc's angle, so -1 is a clockwise half circle and
  // two of them make the crown. For centre (0,0) and radius 2 the points are (-2,0), (2,0) and
  // (-2,0) again; the repeated point closes the loop and needs no bulge.
  const double r = m_treeRad, x = m_basePoint.x, y = m_basePoint.y;
  points.append(AcGePoint2d(x - r, y)), bulges.append(-1);
  points.append(AcGePoint2d(x + r, y)), bulges.append(-1);
  points.append(AcGePoint2d(x - r, y)), bulges.append(0);
}

void AcdbPxaxgTree::M_DrawSolids(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  // A null draw object does not count as dragging, so explode still gets its hatch.
  if (dragging(draw)) return;
  plandb::landscape::Loop loop;
  crownLoop(loop.points, loop.bulges);
  const int kind = m_gradientnm > plandb::kLastAreaGradient ? kTreeSphericalGradient : m_gradientnm;
  auto hatch =
      plandb::landscape::gradientHatch({loop}, kind, 0.0, plandb::landscape::colourOfWord(m_color1),
                                       plandb::landscape::colourOfWord(m_color2));
  drawOrAppend(draw, entities, hatch.release(), kTreeCrownMarker, Takes::kLayer);
}

void AcdbPxaxgTree::M_DrawLines(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  // These pointers are borrowed; m_plines keeps the polylines.
  std::vector<const AcDbPolyline*> outlines;
  for (int i = 0; i < m_plines.size(); ++i) outlines.push_back(m_plines.at(i));
  plandb::landscape::drawOutlineCopies(outlines, *this, draw, entities, kTreeCrownMarker);
}

void AcdbPxaxgTree::M_ViewLines(AcGiViewportDraw* draw) const {
  if (!draw) return;
  for (auto& copy : outlineCopies()) {
    if (!copy) continue;
    copy->setColor(color());
    // The same marker as in M_DrawLines, so the crown's lines are picked alike from either drawing
    // path.
    draw->subEntityTraits().setSelectionMarker(kTreeCrownMarker);
    draw->rawGeometry()->pline(*copy);
  }
}
