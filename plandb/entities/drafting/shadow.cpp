// The shadow band's drawing, explode, record and listing.
#include "plandb/entities/drafting/shadow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/region.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/drafting_listing.h"
#include "plandb/helpers/points.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcDbPxaShadow)

namespace {

constexpr double kArcStep = 0.2;
// Caps the points for one arc; past a length of 10 the spacing grows beyond kArcStep instead.
constexpr int kMostArcPoints = 50;

AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// For entities that belong to the caller and are not in a database. The array is emptied too, so
// no dangling pointers stay behind.
void deleteAll(AcDbVoidPtrArray& entities) {
  for (void* made : entities) delete static_cast<AcDbEntity*>(made);
  entities.setLogicalLength(0);
}

}  // namespace

AcDbPxaShadow::AcDbPxaShadow() = default;
AcDbPxaShadow::~AcDbPxaShadow() = default;

int AcDbPxaShadow::GetArcPlineVertex(AcDbPolyline* polyline, AcGePoint2dArray& points) const {
  assertReadEnabled();
  if (!polyline || polyline->numVerts() == 0) return 0;
  // Points are gathered in a local array and handed over at the end, so a failed call leaves the
  // caller's array alone.
  AcGePoint2dArray found;
  AcGePoint2d first;
  polyline->getPointAt(0, first);
  found.append(first);
  for (unsigned int i = 0; i < polyline->numSegments(); ++i) {
    double from = 0, to = 0;
    // Parameters count vertices, so segment i runs from i to i + 1, and the difference of the two
    // distances is its length.
    polyline->getDistAtParam(i, from);
    polyline->getDistAtParam(i + 1.0, to);
    AcGePoint3d p;
    if (polyline->segType(i) != AcDbPolyline::kArc) {
      if (polyline->getPointAtParam(i + 1.0, p) == Acad::eOk) found.append(flat(p));
      continue;
    }
    const double s = to - from;
    // An arc of length 1.1 gives floor(5.5) = 5 points 0.22 apart; one of length 30 would give 150
    // and is held to 50, 0.6 apart. Dividing by n puts the last point on the arc's end.
    const int n = std::min(static_cast<int>(std::floor(s / kArcStep)), kMostArcPoints);
    for (int k = 1; k <= n; ++k)
      if (polyline->getPointAtDist(from + s * k / n, p) == Acad::eOk) found.append(flat(p));
  }
  if (found.length() < 2) return 0;
  points = found;
  return 1;
}

int AcDbPxaShadow::DrawBoleenPline(AcGiWorldDraw*, AcDbPolyline* polyline, AcGePoint2d, AcGePoint2d,
                                   AcGePoint2d, AcGePoint2d) const {
  // Shared by all calls: a nested call returns at once. Every path after it is set must reach the
  // line that clears it, or later calls would do nothing.
  static bool busy = false;
  if (busy || !polyline) return 0;
  busy = true;
  AcDbVoidPtrArray curves, regions;
  if (polyline->explode(curves) == Acad::eOk) AcDbRegion::createFromCurves(curves, regions);
  // createFromCurves does not take over the curves, so both arrays have to be freed.
  deleteAll(regions);
  deleteAll(curves);
  busy = false;
  return 0;
}

bool AcDbPxaShadow::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode) return true;
  m_outline.worldDraw(mode);
  AcGePoint2dArray samples;
  if (!GetArcPlineVertex(const_cast<AcDbPolyline*>(&m_outline), samples)) return true;
  // The angle is stored in degrees; the default 135 becomes about 2.356 radians.
  const double theta = m_ang * std::numbers::pi / 180;
  const int n = samples.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = samples[i];
    // The modulo pairs the last sample with the first: with n = 5, i = 4 is joined to 0.
    const AcGePoint2d& b = samples[(i + 1) % n];
    AcGePoint2d a2, b2;
    M_Polar(a, theta, m_dist, a2);
    M_Polar(b, theta, m_dist, b2);
    DrawBoleenPline(mode, const_cast<AcDbPolyline*>(&m_outline), a, b, b2, a2);
  }
  return true;
}

Acad::ErrorStatus AcDbPxaShadow::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  // The copy passes to the caller.
  if (auto* copy = AcDbPolyline::cast(m_outline.clone())) entities.append(copy);
  return Acad::eOk;
}

// --- record: the vertex count (signed), the vertices with their bulges, dist, ang ---

void AcDbPxaShadow::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeInt32(static_cast<Adesk::Int32>(m_outline.numVerts()));
  plandb::drafting::writeVertices(filer, m_outline);
  filer->writeDouble(m_dist);
  filer->writeDouble(m_ang);
}

// Read in full before anything changes: a record cut short leaves the entity as it was.
bool AcDbPxaShadow::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Both versions share one layout. False stands for an unknown version alone; a failed read
  // answers true and leaves its error in the filer.
  if (version != 4 && version != 401) return false;
  Adesk::Int32 count = 0;
  filer->readInt32(&count);
  AcDbPolyline read;
  double dist = 0, ang = 0;
  plandb::drafting::readVertices(filer, count, read);
  filer->readDouble(&dist);
  filer->readDouble(&ang);
  // One test covers all the reads above, so the result of readVertices is not needed.
  if (filer->filerStatus() != Acad::eOk) return true;
  plandb::drafting::copyVertices(read, m_outline);
  // The record has no closed flag and copyVertices carries none over.
  m_outline.setClosed(true);
  m_dist = dist;
  m_ang = ang;
  return true;
}

void AcDbPxaShadow::writeDxfRecord(AcDbDxfFiler* filer) const {
  filer->writeDouble(40, m_dist);
  filer->writeDouble(41, m_ang);
}

Acad::ErrorStatus AcDbPxaShadow::readDxfRecord(AcDbDxfFiler* filer) {
  resbuf item{};
  // Without group 40 both fields keep their values; a group of another code has been pushed back
  // for the next reader.
  if (!plandb::drafting::readGroup(filer, 40, item)) return filer->filerStatus();
  m_dist = item.resval.rreal;
  if (plandb::drafting::readGroup(filer, 41, item)) m_ang = item.resval.rreal;
  return filer->filerStatus();
}

void AcDbPxaShadow::listFields() const {
  using namespace plandb::drafting;
  acutPrintf(L"\n%15s:  %s%s", L"类名", L"AcDbPxaShadow", kColumnPad);
  CString left, right;
  // Labels are right-aligned to 15 characters so that the colons line up; a length of 10 prints as
  // 10.000.
  left.Format(L"%15s:  %.3f", L"阴影长度", m_dist);
  right.Format(L"%15s:  %.3f", L"阴影角度", m_ang);
  listCutRow(left, right);
}
