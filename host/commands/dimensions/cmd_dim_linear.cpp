// DIMLINEAR and DIMALIGNED: two extension-line origins (or a line picked), then the place of the
// dimension line.
#include <algorithm>
#include <cmath>
#include <string>

#include "host/commands/dimensions/dim_placement.h"
#include "host/commands/dimensions/dimensions_commands.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"

namespace hostcmd {
namespace {

// The two origins: picked, or the ends of a line selected after Enter.
bool askOrigins(AcGePoint3d& first, AcGePoint3d& second) {
  ads_point p;
  // Enter at this prompt gives RTNONE, the one result that leads on to picking an object; a cancel
  // or an error makes askOrigins return false.
  int rc = acedGetPoint(nullptr, L"\nSpecify first extension line origin or <select object>: ", p);
  if (rc == RTNORM) {
    first = pxaToPoint(p);
    ads_point q;
    // The first point is passed as the base, so the second can be given relative to it.
    if (acedGetPoint(p, L"\nSpecify second extension line origin: ", q) != RTNORM) return false;
    second = pxaToPoint(q);
    return true;
  }
  if (rc != RTNONE) return false;
  ads_name name;
  if (acedEntSel(L"\nSelect object to dimension: ", name, p) != RTNORM) return false;
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  // An entity that is not a line leaves this empty, and the command ends without a message.
  Opened<AcDbLine> line(id, AcDb::kForRead);
  if (!line) return false;
  first = line->startPoint();
  second = line->endPoint();
  return true;
}

// Horizontal when the dimension line is placed above or below the two origins, vertical when
// beside them.
double automaticRotation(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& place) {
  // Both tests are strict, so a place level with an origin counts as between them. With origins
  // (0,0) and (10,4), place (5,8) is only above and gives 0, while (12,2) is only beside and gives
  // pi/2.
  bool beside = place.x < std::min(a.x, b.x) || place.x > std::max(a.x, b.x);
  bool aboveOrBelow = place.y < std::min(a.y, b.y) || place.y > std::max(a.y, b.y);
  if (aboveOrBelow != beside) return beside ? M_PI / 2 : 0;
  // At a corner, or inside the box of the two origins, the longer span decides and a tie goes to
  // horizontal: (12,8) with the origins above compares 10 with 4 and gives 0.
  return std::abs(b.x - a.x) >= std::abs(b.y - a.y) ? 0 : M_PI / 2;
}

}  // namespace

void dimlinearCommand() {
  AcGePoint3d first, second;
  if (!askOrigins(first, second)) return;
  // The second origin stands in as the dimension line point until a place is given. This function
  // owns the object until appendDimension takes it, so each way out of the loop must append or
  // delete it.
  auto* dimension = new AcDbRotatedDimension(0, first, second, second);
  // Set once a keyword has chosen the rotation, so that the place given later no longer changes
  // it.
  bool fixed = false;
  for (;;) {
    ads_point place;
    wchar_t keyword[32] = L"";
    int rc = askDimensionPlace(
        dimension,
        L"\nSpecify dimension line location or [Text/Angle/Horizontal/Vertical/Rotated]: ",
        L"Horizontal Vertical Rotated", place, keyword);
    if (rc == RTNORM) {
      AcGePoint3d at = pxaToPoint(place);
      if (!fixed) dimension->setRotation(automaticRotation(first, second, at));
      dimension->setDimLinePoint(at);
      appendDimension(dimension);
      return;
    }
    if (rc != RTKWORD) break;
    std::wstring word = keyword;
    fixed = true;
    if (word == L"Horizontal") {
      dimension->setRotation(0);
    } else if (word == L"Vertical") {
      dimension->setRotation(M_PI / 2);
    } else {
      double angle = 0;
      // Enter leaves angle at 0, the default shown in the prompt; a cancel here drops the whole
      // dimension.
      if (acedGetAngle(nullptr, L"\nSpecify angle of dimension line <0>: ", &angle) == RTCAN) break;
      dimension->setRotation(angle);
    }
  }
  delete dimension;
}

void dimalignedCommand() {
  AcGePoint3d first, second;
  if (!askOrigins(first, second)) return;
  // No rotation is needed, since an aligned dimension takes its direction from its two origins.
  auto* dimension = new AcDbAlignedDimension(first, second, second);
  ads_point place;
  wchar_t keyword[32] = L"";
  if (askDimensionPlace(dimension, L"\nSpecify dimension line location or [Text/Angle]: ", nullptr,
                        place, keyword) != RTNORM) {
    delete dimension;
    return;
  }
  dimension->setDimLinePoint(pxaToPoint(place));
  appendDimension(dimension);
}

}  // namespace hostcmd
