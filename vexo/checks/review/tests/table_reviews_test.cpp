// The facility tables by mode, the road table by grade and the control-index table.
#include "vexo/checks/review/table_reviews.h"

#include "plandb/helpers/road_rows.h"
#include "plandb/helpers/xdata.h"
#include "vexo/checks/review/tests/review_fixture.h"

namespace {

using reviewtest::Review;
using Rows = std::vector<vexo::ReviewRow>;

// All thirteen blocks are in the drawing before the first table is filled, so each mode has to
// pick its own block and leave out the other twelve.
TEST_F(Review, FacilityTablesByModeWithTheirTotal) {
  EXPECT_TRUE(vexo::FillFacilityList(5).empty());  // no control-index block: not even a total
  struct Case {
    int mode;
    const wchar_t* code;
  };
  // Each mode is paired with one land-use code. Mode 3 is left out for the check at the end, and
  // u41 is in lower case to show that case does not matter.
  const std::initializer_list<Case> cases = {
      {2, L"T1"},   {4, L"S3"},   {5, L"u41"}, {6, L"U12"},  {7, L"U29"}, {8, L"U42"}, {9, L"U9"},
      {10, L"R12"}, {11, L"C51"}, {12, L"C4"}, {13, L"G11"}, {14, L"C7"}, {15, L"S22"}};
  int n = 0;
  for (const Case& c : cases) {
    CString number;
    number.Format(L"P%02d", ++n);
    indexBlock({{L"地块编码", number.GetString()},
                {L"用地性质", c.code},
                {L"用地面积", L"12345"},
                {L"项目名称", L"一\r\n二"},
                {L"项目类型", L"类"},
                {L"项目规模", L"大"},
                {L"备注", L"注"}});
  }
  // Restarting the count gives each case the number its block got in the first loop, P01 for mode
  // 2 and so on.
  n = 0;
  for (const Case& c : cases) {
    CString number;
    number.Format(L"P%02d", ++n);
    // The area of 12345 m² shows as 1.23 hectares, and the line break in the project name becomes
    // a single space. With one row found, the total repeats its area.
    EXPECT_EQ(vexo::FillFacilityList(c.mode),
              (Rows{{L"1", number, c.code, L"1.23", L"一 二", L"类", L"大", L"注"},
                    {L"总计", L"", L"", L"1.23", L"", L"", L"", L""}}))
        << c.mode;
  }
  // Blocks exist here but none suits the mode, so the total row stands alone with 0.00, unlike the
  // empty list for a drawing without blocks.
  EXPECT_EQ(vexo::FillFacilityList(3), (Rows{{L"总计", L"", L"", L"0.00", L"", L"", L"", L""}}));
}

TEST_F(Review, RoadsByGradeWithTheirLengthsInKilometres) {
  EXPECT_TRUE(vexo::FillRoadList().empty());
  // A straight line along the x axis makes the road's length exactly the given number. Name, grade
  // and width travel as extended data on the line.
  auto road = [&](const wchar_t* name, const wchar_t* grade, double length) {
    auto* line = new AcDbPolyline;
    line->addVertexAt(0, AcGePoint2d(0, 0));
    line->addVertexAt(1, AcGePoint2d(length, 0));
    plandb::XdataItem items[] = {{L"RD-NAM", name}, {L"RD-TYP", grade}, {L"RD-HXK", L"40"}};
    plandb::addXdataItems(line, items);
    add(line, audittest::layerOf(L"DL-FZX"));
  };
  // Added against the expected order, so that only sorting by grade can produce the result. The
  // road without a grade comes last here and must come first in the table.
  road(L"三路", L"支路", 100);
  road(L"二路", L"主干道", 1234.5);
  road(L"一路", L"高速公路", 10);
  road(L"无名", L"", 10);
  const Rows rows = vexo::FillRoadList();
  ASSERT_EQ(rows.size(), 4u);
  // The serial number is given after sorting. The 10 m show as 0.01 km, and the 1234.5 m of the
  // third row as 1.23.
  EXPECT_EQ(rows[0],
            (vexo::ReviewRow{L"1", L"无名", L"", L"", L"", L"0.01", L"40", L"", L"", L""}));
  EXPECT_EQ(rows[1][1], L"一路");
  EXPECT_EQ(rows[2],
            (vexo::ReviewRow{L"3", L"二路", L"主干道", L"", L"", L"1.23", L"40", L"", L"", L""}));
  EXPECT_EQ(rows[3][0], L"4");
  EXPECT_EQ(rows[3][1], L"三路");
  // A negative result puts the first grade ahead of the second.
  EXPECT_LT(M_CompareRoadClass(L"快速路", L"次干道"), 0);
  EXPECT_GT(M_CompareRoadClass(L"其它", L"支路"), 0);
}

TEST_F(Review, TheIndexTableShowsTheMainIndexesOfEveryBlock) {
  indexBlock({{L"地块编码", L"A-1"},
              {L"用地性质", L"R2"},
              {L"性质名称", L"二类居住"},
              {L"总面积", L"12000"},
              {L"用地面积", L"10000"},
              {L"容积率", L"2.0"},
              {L"建筑密度", L"25"},
              {L"绿地率", L"35"},
              {L"建筑限高", L"24"},
              {L"总户数", L"200"},
              {L"总人数", L"640"},
              {L"机动车位", L"150"},
              {L"配套公建", L"幼儿园"}});
  // The fields come through as text: 2.0 keeps its zero and the areas stay in square metres. No
  // total row follows.
  EXPECT_EQ(vexo::FillIndexTable(),
            (Rows{{L"A-1", L"R2", L"二类居住", L"12000", L"10000", L"2.0", L"25", L"35", L"24",
                   L"200", L"640", L"150", L"幼儿园"}}));
}

}  // namespace
