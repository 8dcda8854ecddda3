// The chain dimension: sorting the points into a chain, its dimensions, edits, record and
// listing.
#include "plandb/entities/drafting/chain_dimension.h"

#include <algorithm>
#include <memory>

#include "host/db/dimension.h"
#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaDim)

namespace {

// Upper limit for the decimals, applied both when they are set and when they are read, so the
// format built in MyDim stays within 0 to 16 places.
constexpr int kMostDecimals = 16;

// Copies, undo and clones keep the decimals; drawing files do not carry them.
bool keepsDecimals(const AcDbDwgFiler* filer) {
  switch (filer->filerType()) {
    case AcDb::kCopyFiler:
    case AcDb::kUndoFiler:
    case AcDb::kDeepCloneFiler:
    case AcDb::kWblockCloneFiler: return true;
    default: return false;
  }
}

// The first point of the farthest pair (a later pair only when strictly farther); the origin for
// fewer than two points.
AcGePoint3d chainBase(const AcGePoint3dArray& points) {
  AcGePoint3d base;
  // Starts below zero so that coincident points, at distance 0, still give the first point as base
  // and not the origin.
  double farthest = -1;
  for (int i = 0; i < points.length(); ++i)
    for (int j = i + 1; j < points.length(); ++j) {
      const double d = points[i].distanceTo(points[j]);
      if (d > farthest) farthest = d, base = points[i];
    }
  return base;
}

// The points by distance from the base, farthest first: at each position the first of the later
// positions with the largest distance strictly greater than its own is swapped in.
AcGePoint3dArray sortedChain(const AcGePoint3dArray& points) {
  // For points at x = 0, 10 and 4 the farthest pair is 0 and 10, so the base is 0 and the
  // distances are 0, 10 and 4. The first pass swaps 10 to the front, the second puts 4 before 0,
  // and the chain 10, 4, 0 gives dimensions of 6 and 4.
  const AcGePoint3d base = chainBase(points);
  AcGePoint3dArray sorted = points;
  std::vector<double> distance;
  for (const AcGePoint3d& p : points) distance.push_back(p.distanceTo(base));
  const int n = sorted.length();
  // The strict comparisons mean that equal distances cause no swap, and among tied candidates the
  // earliest is taken.
  for (int k = 0; k < n; ++k) {
    int pick = -1;
    for (int m = k + 1; m < n; ++m)
      if (distance[m] > distance[k] && (pick < 0 || distance[m] > distance[pick])) pick = m;
    if (pick < 0) continue;
    // Distances and points are swapped together; the later passes compare by distance and would
    // pick wrong points if the two arrays drifted apart.
    std::swap(distance[k], distance[pick]);
    std::swap(sorted[k], sorted[pick]);
  }
  return sorted;
}

}  // namespace

AcdbPxaDim::AcdbPxaDim() = default;
AcdbPxaDim::~AcdbPxaDim() = default;

Acad::ErrorStatus AcdbPxaDim::getVertexs(AcGePoint3dArray& points) const {
  assertReadEnabled();
  // Clears the caller's array first, so it ends up holding just the measured points in their
  // stored order, not in chain order.
  points.setLogicalLength(0);
  points.append(m_vertexs);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaDim::setUnit(int decimals) {
  // Values out of range are pulled to the nearest limit and not refused: -1 becomes 0 and 20
  // becomes 16.
  return writeField(m_unit, std::clamp(decimals, 0, kMostDecimals));
}

// --- drawing ---

int AcdbPxaDim::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  // n points give n - 1 dimensions, so fewer than two draw nothing. The sorting works on a copy at
  // each draw, because the stored order is what the grip indices and the record refer to.
  if (m_vertexs.length() < 2) return 1;
  const AcGePoint3dArray chain = sortedChain(m_vertexs);
  for (int k = 0; k + 1 < chain.length(); ++k)
    MyDim(mode, entities, chain[k], chain[k + 1], m_lnPt, k);
  return 1;
}

Acad::ErrorStatus AcdbPxaDim::MyDim(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d p1,
                                    AcGePoint3d p2, AcGePoint3d linePt, int index) const {
  CString format, text;
  // Builds the format first and the text from it: with m_unit at 2 the format is %.2f, and a
  // length of 12.3456 reads 12.35. The text is handed to the dimension as its own string, so
  // m_unit and not the Dimdec value below decides the decimals shown.
  format.Format(L"%%.%df", m_unit);
  text.Format(format, p1.distanceTo(p2));

  auto dim = std::make_unique<AcDbAlignedDimension>(p1, p2, linePt, text.GetString());
  dim->setDimtxt(m_hgt);
  dim->useDefaultTextPosition();
  dim->setDatabaseDefaults();
  // One block serves both ends of the dimension line. With a null id these settings are left as
  // the new dimension has them.
  if (!m_blkId.isNull()) {
    dim->setDimBlockId(m_blkId);
    dim->setDimblk(m_blkId);
    dim->setDimblk1(m_blkId);
    dim->setDimblk2(m_blkId);
  }
  if (!m_styId.isNull()) dim->setDimtxsty(m_styId);
  // These sizes follow the text height, and the scale of 1.0 below leaves them as given: a height
  // of 3 gives a gap of 1.5, a dimension line extension of 0.75 and an arrow size of 0.03. The
  // extension line offset of 3.0 does not follow the height.
  dim->setDimgap(0.5 * m_hgt);
  dim->setDimdle(0.25 * m_hgt);
  dim->setDimasz(0.01 * m_hgt);
  dim->setDimsah(false);
  dim->setDimsd1(false);
  dim->setDimsd2(false);
  dim->setDimtol(false);
  dim->setDimtoh(false);
  dim->setDimupt(false);
  dim->setDimjust(0);
  dim->setDimtad(1);
  dim->setDimse1(false);
  dim->setDimcen(0.0);
  dim->setDimse2(false);
  dim->setDimtsz(0.0);
  dim->setDimtofl(true);
  dim->setDimtih(false);
  dim->setDimtix(true);
  dim->setDimexo(3.0);
  dim->setDimexe(0.0);
  dim->setDimlfac(1.0);
  dim->setDimscale(1.0);
  dim->setDimdec(2);
  dim->setDimatfit(3);
  dim->setDimtmove(2);
  // The release hands the dimension over to drawOrAppend, so dim is empty afterwards and must not
  // be used again.
  drawOrAppend(mode, entities, dim.release(), index, Takes::kLayer);
  return Acad::eOk;
}

// --- edits: index 0 is the line point, index i the measured point i - 1 ---

AcGePoint3dArray AcdbPxaDim::allPoints() const {
  // The line point comes first, and this order defines the indices that subMoveGripPointsAt
  // receives; changing one without the other would move the wrong point.
  AcGePoint3dArray points;
  points.append(m_lnPt);
  points.append(m_vertexs);
  return points;
}

Acad::ErrorStatus AcdbPxaDim::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                               AcDbIntArray&) const {
  return subGetStretchPoints(points);
}

Acad::ErrorStatus AcdbPxaDim::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.append(allPoints());
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaDim::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Index 2 moves m_vertexs[1], the second measured point. Indices outside the range are passed
  // over without an error, and an index listed twice moves its point twice.
  for (int index : indices) {
    if (index == 0) m_lnPt += offset;
    if (index >= 1 && index <= m_vertexs.length()) m_vertexs[index - 1] += offset;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaDim::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcdbPxaDim::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_lnPt.transformBy(xform);
  for (AcGePoint3d& p : m_vertexs) p.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaDim::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // The extents come from the defining points alone, so no dimension has to be built to answer
  // them.
  for (const AcGePoint3d& p : allPoints()) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaDim::subGetOsnapPoints(AcDb::OsnapMode, std::intptr_t, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&,
                                                AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  // Offers the same points for every snap mode, as the mode and the pick position are ignored.
  return subGetStretchPoints(snapPoints);
}

Acad::ErrorStatus AcdbPxaDim::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                               AcGePoint3dArray&, std::intptr_t,
                                               std::intptr_t) const {
  // Reports success without adding a point, so as far as other entities can tell there is no
  // intersection with the chain.
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaDim::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                               AcGePoint3dArray&, std::intptr_t,
                                               std::intptr_t) const {
  return Acad::eOk;
}

// --- record: the points, the line point, the height, then the block and the style ---

void AcdbPxaDim::writeRecord(AcDbDwgFiler* filer) const {
  // The count precedes the points because the reader has no other way to know where they end and
  // the line point begins.
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_vertexs.length()));
  for (const AcGePoint3d& p : m_vertexs) filer->writePoint3d(p);
  filer->writePoint3d(m_lnPt);
  filer->writeDouble(m_hgt);
  M_WriteHardId(filer, m_blkId);
  M_WriteHardId(filer, m_styId);
  if (keepsDecimals(filer)) filer->writeInt32(m_unit);
}

// Points are added as they are read, so a count beyond the record allocates nothing and fails
// the filer at the record's end.
bool AcdbPxaDim::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version != 401) return false;
  m_vertexs.setLogicalLength(0);
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  // Stops at the first filer error, and a point is kept only if its own read succeeded, so a
  // damaged count cannot fill the chain with points at the origin.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    if (filer->readPoint3d(&p) == Acad::eOk) m_vertexs.append(p);
  }
  filer->readPoint3d(&m_lnPt);
  filer->readDouble(&m_hgt);
  AcDbHardPointerId block, style;
  filer->readHardPointerId(&block);
  filer->readHardPointerId(&style);
  m_blkId = block;
  m_styId = style;
  // Filers that do not carry the decimals leave this at 2, so a chain set to 3 decimals shows 2
  // after its drawing is saved and opened again.
  Adesk::Int32 decimals = 2;
  // Uses the same test as writeRecord. If the two differed, the reader would take a value that was
  // never written or leave one unread.
  if (keepsDecimals(filer)) filer->readInt32(&decimals);
  m_unit = std::clamp(static_cast<int>(decimals), 0, kMostDecimals);
  return true;
}

void AcdbPxaDim::listFields() const {
  CString line;
  line.Format(L"%15s:  %s", L"类名", L"AcdbPxaDim");
  // Prints at most 30 characters. The line has 28: the label padded to 15, the colon with two
  // blanks, and the 10 of the class name.
  acutPrintf(L"\n%.30s", line);
}
