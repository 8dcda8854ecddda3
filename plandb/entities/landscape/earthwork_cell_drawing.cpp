// The cell's annotation: corner elevations, volumes and number, zero line and outline.
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/entities/landscape/earthwork_figures.h"
#include "plandb/helpers/working_database.h"

namespace {

// Selection markers of the parts.
constexpr std::intptr_t kCornerTextMarker = 0;
constexpr std::intptr_t kVolumeMarker = 1;
constexpr std::intptr_t kZeroLineMarker = 2;
constexpr std::intptr_t kOutlineMarker = 3;

constexpr double kWidthFactor = 0.7;
constexpr double kCircleRadius = 1.444444;  // times the text height

// A left-aligned text with the database defaults.
AcDbText* newText(double x, double y, const CString& value, double height) {
  // The new text is in no database; each caller passes it straight on to drawOrAppend.
  auto* text = new AcDbText;
  text->setDatabaseDefaults(plandb::workingDatabase());
  text->setPosition(AcGePoint3d(x, y, 0));
  text->setTextString(value.GetString());
  text->setHeight(height);
  text->setWidthFactor(kWidthFactor);
  text->setRotation(0);
  return text;
}

CString format2(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

// Works through the corner texts, the volumes with the number, the zero line and last a copy of
// the outline. The corner texts follow m_elevations, so a corner without an anchor vertex still
// gets its texts, placed from the corner itself.
int AcdbPxaTF::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const {
  for (int i = 0; i < m_elevations.length(); ++i) {
    AcGePoint2d anchor;
    if (i < static_cast<int>(m_bgPline.numVerts())) {
      m_bgPline.getPointAt(i, anchor);
      // M_DrawBGText starts the elevations m_hgt right of the point it gets, so that is taken off
      // first and they start at the stored anchor. With height 1.8, an anchor at x 11.8 is passed
      // as 10 and the text starts at 11.8.
      anchor.x -= m_hgt;
    } else {
      m_pline.getPointAt(i, anchor);
    }
    M_DrawBGText(anchor, m_elevations[i].x, m_elevations[i].y, draw, out);
  }
  const AcGePoint3dArray list = cornerList();
  M_DrawTFLText(list, draw, out);
  M_DrawZeroLine(list, draw, out);

  auto outline = std::make_unique<AcDbPolyline>();
  // The copy lets the width be set to 0 without changing the stored outline, and gives
  // drawOrAppend an object of its own.
  outline->copyFrom(&m_pline);
  outline->setConstantWidth(0);
  // An outline without vertices is not drawn; the unique_ptr still holds the copy here and frees
  // it.
  if (outline->numVerts() == 0) return 1;
  drawOrAppend(draw, out, outline.release(), kOutlineMarker);
  return 1;
}

// Puts the first elevation above the anchor's level and the second below it, leaving a gap of one
// text height centred on that level. For height 2 and anchor y 0 the texts stand at y 1 and y -3,
// the lower one reaching up to about -1.
int AcdbPxaTF::M_DrawBGText(AcGePoint2d anchor, double first, double second, AcGiWorldDraw* draw,
                            AcDbVoidPtrArray& out) const {
  const double h = m_hgt;
  drawOrAppend(draw, out, newText(anchor.x + h, anchor.y + 0.5 * h, format2(L"%.2f", first), h),
               kCornerTextMarker);
  drawOrAppend(draw, out, newText(anchor.x + h, anchor.y - 1.5 * h, format2(L"%.2f", second), h),
               kCornerTextMarker);
  if (m_bgflg) {
    const CString difference = format2(L"%.2f", first - second);
    // The difference should end near the anchor, so its start is moved left by an estimated width
    // of 0.7 of the height per character: "1.50" at height 1.8 starts 5.04 to the left.
    drawOrAppend(draw, out,
                 newText(anchor.x - kWidthFactor * h * difference.GetLength(), anchor.y + 0.5 * h,
                         difference, h),
                 kCornerTextMarker);
  }
  return 1;
}

int AcdbPxaTF::M_DrawTFLText(AcGePoint3dArray pts, AcGiWorldDraw* draw,
                             AcDbVoidPtrArray& out) const {
  if (!m_bgflg) return 1;
  using namespace plandb::earthwork;
  // Starts at zero because GetTFValu writes nothing for fewer than 3 points; the volumes then read
  // 0.00.
  double figures[kFigureCount] = {};
  GetTFValu(pts, figures);
  // Volumes are drawn slightly larger than the other texts: height 1.8 gives 2.
  const double volumeHeight = m_hgt * 2 / 1.8;
  double th = 0, tw = 0;  // the last size measured

  // The sign comes from the format, so the absolute value keeps a second one from appearing.
  const CString fill = format2(L"+%.2f", std::fabs(figures[kFillVolume]));
  GetTextLen(fill, kWidthFactor, volumeHeight, th, tw);
  drawOrAppend(draw, out, newText(m_pt1.x - tw / 2, m_pt1.y + 1.45 * th, fill, volumeHeight),
               kVolumeMarker);
  const CString cut = format2(L"-%.2f", std::fabs(figures[kCutVolume]));
  GetTextLen(cut, kWidthFactor, volumeHeight, th, tw);
  drawOrAppend(draw, out, newText(m_pt1.x - tw / 2, m_pt1.y - 0.25 * th, cut, volumeHeight),
               kVolumeMarker);
  if (!m_numflg) return 1;
  CString number;
  number.Format(L"%d", static_cast<int>(m_number));
  GetTextLen(number, kWidthFactor, m_hgt, th, tw);
  drawOrAppend(draw, out, newText(m_pt1.x - tw / 2, m_pt1.y - 2.75 * th, number, m_hgt),
               kVolumeMarker);
  // By now th is the height of the number. Its base is 2.75 th below the label point, so its
  // middle, half a height up, is at 2.25 th, where the circle is centred. For height 1.8 the
  // radius is about 2.6.
  auto* circle = new AcDbCircle(AcGePoint3d(m_pt1.x, m_pt1.y - 2.25 * th, 0), AcGeVector3d::kZAxis,
                                kCircleRadius * m_hgt);
  circle->setDatabaseDefaults(plandb::workingDatabase());
  drawOrAppend(draw, out, circle, kVolumeMarker);
  return 1;
}

int AcdbPxaTF::M_DrawZeroLine(AcGePoint3dArray pts, AcGiWorldDraw* draw,
                              AcDbVoidPtrArray& out) const {
  if (!m_bgflg) return 1;
  const AcGePoint3dArray zeros = plandb::earthwork::zeroLinePoints(pts);
  // The segments go directly to the geometry and not through drawOrAppend, so their marker is set
  // here once, before the loop.
  if (draw) draw->subEntityTraits().setSelectionMarker(kZeroLineMarker);
  for (int k = 0; k < zeros.length(); ++k) {
    // The modulo joins the last point back to the first, so three or more points form a closed
    // ring.
    const AcGePoint3d ends[2] = {zeros[k], zeros[(k + 1) % zeros.length()]};
    if (draw) {
      draw->geometry().polyline(2, ends);
      continue;
    }
    auto* line = new AcDbLine(ends[0], ends[1]);
    line->setDatabaseDefaults(plandb::workingDatabase());
    drawOrAppend(nullptr, out, line, kZeroLineMarker);
  }
  return 1;
}
