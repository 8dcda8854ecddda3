// The shrub area's plan: the cast shadow, the gradient fill, the pattern and the outlines, each
// under its switch; the same as plain entities for explode, where the shadow yields nothing.
#include <memory>

#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/outline_copies.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/helpers/points.h"

namespace {

constexpr std::intptr_t kShrubOutlineMarker = 1, kShrubHatchMarker = 2, kShrubShadowMarker = 4;
constexpr double kShrubShadowStep = 0.2;

}  // namespace

// Shadow and solid fill belong to mode 1 only, and in other modes their switches do not count as
// on. If only the fill is on and the mode is not 1, anyOn stays false and the outline is drawn, so
// the shrub never comes out with every part switched off.
int AcdbPxaxgShrub::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int mode) const {
  assertReadEnabled();
  bool anyOn = false;
  if (mode == 1) {
    if (m_viewshadowflg) ShowShadow(draw, entities);
    if (m_viewsoildflg) ShowSolidHatch(draw, entities);
    anyOn = m_viewshadowflg || m_viewsoildflg;
  }
  if (m_viewhatchflg) ShowLineHatch(draw, entities);
  anyOn = anyOn || m_viewhatchflg;
  if (m_viewlineflg || !anyOn) ShowOuterLine(draw, entities);
  return 1;
}

void AcdbPxaxgShrub::ShowShadow(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  for (int i = 0; i < plineCount(); ++i)
    if (pline(i)) M_DrawShadow(pline(i), draw, entities);
}

void AcdbPxaxgShrub::M_DrawShadow(const AcDbPolyline* outline, AcGiWorldDraw* draw,
                                  AcDbVoidPtrArray&) const {
  if (!draw || !outline) return;
  AcGePoint3dArray points;
  if (!GetArcPlineVertex(outline, kShrubShadowStep, points) || points.isEmpty()) return;
  draw->subEntityTraits().setTrueColor(plandb::landscape::colourOfWord(m_shdwcolor));
  draw->subEntityTraits().setFillType(kAcGiFillAlways);
  draw->subEntityTraits().setSelectionMarker(kShrubShadowMarker);
  const int n = points.length();
  // Each edge is swept along the shadow direction into a quad of its own. The modulo closes the
  // ring: with 4 points, i = 3 joins point 3 to point 0. Only these swept strips are filled, not
  // the inside of the outline itself.
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d& p = points[i];
    const AcGePoint3d& q = points[(i + 1) % n];
    // Corners 2 and 3 start as copies of q and p and are then overwritten by the displaced points.
    // The order p, q, moved q, moved p runs round the quad without crossing.
    AcGePoint3d quad[4] = {p, q, q, p};
    M_Polar(q, m_shdwang, m_shdwdist, quad[2]);
    M_Polar(p, m_shdwang, m_shdwdist, quad[3]);
    draw->geometry().polygon(4, quad);
  }
}

int AcdbPxaxgShrub::ShowSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (plineCount() == 0) return 0;
  std::vector<plandb::landscape::Loop> loops;
  for (int i = 0; i < plineCount(); ++i) {
    plandb::landscape::Loop loop;
    // An outline that yields no points is left out, so the positions in loops need not match those
    // of the outlines.
    if (getPlinePts(pline(i), loop.points, loop.bulges)) loops.push_back(std::move(loop));
  }
  auto hatch = plandb::landscape::gradientHatch(loops, m_gradientnm, m_colorang,
                                                plandb::landscape::colourOfWord(m_hatchColor1),
                                                plandb::landscape::colourOfWord(m_hatchColor2));
  // release() ends the ownership held here. From this call on the hatch belongs to drawOrAppend
  // and must not be used again in this method.
  drawOrAppend(draw, entities, hatch.release(), kShrubHatchMarker, Takes::kLayer);
  return 1;
}

int AcdbPxaxgShrub::ShowLineHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (plineCount() == 0) return 0;
  // A hatch of a pattern the host does not know would fill solid.
  if (!plandb::landscape::isPredefinedPattern(m_patnm)) return 1;
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setHatchStyle(AcDbHatch::kNormal);
  // A scale of 0 or less is not passed on, and the hatch keeps its default scale.
  if (m_patscale > 0) hatch->setPatternScale(m_patscale);
  hatch->setPatternAngle(m_patang);
  hatch->setDatabaseDefaults();
  for (int i = 0; i < plineCount(); ++i) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // Every loop goes in as external. The normal style set above fills alternate areas inwards,
    // which leaves an outline lying inside another one open.
    if (getPlinePts(pline(i), points, bulges))
      hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
  }
  // The pattern is set after its scale and angle so that they take effect in it. The evaluation
  // comes last because it computes the hatch lines from the finished loops and pattern.
  hatch->setPattern(AcDbHatch::kPreDefined, m_patnm);
  hatch->evaluateHatch();
  drawOrAppend(draw, entities, hatch.release(), kShrubHatchMarker, Takes::kLayer);
  return 1;
}

void AcdbPxaxgShrub::ShowOuterLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  std::vector<const AcDbPolyline*> outlines;
  // Null entries are passed along too, which keeps each outline at its own index.
  for (int i = 0; i < plineCount(); ++i) outlines.push_back(pline(i));
  plandb::landscape::drawOutlineCopies(outlines, *this, draw, entities, kShrubOutlineMarker);
}
