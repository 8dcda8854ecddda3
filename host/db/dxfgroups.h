// Small helpers for the dxfInFields of entities: the group loop and group values.
#pragma once

#include <cmath>

#include "host/db/filer/dxffiler.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

// Reads the object's remaining groups, handing each to `take` (which answers a status); what the
// filer allocated for a group is released after it.
template <class Take>
Acad::ErrorStatus acdbReadDxfGroups(AcDbDxfFiler* filer, Take take) {
  for (;;) {
    resbuf group{};
    Acad::ErrorStatus es = filer->readResBuf(&group);
    if (es == Acad::eEndOfObject) return Acad::eOk;
    if (es != Acad::eOk) return es;
    es = take(group);
    AcDbDxfFiler::releaseValue(group);
    if (es != Acad::eOk) return es;
  }
}

inline AcGePoint3d acdbDxfPoint(const resbuf& group) {
  return AcGePoint3d(group.resval.rpoint[0], group.resval.rpoint[1], group.resval.rpoint[2]);
}
inline AcGeVector3d acdbDxfVector(const resbuf& group) {
  return AcGeVector3d(group.resval.rpoint[0], group.resval.rpoint[1], group.resval.rpoint[2]);
}
// DXF angles are in degrees.
inline double acdbDxfRadians(double degrees) { return degrees * M_PI / 180.0; }
inline double acdbDxfDegrees(double radians) { return radians * 180.0 / M_PI; }
