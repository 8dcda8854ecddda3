// DIMRADIUS and DIMDIAMETER: a circle or arc, then where the dimension line points.
#include "host/commands/dimensions/dim_placement.h"
#include "host/commands/dimensions/dimensions_commands.h"
#include "host/ed/cmdutil.h"

namespace hostcmd {
namespace {

// The dimension of a picked circle, aimed by `aim` along the direction of the place given; a
// place outside the circle carries the text there.
template <class Dimension, class Aim>
void dimensionCircle(Aim aim) {
  AcGePoint3d center;
  double radius = 0;
  if (!pickCircle(L"\nSelect arc or circle: ", center, radius)) return;
  auto* dimension = new Dimension;
  aim(dimension, center, AcGeVector3d::kXAxis * radius);
  ads_point place;
  wchar_t keyword[32] = L"";
  if (askDimensionPlace(dimension, L"\nSpecify dimension line location or [Text/Angle]: ", nullptr,
                        place, keyword) != RTNORM) {
    delete dimension;
    return;
  }
  AcGePoint3d at = pxaToPoint(place);
  AcGeVector3d dir = at - center;
  aim(dimension, center, (dir.isZeroLength() ? AcGeVector3d::kXAxis : dir.normal()) * radius);
  if (center.distanceTo(at) > radius) dimension->setTextPosition(at);
  appendDimension(dimension);
}

}  // namespace

void dimradiusCommand() {
  dimensionCircle<AcDbRadialDimension>(
      [](AcDbRadialDimension* d, const AcGePoint3d& center, const AcGeVector3d& ray) {
        d->setCenter(center);
        d->setChordPoint(center + ray);
      });
}

void dimdiameterCommand() {
  dimensionCircle<AcDbDiametricDimension>(
      [](AcDbDiametricDimension* d, const AcGePoint3d& center, const AcGeVector3d& ray) {
        d->setChordPoint(center + ray);
        d->setFarChordPoint(center - ray);
      });
}

}  // namespace hostcmd
