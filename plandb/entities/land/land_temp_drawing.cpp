// The two temporary pictures the regulatory dialogs show while they work on a parcel: the
// gross-area outline filled, and one setback edge.
#include <memory>

#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/outline.h"
#include "plandb/helpers/entity_parts.h"

int AcdbPxaLand::M_DrawTempOutHatch(AcGiWorldDraw* mode) const {
  if (!mode) return 1;
  // Without a usable gross-area outline the parcel's own outline is filled instead. The arrays are
  // copied because a closing vertex may be added to them.
  const bool zarea = plandb::land::isUsable(m_zareapts, m_zareabulges, 2);
  AcGePoint2dArray points = zarea ? m_zareapts : m_outpts;
  AcGeDoubleArray bulges = zarea ? m_zareabulges : m_outbulges;
  if (!plandb::land::isUsable(points, bulges, 2)) return 1;
  // The loop has to end where it starts. The old last vertex keeps its bulge, which shapes the
  // closing segment; the added 0.0 only keeps the arrays equally long.
  if (points.first().distanceTo(points.last()) > 0.0001) {
    points.append(points.first());
    bulges.append(0.0);
  }
  AcDbHatch fill;
  fill.setPattern(AcDbHatch::kPreDefined, L"solid");
  fill.appendLoop(AcDbHatch::kExternal, points, bulges);
  fill.evaluateHatch();
  AcCmColor sand;
  sand.setRGB(247, 237, 197);
  fill.setColor(sand);
  plandb::drawAsPart(mode, fill, *this);
  return 1;
}

int AcdbPxaLand::M_DrawTempOutLine(AcGiWorldDraw* mode) const {
  if (!mode) return 0;
  const int n = m_outpts.length();
  if (!plandb::land::isUsable(m_outpts, m_outbulges, 2) || m_offdists.length() != n ||
      m_backLineItem >= n)
    return 0;
  const int from = m_backLineItem;
  AcDbPolyline edge(2);
  // The start vertex carries the bulge, so a curved edge is drawn as its arc.
  edge.addVertexAt(0, m_outpts[from], m_outbulges[from]);
  // The last edge wraps round: with n = 4, item 3 runs from vertex 3 to vertex 0.
  edge.addVertexAt(1, m_outpts[(from + 1) % n], 0.0);
  edge.setConstantWidth(4.0);
  mode->subEntityTraits().setColor(1);
  mode->geometry().pline(edge);
  return 1;
}
