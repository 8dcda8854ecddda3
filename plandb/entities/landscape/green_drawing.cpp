// The green land's plan: gradient, uniform or banded pattern and boundary line, or the picture;
// its explode and its proxy graphics.
#include <algorithm>
#include <memory>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/xdata.h"

namespace {

// M_ViewLines uses the boundary marker too, so the boundary line has the same marker in plan and
// in the viewport.
constexpr std::intptr_t kGradientMarker = 1, kPatternMarker = 2, kBoundaryMarker = 3;
// Share of the pattern scale handed to the banded hatch: a scale of 2 gives 0.5.
constexpr double kBandScale = 0.25;

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

// Paints from the bottom up: gradient, then pattern, then boundary, so that the later parts are
// not covered. A null draw collects the same parts as entities.
int AcdbPxaxgGreen::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                                 int withGradient) const {
  assertReadEnabled();
  if (m_viewsoildflg && !m_saveasflg && withGradient == 1) makeSolidHatch(draw, entities);
  std::unique_ptr<AcDbPolyline> outline(M_GetPline());
  if (m_viewsandflg && outline) {
    if (m_viewFlatflg == 1) {
      makeFlatSandHatch(outline.get(), draw, entities);
    } else {
      // The band offset is kept to at least 1 while the scale is not: a pattern scale of 0.4 gives
      // offset 1 and scale 0.1.
      const double band = std::max(m_patscale, 1.0);
      // If the first offset yields no bands, the other side of the outline is tried with the sign
      // reversed. An unsuitable pattern name fails both tries and draws nothing.
      if (!makeSandHatch(outline.get(), band, m_patscale * kBandScale, 0, draw, entities))
        makeSandHatch(outline.get(), -band, m_patscale * kBandScale, 1, draw, entities);
    }
  }
  if (!m_viewlineflg || !outline) return 1;
  outline->setColor(color());
  if (!draw) {
    // Extended data is attached just to a collected entity, not to a drawn line. Both numbers
    // start at 0, so a failed measurement is written as 0.000.
    double area = 0, perimeter = 0;
    getArea(area, perimeter);
    const std::pair<const wchar_t*, CString> xdata[] = {
        {L"name", m_name},
        {L"type", plandb::filing::integer(m_type)},
        {L"elev", formatted(L"%.2f", m_elev)},
        {L"area", formatted(L"%.3f", area)},
        {L"perm", formatted(L"%.3f", perimeter)},
        {L"cost", formatted(L"%.2f", m_cost * area)},
        {L"remark", m_remark},
    };
    for (const auto& [application, value] : xdata) M_AddXdata(outline.get(), application, value);
  }
  // Comes last because release gives the outline away, and the pattern and measurements above must
  // be done with it.
  drawOrAppend(draw, entities, outline.release(), kBoundaryMarker, Takes::kLayer);
  return 1;
}

int AcdbPxaxgGreen::makeSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (m_pts.length() < 2) return 0;
  // The loop gets a bulge for each point in either case, with 0 standing for a straight side.
  const bool bulged = m_bulges.length() == m_pts.length();
  plandb::landscape::Loop loop;
  for (int i = 0; i < m_pts.length(); ++i) {
    loop.points.append(AcGePoint2d(m_pts[i].x, m_pts[i].y));
    loop.bulges.append(bulged ? m_bulges[i] : 0.0);
  }
  auto hatch = plandb::landscape::gradientHatch(
      {loop}, m_gradientnm, m_colorangle, plandb::landscape::rgbColour(m_red1, m_green1, m_blue1),
      plandb::landscape::rgbColour(m_red2, m_green2, m_blue2));
  drawOrAppend(draw, entities, hatch.release(), kGradientMarker, Takes::kLayer);
  return 1;
}

int AcdbPxaxgGreen::makeFlatSandHatch(const AcDbPolyline* outline, AcGiWorldDraw* draw,
                                      AcDbVoidPtrArray& entities) const {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!getPlinePts(outline, points, bulges) || points.length() < 3) return 0;
  if (!plandb::landscape::isPredefinedPattern(m_patnm)) return 0;
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
  // Anchoring the pattern at the first vertex makes it move along with the outline.
  hatch->setOriginPoint(points[0]);
  // Angle and scale precede setPattern, which builds the pattern lines from them; evaluateHatch
  // then needs the loop and pattern in place.
  hatch->setPatternAngle(m_patang);
  hatch->setPatternScale(m_patscale);
  hatch->setPattern(AcDbHatch::kPreDefined, m_patnm);
  hatch->evaluateHatch();
  if (!draw) {
    // Defaults go first because they would overwrite the colour set after them.
    hatch->setDatabaseDefaults();
    hatch->setColor(color());
  }
  drawOrAppend(draw, entities, hatch.release(), kPatternMarker, Takes::kLayer);
  return 1;
}

int AcdbPxaxgGreen::makeSandHatch(const AcDbPolyline* outline, double offset, double scale,
                                  int retry, AcGiWorldDraw* draw,
                                  AcDbVoidPtrArray& entities) const {
  if (!outline || !plandb::landscape::isPredefinedPattern(m_patnm)) return 0;
  std::vector<plandb::landscape::Band> bands;
  // Failure returns before any band is drawn, so the caller's second try cannot leave duplicates.
  if (!plandb::landscape::bandChain(*outline, offset, scale, retry, bands)) return 0;
  for (const plandb::landscape::Band& band : bands) {
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->appendLoop(AcDbHatch::kExternal, band.outer.points, band.outer.bulges);
    // Islands are added after the outer loop and cut holes in the band's pattern.
    for (const plandb::landscape::Loop& island : band.islands)
      hatch->appendLoop(AcDbHatch::kDefault, island.points, island.bulges);
    hatch->setPatternAngle(m_patang);
    // Each band has its own scale from the chain, not m_patscale.
    hatch->setPatternScale(band.scale);
    hatch->setPattern(AcDbHatch::kPreDefined, m_patnm);
    hatch->evaluateHatch();
    hatch->setDatabaseDefaults();
    hatch->setColor(color());
    drawOrAppend(draw, entities, hatch.release(), kPatternMarker, Takes::kLayer);
  }
  return 1;
}

// The polyline is built for this call and freed on return, so colouring it does not alter the
// entity.
void AcdbPxaxgGreen::M_ViewLines(AcGiViewportDraw* draw) const {
  std::unique_ptr<AcDbPolyline> outline(M_GetPline());
  if (!draw || !outline) return;
  outline->setColor(color());
  draw->subEntityTraits().setSelectionMarker(kBoundaryMarker);
  draw->geometry().pline(*outline);
}
