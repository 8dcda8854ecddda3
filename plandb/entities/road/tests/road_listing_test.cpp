// The road's listing: the host's lines, 19 rows of two labelled columns, the cross-section text
// and the remark.
#include "plandb/entities/road/tests/road_drawing.h"

namespace {

using namespace roadtest;
using RoadListing = RoadDrawing;

std::wstring listing(const AcDbEntity& e) {
  // The capture has to exist before list() runs, since the listing is written as output and not
  // returned.
  CapturedOutput out;
  e.list();
  return out.text();
}

// Left columns cut at 40 characters, lengths with three decimals, names quoted, the angle in
// degrees with four, colours as their parts, the total cost in units of ten thousand.
TEST_F(RoadListing, SampleRoadListsItsRowsByteForByte) {
  auto road = sample(road_sample::straightLayout(), L"东西一路");
  // The cost is a price per square metre. The total row multiplies it by the listed area: 350 *
  // 1600 = 560000, which is 56.00 in units of ten thousand.
  road->setCost(350);
  road->setEndtxt(CString(L"人民路-解放路"));
  road->setRemark(CString(L"规划"));
  // The angle is stored in radians; the row shows it as 45.0000 degrees.
  road->setPatang(M_PI / 4);
  road->setViewsoildflg(1);
  const std::wstring rows =
      L"\n      道路名称:  \"东西一路\"                          道路类型:  \"快速路\""
      L"\n      道路走向:  \"南北向\"                           起讫点:  \"人民路-解放路\""
      L"\n      红线宽度:  20.000                          车道宽度:  14.000"
      L"\n      绿线宽度:  20.000                          道路长度:  80.000"
      L"\n      道路面积:  1600.000                          图案名称:  \"AR-SAND\""
      L"\n      图案角度:  45.0000°                          图案比例:  1.000"
      L"\n     车道填充色:  R:90 G:90 B:90                   人道填充色:  R:220 G:200 B:180"
      L"\n      车道材质:  \"路面-沥青\"                          人道材质:  \"人行道-砖\""
      L"\n      侧面材质:  \"侧石-花岗岩\"                          侧石高度:  0.500"
      L"\n       红线层:  \"DL-HX\"                          侧石线层:  \"DL-BX\""
      L"\n       中线层:  \"DL-ZX\"                          标注字型:  \"DIMST\""
      L"\n      文字高度:  3.500                          坡度类型:  \"单行无前缀\""
      L"\n      柱子距离:  20.000                          柱子宽度:  0.500"
      L"\n      挡边宽度:  0.200                          挡边高度:  0.500"
      L"\n      显示路名:  是                          显示填充:  是"
      L"\n      显示坡度:  否                          显示中线:  是"
      L"\n      显示图案:  否                          显示挡边:  否"
      L"\n      显示柱子:  否                        是否外围道路:  否"
      L"\n  每平米造价(元):  350.00                       总造价(万元):  56.00"
      L"\n      横断面形式:  \"1;3;14;3\""
      L"\n      备注:  \"规划\""
      L"\n"
      L"\n";
  drafting_test::expectListingEndsWith(*road, rows);
}

TEST_F(RoadListing, NamesAreTakenModuloAndMissingObjectsListEmptyQuotes) {
  struct Case {
    Adesk::UInt16 roadtype, roaddir, podusty;
    std::wstring type, direction, slope;
  };
  // Direction 3 wraps to 1 and 2 to 0, and slope style 5 wraps to 1, two lines without prefix. The
  // listing thus names a style beyond the last one, whereas the drawn slope label leaves such a
  // style out.
  for (const Case& c : {Case{6, 3, 5, L"\"次干道\"", L"\"东西向\"", L"\"双行无前缀\""},
                        Case{3, 2, 2, L"\"支路\"", L"\"南北向\"", L"\"单行加前缀\""}}) {
    // This road is given no materials or layers, so their rows must show an empty pair of quotes
    // and still keep their labels.
    TestRoad road;
    road.setRoadtype(c.roadtype);
    road.setRoaddir(c.roaddir);
    road.setPodusty(c.podusty);
    const std::wstring all = listing(road);
    // Each search joins the label to its value, so a right value in the wrong row does not pass,
    // while the column padding stays out of the comparison.
    EXPECT_NE(all.find(L"道路类型:  " + c.type), std::wstring::npos);
    EXPECT_NE(all.find(L"道路走向:  " + c.direction), std::wstring::npos);
    EXPECT_NE(all.find(L"坡度类型:  " + c.slope), std::wstring::npos);
    EXPECT_NE(all.find(L"车道材质:  \"\""), std::wstring::npos);
    EXPECT_NE(all.find(L"中线层:  \"\""), std::wstring::npos);
  }
}

// The halved area feeds the total, so the cost must not be halved a second time: 1600 / 2 = 800,
// and 800 * 350 = 280000 is listed as 28.00.
TEST_F(RoadListing, PerimeterRoadListsHalfTheAreaAndItsCost) {
  auto road = sample(road_sample::straightLayout());
  road->setCost(350);
  road->setOuterflg(1);
  const std::wstring all = listing(*road);
  EXPECT_NE(all.find(L"道路面积:  800.000"), std::wstring::npos);
  EXPECT_NE(all.find(L"总造价(万元):  28.00"), std::wstring::npos);
}

}  // namespace
