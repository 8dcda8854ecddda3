// The technical and economic index table of a residential site: 34 rows of 5 texts whose heads,
// labels and units are fixed and whose 48 value cells are worked out from the site's quantities.
// Pure arithmetic: it touches neither the drawing nor a window.
#pragma once

#include <array>

#include "host/base/cstring.h"

namespace building {

// What the table is worked out from. Areas in square metres.
struct SiteQuantities {
  double siteArea = 0;              // the red line's area
  double greenArea = 0;             // green land handed over with the site
  int households = 0;               // of all the site's buildings
  double planArea = 0;              // footprints of all buildings
  double floorArea = 0;             // floor areas of all buildings
  double residentialFloorArea = 0;  // of the residential buildings
  double residentialPlanArea = 0;
  double highRiseFloorArea = 0;      // residential, 10 floors or more
  double midRiseFloorArea = 0;       // residential, 7 to 9 floors
  double roadLand = 0;               // 道路用地
  double publicLand = 0;             // 公建用地
  double publicGreenLand = 0;        // 公共绿地
  double otherLand = 0;              // 其他用地
  double otherFloorArea = 0;         // 其他建筑面积
  double personsPerHousehold = 3.5;  // 户均人数
  int undergroundParks = 0;
  int groundParks = 0;
};

inline constexpr int kIndexRows = 34, kIndexColumns = 5;
using IndexTable = std::array<std::array<CString, kIndexColumns>, kIndexRows>;

// The heads (row 0) and the labels and units of columns 0 and 1; columns 2 to 4 empty.
IndexTable indexTableTemplate();
// Writes the 48 value cells of columns 2 to 4 and leaves every other cell as it is. A quotient
// by exactly 0 is 0; a housing land that comes out negative is shown as it comes.
void computeIndexTable(const SiteQuantities& site, IndexTable& table);

}  // namespace building
