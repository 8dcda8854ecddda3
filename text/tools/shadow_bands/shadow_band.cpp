/*
 * Draws shadow bands along closed outlines found by a point, a selection or a trace. Each way
 * fills an array of points and one of bulges and passes them to MakeShadowBand, which builds a
 * temporary closed polyline and appends a new shadow entity made from it. The result steers
 * DrawShadow's loop: 1 asks for the next outline, 0 ends the command.
 */
#include "text/tools/shadow_bands/shadow_band.h"

#include <memory>

#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "plandb/entities/drafting/shadow.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/outlines.h"
#include "text/common/common_prompts.h"

namespace text {
namespace {

// Five points whose last equals the first become four vertices, as the closed flag supplies the
// final segment. Points beyond the end of the bulges get straight segments.
std::unique_ptr<AcDbPolyline> closedOutline(const AcGePoint2dArray& points,
                                            const AcGeDoubleArray& bulges) {
  int count = points.length();
  // The count test comes first so that an empty array is never indexed.
  if (count > 1 && points[0] == points[count - 1]) --count;
  auto outline = std::make_unique<AcDbPolyline>();
  outline->setDatabaseDefaults();
  for (int i = 0; i < count; ++i)
    outline->addVertexAt(i, points[i], i < bulges.length() ? bulges[i] : 0.0);
  outline->setElevation(0);
  outline->setConstantWidth(0);
  outline->setClosed(true);
  return outline;
}

}  // namespace

// Only the band enters the drawing; the outline is freed on return.
int MakeShadowBand(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, double length,
                   double angle, const CString& layer) {
  const std::unique_ptr<AcDbPolyline> outline = closedOutline(points, bulges);
  auto* band = new AcDbPxaShadow;
  band->setPline(outline.get());
  band->setDist(length);
  band->setAng(angle);
  band->setLayer(layer.GetString());
  // A band that was not appended still belongs to this function and must be deleted; an appended
  // one belongs to the database and is only closed.
  if (!M_Append(band)) {
    delete band;
    return 0;
  }
  band->close();
  return 1;
}

int ShadowByPoint(double length, double angle, const CString& layer) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!M_GetPlineByPt(points, bulges)) return 0;
  return MakeShadowBand(points, bulges, length, angle, layer) ? 1 : 0;
}

int ShadowBySelection(double length, double angle, const CString& layer) {
  const wchar_t* prompts[2] = {kSelectClosedPolylines, L""};
  const ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  int made = 0;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name member;
    if (acedSSName(selection.name(), i, member) != RTNORM) continue;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // A member that yields no outline is skipped, and the rest still get their bands.
    if (M_GetPlineByPline(member, points, bulges))
      made += MakeShadowBand(points, bulges, length, angle, layer);
  }
  return made > 0 ? 1 : 0;
}

int ShadowByTrace(double length, double angle, const CString& layer) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  // Fewer than two points make no segment, so such a trace ends the command like a cancelled one.
  if (!M_GetPlineByLineOut(points, bulges) || points.length() < 2) return 0;
  return MakeShadowBand(points, bulges, length, angle, layer) ? 1 : 0;
}

}  // namespace text
