/*
 * Makes green regions from boundaries and moves settings between existing regions and the window.
 * The four creating modes differ mainly in how they fill the same pair of lists, points and
 * bulges, which then go to CreateGreenRegion, where unsuitable outlines are turned away. The other
 * two modes select existing regions and read or write their style. A selection that does not
 * return RTNORM ends its mode at once.
 */
#include "text/landscape/green_regions/green_region_modes.h"

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/entities/drafting/green_region.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "text/common/common_prompts.h"
#include "text/common/entity_picks.h"
#include "text/landscape/green_regions/dialogs/mk_green_reg.h"
#include "text/landscape/green_regions/green_regions_commands.h"

namespace text {
namespace {

using OutlineFinder = int (*)(AcGePoint2dArray&, AcGeDoubleArray&);

CString regionLayer() { return M_GetLayerText(L"GN-REG", 1); }

// The outline of the finder, made a region on the layer found after it.
void regionByFinder(OutlineFinder find, const GreenRegionStyle& style) {
  // The layer is looked up only once an outline was found, while the other creating modes look it
  // up before they prompt.
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!find(points, bulges)) return;
  CreateGreenRegion(points, bulges, regionLayer(), style);
}

int selectGreenRegions(AcDbObjectIdArray& ids) {
  const ResbufChain filter(acutBuildList(RTDXF0, L"PXA_GREENREG", 0));
  return selectIds(kSelectGreenRegions, filter.get(), ids);
}

// Every vertex with its bulge, then the first vertex again with bulge 0.
void polylineOutline(const AcDbPolyline& polyline, AcGePoint2dArray& points,
                     AcGeDoubleArray& bulges) {
  // The bulge of a vertex shapes the edge that leaves it, so the last vertex's own bulge shapes
  // the edge back to the first. Four vertices give five points and five bulges.
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d point;
    double bulge = 0;
    polyline.getPointAt(i, point);
    polyline.getBulgeAt(i, bulge);
    points.append(point);
    bulges.append(bulge);
  }
  if (points.isEmpty()) return;
  points.append(points[0]);
  bulges.append(0.0);
}

}  // namespace

void GreenRegionByPoint(const GreenRegionStyle& style) {
  const CString layer = regionLayer();
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetPlineByPt(points, bulges)) CreateGreenRegion(points, bulges, layer, style);
}

void GreenRegionsByPolylines(const GreenRegionStyle& style) {
  const CString layer = regionLayer();
  const ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectPolylines, filter.get(), ids) != RTNORM) return;
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  // The break key is checked before each polyline, so regions made by then stay and the meter is
  // still restored below.
  for (int i = 0; i < ids.length() && !acedUsrBrk(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    {
      // The polyline is needed open only while its vertices are copied; the block ends before the
      // new region is created.
      Opened<AcDbPolyline> polyline(ids[i], AcDb::kForRead);
      if (!polyline) continue;
      polylineOutline(*polyline.get(), points, bulges);
    }
    CreateGreenRegion(points, bulges, layer, style);
  }
  acedRestoreStatusBar();
}

void GreenRegionByTrace(const GreenRegionStyle& style) {
  const CString layer = regionLayer();
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetPlineByLineOut(points, bulges)) CreateGreenRegion(points, bulges, layer, style);
}

void GreenRegionByCurves(const GreenRegionStyle& style) {
  regionByFinder(&M_GetLinkPlinePts, style);
}

void GetGreenRegionSettings(CMkGreenReg& window) {
  AcDbObjectIdArray ids;
  if (selectGreenRegions(ids) != RTNORM || ids.isEmpty()) return;
  GreenRegionStyle style;
  {
    // The style is copied out in its own block, so the window is filled after the region has left
    // scope. Only the first id is used.
    Opened<AcdbPxaGreenReg> region(ids[0], AcDb::kForRead);
    if (!region) return;
    style = greenRegionStyleOf(*region.get());
  }
  window.showStyle(style);
}

void ApplyGreenRegionSettings(const GreenRegionStyle& style) {
  AcDbObjectIdArray ids;
  if (selectGreenRegions(ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaGreenReg> region(id, AcDb::kForWrite);
    if (region) applyGreenRegionStyle(*region.get(), style);
  }
}

}  // namespace text
