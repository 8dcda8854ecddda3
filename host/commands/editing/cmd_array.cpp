// ARRAY: copies of the selected objects in rows and columns, or around a centre.
#include <cmath>
#include <string>

#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace {

// Adds a copy of each object moved by the transform.
void copyAll(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform) {
  // An object that cannot be opened or copied is skipped, and the others are still copied.
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbEntity* copy = nullptr;
    if (!entity || entity->getTransformedCopy(xform, copy) != Acad::eOk || !copy) continue;
    pxaAppendLike(entity.get(), copy);
  }
}

// A count of at least one; false when cancelled.
bool askCount(const wchar_t* prompt, int& count) {
  // Zero and negative numbers are refused at the prompt, and Enter gives 1, so a count that comes
  // back with true is at least one.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  const int rc = acedGetInt(prompt, &count);
  if (rc == RTNONE) count = 1;
  return rc == RTNORM || rc == RTNONE;
}

// The selected objects are the element at row 0, column 0. With steps of 20 between rows and 10
// between columns, the copy at row 1, column 2 moves by 20,20.
void rectangular(const AcDbObjectIdArray& ids) {
  int rows = 1, columns = 1;
  if (!askCount(L"\nEnter the number of rows (---) <1>: ", rows) ||
      !askCount(L"\nEnter the number of columns (|||) <1>: ", columns))
    return;
  if (rows * columns == 1) {
    acutPrintf(L"\nOne-element array, nothing to do.");
    return;
  }
  double rowStep = 0, columnStep = 0;
  // acedInitGet holds for the next input call only, so it is repeated before each distance.
  // Negative distances are allowed and build the array downwards or to the left. A single row or
  // column is not asked for and keeps a step of 0.
  acedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
  if (rows > 1 &&
      acedGetDist(nullptr, L"\nEnter the distance between rows (---): ", &rowStep) != RTNORM)
    return;
  acedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
  if (columns > 1 && acedGetDist(nullptr, L"\nSpecify the distance between columns (|||): ",
                                 &columnStep) != RTNORM)
    return;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (r || c)
        copyAll(ids, AcGeMatrix3d::translation(AcGeVector3d(c * columnStep, r * rowStep, 0)));
}

void polar(const AcDbObjectIdArray& ids) {
  ads_point centre;
  if (acedGetPoint(nullptr, L"\nSpecify center point of array: ", centre) != RTNORM) return;
  int items = 0;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetInt(L"\nEnter the number of items in the array: ", &items) != RTNORM) return;
  double fill = 360;
  acedInitGet(RSG_NOZERO, nullptr);
  // Enter returns RTNONE and leaves the full circle of 360 set above.
  const int rc = acedGetReal(L"\nSpecify the angle to fill (+=ccw, -=cw) <360>: ", &fill);
  if (rc != RTNORM && rc != RTNONE) return;
  wchar_t kw[8] = L"Yes";
  acedInitGet(0, L"Yes No");
  if (acedGetKword(L"\nRotate arrayed objects? [Yes/No] <Y>: ", kw) == RTCAN) return;
  // Any reply but No rotates the copies, Enter included.
  const bool rotate = kw[0] != L'N';
  const bool whole = std::fabs(std::fabs(fill) - 360) < 1e-9;
  // A full circle is divided by the number of items, or the last copy would land on the original:
  // 4 items over 360 stand 90 degrees apart. A partial angle has an item at both ends, so 4 items
  // over 180 stand 60 apart. One item gives 0 and avoids dividing by zero.
  const double step = (whole ? fill / items : items > 1 ? fill / (items - 1) : 0) * M_PI / 180;
  const AcGePoint3d c = pxaToPoint(centre);
  // Item 0 is the original, so copies start at 1.
  for (int i = 1; i < items; ++i) {
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(step * i, AcGeVector3d::kZAxis, c);
    if (rotate) {
      copyAll(ids, turn);
      continue;
    }
    // Unrotated copies move as their first stretch point travels round the centre.
    for (const AcDbObjectId& id : ids) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      AcGePoint3dArray points;
      if (!entity || entity->getStretchPoints(points) != Acad::eOk || points.isEmpty()) continue;
      // With the centre at 0,0 and a quarter turn, a first point at 10,0 goes to 0,10, and the
      // whole object shifts by -10,10. Each object has its own shift, hence the list of one id.
      AcGePoint3d moved = points[0];
      moved.transformBy(turn);
      AcDbObjectIdArray one;
      one.append(id);
      copyAll(one, AcGeMatrix3d::translation(moved - points[0]));
    }
  }
}

}  // namespace

namespace hostcmd {

void arrayCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  wchar_t kw[16] = L"Rectangular";
  acedInitGet(0, L"Rectangular Polar");
  if (acedGetKword(L"\nEnter the type of array [Rectangular/Polar] <R>: ", kw) == RTCAN) return;
  // Any reply but Polar, Enter included, makes a rectangular array.
  if (kw[0] == L'P')
    polar(ids);
  else
    rectangular(ids);
}

}  // namespace hostcmd
