// Drawing and exploding the coordinate marker: the texts, the leader with its shoulder and the
// cross, through one routine.
#include <memory>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/entities/drafting/drafting_figures.h"
#include "plandb/helpers/text_styles.h"

namespace {

// Used both for measuring and for creating the texts; if the two differed, the lines would no
// longer sit centred on the shoulder.
constexpr double kWidthFactor = 0.8;
const AcGeVector3d kUp(0, 0, 1);

// "X=%.3f" and the like: the letter, the separator and the number of decimals.
CString lineFormat(const wchar_t* letter, const CString& separator, int decimals) {
  // Two passes build the format. For the letter X the first gives "X%s%%.%df"; the second, with
  // "=" and 3 decimals, gives "X=%.3f", ready for the number.
  CString pattern, format;
  pattern.Format(L"%s%%s%%%%.%%df", letter);
  format.Format(pattern, separator, decimals);
  return format;
}

CString formatted(const CString& format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

int AcdbPxaZb::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  // The shoulder runs away from the marked point.
  AcGePoint3d unrotated = m_pt2;
  // Turning the position point back about the marked point compares the two in the text's own
  // frame. With a 90 degree angle, points (0,0) and (0,10) compare as (0,0) and (10,0), so d is 1
  // and the turned shoulder runs on upwards. Equal x counts as 1.
  unrotated.transformBy(AcGeMatrix3d::rotation(-m_ang, kUp, m_pt1));
  const double d = unrotated.x < m_pt1.x ? -1 : 1;

  CString separator;
  if (m_eq != 0) separator = CString(static_cast<wchar_t>(m_eq));
  // m_updflg selects the live marked point, otherwise the stored coordinate is printed. The
  // elevation comes from m_pt0 in both cases.
  const AcGePoint3d& source = m_updflg ? m_pt1 : m_pt0;
  const double scale = m_mmflg ? 0.001 : 1;
  // The first line shows y and the second x, as in survey coordinates where X points north: (200,
  // 100) gives X 100 and Y 200. With m_mmflg set, 12345 is printed as 12.345.
  const CString first =
      formatted(lineFormat(m_xyflg ? L"X" : L"A", separator, m_unit), source.y * scale);
  const CString second =
      formatted(lineFormat(m_xyflg ? L"Y" : L"B", separator, m_unit), source.x * scale);
  const CString elevation = formatted(lineFormat(L"H", separator, m_bgunit), m_pt0.z * scale);

  // Chosen by character count, not by measured width; the elevation line has no say in the
  // shoulder's length.
  const CString& longer = first.GetLength() > second.GetLength() ? first : second;
  const double length = M_GetTextLen(longer, L"00", m_style, kWidthFactor, m_hgt);
  AcDbObjectId styleId;
  M_GetTextstyleId(m_style, styleId);
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(m_ang, kUp, m_pt2);
  // Everything is laid out horizontally and then turned about the position point. With that point
  // at x 100, length 20 and d -1, the middle is 90, and a text 16 wide starts at 82.
  const double middle = m_pt2.x + d * length / 2;
  auto drawLine = [&](const CString& line, double y, std::intptr_t marker) {
    const double w = M_GetTextLen(line, L"", m_style, kWidthFactor, m_hgt);
    M_DrawText(mode, entities, AcGePoint3d(middle - w / 2, y, 0), line, styleId, m_hgt,
               kWidthFactor, turn, marker);
  };
  // At height 3.5 the lines are placed 1.75 above the shoulder and 5.25 and 10.5 below it. The
  // elevation shares selection marker 1 with the second line.
  drawLine(first, m_pt2.y + 0.5 * m_hgt, 0);
  drawLine(second, m_pt2.y - 1.5 * m_hgt, 1);
  if (m_viewhgtflg) drawLine(elevation, m_pt2.y - 3 * m_hgt, 1);

  auto leader = std::make_unique<AcDbPolyline>();
  leader->setDatabaseDefaults();
  leader->addVertexAt(0, AcGePoint2d(m_pt1.x, m_pt1.y));
  leader->addVertexAt(1, AcGePoint2d(m_pt2.x, m_pt2.y));
  AcGePoint3d shoulderEnd(m_pt2.x + d * length, m_pt2.y, 0);
  // Drawing uses one polyline of three vertices, so the shoulder end must be turned beforehand.
  // Exploding gives a two-vertex polyline and a separate line, which is turned as a whole about
  // its own start.
  if (mode) {
    shoulderEnd.transformBy(turn);
    leader->addVertexAt(2, AcGePoint2d(shoulderEnd.x, shoulderEnd.y));
    drawOrAppend(mode, entities, leader.release(), 2);
  } else {
    drawOrAppend(mode, entities, leader.release(), 2);
    auto shoulder = std::make_unique<AcDbLine>(AcGePoint3d(m_pt2.x, m_pt2.y, 0), shoulderEnd);
    shoulder->transformBy(turn);
    drawOrAppend(mode, entities, shoulder.release(), 2);
  }
  if (m_crossflg) M_DrawCross(mode, entities);
  return 1;
}

int AcdbPxaZb::M_DrawText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d position,
                          CString text, AcDbObjectId style, double height, double widthFactor,
                          const AcGeMatrix3d& xform, std::intptr_t marker) const {
  auto made = plandb::drafting::makeText(position, text, style, height, widthFactor);
  made->transformBy(xform);
  drawOrAppend(mode, entities, made.release(), marker);
  return 1;
}

int AcdbPxaZb::M_DrawCross(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  // Each arm is 0.3 of the text height, 1.05 at height 3.5. The cross stays parallel to the axes
  // whatever m_ang is.
  const double a = 0.3 * m_hgt;
  drawOrAppend(
      mode, entities,
      new AcDbLine(AcGePoint3d(m_pt1.x - a, m_pt1.y, 0), AcGePoint3d(m_pt1.x + a, m_pt1.y, 0)), 3);
  drawOrAppend(
      mode, entities,
      new AcDbLine(AcGePoint3d(m_pt1.x, m_pt1.y - a, 0), AcGePoint3d(m_pt1.x, m_pt1.y + a, 0)), 4);
  return 1;
}
