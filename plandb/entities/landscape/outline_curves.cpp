/*
 * Turns curves into owned open polylines and files them. Both setters end in setFromCurves, which
 * replaces the whole set, and write and read share one field order that has to change on both
 * sides together. read fills a separate list instead of the object, so the current outlines stay
 * until the caller hands the new ones to take.
 */
#include "plandb/entities/landscape/outline_curves.h"

#include "host/db/curve.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/filing/record_items.h"

namespace plandb::landscape {

namespace {

std::unique_ptr<AcDbPolyline> openCopy(AcDbPolyline& source) {
  auto copy = std::make_unique<AcDbPolyline>();
  const unsigned int n = source.numVerts();
  for (unsigned int i = 0; i < n; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    source.getPointAt(i, p);
    source.getBulgeAt(i, bulge);
    copy->addVertexAt(i, p, bulge, -1, -1);
  }
  // The closing segment would be lost in an open polyline, so the first vertex is added again: a
  // closed square of 4 vertices becomes 5.
  if (source.isClosed() && n > 0) {
    AcGePoint2d first;
    double bulge = 0;
    source.getPointAt(0, first);
    source.getBulgeAt(0, bulge);
    copy->addVertexAt(n, first, bulge, -1, -1);
  }
  double width = 0;
  source.getConstantWidth(width);
  // Set after the last vertex is added, so that the width covers the repeated one too.
  copy->setConstantWidth(width);
  return copy;
}

}  // namespace

void OutlineCurves::setFromCurves(const AcDbVoidPtrArray& curves) {
  // The old outlines go before any curve is looked at, so a list without usable curves leaves the
  // set empty.
  lines_.clear();
  for (void* item : curves) {
    auto* curve = AcDbCurve::cast(static_cast<AcDbEntity*>(item));
    if (!curve) continue;
    if (auto* pline = AcDbPolyline::cast(curve)) {
      lines_.push_back(openCopy(*pline));
      // Ends the caller's open, so the caller must not use this pointer as an open entity
      // afterwards.
      pline->close();
      continue;
    }
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetCurve3dPts(curve, points, bulges)) continue;
    auto line = std::make_unique<AcDbPolyline>();
    // The z values are dropped, and a point without a matching bulge starts a straight segment.
    for (int i = 0; i < points.length(); ++i)
      line->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y),
                        i < bulges.length() ? bulges[i] : 0.0, -1, -1);
    line->setConstantWidth(0);
    lines_.push_back(std::move(line));
  }
}

void OutlineCurves::setFromIds(const AcDbObjectIdArray& ids) {
  // These copies own the entities while `items` merely borrows them, so they must outlive the call
  // to setFromCurves, which makes its own polylines from them.
  std::vector<std::unique_ptr<AcDbEntity>> copies;
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) continue;
    copies.emplace_back(AcDbEntity::cast(curve->clone()));
  }
  // Polylines are closed by the first form, which ends no open for copies outside the drawing;
  // the copies are disposed of here, once.
  AcDbVoidPtrArray items;
  for (const auto& copy : copies)
    if (copy) items.append(copy.get());
  setFromCurves(items);
}

void OutlineCurves::write(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(lines_.size()));
  for (const auto& line : lines_) {
    const unsigned int n = line->numVerts();
    double width = 0;
    line->getConstantWidth(width);
    filer->writeUInt32(n);
    filer->writeDouble(width);
    for (unsigned int i = 0; i < n; ++i) {
      AcGePoint2d p;
      double bulge = 0;
      line->getPointAt(i, p);
      line->getBulgeAt(i, bulge);
      filer->writePoint2d(p);
      filer->writeDouble(bulge);
    }
  }
}

bool OutlineCurves::read(AcDbDwgFiler* filer, std::vector<std::unique_ptr<AcDbPolyline>>& out) {
  Adesk::UInt32 count = 0;
  // Each polyline files at least two values, its vertex count and its width. The count is checked
  // before the loop so that a damaged one cannot drive it.
  if (filer->readUInt32(&count) != Acad::eOk || !filing::countFits(filer, count, 2)) return false;
  for (Adesk::UInt32 k = 0; k < count && filer->filerStatus() == Acad::eOk; ++k) {
    Adesk::UInt32 n = 0;
    double width = 0;
    filer->readUInt32(&n);
    filer->readDouble(&width);
    // Checked before the polyline is made with room for n vertices. A false return can leave
    // earlier polylines in `out`.
    if (!filing::countFits(filer, n, 3)) return false;
    auto line = std::make_unique<AcDbPolyline>(n);
    for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
      AcGePoint2d p;
      double bulge = 0;
      filer->readPoint2d(&p);
      filer->readDouble(&bulge);
      line->addVertexAt(i, p, bulge, -1, -1);
    }
    line->setConstantWidth(width);
    out.push_back(std::move(line));
  }
  // True says that the counts fitted; a filer error ends the loops early and shows in the filer's
  // own status.
  return true;
}

void OutlineCurves::transformBy(const AcGeMatrix3d& xform) {
  for (const auto& line : lines_) line->transformBy(xform);
}

}  // namespace plandb::landscape
