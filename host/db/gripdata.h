// Grips in their data form: each grip a point with the owner's own data, which comes back when
// the grip is moved.
#pragma once

#include "host/ge/acarray.h"
#include "host/ge/point3d.h"

class AcDbGripData {
 public:
  AcDbGripData() = default;
  AcDbGripData(const AcGePoint3d& point, void* appData) : point_(point), appData_(appData) {}
  const AcGePoint3d& gripPoint() const { return point_; }
  void setGripPoint(const AcGePoint3d& point) { point_ = point; }
  void* appData() const { return appData_; }
  void setAppData(void* appData) { appData_ = appData; }

 private:
  AcGePoint3d point_;
  void* appData_ = nullptr;
};

typedef AcArray<AcDbGripData*> AcDbGripDataPtrArray;
