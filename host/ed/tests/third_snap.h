// A module's snap mode for tests: the point a third of the way along a line.
#pragma once

#include <string>

#include "host/db/line.h"
#include "host/ed/osnap.h"

class ThirdSnap : public PxaCustomSnapMode {
 public:
  std::wstring localKeyword() const override { return L"Third"; }
  std::wstring globalKeyword() const override { return L"_Third"; }
  void snapPoints(const AcDbEntity* entity, const AcGePoint3d&, const AcGePoint3d&,
                  AcGePoint3dArray& points) const override {
    if (const AcDbLine* l = AcDbLine::cast(entity))
      points.append(l->startPoint() + (l->endPoint() - l->startPoint()) / 3);
  }
};
