// The index table worked out by hand for one site, and the edge cases: no buildings, no
// residential land, no households, land parts larger than the residential land, and the cells
// the computation never writes.
#include "building/statistics/index_table.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <utility>

namespace {

using building::IndexTable;
using building::SiteQuantities;

// The text is compared as the table shows it, so the rounding and the number of decimals are
// checked along with the value.
struct Expected {
  int row, column;
  const wchar_t* text;
};

void expectCells(const IndexTable& table, std::span<const Expected> cells) {
  for (const Expected& e : cells)
    EXPECT_EQ(table[e.row][e.column], e.text) << "row " << e.row << " column " << e.column;
}
// Lets a test give its cells in braces; the list lives until the call returns, so the span over it
// stays valid.
void expectCells(const IndexTable& table, std::initializer_list<Expected> cells) {
  expectCells(table, std::span<const Expected>(cells.begin(), cells.size()));
}

IndexTable computed(const SiteQuantities& site) {
  IndexTable table = building::indexTableTemplate();
  building::computeIndexTable(site, table);
  return table;
}

// The cells the computation writes.
std::set<std::pair<int, int>> writtenCells() {
  // Rows 1 to 32 give 32 cells in column 2, and eight of them two more each: 32 + 16 = 48. Row 33
  // has none.
  std::set<std::pair<int, int>> cells;
  for (int r = 1; r <= 32; ++r) cells.insert({r, 2});
  for (int r : {2, 3, 4, 5, 6, 12, 13, 14}) {
    cells.insert({r, 3});
    cells.insert({r, 4});
  }
  return cells;
}

// 24,000 m² with 2,000 other, 1,500 public, 1,200 green and 3,000 road land; residential
// buildings of 6 floors (600 m² plan, 36 homes, 10 spaces), 8 floors (500, 40, 20) and 12 floors
// (400, 48, 30), and a school of 4 floors (1,000 m² plan).
SiteQuantities handWorkedSite() {
  SiteQuantities s;
  s.siteArea = 24000;
  s.greenArea = 5000;
  // Residential land is 24,000 - 2,000 = 22,000 m², and housing land is what public, green and
  // road land leave of it: 22,000 - 1,500 - 1,200 - 3,000 = 16,300 m².
  s.otherLand = 2000;
  s.publicLand = 1500;
  s.publicGreenLand = 1200;
  s.roadLand = 3000;
  // 124 households make 396.8 persons: row 9 shows 397, while the quotients use the unrounded
  // number, as in 22,000 / 396.8 = 55.44.
  s.personsPerHousehold = 3.2;
  s.households = 36 + 40 + 48;
  s.planArea = 600 + 500 + 400 + 1000;
  s.floorArea = 3600 + 4000 + 4800 + 4000;
  s.residentialFloorArea = 3600 + 4000 + 4800;
  s.residentialPlanArea = 600 + 500 + 400;
  // The 6-floor building's 3,600 m² belongs to neither group, so the shares in rows 17 and 18 add
  // up to 70.97%, not 100.
  s.highRiseFloorArea = 4800;
  s.midRiseFloorArea = 4000;
  // Added to the buildings' 16,400 m² for row 11 (1.84), but left out of row 25: 16,400 / 22,000 =
  // 0.75.
  s.otherFloorArea = 2000;
  s.undergroundParks = 60;
  s.groundParks = 40;
  return s;
}

TEST(IndexTable, HeadsLabelsAndUnitsStandAsTheTableGivesThem) {
  const IndexTable table = building::indexTableTemplate();
  expectCells(table, {{0, 0, L"项目"},
                      {0, 1, L"计量单位"},
                      {0, 2, L"数值"},
                      {0, 3, L"所占比重(%)"},
                      {0, 4, L"人均面积(平方米/人)"},
                      {2, 0, L" 1、居住区用地(R)"},
                      {3, 0, L" ①住宅用地(R01)"},
                      {8, 1, L"户(套)"},
                      {23, 1, L"万平方米/公顷"},
                      {25, 1, L""},
                      {26, 1, L"%"},
                      {33, 0, L"拆建比"},
                      {33, 1, L""}});
  for (int r = 1; r < building::kIndexRows; ++r)
    for (int c = 2; c < building::kIndexColumns; ++c) EXPECT_EQ(table[r][c], L"");
}

TEST(IndexTable, EveryCellOfAHandWorkedSite) {
  // Areas are shown in units of 10,000 m². Row 16 is residential floor area over residential plan
  // area, 12,400 / 1,500 = 8.27; row 20 is persons over housing land, 396.8 / 1.63 = 243.44; row
  // 31 is the plan area of all buildings over residential land, 2,500 / 22,000 = 11.36%.
  expectCells(computed(handWorkedSite()),
              {{1, 2, L"2.40"},   {2, 2, L"2.20"},   {3, 2, L"1.63"},    {4, 2, L"0.15"},
               {5, 2, L"0.30"},   {6, 2, L"0.12"},   {7, 2, L"0.20"},    {8, 2, L"124"},
               {9, 2, L"397"},    {10, 2, L"3.2"},   {11, 2, L"1.84"},   {12, 2, L"1.64"},
               {13, 2, L"1.24"},  {14, 2, L"0.40"},  {15, 2, L"0.20"},   {16, 2, L"8.27"},
               {17, 2, L"38.71"}, {18, 2, L"32.26"}, {19, 2, L"180.36"}, {20, 2, L"243.44"},
               {21, 2, L"56.36"}, {22, 2, L"76.07"}, {23, 2, L"0.56"},   {24, 2, L"0.76"},
               {25, 2, L"0.75"},  {26, 2, L"80.65"}, {27, 2, L"100"},    {28, 2, L"32.26"},
               {29, 2, L"40"},    {30, 2, L"9.20"},  {31, 2, L"11.36"},  {32, 2, L"22.73"},
               {2, 3, L"100"},    {3, 3, L"74.09"},  {4, 3, L"6.82"},    {5, 3, L"13.64"},
               {6, 3, L"5.45"},   {12, 3, L"100"},   {13, 3, L"75.61"},  {14, 3, L"24.39"},
               {2, 4, L"55.44"},  {3, 4, L"41.08"},  {4, 4, L"3.78"},    {5, 4, L"7.56"},
               {6, 4, L"3.02"},   {12, 4, L"41.33"}, {13, 4, L"31.25"},  {14, 4, L"10.08"}});
}

// Rates in "%" are percentages: 60 spaces, 40 of them on the ground, for 48 households.
TEST(IndexTable, ParkingRatesArePercentagesOfTheHouseholds) {
  SiteQuantities site;
  site.siteArea = 10000;
  site.households = 48;
  site.undergroundParks = 20;
  site.groundParks = 40;
  // (20 + 40) / 48 gives 125.00 and 40 / 48 gives 83.33, so a rate may exceed 100.
  expectCells(computed(site),
              {{26, 2, L"125.00"}, {27, 2, L"60"}, {28, 2, L"83.33"}, {29, 2, L"40"}});
}

TEST(IndexTable, NoBuildingsOnTenThousandSquareMetres) {
  SiteQuantities site;
  site.siteArea = 10000;
  const IndexTable table = computed(site);
  // With nothing taken off, the whole site is housing land. Cell (12, 3) reads 100 even without
  // floor area, so it is no quotient; (3, 3) is one and has decimals.
  expectCells(table, {{1, 2, L"1.00"},
                      {2, 2, L"1.00"},
                      {3, 2, L"1.00"},
                      {2, 3, L"100"},
                      {12, 3, L"100"},
                      {3, 3, L"100.00"},
                      {8, 2, L"0"},
                      {9, 2, L"0"},
                      {27, 2, L"0"},
                      {29, 2, L"0"},
                      {10, 2, L"3.5"}});
  // The cells checked above. The remaining written cells must read 0.00, the zero divisors
  // included.
  const std::set<std::pair<int, int>> named = {{1, 2}, {2, 2}, {3, 2},  {2, 3},  {12, 3}, {3, 3},
                                               {8, 2}, {9, 2}, {27, 2}, {29, 2}, {10, 2}};
  for (const auto& [r, c] : writtenCells())
    if (!named.count({r, c})) EXPECT_EQ(table[r][c], L"0.00") << r << "," << c;
}

// Every quotient by the residential land, the households or the housing land is 0 when its
// divisor is; land parts larger than the residential land come out negative.
TEST(IndexTable, ZeroDivisorsAndNegativeHousingLand) {
  struct Case {
    const char* what;
    SiteQuantities site;
    std::vector<Expected> cells;
  };
  SiteQuantities allOther = handWorkedSite();
  allOther.otherLand = allOther.siteArea;
  // Without this the housing land would be 0 - 1,500 - 1,200 - 3,000 = -5,700 m², and its
  // quotients would not meet the zero divisor.
  allOther.publicLand = allOther.publicGreenLand = allOther.roadLand = 0;
  SiteQuantities noHomes = handWorkedSite();
  // The persons become 0 too, so the areas per person fall to 0 along with the parking rates; the
  // plain counts of spaces stay.
  noHomes.households = 0;
  SiteQuantities crowded = handWorkedSite();
  // Housing land becomes 22,000 - 1,500 - 1,200 - 20,000 = -700 m², and its quotients keep the
  // sign: 12,400 / -700 = -17.71 in row 24.
  crowded.roadLand = 20000;
  const Case cases[] = {
      {"site all other land",
       allOther,
       {{2, 2, L"0.00"},
        {3, 3, L"0.00"},
        {19, 2, L"0.00"},
        {21, 2, L"0.00"},
        {23, 2, L"0.00"},
        {25, 2, L"0.00"},
        {31, 2, L"0.00"},
        {32, 2, L"0.00"},
        {2, 4, L"0.00"}}},
      {"no households",
       noHomes,
       {{26, 2, L"0.00"}, {28, 2, L"0.00"}, {27, 2, L"100"}, {9, 2, L"0"}, {2, 4, L"0.00"}}},
      {"land parts larger than R",
       crowded,
       {{3, 2, L"-0.07"},
        {3, 3, L"-3.18"},
        {3, 4, L"-1.76"},
        {24, 2, L"-17.71"},
        {30, 2, L"-214.29"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectCells(computed(c.site), c.cells);
  }
}

TEST(IndexTable, CellsNeverWrittenStayEmptyAndTheLabelsStay) {
  IndexTable table = building::indexTableTemplate();
  const IndexTable labels = table;
  building::computeIndexTable(handWorkedSite(), table);
  // A second run over the filled table, with all areas 0, checks that the zero cases write no
  // extra cell either.
  building::computeIndexTable(SiteQuantities(), table);
  const auto written = writtenCells();
  for (int r = 0; r < building::kIndexRows; ++r)
    for (int c = 0; c < building::kIndexColumns; ++c)
      if (!written.count({r, c})) EXPECT_EQ(table[r][c], labels[r][c]) << r << "," << c;
}

}  // namespace
