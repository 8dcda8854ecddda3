/*
 * Totals the areas of green region entities in two ways: by adding up the area each one reports,
 * or by uniting their boundaries. For the union, MakeGreenOutline turns an entity into a closed
 * polyline, regionsOf makes regions of that polyline, and uniteInto merges them into one running
 * region whose area is read at the end. Entities that don't open or give no area are passed over
 * in both ways.
 */
#include "text/landscape/green_regions/green_areas.h"

#include <memory>
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/entities/drafting/green_region.h"

namespace text {
namespace {

using OwnedRegion = std::unique_ptr<AcDbRegion>;

OwnedRegion copyOf(const AcDbRegion& region) {
  return OwnedRegion(AcDbRegion::cast(region.clone()));
}

// The caller owns the regions returned; the outline is only borrowed through the array. What was
// made is wrapped before the status is looked at, so that a failed call frees it too.
std::vector<OwnedRegion> regionsOf(AcDbPolyline& outline) {
  AcDbVoidPtrArray curves;
  curves.append(&outline);
  AcDbVoidPtrArray made;
  std::vector<OwnedRegion> regions;
  const Acad::ErrorStatus es = AcDbRegion::createFromCurves(curves, made);
  for (void* region : made) regions.emplace_back(static_cast<AcDbRegion*>(region));
  if (es != Acad::eOk) regions.clear();
  return regions;
}

// Each new region joins the union only when its copy unites with a copy of the union.
void uniteInto(AcDbRegion& united, std::vector<OwnedRegion>& regions) {
  // The trial shadows the union: it takes a copy of each region first, so the real region is used
  // only after that step has succeeded.
  OwnedRegion trial = copyOf(united);
  if (!trial) return;
  for (OwnedRegion& region : regions) {
    OwnedRegion candidate = copyOf(*region);
    if (candidate && trial->booleanOper(AcDb::kBoolUnite, candidate.get()) == Acad::eOk)
      united.booleanOper(AcDb::kBoolUnite, region.get());
  }
}

}  // namespace

// The areas are added to what sum already holds, so the caller sets its start value.
int SumGreenAreas(const AcDbObjectIdArray& ids, double& sum) {
  int added = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaGreenReg> region(id, AcDb::kForRead);
    if (!region) continue;
    double area = 0, perimeter = 0;
    if (!region->getArea(area, perimeter)) continue;
    sum += area;
    added = 1;
  }
  return added;
}

int MakeGreenOutline(AcDbObjectId id, AcDbPolyline& outline, double& area) {
  Opened<AcdbPxaGreenReg> region(id, AcDb::kForRead);
  if (!region) return 0;
  double perimeter = 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!region->getArea(area, perimeter) || !region->getPline(points, bulges) ||
      points.length() <= 2)
    return 0;
  for (int i = 0; i < points.length(); ++i) outline.addVertexAt(i, points[i], bulges[i]);
  outline.setElevation(0);
  outline.setDatabaseDefaults();
  outline.setConstantWidth(0);
  outline.setClosed(true);
  return 1;
}

int UniteGreenAreas(const AcDbObjectIdArray& ids, double& united, double& sum) {
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  AcDbRegion all;
  for (int i = 0; i < ids.length() && !acedUsrBrk(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    AcDbPolyline outline;
    double area = 0;
    if (!MakeGreenOutline(ids[i], outline, area)) continue;
    sum += area;
    std::vector<OwnedRegion> regions = regionsOf(outline);
    if (!regions.empty()) uniteInto(all, regions);
  }
  acedRestoreStatusBar();
  united = 0;
  all.getArea(united);
  return 1;
}

}  // namespace text
