// Earthwork cells: what the commands rely on of the cell, cells over a parcel, corner elevations
// changed by pointing, and the test cell.
#include <algorithm>

#include "host/db/polyline.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/helpers/entity_creation.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/tests/earthwork_fixture.h"

namespace {

using earthworktest::Earthwork;

AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray array;
  for (const AcGePoint2d& p : list) array.append(p);
  return array;
}

TEST(EarthworkCell, WhatTheCommandsRelyOn) {
  plandb::registerClassesOnce();
  AcdbPxaTF cell;
  EXPECT_EQ(cell.setPline(points({{0, 0}, {1, 0}})), Acad::eInvalidInput);
  EXPECT_EQ(Acad::eInvalidInput, 3);
  unsigned long count = 9;
  cell.GetNumPts(count);
  EXPECT_EQ(count, 0u);  // nothing changed
  ASSERT_EQ(cell.setPline(points({{0, 20}, {20, 20}, {20, 0}, {0, 0}})), Acad::eOk);
  ASSERT_EQ(cell.setHeight(points({{1, 11}, {2, 12}, {3, 13}, {4, 14}})), Acad::eOk);
  cell.GetNumPts(count);
  ASSERT_EQ(count, 4u);
  AcGePoint2d p;
  double current = 0, design = 0;
  ASSERT_EQ(cell.GetPtAt(2, p, current, design), Acad::eOk);
  EXPECT_EQ(p, AcGePoint2d(20, 0));  // corners in the order given
  EXPECT_EQ(current, 3);
  EXPECT_EQ(design, 13);
  EXPECT_EQ(cell.GetPtAt(4, p, current, design), Acad::eInvalidInput);
  ASSERT_EQ(cell.SetPtAt(1, 50, 7), Acad::eOk);  // a nonzero flag: the design elevation
  ASSERT_EQ(cell.SetPtAt(1, 40, 0), Acad::eOk);
  cell.GetPtAt(1, p, current, design);
  EXPECT_EQ(current, 40);
  EXPECT_EQ(design, 50);
  EXPECT_EQ(cell.SetPtAt(-1, 0, 0), Acad::eInvalidInput);
}

class Cells : public Earthwork {
 protected:
  AcDbObjectId parcel(std::initializer_list<AcGePoint2d> corners) {
    auto* outline = new AcDbPolyline;
    for (const AcGePoint2d& p : corners) outline->addVertexAt(outline->numVerts(), p);
    outline->setClosed(true);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(outline, id));
    outline->close();
    return id;
  }
  struct Cell {
    std::vector<AcGePoint2d> corners;
    std::vector<AcGePoint2d> elevations;
  };
  std::vector<Cell> cells() const {
    std::vector<Cell> all;
    for (AcDbObjectId id : entities<AcdbPxaTF>()) {
      Opened<AcdbPxaTF> cell(id, AcDb::kForRead);
      unsigned long count = 0;
      cell->GetNumPts(count);
      Cell c;
      for (int i = 0; i < int(count); ++i) {
        AcGePoint2d p;
        double current = 0, design = 0;
        cell->GetPtAt(i, p, current, design);
        c.corners.push_back(p);
        c.elevations.emplace_back(current, design);
      }
      all.push_back(c);
    }
    return all;
  }
  double area(const Cell& cell) const {
    double twice = 0;
    for (size_t i = 0; i < cell.corners.size(); ++i) {
      const AcGePoint2d& a = cell.corners[i];
      const AcGePoint2d& b = cell.corners[(i + 1) % cell.corners.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
  }
};

TEST_F(Cells, ARectangleParcelGetsOneCellPerSquareAndNothingBeyond) {
  parcel({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
  ASSERT_TRUE(run(L"ntfgrid", {L"20,0", L""}));
  EXPECT_TRUE(printed(L"\n选择用地界线(闭合多段线):"));
  EXPECT_TRUE(printed(L"\n输入网格间距<20.00>:"));
  const auto made = cells();
  ASSERT_EQ(made.size(), 4u);
  for (const Cell& cell : made) {
    // The outline of the hatch loop keeps a repeated vertex at each joint of its edges.
    EXPECT_EQ(cell.corners.size(), 8u);
    EXPECT_NEAR(area(cell), 400, 1e-6);
    for (const AcGePoint2d& e : cell.elevations) EXPECT_EQ(e, AcGePoint2d(0, 0));
  }
  EXPECT_EQ(entities<AcDbPolyline>().size(), 1u);  // no outline is left behind
}

TEST_F(Cells, ASquareANotchSplitsInTwoMakesNoCellAndOthersFollowTheParcel) {
  // 40 x 40 with a notch 4 wide from the top down to y 10, inside the upper-left square: that
  // square holds two pieces and makes no cell; the lower-left one is cut to a U.
  parcel({{0, 0}, {40, 0}, {40, 40}, {12, 40}, {12, 10}, {8, 10}, {8, 40}, {0, 40}});
  ASSERT_TRUE(run(L"ntfgrid", {L"20,0", L""}));
  const auto made = cells();
  ASSERT_EQ(made.size(), 3u);
  std::vector<double> areas;
  for (const Cell& cell : made) areas.push_back(area(cell));
  std::sort(areas.begin(), areas.end());
  EXPECT_NEAR(areas[0], 360, 1e-6);
  EXPECT_NEAR(areas[1], 400, 1e-6);
  EXPECT_NEAR(areas[2], 400, 1e-6);
  for (const Cell& cell : made)
    if (cell.corners.size() != 8u) {
      EXPECT_EQ(cell.corners.size(), 16u);  // the U, its joints repeated
    }
  EXPECT_EQ(entities<AcDbPolyline>().size(), 1u);
}

TEST_F(Cells, ChangingACornerFourCellsShareChangesItInAllOfThemAndOnlyThatElevation) {
  parcel({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
  ASSERT_TRUE(run(L"ntfgrid", {L"20,0", L""}));
  ASSERT_EQ(cells().size(), 4u);
  // The pointer near the middle corner, a pick, a value; then near it again, a pick and Enter for
  // the offered value; then a right click ends.
  ASSERT_TRUE(run(L"ChgTfXzBg", {L">21,19", L"50,50", L"33.5", L">19,21", L"0,0", L"",
                                 L">100,100", L"*right*"}));
  EXPECT_TRUE(printed(L"\n选择:"));
  EXPECT_TRUE(printed(L"\n输入现状标高值<0.00>:"));
  EXPECT_TRUE(printed(L"\n输入现状标高值<33.50>:"));
  int changed = 0;
  for (const Cell& cell : cells())
    for (size_t i = 0; i < cell.corners.size(); ++i) {
      const bool middle = cell.corners[i].isEqualTo(AcGePoint2d(20, 20));
      EXPECT_EQ(cell.elevations[i].x, middle ? 33.5 : 0);
      EXPECT_EQ(cell.elevations[i].y, 0);  // design elevations untouched
      changed += middle;
    }
  EXPECT_EQ(changed, 8);  // four cells, the corner twice in each outline
  EXPECT_TRUE(pxaTemporaryVectors().empty());

  ASSERT_TRUE(run(L"ChgTfSjBg", {L">0.5,0.5", L"1,1", L"7", L"*cancel*"}));
  for (const Cell& cell : cells())
    for (size_t i = 0; i < cell.corners.size(); ++i)
      EXPECT_EQ(cell.elevations[i].y, cell.corners[i].isEqualTo(AcGePoint2d(0, 0)) ? 7 : 0);
}

TEST_F(Cells, ALeftClickBeforeAnyCornerOffersZeroAtTheOrigin) {
  parcel({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
  ASSERT_TRUE(run(L"ntfgrid", {L"20,10", L""}));
  ASSERT_TRUE(run(L"ChgTfXzBg", {L"50,50", L"4"}));  // no corner at the origin: nothing changes
  EXPECT_TRUE(printed(L"\n输入现状标高值<0.00>:"));
  for (const Cell& cell : cells())
    for (const AcGePoint2d& e : cell.elevations) EXPECT_EQ(e.x, 0);
  TestDrawing empty;
  EXPECT_FALSE(vexo::TfEditCornerHeights(0));  // no cells, no pass
}

TEST_F(Cells, TheTestCellPrintsItsFiveFigures) {
  ASSERT_TRUE(run(L"ntf", {L"100,200", L"", L"", L"", L""}));
  EXPECT_TRUE(printed(L"\n插入点:"));
  EXPECT_TRUE(printed(L"\nhgt1<34.56>:"));
  EXPECT_TRUE(printed(L"\nhgt4<39.60>:"));
  const auto made = cells();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].corners, (std::vector<AcGePoint2d>{{100, 220}, {120, 220}, {120, 200},
                                                       {100, 200}}));
  EXPECT_EQ(made[0].elevations[3], AcGePoint2d(39.6, 25.0));
  AcdbPxaTF same;
  same.setPline(points({{100, 220}, {120, 220}, {120, 200}, {100, 200}}));
  same.setHeight(points({{34.56, 25}, {35.23, 25}, {28.61, 25}, {39.6, 25}}));
  double figures[5];
  same.GetAreaAndTFL(figures);
  CString line;
  line.Format(L"\n(%.2f,%.2f,%.2f,%.2f,%.2f)", figures[0], figures[1], figures[2], figures[3],
              figures[4]);
  EXPECT_TRUE(printed(line.GetString())) << wideToUtf8(out.text());
  EXPECT_GT(figures[0], 0);  // all corners lie above the design: volume of the first kind
}

}  // namespace
