// The water surface's plan: gradient fill, pattern inside the inner lines, inner lines and thick
// outlines; the same as plain entities for explode, the outlines with their xdata.
#include <memory>

#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/xdata.h"

namespace {

// The gradient, outlines and inner lines each draw under their own selection marker, so a picked
// part can be told from the others. Keep the values distinct.
constexpr std::intptr_t kWaterPatternMarker = 2, kWaterGradientMarker = 100,
                        kWaterOutlineMarker = 101, kWaterInnerLineMarker = 102;
// Used only when outlines are drawn. The copies made for explode keep the entity's own colour,
// which thickCopy sets.
constexpr std::uint16_t kWaterOutlineColour = 7;

// Draws the polyline as polyline geometry with the marker (and the colour, when given).
void drawWaterPline(AcGiCommonDraw* draw, const AcDbPolyline& pline, std::intptr_t marker,
                    int colour = -1) {
  // The default of -1 leaves the current trait colour alone, which is how inner lines are drawn;
  // the outlines pass a colour of their own.
  if (colour >= 0) draw->subEntityTraits().setColor(static_cast<std::uint16_t>(colour));
  draw->subEntityTraits().setSelectionMarker(marker);
  draw->rawGeometry()->pline(pline);
}

}  // namespace

// Parts are issued from back to front: gradient, then pattern and inner lines, then outlines, so
// that a later part lies over an earlier one. The gradient needs its flag, mode 1 and m_saveasflg
// unset. makePatHatch also outputs the inner lines when m_viewlineflg is set, so makeInnerLine is
// called from here only when the pattern is off; calling both would produce the lines twice.
int AcdbPxaxgWater::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int mode) const {
  assertReadEnabled();
  if (m_viewsoildflg && !m_saveasflg && mode == 1) makeSolidHatch(draw, entities);
  if (m_viewPatflg)
    makePatHatch(draw, entities);
  else if (m_viewlineflg)
    makeInnerLine(draw, entities);
  makeOuterLine(draw, entities);
  return 1;
}

int AcdbPxaxgWater::makeSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (plineCount() == 0) return 0;
  std::vector<plandb::landscape::Loop> loops;
  // Each outline that yields points becomes one loop with its bulges, so arcs stay arcs in the
  // fill. An outline that yields none is left out and the rest still fill.
  for (int i = 0; i < plineCount(); ++i) {
    plandb::landscape::Loop loop;
    if (getPlinePts(pline(i), loop.points, loop.bulges)) loops.push_back(std::move(loop));
  }
  auto hatch = plandb::landscape::gradientHatch(
      loops, m_gradientnm, m_colorangle, plandb::landscape::rgbColour(m_red1, m_green1, m_blue1),
      plandb::landscape::rgbColour(m_red2, m_green2, m_blue2));
  if (draw) {
    draw->subEntityTraits().setMaterial(m_materialId);
    hatch->setMaterial(m_materialId);
  }
  // release() gives the hatch up to drawOrAppend, so it must not be used here afterwards.
  drawOrAppend(draw, entities, hatch.release(), kWaterGradientMarker, Takes::kLayer);
  return 1;
}

// Builds the inner lines as entities even when drawing, by passing a null draw, because the hatch
// needs their vertices as loops. With no inner line there is no pattern, but the result is still
// 1. Lines not released into `entities` are deleted when `inner` goes out of scope.
int AcdbPxaxgWater::makePatHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  AcDbVoidPtrArray made;
  makeInnerLine(nullptr, made);
  std::vector<std::unique_ptr<AcDbEntity>> inner = plandb::ownedEntities(made);
  if (!inner.empty()) {
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->setPattern(AcDbHatch::kPreDefined, m_patnm);
    hatch->setDatabaseDefaults();
    for (const auto& line : inner) {
      AcGePoint2dArray points;
      AcGeDoubleArray bulges;
      if (getPlinePts(AcDbPolyline::cast(line.get()), points, bulges))
        hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
    }
    hatch->setPatternAngle(m_patang);
    hatch->setPatternScale(m_patscale);
    // Setting the pattern again after the angle and scale makes the pattern definition take them
    // up. Keep this before evaluateHatch, which computes the hatch lines from that definition.
    hatch->setPattern(AcDbHatch::kPreDefined, m_patnm);
    hatch->evaluateHatch();
    if (!draw) hatch->setDatabaseDefaults();
    drawOrAppend(draw, entities, hatch.release(), kWaterPatternMarker);
    if (m_viewlineflg)
      for (auto& line : inner) {
        if (draw)
          drawWaterPline(draw, *AcDbPolyline::cast(line.get()), kWaterInnerLineMarker);
        else
          entities.append(line.release());  // already on the entity's layer, in its colour
      }
  }
  return 1;
}

// Which side an offset falls on depends on the direction the outline was drawn in, so both signs
// may be needed. With m_offdist 1.6 each outline is tried at 1.6, and at -1.6 only if the first
// try kept no curve. An outline too narrow for either adds nothing, and the others are still
// processed.
int AcdbPxaxgWater::makeInnerLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (plineCount() == 0) return 0;
  int made = 0;
  for (int i = 0; i < plineCount(); ++i) {
    if (M_makeInnerLine(i, pline(i), m_offdist, draw, entities) ||
        M_makeInnerLine(i, pline(i), -m_offdist, draw, entities))
      made = 1;
  }
  return made;
}

// One offset can return several curves, and each is judged separately by its first vertex. For
// index 0 a curve is kept only when `where` is 1, for an island only when it is -1; a vertex
// exactly on the outline (0) is refused in both cases. Returns 1 when at least one curve was kept.
int AcdbPxaxgWater::M_makeInnerLine(int index, const AcDbPolyline* outline, double distance,
                                    AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (!outline) return 0;
  AcDbVoidPtrArray offsets;
  if (!M_GetOffsetCurves(outline, distance, offsets)) return 0;
  int made = 0;
  for (auto& curve : plandb::ownedEntities(offsets)) {
    auto* line = AcDbPolyline::cast(curve.get());
    int where = 0;
    if (!line || !M_IsInPolyon(line, outline, distance, where)) continue;
    if ((index == 0 && where != 1) || (index > 0 && where != -1)) continue;
    // An offset curve can inherit the outline's width, so it is reset to draw as a thin line.
    line->setConstantWidth(0);
    if (draw) {
      drawWaterPline(draw, *line, kWaterInnerLineMarker);
    } else {
      // Colour and layer are set here so that callers can append the line as it is. Curves that
      // are not released are deleted with the temporary list.
      line->setColor(color());
      line->setLayer(layerId());
      entities.append(curve.release());
    }
    made = 1;
  }
  return made;
}

// The return value says whether the test could be made, and `where` holds its answer, so a return
// of 0 must not be confused with `where` being 0. Arcs are replaced by sampled points before the
// test, so a vertex very near an arc is judged against its chords.
int AcdbPxaxgWater::M_IsInPolyon(const AcDbPolyline* curve, const AcDbPolyline* outline,
                                 double step, int& where) const {
  AcGePoint2d first;
  if (!curve || !outline || curve->numVerts() < 1 || curve->getPointAt(0, first) != Acad::eOk)
    return 0;
  AcGePoint3dArray points;
  if (!GetArcPlineVertex(outline, step, points)) return 0;
  where = M_PtInPolygon(first, points);
  return 1;
}

// Works on a clone so that the stored outline keeps its own width and colour. The constant width
// replaces widths set on single vertices. Returns null when the clone fails, and callers then skip
// that outline.
std::unique_ptr<AcDbPolyline> AcdbPxaxgWater::thickCopy(const AcDbPolyline& outline) const {
  std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(outline.clone()));
  if (!copy) return nullptr;
  copy->setConstantWidth(m_lineWid);
  copy->setColor(color());
  return copy;
}

// The "cost" entry is the total, not the unit cost: at 50 per square metre and an area of 2000, 50
// * 2000 * 0.0001 files 10, in units of ten thousand. When the area cannot be had, both area and
// cost are filed as 0.
void AcdbPxaxgWater::addBoundaryXdata(AcDbPolyline& outline) const {
  double area = 0;
  if (!getArea(area)) area = 0;
  const std::pair<const wchar_t*, CString> xdata[] = {
      {L"name", m_name},
      {L"type", plandb::filing::integer(m_type)},
      {L"area", plandb::filing::real3(area)},
      {L"elev", plandb::filing::real2(m_elev)},
      {L"lineWid", plandb::filing::real2(m_lineWid)},
      {L"cost", plandb::filing::real2(m_cost * area * 0.0001)},
      {L"remark", m_remark},
      {L"offdist", plandb::filing::real2(m_offdist)},
      {L"inner", L"0"},
  };
  for (const auto& [application, value] : xdata) M_AddXdata(&outline, application, value);
}

void AcdbPxaxgWater::makeOuterLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  for (int i = 0; i < plineCount(); ++i) {
    if (!pline(i)) continue;
    std::unique_ptr<AcDbPolyline> copy = thickCopy(*pline(i));
    if (!copy) continue;
    if (draw) {
      drawWaterPline(draw, *copy, kWaterOutlineMarker, kWaterOutlineColour);
      continue;
    }
    // Position decides the role: outline 0 is the outer boundary and gets the full set, in which
    // "inner" is "0", while every later one is an island marked only with "inner" "1".
    if (i == 0)
      addBoundaryXdata(*copy);
    else
      M_AddXdata(copy.get(), L"inner", L"1");
    drawOrAppend(nullptr, entities, copy.release(), kWaterOutlineMarker, Takes::kLayer);
  }
}

// The viewport counterpart of the drawing branch in makeOuterLine, with the same width, colour and
// marker. Each copy lives just long enough to be drawn.
void AcdbPxaxgWater::M_ViewLines(AcGiViewportDraw* draw) const {
  if (!draw) return;
  for (int i = 0; i < plineCount(); ++i)
    if (pline(i))
      if (std::unique_ptr<AcDbPolyline> copy = thickCopy(*pline(i)))
        drawWaterPline(draw, *copy, kWaterOutlineMarker, kWaterOutlineColour);
}
