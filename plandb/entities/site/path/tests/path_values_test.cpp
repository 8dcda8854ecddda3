// The path's values: defaults, setters, centre line and bend points, extents, its record of
// versions 1 and 2, damaged and newer records, and its listing.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/extents.h"
#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/tests/path_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using areas_test::points3d;
using areas_test::row;
using T = AcDbDwgItemType;
using path_test::doubles;
using path_test::wayRecord;

// gtest builds a new fixture for each test, so every test runs with its own Drawing, and the
// materials one test adds do not reach the next.
class PathValues : public ::testing::Test {
 protected:
  drafting_test::Drawing drawing;
};

// The text an untouched path's listing must end with, two label and value pairs to a row. It is
// compared as one string, so the order of the rows, the number of decimals (four for angle and
// scale, two for the other reals) and the closing blank line are all part of the check. Only the
// area is passed in.
std::wstring defaultRows(const std::wstring& area) {
  return row(L"支路名称", L"\"\"", L"图案名称", L"\"\"") +
         row(L"图案角度", L"0.0000°", L"图案比例", L"1.0000") +
         row(L"路面材质", L"\"\"", L"挡边材质", L"\"\"") +
         row(L"路幅宽度", L"0.00", L"挡边宽度", L"0.20") +
         row(L"挡边高度", L"0.50", L"填充颜色", L"R:0 G:0 B:0") +
         row(L"柱子宽度", L"0.50", L"柱子间距", L"20.00") +
         row(L"每平米造价(元)", L"0.00", L"总造价(万元)", L"0.00") +
         row(L"显示底色", L"否", L"显示挡边", L"是") + row(L"显示图案", L"是", L"显示柱子", L"是") +
         row(L"显示中线", L"否", L"显示两端弯道", L"否") + row(L"面积", area, L"备注", L"\"\"") +
         L"\n";
}

TEST_F(PathValues, ANewPathHasTheDefaultsAndListsThem) {
  AcdbPxaxgWay way;
  double v = -1;
  // Pairs of getter and default, so that one loop covers them. Neighbouring rows expect different
  // values and v starts at -1; a getter that returns without writing leaves the previous value
  // behind and fails.
  const std::pair<Acad::ErrorStatus (AcdbPxaxgWay::*)(double&) const, double> reals[] = {
      {&AcdbPxaxgWay::width, 0},       {&AcdbPxaxgWay::pillarDist, 20},
      {&AcdbPxaxgWay::pillarWid, 0.5}, {&AcdbPxaxgWay::borderwid, 0.2},
      {&AcdbPxaxgWay::borderhgt, 0.5}, {&AcdbPxaxgWay::patang, 0},
      {&AcdbPxaxgWay::patscale, 1},    {&AcdbPxaxgWay::cost, 0}};
  for (const auto& [get, want] : reals) {
    EXPECT_EQ((way.*get)(v), Acad::eOk);
    EXPECT_EQ(v, want);
  }
  int flag = -1;
  const std::pair<Acad::ErrorStatus (AcdbPxaxgWay::*)(int&) const, int> flags[] = {
      {&AcdbPxaxgWay::viewcentlnflg, 0}, {&AcdbPxaxgWay::viewhatchflg, 1},
      {&AcdbPxaxgWay::viewsoildflg, 0},  {&AcdbPxaxgWay::viewBordflg, 1},
      {&AcdbPxaxgWay::viewpillarflg, 1}, {&AcdbPxaxgWay::viewarcflg, 0},
      {&AcdbPxaxgWay::viewsectflg, 0}};
  for (const auto& [get, want] : flags) {
    (way.*get)(flag);
    EXPECT_EQ(flag, want);
  }
  // A new path has no materials: both ids are null, which the listing shows as two double quotes.
  EXPECT_TRUE(way.materialId().isNull());
  EXPECT_TRUE(way.borderId().isNull());
  drafting_test::expectListingEndsWith(way, defaultRows(L"0.00"));
}

TEST_F(PathValues, SettersKeepTheirRanges) {
  struct Case {
    Acad::ErrorStatus (AcdbPxaxgWay::*set)(double);
    Acad::ErrorStatus (AcdbPxaxgWay::*get)(double&) const;
    double given, stored;
  };
  // A value out of range is replaced, not refused, and the setter still answers eOk. Widths of 0
  // or less become 0.001, negative curb and post sizes become 0, and a pattern scale of 0 or less
  // becomes 1. Angle and cost take negative values as they are. pillarWid shows the replacing: it
  // starts at 0.5, and after -0.5 it reads 0 instead of the old 0.5.
  const Case cases[] = {
      {&AcdbPxaxgWay::setWidth, &AcdbPxaxgWay::width, 0, 0.001},
      {&AcdbPxaxgWay::setWidth, &AcdbPxaxgWay::width, -3, 0.001},
      {&AcdbPxaxgWay::setWidth, &AcdbPxaxgWay::width, 4, 4},
      {&AcdbPxaxgWay::setBorderwid, &AcdbPxaxgWay::borderwid, -1, 0},
      {&AcdbPxaxgWay::setBorderhgt, &AcdbPxaxgWay::borderhgt, -1, 0},
      {&AcdbPxaxgWay::setPillarDist, &AcdbPxaxgWay::pillarDist, -1, 0},
      {&AcdbPxaxgWay::setPillarDist, &AcdbPxaxgWay::pillarDist, 0, 0},
      {&AcdbPxaxgWay::setPillarWid, &AcdbPxaxgWay::pillarWid, -0.5, 0},
      {&AcdbPxaxgWay::setPatscale, &AcdbPxaxgWay::patscale, 0, 1},
      {&AcdbPxaxgWay::setPatscale, &AcdbPxaxgWay::patscale, -2, 1},
      {&AcdbPxaxgWay::setPatang, &AcdbPxaxgWay::patang, -1, -1},
      {&AcdbPxaxgWay::setCost, &AcdbPxaxgWay::cost, -5, -5},
  };
  for (const Case& c : cases) {
    AcdbPxaxgWay way;
    EXPECT_EQ((way.*c.set)(c.given), Acad::eOk);
    // No row stores 99, so a getter that writes nothing is noticed.
    double v = 99;
    (way.*c.get)(v);
    EXPECT_EQ(v, c.stored) << c.given;
  }
  // An erased material is stored null and lists as two double quotes.
  AcDbHardPointerId stone, gone;
  ASSERT_EQ(M_AddNonMat(CString(L"石材"), 0x808080, stone), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"已删"), 0x808080, gone), 1);
  {
    // Erasing needs the material open for write. The inner block ends that opening before the path
    // is given the id, which by then is not null but names an erased object.
    Opened<AcDbObject> material(gone, AcDb::kForWrite);
    material->erase();
  }
  AcdbPxaxgWay way;
  way.setMaterialId(stone);
  way.setBorderId(gone);
  EXPECT_EQ(way.materialId(), AcDbObjectId(stone));
  EXPECT_TRUE(way.borderId().isNull());
  // One row is searched for anywhere in the output, as only the two material names matter here.
  CapturedOutput out;
  way.list();
  EXPECT_NE(out.text().find(row(L"路面材质", L"\"石材\"", L"挡边材质", L"\"\"")),
            std::wstring::npos);
}

TEST_F(PathValues, CentreLineBendPointsAndExtents) {
  AcdbPxaxgWay way;
  // A line needs at least two vertices; with one, setPline answers 0 and the path stays without a
  // line.
  EXPECT_EQ(way.setPline(points3d({{1, 1, 0}}), doubles({})), 0);
  AcGePoint3dArray got;
  // The 7 is there to be cleared: getPline replaces what its arguments held, and it answers 1 even
  // when the path has no vertices.
  AcGeDoubleArray bulges = doubles({7});
  EXPECT_EQ(way.getPline(got, bulges), 1);
  EXPECT_TRUE(got.isEmpty());
  EXPECT_TRUE(bulges.isEmpty());
  // Two vertices with one bulge are accepted: the bulge list may be shorter than the vertex list
  // and comes back with the length it was given.
  ASSERT_EQ(way.setPline(points3d({{10, 10, 2}, {20, 15, 3}}), doubles({0.5})), 1);
  EXPECT_EQ(way.setPline(points3d({{5, 5, 0}}), doubles({})), 0);  // the old line stays
  way.getPline(got, bulges);
  ASSERT_EQ(got.length(), 2);
  EXPECT_EQ(got[1], AcGePoint3d(20, 15, 3));
  EXPECT_EQ(bulges.length(), 1);

  // Bend points 0 to 7; others read and write nothing.
  for (int index : {-1, 8}) {
    // Both calls answer 1 for an index out of range, so the return value does not tell the caller.
    // The untouched (7, 7, 7) shows that nothing was read.
    AcGePoint3d p(7, 7, 7);
    EXPECT_EQ(way.setArcPoints(index, AcGePoint3d(1, 2, 3)), 1);
    EXPECT_EQ(way.getArcPoints(index, p), 1);
    EXPECT_EQ(p, AcGePoint3d(7, 7, 7)) << index;
  }
  way.setArcPoints(7, AcGePoint3d(30, 40, 1));
  AcGePoint3d p;
  way.getArcPoints(7, p);
  EXPECT_EQ(p, AcGePoint3d(30, 40, 1));

  // The extents hold the vertices and all eight bend points, the unset ones at the origin.
  AcDbExtents extents;
  // Seven bend points are still at the origin and give the minimum (0, 0, 0). The maximum mixes
  // two sources: x 30 and y 40 come from bend point 7, z 3 from the vertex (20, 15, 3).
  ASSERT_EQ(way.getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(30, 40, 3));
  double v = 0;
  int colour = 0;
  CString text;
  EXPECT_EQ(way.getData(0, v, colour, text), Acad::eOk);
  EXPECT_EQ(way.setData(0, 1, 1, L"x"), Acad::eOk);
}

// A path filled with values unlike the defaults.
std::unique_ptr<AcdbPxaxgWay> filledPath() {
  // setArcPts comes after the line and the width because the bend points are worked out from both.
  // Called earlier, it would not have this path's geometry to work from.
  auto way = std::make_unique<AcdbPxaxgWay>();
  way->setPline(points3d({{0, 0, 1}, {20, 0, 2}, {30, 10, 3}}), doubles({0, 0.3, 0}));
  way->setWidth(4);
  way->setArcPts(2);
  way->setViewsectflg(1);
  way->setViewcentlnflg(1);
  way->setHatchColor(0x00FF8000);
  way->setPatnm(L"NET");
  way->setName(L"支路");
  way->setRemark(L"备注一");
  way->setCost(150);
  return way;
}

TEST_F(PathValues, TheRecordOfVersionTwoRoundTripsItemByItem) {
  auto way = filledPath();
  // The item types in filing order: the version, a counted list of 3 vertices, a counted list of 3
  // bulges, the 8 bend points, then the fixed values, 42 items in all. The reader takes items by
  // position, so adding, dropping or moving one makes existing records unreadable unless the
  // version changes with it.
  std::vector<T> items = {T::kUInt16, T::kUInt32};
  drafting_test::repeat(items, {T::kPoint3d}, 3);
  items.push_back(T::kUInt32);
  drafting_test::repeat(items, {T::kDouble}, 3);
  drafting_test::repeat(items, {T::kPoint3d}, 8);
  drafting_test::repeat(items, {T::kDouble}, 4 + 5);
  // Version 2 files seven switches where version 1 has six; the added one is viewsectflg.
  drafting_test::repeat(items, {T::kBoolean}, 7);
  items.push_back(T::kUInt32);
  drafting_test::repeat(items, {T::kDouble}, 3);
  drafting_test::repeat(items, {T::kHardPointerId}, 2);
  drafting_test::repeat(items, {T::kString}, 3);
  EXPECT_EQ(drafting_test::recordItems(*way), items);

  RecordingDwgFiler out;
  ASSERT_EQ(way->dwgOutFields(&out), Acad::eOk);
  Acad::ErrorStatus status;
  auto read = drafting_test::readRecord<AcdbPxaxgWay>(out, status);
  ASSERT_EQ(status, Acad::eOk);
  // Values that differ from the defaults are compared, so a field the reader skipped would show
  // its default and fail.
  const plandb::path::PathData &a = way->data(), &b = read->data();
  EXPECT_EQ(b.vertices, a.vertices);
  EXPECT_EQ(b.bulges, a.bulges);
  EXPECT_EQ(b.arcPoints, a.arcPoints);
  EXPECT_EQ(b.trims, a.trims);
  EXPECT_EQ(b.viewsectflg, 1);
  EXPECT_EQ(b.viewcentlnflg, 1);
  EXPECT_EQ(b.hatchColor, 0x00FF8000u);
  EXPECT_EQ(b.width, 4);
  EXPECT_EQ(b.cost, 150);
  EXPECT_EQ(b.patnm, CString(L"NET"));
  EXPECT_EQ(b.name, CString(L"支路"));
  EXPECT_EQ(b.remark, CString(L"备注一"));
}

TEST_F(PathValues, OlderNewerAndDamagedRecords) {
  struct Case {
    const char* what;
    Adesk::UInt16 version;
    // The number of switches written to the record, which has to suit the version for the later
    // items to line up.
    int flags;
    double trim;
    Adesk::UInt32 count;
    Acad::ErrorStatus status;
    int vertices;  // read back; 0 when nothing was taken
  };
  const Case cases[] = {
      {"version 1: six flags, the profile switch kept", 1, 6, 1, 2, Acad::eOk, 2},
      {"version 2, a trim distance of -2", 2, 7, -2, 2, Acad::eOk, 2},
      {"version 3 stays a proxy", 3, 7, 1, 2, Acad::eMakeMeProxy, 0},
      {"version 0 with items stays a proxy", 0, 7, 1, 2, Acad::eMakeMeProxy, 0},
      {"a count past the record stays a proxy", 2, 7, 1, 100000000, Acad::eMakeMeProxy, 0},
  };
  for (const Case& c : cases) {
    RecordingDwgFiler f;
    wayRecord(f, c.version, c.flags, c.trim, c.count);
    AcdbPxaxgWay way;
    // Set before reading to tell three outcomes apart from one field: a version 2 record
    // overwrites it with 0, a version 1 record has no such item and leaves 1, and a refused record
    // leaves 1 as well.
    way.setViewsectflg(1);
    AcDbBufferFiler in = f.reader();
    EXPECT_EQ(way.dwgInFields(&in), c.status) << c.what;
    // A refused record must leave the path without vertices, so the refusal comes before anything
    // is stored.
    EXPECT_EQ(way.data().vertices.length(), c.vertices) << c.what;
    EXPECT_EQ(way.data().viewsectflg, c.vertices && c.version == 2 ? 0 : 1) << c.what;
    if (c.vertices == 0) continue;
    EXPECT_EQ(way.data().name, CString(L"旧路")) << c.what;
    EXPECT_EQ(way.data().hatchColor, 0xFFu) << c.what;
    // A negative trim distance is read as 0: the -2 of the second case gives 0, the 1 of the first
    // stays 1.
    for (double t : way.data().trims) EXPECT_EQ(t, c.trim < 0 ? 0 : c.trim) << c.what;
  }
  // A version 0 that ends at its version reads nothing.
  RecordingDwgFiler empty;
  // Unlike the version 0 case above, no item follows the version here, and the answer is eOk
  // instead of eMakeMeProxy.
  drafting_test::startRecord<AcdbPxaxgWay>(empty, 0);
  Acad::ErrorStatus status;
  auto way = drafting_test::readRecord<AcdbPxaxgWay>(empty, status);
  EXPECT_EQ(status, Acad::eOk);
  EXPECT_TRUE(way->data().vertices.isEmpty());
}

TEST_F(PathValues, NewerAndVersionZeroRecordsStayProxiesByteForByte) {
  // When dwgInFields answers eMakeMeProxy the host keeps the record's data in a proxy and writes
  // it back unchanged, so saving a drawing that holds newer paths loses nothing.
  drafting_test::expectProxyKeptByteForByte(new drafting_test::NewerRecord<AcdbPxaxgWay>);
}

}  // namespace
