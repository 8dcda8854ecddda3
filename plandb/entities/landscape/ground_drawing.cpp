// The paving's plan (gradient, pattern and outlines, with their data on explode), its block-view
// outlines, its 3D surface with holes, and its editing.
#include <memory>

#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/xdata.h"

namespace {

// Selection markers that tell a picked outline, fill or 3D surface apart.
constexpr std::intptr_t kOutlineMarker = 1, kFillMarker = 2, kPavingSurfaceMarker = 3;
constexpr double kSurfaceDrop = 0.01;

CString pavingValue(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

// The order is the stacking order: gradient below, pattern over it, outlines on top. When both
// fills are off, the outlines are drawn even with m_viewlineflg at 0, so that the paving doesn't
// vanish from the plan.
int AcdbPxaxgGround::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                                  int withGradient) const {
  assertReadEnabled();
  bool filled = false;
  if (withGradient == 1 && m_viewsoildflg) {
    ShowSolidHatch(draw, entities);
    filled = true;
  }
  if (m_viewhatchflg) {
    ShowLineHatch(draw, entities);
    filled = true;
  }
  if (m_viewlineflg || !filled) ShowOuterLine(draw, entities);
  return 1;
}

int AcdbPxaxgGround::ShowSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (m_plines.empty()) return 0;
  auto hatch = plandb::landscape::gradientHatch(loops(), m_gradientnm, m_colorang,
                                                plandb::landscape::colourOfWord(m_hatchColor1),
                                                plandb::landscape::colourOfWord(m_hatchColor2));
  // release() hands the hatch over, so it must not be used after this call.
  drawOrAppend(draw, entities, hatch.release(), kFillMarker, Takes::kLayer);
  return 1;
}

// Draws nothing without an outline or when the pattern name isn't a predefined one.
int AcdbPxaxgGround::ShowLineHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (m_plines.empty() || !plandb::landscape::isPredefinedPattern(m_patnm)) return 0;
  auto hatch = std::make_unique<AcDbHatch>();
  // All loops are appended as external, so the holes come from this style: it fills between the
  // outer loop and a hole, leaves the hole empty, and fills again inside a loop nested in it.
  hatch->setHatchStyle(AcDbHatch::kNormal);
  // Scale and angle are set before setPattern so that the pattern is built with them.
  // evaluateHatch comes last because it computes the lines from the loops and the pattern.
  if (m_patscale > 0) hatch->setPatternScale(m_patscale);
  hatch->setPatternAngle(m_patang);
  hatch->setDatabaseDefaults();
  for (const plandb::landscape::Loop& loop : loops())
    hatch->appendLoop(AcDbHatch::kExternal, loop.points, loop.bulges);
  hatch->setPattern(AcDbHatch::kPreDefined, m_patnm);
  hatch->evaluateHatch();
  drawOrAppend(draw, entities, hatch.release(), kFillMarker, Takes::kLayer);
  return 1;
}

int AcdbPxaxgGround::ShowOuterLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  double area = 0;
  // The area is needed only for the data attached when there is no draw context, so ordinary
  // drawing skips the cost of building a hatch.
  if (!draw) getArea(area);
  bool first = true;
  for (const auto& outline : m_plines) {
    if (!outline) continue;
    auto* copy = AcDbPolyline::cast(outline->clone());
    copy->setColor(color());
    if (!draw && first) {
      // The outer outline alone carries the paving's values, all as text. The cost is in units of
      // ten thousand yuan: 120 per square metre over 250 gives "3.00".
      const std::pair<const wchar_t*, CString> xdata[] = {
          {L"name", m_name},
          {L"elev", pavingValue(L"%.4f", m_elev)},
          {L"area", pavingValue(L"%.4f", area)},
          {L"cost", pavingValue(L"%.2f", m_cost * area * 0.0001)},
          {L"remark", m_remark},
          {L"inner", L"0"},
      };
      for (const auto& [application, value] : xdata) M_AddXdata(copy, application, value);
    } else if (!draw) {
      // A hole gets only the mark that sets it apart from the outer outline, which has "0" here.
      M_AddXdata(copy, L"inner", L"1");
    }
    first = false;
    drawOrAppend(draw, entities, copy, kOutlineMarker, Takes::kLayer);
  }
  return 1;
}

// Each clone is freed at the end of its pass, and the colour is set on the clone, not on the
// stored outline. The marker must be set before pline because it applies to what is drawn next.
void AcdbPxaxgGround::M_ViewLines(AcGiViewportDraw* draw) const {
  if (!draw) return;
  for (const auto& outline : m_plines) {
    if (!outline) continue;
    std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(outline->clone()));
    copy->setColor(color());
    draw->subEntityTraits().setSelectionMarker(kOutlineMarker);
    draw->geometry().pline(*copy);
  }
}

// Builds one shell face from all the outlines, with arcs sampled into short straight edges.
void AcdbPxaxgGround::M_DrawHatch(AcGiViewportDraw* draw) const {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  bool outer = true;
  for (const auto& outline : m_plines) {
    AcGePoint3dArray points;
    if (!outline || !GetArcPlineVertex(outline.get(), plandb::kAreaSampleStep, points)) continue;
    // The outer loop counter-clockwise, the holes clockwise.
    if ((M_PolyIsClockWise(points) != 0) == outer) points.reverse();
    // In a shell's face list a negative count opens a hole in the face before it. A square with a
    // triangular hole gives 4,0,1,2,3,-3,4,5,6.
    faces.append(outer ? points.length() : -points.length());
    for (AcGePoint3d p : points) {
      p.z = m_elev - kSurfaceDrop;
      // append returns the new vertex's index, which is just what the face list needs.
      faces.append(vertices.append(p));
    }
    outer = false;
  }
  drawHiddenEdgeShell(draw, vertices, faces, m_materialId, kPavingSurfaceMarker);
}

// Each outline appends its grips in turn, so the indices run on from one to the next;
// subMoveGripPointsAt must walk the outlines in this same order.
Acad::ErrorStatus AcdbPxaxgGround::subGetGripPoints(AcGePoint3dArray& points,
                                                    AcDbIntArray& osnapModes,
                                                    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  for (const auto& outline : m_plines)
    if (outline) outline->getGripPoints(points, osnapModes, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgGround::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  for (const auto& outline : m_plines)
    if (outline) outline->getStretchPoints(points);
  return Acad::eOk;
}

// The indices run across the outlines in the order their points are given.
Acad::ErrorStatus AcdbPxaxgGround::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  assertWriteEnabled();
  // base is the index of the current outline's first grip. With 8 grips on the first outline and 6
  // on the second, index 9 becomes grip 1 of the second.
  int base = 0;
  for (const auto& outline : m_plines) {
    if (!outline) continue;
    AcGePoint3dArray points;
    AcDbIntArray modes, ids, local;
    // The grips are counted before this outline is moved, so the count matches the indices the
    // caller was given.
    outline->getGripPoints(points, modes, ids);
    for (int index : indices)
      if (index >= base && index < base + points.length()) local.append(index - base);
    if (!local.isEmpty()) outline->moveGripPointsAt(local, offset);
    // Advances even when no grip of this outline moved; otherwise the later outlines would take
    // the wrong indices.
    base += points.length();
  }
  M_SetImageClip();
  return Acad::eOk;
}

// Counts with getStretchPoints, not with the grips, because these indices refer to the list from
// subGetStretchPoints, and the two lists need not be equally long.
Acad::ErrorStatus AcdbPxaxgGround::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                          const AcGeVector3d& offset) {
  assertWriteEnabled();
  int base = 0;
  for (const auto& outline : m_plines) {
    if (!outline) continue;
    AcGePoint3dArray points;
    AcDbIntArray local;
    outline->getStretchPoints(points);
    for (int index : indices)
      if (index >= base && index < base + points.length()) local.append(index - base);
    if (!local.isEmpty()) outline->moveStretchPointsAt(local, offset);
    base += points.length();
  }
  M_SetImageClip();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgGround::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (const auto& outline : m_plines)
    if (outline) outline->transformBy(xform);
  // The pattern grows with the outline: scaling by 2 turns a pattern scale of 1.5 into 3.
  m_patscale *= xform.scale();
  // The outlines are flat and the height is kept apart, so it is transformed on its own as a point
  // on the z axis.
  m_elev = AcGePoint3d(0, 0, m_elev).transformBy(xform).z;
  M_SetImageClip();
  return Acad::eOk;
}
