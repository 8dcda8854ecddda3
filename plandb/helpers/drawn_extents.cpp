/*
 * Runs the caller's draw function into a recorded display list and widens the extents by both
 * corners of its box, leaving them untouched when there is none.
 */
#include "plandb/helpers/drawn_extents.h"

#include "host/gi/capture.h"

namespace plandb {

bool addDrawnExtents(AcDbDatabase* database, AcDbExtents& extents,
                     const std::function<void(AcGiWorldDraw*)>& draw) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(database);
  draw(&capture.worldDraw());
  AcGePoint3d lower, upper;
  if (!acgiDisplayListExtents(list, lower, upper)) return false;
  extents.addPoint(lower);
  extents.addPoint(upper);
  return true;
}

}  // namespace plandb
