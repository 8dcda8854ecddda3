// Picking a road centre line, and the foot and direction of a road at a point.
#pragma once

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace object {

inline constexpr const wchar_t* kPickRoadCentreLine = L"\n选择道路中线:";
// One pick of kPickRoadCentreLine among the entities of the layer: 1 with the entity; 2 when a
// pick found nothing (pick again); 0 when the user ended with Enter or cancelled.
int M_PickRoadCenterLine(const CString& layer, AcDbObjectId& road);

// The point of the curve closest to p (the foot) and the direction at it pointing back towards
// the curve's start (from the foot's end of a tiny circle when the foot is the start): 1, or 0.
int M_GetFootAndAngle(const AcDbCurve* curve, const AcGePoint3d& p, double& angle,
                      AcGePoint3d& foot);

// Highlights the entity, and takes the highlight away again with the scope.
class Highlighted {
 public:
  explicit Highlighted(AcDbObjectId id);
  ~Highlighted();
  Highlighted(const Highlighted&) = delete;
  Highlighted& operator=(const Highlighted&) = delete;

 private:
  AcDbObjectId id_;
};

}  // namespace object
