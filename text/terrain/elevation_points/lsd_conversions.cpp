/*
 * Makes elevation points from entities that already carry a height, and swaps disc markers for
 * point entities and back. MakeLsdFromEntities passes each selected entity through
 * lsdSourcePosition and builds a label and marker where that yields a position above 0.
 * ConvertLsdMarkers asks the direction and runs one of two loops, both limited to the
 * elevation-point layer. Source entities are read in an inner scope that ends before new ones are
 * made.
 */
#include "text/terrain/elevation_points/lsd_conversions.h"

#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/polyline.h"
#include "host/ge/circarc3d.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "text/common/entity_picks.h"
#include "text/terrain/common/elevation_point.h"
#include "text/terrain/elevation_points/elevation_points_commands.h"

namespace text {
namespace {

// Two arc centres closer than this, in drawing units, count as one.
constexpr double kSharedCentre = 0.001;
constexpr double kPointMarkerRadius = 0.35;
constexpr Adesk::UInt16 kPointByLayer = 256;

bool arcCentre(const AcDbPolyline* polyline, unsigned int segment, AcGePoint3d& centre) {
  if (polyline->segType(segment) != AcDbPolyline::kArc) return false;
  AcGeCircArc3d arc;
  if (polyline->getArcSegAt(segment, arc) != Acad::eOk) return false;
  centre = arc.center();
  return true;
}

// With two vertices, segment 1 is the closing arc, so an open two-vertex polyline fails here. The
// position is written only on success, its z taken from the elevation.
bool polylineCentre(const AcDbPolyline* polyline, AcGePoint3d& position) {
  AcGePoint3d first, second;
  if (polyline->numVerts() < 2 || !arcCentre(polyline, 0, first) ||
      !arcCentre(polyline, 1, second))
    return false;
  if (first.distanceTo(second) >= kSharedCentre) return false;
  position.set(first.x, first.y, polyline->elevation());
  return true;
}

// Group 8 is the layer and RTDXF0 the entity type; the AND pair requires both to match.
ResbufChain markerFilter(const CString& layer, const wchar_t* type) {
  return ResbufChain(acutBuildList(-4, L"<AND", 8, layer.GetString(), RTDXF0, type, -4, L"AND>", 0));
}

// The point display variables are set before the selection, so they stay changed when the user
// selects nothing.
void markersToPoints(const CString& layer) {
  M_SetSysVar(L"PDMODE", 35);
  M_SetSysVar(L"PDSIZE", 0.5);
  const ResbufChain filter = markerFilter(layer, L"LWPOLYLINE");
  AcDbObjectIdArray ids;
  if (selectIds(kSelectLsdMarkers, filter.get(), ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPolyline> marker(id, AcDb::kForWrite);
    if (!marker || marker->numVerts() < 2) continue;
    AcGePoint2d first, second;
    marker->getPointAt(0, first);
    marker->getPointAt(1, second);
    // A lightweight polyline has 2D vertices, so the height has to come from its elevation.
    auto* point = new AcDbPoint(AcGePoint3d((first.x + second.x) / 2, first.y, marker->elevation()));
    point->setDatabaseDefaults();
    point->setLayer(layer.GetString());
    point->setColorIndex(kPointByLayer);
    AcDbObjectId made;
    // A point that was not appended still belongs to this code and is deleted, and its marker
    // stays. After a successful append the database owns the point, so it is closed instead, and
    // the marker is erased only then.
    if (!M_Append(point, made)) {
      delete point;
      continue;
    }
    point->close();
    marker->erase();
  }
}

void pointsToMarkers(const CString& layer) {
  const ResbufChain filter = markerFilter(layer, L"POINT");
  AcDbObjectIdArray ids;
  if (selectIds(kSelectLsdMarkers, filter.get(), ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    AcGePoint3d position;
    {
      // The point is copied out and released first, because M_DelEnt below works on the same
      // entity by its id.
      Opened<AcDbPoint> point(id, AcDb::kForRead);
      if (!point) continue;
      position = point->position();
    }
    // A point entity holds no size, so the marker gets a fixed radius whatever it measured before.
    MakeLsdMarker(layer, kPointMarkerRadius, position);
    M_DelEnt(id, L"");
  }
}

}  // namespace

// The position is left untouched when the result is false.
bool lsdSourcePosition(const AcDbEntity* entity, AcGePoint3d& position) {
  if (const auto* reference = AcDbBlockReference::cast(entity)) {
    position = reference->position();
    return true;
  }
  if (const auto* point = AcDbPoint::cast(entity)) {
    position = point->position();
    return true;
  }
  if (const auto* circle = AcDbCircle::cast(entity)) {
    position = circle->center();
    return true;
  }
  if (const auto* polyline = AcDbPolyline::cast(entity)) return polylineCentre(polyline, position);
  return false;
}

void MakeLsdFromEntities(double height, double disx, double disy, double disr, AcDbObjectId style,
                         const CString& layer) {
  const ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"INSERT", RTDXF0, L"POINT", RTDXF0,
                                         L"CIRCLE", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectHeightSources, filter.get(), ids) != RTNORM) return;
  int count = 0;
  for (AcDbObjectId id : ids) {
    AcGePoint3d position;
    {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (!entity || !lsdSourcePosition(entity.get(), position)) continue;
    }
    // An elevation of 0 or less is taken as no height; such an entity is skipped and not counted.
    if (position.z <= 0) continue;
    // The ratios become lengths here: disr 0.1 at height 3.5 gives a radius of 0.35.
    MakeLsdPoint(position, disr * height, height, layer, style, disx * height, disy * height);
    ++count;
  }
  acutPrintf(L"\n总计生成了%d个高程点!", count);
}

void ConvertLsdMarkers() {
  int direction = 0;
  // Cancelling leaves the drawing as it is; an empty answer takes the default 0, markers to
  // points.
  if (!M_GetInt(kMarkerDirection, 0, direction, 0)) return;
  const CString layer = M_GetLayerText(L"DX-LSD", 0);
  if (direction == 0)
    markersToPoints(layer);
  else
    pointsToMarkers(layer);
}

}  // namespace text
