/*
 * Works out the index table as text from a site's quantities, without touching the drawing or any
 * stored state. indexTableTemplate supplies the headings, items and units; computeIndexTable then
 * derives the residential land, housing land and population once and runs the list of cell
 * formulas over them. Each formula names its row and column by number, so the order of the labels
 * and the formulas must be changed together. Cells without a formula keep what the table already
 * held.
 */
#include "building/statistics/index_table.h"

namespace building {

namespace {

// The fixed text of one row: columns 0 and 1 of the table.
struct Label {
  const wchar_t* item;
  const wchar_t* unit;
};

// The position in this list is the row number used by kCells. Inserting a label shifts the rows
// below it, and their formulas must be renumbered. The last row, 33, has a label but no formula,
// so computeIndexTable leaves it alone.
constexpr Label kLabels[kIndexRows] = {
    {L"项目", L"计量单位"},
    {L"规划总用地", L"公顷"},
    {L" 1、居住区用地(R)", L"公顷"},
    {L" ①住宅用地(R01)", L"公顷"},
    {L" ②公建用地(R02)", L"公顷"},
    {L" ③道路用地(R03)", L"公顷"},
    {L" ④公共绿地(R04)", L"公顷"},
    {L" 2、其他用地(E)", L"公顷"},
    {L"居住户(套)数", L"户(套)"},
    {L"居住人数", L"人"},
    {L"户均人口", L"人/户"},
    {L"总建筑面积", L"万平方米"},
    {L" 1、用地内建筑总面积", L"万平方米"},
    {L" ①住宅建筑面积", L"万平方米"},
    {L" ②公建面积", L"万平方米"},
    {L" 2、其他建筑面积", L"万平方米"},
    {L"住宅平均层数", L"层"},
    {L"高层住宅比例", L"%"},
    {L"中高层住宅比例", L"%"},
    {L"人口毛密度", L"人/公顷"},
    {L"人口净密度", L"人/公顷"},
    {L"住宅建筑套密度(毛)", L"套/公顷"},
    {L"住宅建筑套密度(净)", L"套/公顷"},
    {L"住宅建筑面积毛密度", L"万平方米/公顷"},
    {L"住宅建筑面积净密度", L"万平方米/公顷"},
    {L"容积率", L""},
    {L"停车率", L"%"},
    {L"停车位", L"辆"},
    {L"地面停车率", L"%"},
    {L"地面停车位", L"辆"},
    {L"住宅建筑净密度", L"%"},
    {L"总建筑密度", L"%"},
    {L"绿地率", L"%"},
    {L"拆建比", L""},
};

// Headings for columns 2 to 4, so the heading of column c is at index c - 2.
constexpr const wchar_t* kValueHeads[] = {L"数值", L"所占比重(%)", L"人均面积(平方米/人)"};

// The site with the land and population worked out from it.
struct Site {
  // A reference, not a copy: a Site may not outlive the quantities it was made from.
  // computeIndexTable keeps it only for its own run.
  const SiteQuantities& q;
  double residentialLand;  // R: the site less the other land
  double housingLand;      // R01: R less the public, public green and road land
  double population;       // P
};

// One factor serves both units because each is 10,000 square metres: 25,000 square metres shows as
// 2.50 in either.
constexpr double kHectare = 0.0001;  // square metres to hectares, and to 万平方米
// Turns a count per square metre into one per hectare: 3,200 persons on 40,000 square metres give
// 3200 * 10000 / 40000 = 800.
constexpr double kPerHectare = 10000;

// A zero divisor gives 0 instead of infinity or NaN, so a site without households, population or
// housing land still gets a readable table.
double ratio(double x, double y) { return y == 0 ? 0 : x / y; }

// kTwo and kOne give two decimals and one, kNone rounds to a whole number, and kWhole casts to
// int. kWhole is used for counts that were integers before they were widened to double, so the
// cast loses nothing.
enum class Format { kTwo, kOne, kNone, kWhole };

// One computed cell. The formulas are lambdas without captures, which convert to plain function
// pointers and let the list be constexpr; whatever a formula needs must therefore come through
// Site.
struct ValueCell {
  int row, column;
  Format format;
  double (*value)(const Site&);
};

// Column 2 the value, column 3 the share in percent, column 4 the area per person.
constexpr ValueCell kCells[] = {
    {1, 2, Format::kTwo, [](const Site& s) { return s.q.siteArea * kHectare; }},
    {2, 2, Format::kTwo, [](const Site& s) { return s.residentialLand * kHectare; }},
    {3, 2, Format::kTwo, [](const Site& s) { return s.housingLand * kHectare; }},
    {4, 2, Format::kTwo, [](const Site& s) { return s.q.publicLand * kHectare; }},
    {5, 2, Format::kTwo, [](const Site& s) { return s.q.roadLand * kHectare; }},
    {6, 2, Format::kTwo, [](const Site& s) { return s.q.publicGreenLand * kHectare; }},
    {7, 2, Format::kTwo, [](const Site& s) { return s.q.otherLand * kHectare; }},
    {8, 2, Format::kWhole, [](const Site& s) { return double(s.q.households); }},
    {9, 2, Format::kNone, [](const Site& s) { return s.population; }},
    {10, 2, Format::kOne, [](const Site& s) { return s.q.personsPerHousehold; }},
    {11, 2, Format::kTwo,
     [](const Site& s) { return (s.q.floorArea + s.q.otherFloorArea) * kHectare; }},
    {12, 2, Format::kTwo, [](const Site& s) { return s.q.floorArea * kHectare; }},
    {13, 2, Format::kTwo, [](const Site& s) { return s.q.residentialFloorArea * kHectare; }},
    {14, 2, Format::kTwo,
     [](const Site& s) { return (s.q.floorArea - s.q.residentialFloorArea) * kHectare; }},
    {15, 2, Format::kTwo, [](const Site& s) { return s.q.otherFloorArea * kHectare; }},
    {16, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.residentialFloorArea, s.q.residentialPlanArea); }},
    {17, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.highRiseFloorArea * 100, s.q.residentialFloorArea); }},
    {18, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.midRiseFloorArea * 100, s.q.residentialFloorArea); }},
    {19, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.population * kPerHectare, s.residentialLand); }},
    {20, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.population * kPerHectare, s.housingLand); }},
    {21, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.households * kPerHectare, s.residentialLand); }},
    {22, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.households * kPerHectare, s.housingLand); }},
    {23, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.residentialFloorArea, s.residentialLand); }},
    {24, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.residentialFloorArea, s.housingLand); }},
    {25, 2, Format::kTwo, [](const Site& s) { return ratio(s.q.floorArea, s.residentialLand); }},
    // The parking rates: spaces per hundred households, as their unit "%" reads.
    {26, 2, Format::kTwo,
     [](const Site& s) {
       // The factor 100.0 makes the product a double. With 150 ground and 450 underground spaces
       // for 500 households the rate is 120.00, so values above 100 are normal here.
       return ratio((s.q.groundParks + s.q.undergroundParks) * 100.0, s.q.households);
     }},
    {27, 2, Format::kWhole,
     [](const Site& s) { return double(s.q.groundParks + s.q.undergroundParks); }},
    {28, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.groundParks * 100.0, s.q.households); }},
    {29, 2, Format::kWhole, [](const Site& s) { return double(s.q.groundParks); }},
    {30, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.residentialPlanArea * 100, s.housingLand); }},
    {31, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.planArea * 100, s.residentialLand); }},
    {32, 2, Format::kTwo,
     [](const Site& s) { return ratio(s.q.greenArea * 100, s.residentialLand); }},

    {2, 3, Format::kNone, [](const Site&) { return 100.0; }},
    {3, 3, Format::kTwo,
     [](const Site& s) { return ratio(s.housingLand * 100, s.residentialLand); }},
    {4, 3, Format::kTwo,
     [](const Site& s) { return ratio(s.q.publicLand * 100, s.residentialLand); }},
    {5, 3, Format::kTwo,
     [](const Site& s) { return ratio(s.q.roadLand * 100, s.residentialLand); }},
    {6, 3, Format::kTwo,
     [](const Site& s) { return ratio(s.q.publicGreenLand * 100, s.residentialLand); }},
    {12, 3, Format::kNone, [](const Site&) { return 100.0; }},
    {13, 3, Format::kTwo,
     [](const Site& s) { return ratio(s.q.residentialFloorArea * 100, s.q.floorArea); }},
    {14, 3, Format::kTwo,
     [](const Site& s) {
       // The floor area that is not residential, as a share of the whole. With 30,000 in total and
       // 24,000 residential it gives 20.00, which together with row 13's 80.00 makes 100.
       return ratio((s.q.floorArea - s.q.residentialFloorArea) * 100, s.q.floorArea);
     }},

    {2, 4, Format::kTwo, [](const Site& s) { return ratio(s.residentialLand, s.population); }},
    {3, 4, Format::kTwo, [](const Site& s) { return ratio(s.housingLand, s.population); }},
    {4, 4, Format::kTwo, [](const Site& s) { return ratio(s.q.publicLand, s.population); }},
    {5, 4, Format::kTwo, [](const Site& s) { return ratio(s.q.roadLand, s.population); }},
    {6, 4, Format::kTwo, [](const Site& s) { return ratio(s.q.publicGreenLand, s.population); }},
    {12, 4, Format::kTwo, [](const Site& s) { return ratio(s.q.floorArea, s.population); }},
    {13, 4, Format::kTwo,
     [](const Site& s) { return ratio(s.q.residentialFloorArea, s.population); }},
    {14, 4, Format::kTwo,
     [](const Site& s) { return ratio(s.q.floorArea - s.q.residentialFloorArea, s.population); }},
};
// 32 values in column 2 and 8 each in columns 3 and 4. The check catches a dropped or added entry,
// but not a wrong row or column number.
static_assert(sizeof(kCells) / sizeof(kCells[0]) == 48);

CString formatted(Format format, double value) {
  CString text;
  switch (format) {
    case Format::kTwo: text.Format(L"%.2f", value); break;
    case Format::kOne: text.Format(L"%.1f", value); break;
    case Format::kNone: text.Format(L"%.0f", value); break;
    // The %d needs an int, so the double is cast before it is passed to the variable arguments.
    case Format::kWhole: text.Format(L"%d", int(value)); break;
  }
  return text;
}

}  // namespace

// Fills the label columns and the heading row. The value columns below the heading are left to
// computeIndexTable, which writes into the table made here.
IndexTable indexTableTemplate() {
  IndexTable table;
  for (int r = 0; r < kIndexRows; ++r) {
    table[r][0] = kLabels[r].item;
    table[r][1] = kLabels[r].unit;
  }
  for (int c = 2; c < kIndexColumns; ++c) table[0][c] = kValueHeads[c - 2];
  return table;
}

void computeIndexTable(const SiteQuantities& q, IndexTable& table) {
  const double residential = q.siteArea - q.otherLand;
  // The housing land is what remains after the other uses. A site of 100,000 with 10,000 of other
  // land has 90,000 residential; less 15,000 public, 9,000 green and 12,000 road land, 54,000 is
  // left, shown as 5.40 with a share of 60.00.
  const Site site{q, residential, residential - q.publicLand - q.publicGreenLand - q.roadLand,
                  q.households * q.personsPerHousehold};
  // The order of the cells does not matter, since each formula reads only the site and no two
  // write to the same cell.
  for (const ValueCell& cell : kCells)
    table[cell.row][cell.column] = formatted(cell.format, cell.value(site));
}

}  // namespace building
