// The elevation-point form, its ratios in the registry, the point-file reader and the TIN
// triangles.
#include <fstream>

#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/db/polyline3d.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "text/common/sel_set.h"
#include "text/common/text_files.h"
#include "text/terrain/common/lsd_csv.h"
#include "text/terrain/common/terrain_pickers.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/common/tin_triangles.h"

namespace {

using terraintest::TerrainTest;

class ElevationPointForm : public TerrainTest {};

// The label offsets 2.1 and 1.75 go right and down from the point: 100 + 2.1 = 102.1 and 200 -
// 1.75 = 198.25, with the z kept at 45.678.
TEST_F(ElevationPointForm, APointIsADiscOfTheRadiusAndALabelBelowRight) {
  AcDbObjectId style;
  const CString layer = M_GetLayerText(L"DX-LSD", 1);
  text::MakeLsdPoint(AcGePoint3d(100, 200, 45.678), 0.35, 3.5, layer, style, 2.1, 1.75);
  const auto polylines = all<AcDbPolyline>();
  const auto texts = all<AcDbText>();
  ASSERT_EQ(polylines.size(), 1u);
  ASSERT_EQ(texts.size(), 1u);
  Opened<AcDbPolyline> marker(polylines[0], AcDb::kForRead);
  AcGePoint2d first, second;
  marker->getPointAt(0, first);
  marker->getPointAt(1, second);
  // The vertices lie half the radius, 0.175, either side of the centre and the line is 0.35 wide,
  // so the band runs from the centre out to 0.35 and fills the disc. Position and width depend on
  // the radius together.
  EXPECT_EQ(first, AcGePoint2d(100.175, 200));
  EXPECT_EQ(second, AcGePoint2d(99.825, 200));
  double bulge = 0, width = 0;
  marker->getBulgeAt(1, bulge);
  marker->getConstantWidth(width);
  // A bulge of 1 bends a segment into a half circle; two of them close the ring.
  EXPECT_EQ(bulge, 1.0);
  EXPECT_EQ(width, 0.35);
  EXPECT_TRUE(marker->isClosed());
  EXPECT_EQ(marker->elevation(), 45.678);
  // 256 is ByLayer, so the marker shows the colour of its layer.
  EXPECT_EQ(marker->colorIndex(), 256);
  Opened<AcDbText> label(texts[0], AcDb::kForRead);
  EXPECT_EQ(label->textStringCopy(), L"45.68");
  EXPECT_TRUE(label->position().isEqualTo(AcGePoint3d(102.1, 198.25, 45.678)));
  EXPECT_EQ(label->height(), 3.5);
  EXPECT_EQ(M_GetEntLayer(label.get()), layer);
  EXPECT_EQ(M_GetEntLayer(marker.get()), layer);
}

TEST_F(ElevationPointForm, RatiosComeFromTheRegistryAndAreStoredWithTwoDecimals) {
  struct Case {
    const wchar_t* stored;  // nullptr: the value is missing
    double read;
  };
  // A missing value falls back to 0.6, but a stored one that is no number reads as 0, not as the
  // default. Leading blanks and trailing letters do no harm, so " 1.5x" gives 1.5.
  for (const Case& c : {Case{nullptr, 0.6}, Case{L"0.8", 0.8}, Case{L"abc", 0}, Case{L" 1.5x", 1.5}}) {
    if (c.stored)
      TestRegistry::set(L"lsd_disx", c.stored);
    else
      TestRegistry::remove(L"lsd_disx");
    EXPECT_EQ(text::readLsdRatios().disx, c.read) << (c.stored ? c.stored : L"missing");
  }
  // The first ratio lands in lsd_disx and the third in lsd_disr; 0.628 is rounded to 0.63 and 0.1
  // is padded to 0.10.
  text::storeLsdRatios({0.628, 0.5, 0.1});
  CString stored;
  ASSERT_TRUE(M_GetPxaReg(L"lsd_disx", stored));
  EXPECT_EQ(stored, L"0.63");
  M_GetPxaReg(L"lsd_disr", stored);
  EXPECT_EQ(stored, L"0.10");
}

class PointFileReader : public TerrainTest {
 protected:
  TemporaryFolder folder{L"lsdcsv"};
  // Each call overwrites the same points.csv, so a path from an earlier call sees the new bytes.
  // Binary mode keeps the line breaks exactly as given, and the temporary stream is closed at the
  // end of its statement, before a reader opens the file.
  CString file(const std::string& bytes) {
    const CString path = folder.path() + L"/points.csv";
    std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(PointFileReader, LinesOfFiveOrThreeFieldsArePointsInFileOrderAndTheRestAreCounted) {
  // The cut at 254 bytes leaves "1,," and 251 sevens, which is three fields with an empty second
  // one, hence the reason expected below. The other 9 sevens and ",2,3" would make a valid x,y,z
  // line of their own, so the single expected point also proves that the rest of a cut line is
  // dropped.
  const std::string longLine = "1,," + std::string(260, '7') + ",2,3\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<AcGePoint3d> points;
    int unread;
    const wchar_t* first;  // the first unread line with its reason
  };
  // With five fields the coordinates start at field 3, which is why the header is refused for its
  // "X" and not for its first column. A last line may lack its break after other lines, but a file
  // with no break at all gives neither a point nor an unread line.
  for (const Case& c : std::vector<Case>{
           {"the example line", "0,,500.5000,1200.2500,35.6000\r\n", {{500.5, 1200.25, 35.6}}, 0,
            L""},
           {"plain x,y,z lines", "500.5,1200.25,35.6\r\n501,1201,36\r\n",
            {{500.5, 1200.25, 35.6}, {501, 1201, 36}}, 0, L""},
           {"a header is no point", text::toSystemBytes(L"序号,编码,X,Y,Z\r\n1,,1,2,3\r\n"),
            {{1, 2, 3}}, 1, L"line 1: field 3 \"X\" is no number"},
           {"a last line without break", "0,,1,2,3\r\n1,,4,5,6", {{1, 2, 3}, {4, 5, 6}}, 0, L""},
           {"one point line without break", "0,,1,2,3", {}, 0, L""},
           {"a sixth field; a blank line is no line", "0,,1,2,3,9\r\n\r\n1,,4,5,6\n", {{4, 5, 6}},
            1, L"line 1: 6 fields where a point has x,y,z or number,code,x,y,z"},
           {"past 254 bytes a line is cut", longLine + "2,,1,1,1\n", {{1, 1, 1}}, 1,
            L"line 1: field 2 \"\" is no number"},
           {"a field that is no number", "0,,abc,2.5m,1\r\n", {}, 1,
            L"line 1: field 3 \"abc\" is no number"},
           {"a number that is not finite", "1,2,nan\r\n1,2,3\r\n", {{1, 2, 3}}, 1,
            L"line 1: field 3 \"nan\" is no number"},
           {"a number with a unit reads as the number", "0,,1,2.5m,3\r\n", {{1, 2.5, 3}}, 0, L""},
       }) {
    AcGePoint3dArray points;
    text::LsdUnreadLines unread;
    const int read = text::ReadLsdCsv(file(c.bytes), points, nullptr, &unread);
    // One good line is enough for 1, even when others were unread.
    EXPECT_EQ(read, c.points.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(std::vector<AcGePoint3d>(points.begin(), points.end()), c.points) << c.what;
    EXPECT_EQ(unread.count, c.unread) << c.what;
    EXPECT_EQ(std::wstring(unread.first.GetString()), c.first) << c.what;
  }
}

TEST_F(PointFileReader, TheLinesKeepTheirEmptyLastLineAndAMissingFileSaysWhy) {
  std::vector<CString> lines;
  // The text after the last break counts as a line, so two terminated lines give three entries.
  EXPECT_EQ(text::ReadTextLines(file("a\r\nb\r\n"), lines), 1);
  EXPECT_EQ(lines, (std::vector<CString>{L"a", L"b", L""}));
  CString why;
  // The vector still holds the three lines read above; a failed read has to empty it as well as
  // give the reason.
  EXPECT_EQ(text::ReadTextLines(folder.path() + L"/gone.csv", lines, &why), 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(why.IsEmpty());
}

TEST_F(PointFileReader, WrittenLinesReadBackToFourDecimals) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(500.5, 1200.25, 35.6));
  points.append(AcGePoint3d(-1.23456, 2, 3.00004));
  // Numbering starts at 0 and the second field stays empty, which is the five-field form the
  // reader takes. -1.23456 is rounded to -1.2346 and 3.00004 to 3.0000.
  const std::vector<CString> lines = text::formatLsdLines(points);
  EXPECT_EQ(lines, (std::vector<CString>{L"0,,500.5000,1200.2500,35.6000",
                                         L"1,,-1.2346,2.0000,3.0000"}));
}

class TinTriangles : public TerrainTest {};

TEST_F(TinTriangles, ATriangleIsARedClosedPolylineOfItsCornersInOrder) {
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  text::AddTinTriangle(layer, {0, 0, 1}, {10, 0, 2}, {0, 10, 3});
  const auto made = all<AcDb3dPolyline>();
  ASSERT_EQ(made.size(), 1u);
  {
    Opened<AcDb3dPolyline> triangle(made[0], AcDb::kForRead);
    EXPECT_TRUE(triangle->isClosed());
    EXPECT_EQ(triangle->colorIndex(), 1);
    EXPECT_EQ(M_GetEntLayer(triangle.get()), layer);
  }
  AcGePoint3dArray corners;
  EXPECT_EQ(text::GetTriangleVertices(made[0], corners), 1);
  EXPECT_EQ(std::vector<AcGePoint3d>(corners.begin(), corners.end()),
            (std::vector<AcGePoint3d>{{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}));
  AcGePoint3dArray none;
  // A lightweight polyline does not open as an AcDb3dPolyline, so the call returns 0 before it
  // reads a vertex.
  EXPECT_EQ(text::GetTriangleVertices(add(new AcDbPolyline), none), 0);
}

TEST_F(TinTriangles, SelectingFindsThePolylinesOfTheLayerOrSaysThereAreNone) {
  text::CSelSet selection;
  // The quiet call comes first and must print nothing, so that the output after the second call
  // can be compared with the message alone.
  EXPECT_EQ(text::SelectTinTriangles(selection, 1, 0), 0);
  EXPECT_EQ(printed.text(), L"");
  EXPECT_EQ(text::SelectTinTriangles(selection, 0, 0), 0);
  EXPECT_EQ(printed.text(), L"\n请先用\"三角剖分(DELAUNAY)\"命令建立三角网");
  text::AddTinTriangle(M_GetLayerText(L"DX-3DM", 1), {0, 0, 1}, {10, 0, 2}, {0, 10, 3});
  add(new AcDbPolyline, L"DX-3DM");  // a lightweight polyline is no old-style one
  EXPECT_EQ(text::SelectTinTriangles(selection, 0, 0), 1);
  EXPECT_EQ(selection.length(), 1);
  EXPECT_TRUE(selection.owned());
  selection.Free();
  EXPECT_FALSE(selection.owned());
}

class TerrainPickers : public TerrainTest {
 protected:
  // The model class is registered before the tests make or open one. The base SetUp has to be
  // called from here, or system variables and module state would carry over from an earlier test.
  void SetUp() override {
    plandb::registerClassesOnce();
    TerrainTest::SetUp();
  }
  AcDbObjectId terrain() { return add(new AcdbPxaxgDixin); }
};

TEST_F(TerrainPickers, OnlyTerrainModelsArePickedAndNothingAnswersZero) {
  const AcDbObjectId first = terrain();
  add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  const AcDbObjectId second = terrain();
  AcDbObjectIdArray ids;
  // "all" takes in the line between the two models as well, so the result shows the filter at
  // work; the empty answer ends the selection.
  answer({L"all", L""});
  EXPECT_EQ(text::PickTerrainEntities(ids), 1);
  EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()),
            (std::vector<AcDbObjectId>{first, second}));
  EXPECT_NE(printed.text().find(L"\n选择三角网模型(PXAXGDIXIN实体):"), std::wstring::npos);
  AcDbObjectIdArray none;
  answer({L"*cancel*"});
  EXPECT_EQ(text::PickTerrainEntities(none), 0);
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(TerrainPickers, TheSinglePickTakesOneModel) {
  terrain();
  const AcDbObjectId second = terrain();
  AcDbObjectIdArray ids;
  std::wstring handle;
  {
    Opened<AcdbPxaxgDixin> picked(second, AcDb::kForRead);
    handle = picked->handle().text();
  }
  // The handle names the second model, so a pick that merely took the first one would fail. No
  // empty answer follows, because a single pick ends by itself.
  answer({handle});
  EXPECT_EQ(text::PickTerrainEntity(ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], second);
}

}  // namespace
