/*
 * Turns an outline and a style into a green region entity, and carries styles to and from existing
 * ones. CreateGreenRegion cleans the outline, has it checked as a border, sets boundary, style and
 * layer on a new entity and only then appends it. applyGreenRegionStyle and greenRegionStyleOf
 * mirror each other, so a setting added to one is needed in the other for a style to survive
 * reading and applying.
 */
#include "text/landscape/green_regions/green_region_style.h"

#include "plandb/entities/drafting/green_region.h"
#include "plandb/helpers/border_checks.h"
#include "text/common/append_entity.h"

namespace text {
namespace {

constexpr double kSamePoint = 0.001;

}  // namespace

void applyGreenRegionStyle(AcdbPxaGreenReg& region, const GreenRegionStyle& style) {
  region.setRed1(style.start.red);
  region.setGreen1(style.start.green);
  region.setBlue1(style.start.blue);
  region.setRed2(style.end.red);
  region.setGreen2(style.end.green);
  region.setBlue2(style.end.blue);
  region.setPatnm(style.pattern.GetString());
  region.setPatscale(style.patternScale);
  region.setPatang(style.patternAngle);
  region.setGradientnm(style.gradient);
  region.setColorangle(style.gradientAngle);
  region.setViewlineflg(style.showBorder);
  region.setViewsoildflg(style.showGradient);
  region.setViewsandflg(style.showPattern);
}

GreenRegionStyle greenRegionStyleOf(const AcdbPxaGreenReg& region) {
  GreenRegionStyle s;
  region.red1(s.start.red);
  region.green1(s.start.green);
  region.blue1(s.start.blue);
  region.red2(s.end.red);
  region.green2(s.end.green);
  region.blue2(s.end.blue);
  region.patnm(s.pattern);
  region.patscale(s.patternScale);
  region.patang(s.patternAngle);
  region.gradientnm(s.gradient);
  region.colorangle(s.gradientAngle);
  region.viewlineflg(s.showBorder);
  region.viewsoildflg(s.showGradient);
  region.viewsandflg(s.showPattern);
  return s;
}

void cleanGreenOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                       AcGePoint2dArray& cleanPoints, AcGeDoubleArray& cleanBulges) {
  const int n = points.length();
  // A point is compared with its original successor, not with the last one kept. Points at x = 0,
  // 0.0008 and 0.0016 therefore shrink to 0.0016 alone, as both gaps are within 0.001. A dropped
  // point takes its bulge with it, which keeps the two lists equal in length.
  for (int i = 0; i + 1 < n; ++i) {
    if (points[i].distanceTo(points[i + 1]) <= kSamePoint) continue;
    cleanPoints.append(points[i]);
    cleanBulges.append(bulges[i]);
  }
  if (n > 0) {
    cleanPoints.append(points[n - 1]);
    cleanBulges.append(bulges[n - 1]);
  }
}

int CreateGreenRegion(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                      const CString& layer, const GreenRegionStyle& style) {
  if (points.length() < 3 || points.length() != bulges.length()) return 0;
  AcGePoint2dArray outline;
  AcGeDoubleArray outlineBulges;
  cleanGreenOutline(points, bulges, outline, outlineBulges);
  if (!M_CheckBorder(outline, outlineBulges)) return 0;
  auto* region = new AcdbPxaGreenReg;
  // The database defaults include a layer, so setLayer has to come later.
  region->setDatabaseDefaults();
  // The entity belongs to this function until appendOrDelete takes it, hence the delete on
  // failure.
  if (!region->setPline(outline, outlineBulges)) {
    delete region;
    return 0;
  }
  applyGreenRegionStyle(*region, style);
  region->setLayer(layer.GetString());
  return appendOrDelete(region) ? 1 : 0;
}

}  // namespace text
