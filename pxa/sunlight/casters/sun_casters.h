// The buildings of a sunlight analysis as shadow casters: the obstacle set (caster points and one
// SunCaster record per building) gathered from the building layer, and the shadow test of
// samples against one building at one moment.
#pragma once

#include <span>
#include <vector>

#include "host/ge/point2d.h"
#include "host/ge/vector2d.h"
#include "host/rx/resbuf.h"

class AcDbPolyline;

namespace pxa {

// One building of the obstacle set: its points run from firstPoint (the first of its four
// extents corners) to the next building's firstPoint.
struct SunCaster {
  double firstPoint = 0;
  double baseLevel = 0;
  double buildingHeight = 0;
};

// A sample of the shadow test: shade 1 when found in shadow at this moment.
struct SunSample {
  double x = 0, y = 0;
  double shade = 0;
};

using SunCasterPoints = std::vector<AcGePoint2d>;
using SunCasters = std::vector<SunCaster>;

// Adds the polyline as a building: its extents corners, its record (elevation as base level,
// thickness as height) and its outline points at a step of 1.0. False when its extents or
// outline cannot be had.
bool AddSunCaster(const AcDbPolyline* polyline, SunCasterPoints& points, SunCasters& casters);
// Adds the selection's building entities (their first outline, base level and height) and
// lightweight polylines in selection order; entities that do not open are skipped.
bool AddSunCasters(const ads_name selection, SunCasterPoints& points, SunCasters& casters);
// Asks "\n选择建筑物<全选>:" for buildings of the building layer; Enter takes every one of them,
// a cancel none. True when at least one building was added.
bool SelectSunCasters(SunCasterPoints& points, SunCasters& casters);

// Marks with shade 1 the samples at height h0 in the shadow of the building at that index, the
// sun at that altitude and azimuth (radians, azimuth from south, positive towards west). With
// the sun below the horizon every sample is in shadow; exactly on it nothing casts a shadow.
void ShadeSamples(const SunCasterPoints& points, const SunCasters& casters, int index, double h0,
                  double altitude, double azimuth, std::span<SunSample> samples);
// True when the point lies in the area the outline sweeps from its bottom to its top position.
bool InShadowSweep(const AcGePoint2d& point, const std::vector<AcGePoint2d>& bottom,
                   const std::vector<AcGePoint2d>& top);

}  // namespace pxa
