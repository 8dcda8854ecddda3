// The watermark's drawing: the hidden entities where they stood, then a grid of diagonal texts;
// its extents and the copies its password hands out.
#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/extents.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/textstyle.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/watermark.h"
#include "plandb/helpers/entity_parts.h"

namespace {

constexpr double kDefaultHeight = 3.5;
constexpr double kMostTexts = 50;

// A block reference to the hidden block at the origin, unturned and unscaled.
std::unique_ptr<AcDbBlockReference> hiddenReference(AcDbObjectId block) {
  return std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
}

}  // namespace

// Answers false for the regen types from kAcGiStandardDisplay to kAcGiForExplode, which makes the
// host go on to subViewportDraw, where the drawing is done. Nothing is drawn here.
bool AcdbPxaMark::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode) return true;
  const AcGiRegenType regen = mode->regenType();
  return !(regen >= kAcGiStandardDisplay && regen <= kAcGiForExplode);
}

void AcdbPxaMark::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_DrawEnts(mode);
  M_DrawMark(mode);
}

void AcdbPxaMark::M_DrawEnts(AcGiViewportDraw* mode) {
  // With m_plotEntFlg at 0 the hidden entities stay off plots and PostScript output; the texts
  // have no such test.
  if (!m_plotEntFlg && (mode->context()->isPlotGeneration() || mode->context()->isPsOut())) return;
  AcDbHardPointerId block;
  if (!M_GetMarkBlkId(block)) return;
  plandb::drawAsPart(mode, *hiddenReference(block), *this);
}

void AcdbPxaMark::M_DrawMark(AcGiViewportDraw* mode) {
  if (m_markStr.IsEmpty() || m_timOutFlg != 1) return;
  double h = m_txtHeight > 0 ? m_txtHeight : kDefaultHeight;
  AcCmEntityColor colour;
  // The lowest byte is red, then green, then blue: the default 12632256 gives 192, 192, 192.
  colour.setRGB(static_cast<std::uint8_t>(m_markColor & 0xFF),
                static_cast<std::uint8_t>((m_markColor >> 8) & 0xFF),
                static_cast<std::uint8_t>((m_markColor >> 16) & 0xFF));
  AcGiTextStyle style(database());
  style.setFileName(L"宋体");
  style.setBigFontFileName(L"");
  style.setObliquingAngle(0);
  style.setTextSize(h);
  style.setXScale(1.0);
  const AcGePoint2d box = style.extents(m_markStr);
  const double tw = box.x, th = box.y;

  // A text at 45 degrees spans about 0.707 of its length in x and in y; the grid step is four
  // times that, but at least 20 text heights. A text 40 wide and 3.5 high gives max(56.57, 35)
  // doubled, about 113.1.
  double s = tw * 0.707114 * 2;
  if (s < th * 10) s = th * 10;
  s *= 2;
  if (!(s > 0)) return;
  double w = std::fabs(m_maxPoint.x - m_minPoint.x), ht = std::fabs(m_maxPoint.y - m_minPoint.y);
  // A flat area still gets one text in that direction: the count starts at 0 and the rounding up
  // below makes it 1.
  if (!(w > 0)) w = 0.0001;
  if (!(ht > 0)) ht = 0.0001;
  int nx = static_cast<int>(w / s), ny = static_cast<int>(ht / s);
  // Too fine a grid gets a wider step: 10000 by 5000 at step 113.1 would need 88 columns, so the
  // step becomes 200, giving 50 by 25. The height becomes 5% of the step, here 10, set in both h
  // and style because M_DrawMarkbyPt uses one or the other.
  if (std::max(nx, ny) > kMostTexts) {
    s = (nx < ny ? ht : w) / kMostTexts;
    nx = static_cast<int>(w / s);
    ny = static_cast<int>(ht / s);
    h = s * 0.05;
    style.setTextSize(h);
  }
  if (ny * s < ht) ++ny;
  if (nx * s < w) ++nx;
  const int useStyle = style.loadStyleRec(database()) & 1;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j)
      M_DrawMarkbyPt(style, useStyle, {m_minPoint.x + i * s, m_minPoint.y + j * s, 0}, h, colour,
                     mode);
}

void AcdbPxaMark::M_DrawMarkbyPt(AcGiTextStyle& style, int useStyle, AcGePoint3d position,
                                 double height, AcCmEntityColor colour, AcGiViewportDraw* mode) {
  mode->subEntityTraits().setTrueColor(colour);
  const AcGeVector3d normal(0, 0, 1), direction(1, 1, 0);
  if (useStyle)
    mode->geometry().text(position, normal, direction, m_markStr, m_markStr.GetLength(), false,
                          style);
  else
    mode->geometry().text(position, normal, direction, height, 1.0, 0, m_markStr);
}

int AcdbPxaMark::M_Explode(CString password, AcDbVoidPtrArray& ents) {
  assertReadEnabled();
  AcDbHardPointerId block;
  if (!checkPass(password) || !M_GetMarkBlkId(block)) return 0;
  return hiddenReference(block)->explode(ents) == Acad::eOk ? 1 : 0;
}

Acad::ErrorStatus AcdbPxaMark::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  AcDbHardPointerId block;
  // The texts do not count towards the extents. Without a block the extents stay as constructed
  // and the result is still eOk.
  if (M_GetMarkBlkId(block)) hiddenReference(block)->getGeomExtents(extents);
  return Acad::eOk;
}
