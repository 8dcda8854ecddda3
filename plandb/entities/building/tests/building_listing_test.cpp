// The building's listing: the host's lines, then 32 rows of two labelled columns.
#include <memory>

#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/entities/building/tests/sample/building_sample.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace buildingtest;
using BuildingListing = BuildingTest;

// Left columns cut at 40 characters, right columns as they come; lengths and areas with two
// decimals, names quoted, switches 是 or 否, colours as their parts, angles in degrees.
TEST_F(BuildingListing, SampleBuildingListsItsThirtyTwoRows) {
  std::unique_ptr<AcDbPxaBuild> b(building_sample::courtyardBuilding());
  const std::wstring rows =
      L"\n      建筑名称:  \"1号楼\"                          建筑类型:  \"住宅\""
      L"\n      建筑高度:  21.75                          建筑标高:  0.00"
      L"\n     底层架空高:  0.00                        建筑基底面积:  720.00"
      L"\n    屋顶建筑面积:  24.00                         坡屋顶面积:  0.00"
      L"\n    阳台建筑面积:  22.50                         总建筑面积:  4366.50"
      L"\n      建筑层数:  6                           总户数:  48"
      L"\n      地下层数:  0                          群楼层数:  0"
      L"\n      天井个数:  1                          窗洞个数:  108"
      L"\n    阴影长度参数:  0.20                           车位数:  20"
      L"\n      女儿墙高:  0.75                          墙面材质:  \"墙面-米黄\""
      L"\n     平屋顶材质:  \"屋面-深灰\"                         坡屋顶材质:  \"\""
      L"\n     坡屋檐材质:  \"\"                          窗户材质:  \"玻璃-蓝灰\""
      L"\n      阳台材质:  \"栏杆-灰\"                          单窗贴图:  是"
      L"\n     坡屋顶点数:  0                         坡屋顶面数:  0"
      L"\n      窗户个数:  108                          阳台个数:  5"
      L"\n     详图线条数:  0                         附建墙线数:  1"
      L"\n    屋顶构件点数:  0                        屋顶构件面数:  0"
      L"\n     屋顶墙点数:  0                         屋顶墙面数:  0"
      L"\n    普通构件点数:  0                        普通构件面数:  0"
      L"\n      显示窗框:  是                          显示阳台:  是"
      L"\n      显示填充:  是                          显示层数:  是"
      L"\n      显示阴影:  是                          显示内线:  是"
      L"\n      显示详图:  否                          显示虚线:  否"
      L"\n      显示柱子:  是                        是否现状建筑:  否"
      L"\n    层数标注替换:  \"\"                    "
      L"\n      标注位置:  X=32.50 Y=16.50 Z=0.00            文字高度:  2.00"
      L"\n      粗线宽度:  0.80                          内线偏移:  1.60"
      L"\n      起始颜色:  R:200 G:220 B:255                 终止颜色:  R:120 G:160 B:230"
      L"\n      色变角度:  0.00°                          渐变类型:  0"
      L"\n      阴影颜色:  R:170 G:170 B:170                 阴影角度:  135.00°"
      L"\n  每平米造价(元):  3500.00                       总造价(万元):  1528.28"
      L"\n      字体样式:  \"\"                            备注:  \"样例\"\n";

  drafting_test::expectListingEndsWith(*b, rows);
}

// No outline lists no courtyard; a type above 12 lists as others; the face count of a face list
// is its length.
TEST_F(BuildingListing, EmptyBuildingAndOddValues) {
  AcDbPxaBuild b;
  b.setBudtype(40);
  b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {4, 0, 0}, {2, 2, 3}}, AcGePoint2dArray{},
                  AcGeIntArray{3, 0, 1, 2});
  CapturedOutput out;
  b.list();
  const std::wstring& text = out.text();
  EXPECT_NE(text.find(L"建筑类型:  \"其它\""), std::wstring::npos);
  EXPECT_NE(text.find(L"天井个数:  0 "), std::wstring::npos);
  EXPECT_NE(text.find(L"坡屋顶点数:  3 "), std::wstring::npos);
  EXPECT_NE(text.find(L"坡屋顶面数:  4\n"), std::wstring::npos);
}

}  // namespace
