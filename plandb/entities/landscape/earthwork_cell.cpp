/*
 * Keeps one earthwork cell, a closed outline with two elevations per corner, and derives its
 * figures from their differences. setPline comes first, as it lays down the corners and clears the
 * elevations; setHeight or SetPtAt then fills them in. For the figures, cornerList joins both into
 * 3D points and the functions of plandb::earthwork do the arithmetic. The outline and the
 * elevations run in parallel, index for index, and must keep the same length.
 */
#include "plandb/entities/landscape/earthwork_cell.h"

#include <cmath>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/entities/landscape/earthwork_figures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_box.h"
#include "plandb/helpers/working_database.h"

PXA_RX_DEFINE_DESC(AcdbPxaTF)

namespace {

// setPline gives these two values to the cell each time it takes an outline.
constexpr double kNewTextHeight = 1.8;
constexpr Adesk::UInt16 kNewNumber = 256;

bool isCorner(const AcGePoint2dArray& elevations, int i) {
  return i >= 0 && i < elevations.length();
}

}  // namespace

AcdbPxaTF::AcdbPxaTF() = default;

Acad::ErrorStatus AcdbPxaTF::setPline(AcGePoint2dArray points) {
  assertWriteEnabled();
  // Refused before anything is cleared, so the cell keeps its old outline.
  if (points.length() < 3) return Acad::eInvalidInput;
  m_pline.reset(false, 0);
  m_bgPline.reset(false, 0);
  m_elevations.setLogicalLength(0);
  double x = 0, y = 0;
  for (const AcGePoint2d& p : points) {
    m_pline.addVertexAt(m_pline.numVerts(), p, 0, 0, 0);
    m_elevations.append(AcGePoint2d(0, 0));
    m_bgPline.addVertexAt(m_bgPline.numVerts(), p + AcGeVector2d(m_hgt, 0));
    x += p.x, y += p.y;
  }
  m_pline.setClosed(true);
  m_numflg = 1;
  m_bgflg = 1;
  // The mean of the corners, not the centroid of the area: (0, 0), (6, 0), (0, 6) give (2, 2).
  m_pt1.set(x / points.length(), y / points.length(), 0);
  m_hgt = kNewTextHeight;
  m_number = kNewNumber;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTF::setHeight(AcGePoint2dArray heights) {
  assertWriteEnabled();
  // Surplus heights are ignored and corners without one keep their elevations; the status is eOk
  // either way. Before setPline there are no corners, so nothing is stored.
  for (int i = 0; i < heights.length() && i < m_elevations.length(); ++i)
    m_elevations[i] = heights[i];
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTF::GetNumPts(unsigned long& n) const {
  assertReadEnabled();
  n = static_cast<unsigned long>(m_elevations.length());
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTF::GetPtAt(int i, AcGePoint2d& pt, double& first, double& second) const {
  assertReadEnabled();
  // Tested against the elevations, which also covers the outline's vertex because both have the
  // same count.
  if (!isCorner(m_elevations, i)) return Acad::eInvalidInput;
  m_pline.getPointAt(i, pt);
  first = m_elevations[i].x;
  second = m_elevations[i].y;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTF::SetPtAt(int i, double value, int which) {
  assertReadEnabled();
  if (!isCorner(m_elevations, i)) return Acad::eInvalidInput;
  // Reached only with a valid index; if the change is refused, the elevation stays as it was.
  if (Acad::ErrorStatus es = assertReadEnabledForChange(); es != Acad::eOk) return es;
  (which ? m_elevations[i].y : m_elevations[i].x) = value;
  return Acad::eOk;
}

AcGePoint3dArray AcdbPxaTF::cornerList() const {
  AcGePoint3dArray corners;
  for (int i = 0; i < m_elevations.length(); ++i) {
    AcGePoint2d p;
    m_pline.getPointAt(i, p);
    // The z is the first elevation minus the second: 12.5 and 10 give 2.5, the reverse -2.5.
    corners.append(AcGePoint3d(p.x, p.y, m_elevations[i].x - m_elevations[i].y));
  }
  return corners;
}

void AcdbPxaTF::GetArea(double* figures) const {
  // The caller's array must hold kFigureCount numbers. They are cleared here; GetTFValu called
  // directly does not clear them itself.
  for (int f = 0; f < plandb::earthwork::kFigureCount; ++f) figures[f] = 0;
  GetTFValu(cornerList(), figures);
}

Acad::ErrorStatus AcdbPxaTF::GetAreaAndTFL(double* figures) const {
  assertReadEnabled();
  GetArea(figures);
  return Acad::eOk;
}

void AcdbPxaTF::GetTFValu(AcGePoint3dArray pts, double* figures) const {
  plandb::earthwork::cellFigures(pts, figures);
}

void AcdbPxaTF::m_GetTFValu(AcGePoint3dArray part, double* figures) const {
  plandb::earthwork::addPart(part, figures);
}

void AcdbPxaTF::m_GetArea(AcGePoint3dArray pts, double& area) const {
  area = plandb::earthwork::planArea(pts);
}

// Measures the text in the working database's current text style. Returns 0 and leaves both
// results untouched if there is no working database, the style does not open or the box cannot be
// measured; otherwise 1.
int AcdbPxaTF::GetTextLen(CString text, double widthFactor, double height, double& textHeight,
                          double& textWidth) const {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  Opened<AcDbTextStyleTableRecord> style(db->textstyle(), AcDb::kForRead);
  if (!style) return 0;
  AcGePoint2d lower, upper;
  if (!plandb::measureTextBox(text, height, widthFactor, 0.0, M_GetTableName(style.get()), lower,
                              upper))
    return 0;
  textHeight = std::fabs(upper.y - lower.y);
  textWidth = std::fabs(upper.x - lower.x);
  return 1;
}

Acad::ErrorStatus AcdbPxaTF::pt1(AcGePoint3d& value) const { return getField(m_pt1, value); }
Acad::ErrorStatus AcdbPxaTF::hgt(double& value) const { return getField(m_hgt, value); }
Acad::ErrorStatus AcdbPxaTF::number(unsigned short& value) const {
  return getField(m_number, value);
}
Acad::ErrorStatus AcdbPxaTF::numflg(int& value) const { return getField(m_numflg, value); }
Acad::ErrorStatus AcdbPxaTF::bgflg(int& value) const { return getField(m_bgflg, value); }
// Values set from here on last until the next setPline, which resets the point, the height, the
// number and both flags.
Acad::ErrorStatus AcdbPxaTF::setPt1(AcGePoint3d value) { return writeField(m_pt1, value); }
Acad::ErrorStatus AcdbPxaTF::setHgt(double value) { return writeField(m_hgt, value); }
Acad::ErrorStatus AcdbPxaTF::setNumber(unsigned short value) { return writeField(m_number, value); }
Acad::ErrorStatus AcdbPxaTF::setNumflg(int value) { return writeField(m_numflg, value); }
Acad::ErrorStatus AcdbPxaTF::setBgflg(int value) { return writeField(m_bgflg, value); }
