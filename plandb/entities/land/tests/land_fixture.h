// Parcels with outlines of known area for the land tests.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layoutmanager.h"
#include "host/ed/sysvars.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/working_database.h"

namespace landtest {

inline void registerLand() { plandb::registerClassesOnce(); }

inline AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

inline AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  out.setLogicalLength(n).setAll(0.0);
  return out;
}

inline AcGePoint2dArray rectangle(double x0, double y0, double x1, double y1) {
  return points({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A parcel of 100 by 100 (area 10000), optionally with a 3-vertex hole.
inline void setSquare(AcdbPxaLand& land, double side = 100) {
  land.setOutpts(rectangle(0, 0, side, side), zeros(4));
}

// CTAB names a layout of the drawing: it is made first when missing.
inline void setLayout(const wchar_t* name) {
  AcDbObjectId layout, block;
  if (!acdbLayoutManager()->layoutExists(name)) {
    ASSERT_EQ(acdbLayoutManager()->createLayout(name, layout, block), Acad::eOk);
  }
  resbuf value{};
  value.restype = RTSTR;
  value.resval.rstring = const_cast<wchar_t*>(name);
  ASSERT_EQ(acedSetVar(L"CTAB", &value), RTNORM);
}

using plandb::WorkingDatabase;

}  // namespace landtest
