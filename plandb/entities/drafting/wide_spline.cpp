// The wide spline's fit points, edges, record and the path's own answers.
#include "plandb/entities/drafting/wide_spline.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/db/filer/dwgfiler.h"
#include "host/db/polyline.h"
#include "host/ge/tol.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_parts.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaSpline)

namespace {

// A polyline through the points (bulges 0, elevation 0, the database defaults) of the width.
std::unique_ptr<AcDbPolyline> thickPolyline(const AcGePoint2dArray& points, double width) {
  auto line = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.length()));
  line->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i)
    line->addVertexAt(static_cast<unsigned int>(i), points[i], 0);
  line->setConstantWidth(width);
  return line;
}

}  // namespace

AcdbPxaSpline::AcdbPxaSpline() = default;
AcdbPxaSpline::~AcdbPxaSpline() = default;

const AcDbSpline& AcdbPxaSpline::spline() const {
  assertReadEnabled();
  // The reference is good until replaceFitPoints swaps in a new spline, so do not keep it across a
  // read of the record.
  return *m_spline;
}

Acad::ErrorStatus AcdbPxaSpline::setWidth(double width) {
  return writeField(m_width, width <= 0 ? 1.5 : width);
}

Acad::ErrorStatus AcdbPxaSpline::setWaterFlg(int flag) {
  return writeField(m_waterflg, static_cast<Adesk::Int16>(flag));
}

Acad::ErrorStatus AcdbPxaSpline::removeVertexAt(unsigned int index) {
  assertWriteEnabled();
  return m_spline->removeFitPointAt(static_cast<int>(index));
}

Acad::ErrorStatus AcdbPxaSpline::getVertexAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  const int count = m_spline->numFitPoints();
  AcGePoint3d p;
  // The point is fetched into a local first, so the caller's point is untouched on failure.
  if (count <= 1 || index < 0 || index >= count || m_spline->getFitPointAt(index, p) != Acad::eOk)
    return Acad::eInvalidIndex;
  point = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSpline::setVertexAt(unsigned int index, AcGePoint3d point) {
  assertWriteEnabled();
  // Zero vectors stand for no tangent. This comes before the checks, so a call that is then
  // refused has freed the tangents too.
  m_spline->setFitTangents(AcGeVector3d::kIdentity, AcGeVector3d::kIdentity);
  const auto count = static_cast<unsigned int>(m_spline->numFitPoints());
  AcGePoint3d before;
  // Only the point before the index is compared, not the one after it. With five points, index 5
  // is checked against point 4 and then appended.
  if (count > 0 && index > 0 &&
      m_spline->getFitPointAt(static_cast<int>(index) - 1, before) == Acad::eOk &&
      before.isEqualTo(point, AcGeContext::gTol))
    return Acad::eInvalidIndex;
  if (index < count) return m_spline->setFitPointAt(static_cast<int>(index), point);
  // The record files the count in 16 bits: a point more could not be read back.
  if (count >= kMaxFitPoints) return Acad::eInvalidIndex;
  m_spline->insertFitPointAt(static_cast<int>(count), point);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSpline::setmClosed() {
  assertWriteEnabled();
  AcGePoint3d first;
  if (m_spline->numFitPoints() <= 2 || m_spline->getFitPointAt(0, first) != Acad::eOk)
    return Acad::eInvalidInput;
  if (static_cast<unsigned int>(m_spline->numFitPoints()) >= kMaxFitPoints)
    return Acad::eInvalidIndex;
  // The path closes because its last fit point coincides with its first; no closed flag is set,
  // and the copy counts towards kMaxFitPoints.
  return m_spline->insertFitPointAt(m_spline->numFitPoints(), first);
}

Acad::ErrorStatus AcdbPxaSpline::CvtToPline(AcDbEntity* entity, double step,
                                            AcGePoint2dArray& points) {
  auto* curve = AcDbCurve::cast(entity);
  if (!curve) return Acad::eInvalidInput;
  double endParam = 0, total = 0;
  // A curve whose length cannot be had counts as length 0: the walk is skipped and the result is
  // eInvalidInput, though the end point may still be appended.
  if (curve->getEndParam(endParam) != Acad::eOk ||
      curve->getDistAtParam(endParam, total) != Acad::eOk)
    total = 0;
  // The floor keeps the loop moving forward for a step of 0 or less.
  step = std::max(step, 0.01);
  bool walked = false;
  // The end is left to getEndPoint, so it is not added twice: length 10 with step 4 gives 0, 4, 8
  // and the end; length 8 gives 0, 4 and the end. Points are added to whatever the array already
  // holds, and z is dropped.
  for (double d = 0; d < total; d += step) {
    AcGePoint3d p;
    if (curve->getPointAtDist(d, p) != Acad::eOk) continue;
    points.append(AcGePoint2d(p.x, p.y));
    walked = true;
  }
  AcGePoint3d end;
  if (curve->getEndPoint(end) == Acad::eOk) points.append(AcGePoint2d(end.x, end.y));
  return walked ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcdbPxaSpline::DrawPline(AcGePoint2dArray points, double width,
                                           AcGiWorldDraw* mode) {
  const auto line = thickPolyline(points, width);
  if (mode) mode->geometry().pline(*line);
  return Acad::eOk;
}

// With a world draw both edges draw themselves (nothing without a width); explode hands them out
// as the host made them, the water edge as a polyline.
int AcdbPxaSpline::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  if (mode && m_width == 0) return 1;
  // The edges lie half a width to either side: width 3 offsets by 1.5 and -1.5. Only the positive
  // side can become the water edge, and only when exploding.
  for (double side : {1.0, -1.0}) {
    AcDbVoidPtrArray made;
    M_GetOffsetCurves(m_spline.get(), side * m_width / 2, made);
    // The host may return several curves for one offset. ownedEntities holds them, so a curve not
    // released to the caller is deleted here, such as the one a water polyline replaces.
    for (auto& curve : plandb::ownedEntities(made)) {
      if (mode) {
        plandb::drawAsPart(mode, *curve, *this);
        continue;
      }
      if (side < 0 || m_waterflg == 0) {
        entities.append(curve.release());
        continue;
      }
      // The width also serves as the walking step, so width 3 samples the edge every 3 units and
      // gives a polyline 1.2 wide. The point count decides, not the returned status: one point
      // makes no polyline and that curve yields nothing.
      AcGePoint2dArray points;
      // The walk changes nothing; it is not const only because callers may override it.
      const_cast<AcdbPxaSpline*>(this)->CvtToPline(curve.get(), m_width, points);
      if (points.length() <= 1) continue;
      auto water = thickPolyline(points, 0.4 * m_width);
      entities.append(water.release());
    }
  }
  return 1;
}

// --- record: width, water flag, the fit points with a 16-bit count ---

void AcdbPxaSpline::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeDouble(m_width);
  filer->writeInt16(m_waterflg);
  // The count is capped before it is narrowed to 16 bits, and the loop writes exactly that many
  // points, so readRecord stays in step with the stream.
  const int count = std::min<int>(m_spline->numFitPoints(), kMaxFitPoints);
  filer->writeUInt16(static_cast<Adesk::UInt16>(count));
  for (int i = 0; i < count; ++i) {
    AcGePoint3d p;
    m_spline->getFitPointAt(i, p);
    filer->writePoint3d(p);
  }
}

// Read in full before anything changes: a record cut short leaves the entity as it was.
bool AcdbPxaSpline::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Both versions share one layout. False is returned only here, before anything is read; a later
  // filer error returns true and shows in the filer's status.
  if (version != 4 && version != 401) return false;
  double width = 0;
  Adesk::Int16 water = 0;
  Adesk::UInt16 count = 0;
  filer->readDouble(&width);
  filer->readInt16(&water);
  filer->readUInt16(&count);
  AcGePoint3dArray points;
  // Testing the status on each round stops a truncated record at its first failed point instead of
  // running through the filed count.
  for (int i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    if (filer->readPoint3d(&p) == Acad::eOk) points.append(p);
  }
  if (filer->filerStatus() != Acad::eOk) return true;
  // The width is taken as filed, without setWidth's 1.5 for 0 or less, so a filed 0 stays 0 and
  // M_DrawPxaEnt then draws nothing.
  m_width = width;
  m_waterflg = water;
  replaceFitPoints(points);
  return true;
}

void AcdbPxaSpline::replaceFitPoints(const AcGePoint3dArray& points) {
  AcGePoint3dArray kept;
  // Each point is compared with the last one kept, so A, A, B becomes A, B, while a closed path A,
  // B, C, A keeps its final A.
  for (const AcGePoint3d& p : points)
    if (kept.isEmpty() || !kept.last().isEqualTo(p, AcGeContext::gTol)) kept.append(p);
  auto fresh = std::make_unique<AcDbSpline>();
  // A fit needs two distinct points. A single one is inserted by itself so that setVertexAt can
  // build on it, and none leaves an empty spline; m_spline is never null.
  if (kept.length() >= 2)
    fresh->setFitData(kept, 3, 0, AcGeVector3d::kIdentity, AcGeVector3d::kIdentity);
  else if (!kept.isEmpty())
    fresh->insertFitPointAt(0, kept.first());
  m_spline = std::move(fresh);
}

void AcdbPxaSpline::subViewportDraw(AcGiViewportDraw* mode) { m_spline->viewportDraw(mode); }

void AcdbPxaSpline::subList() const {
  assertReadEnabled();
  m_spline->list();
}
