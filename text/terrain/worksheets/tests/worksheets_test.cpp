// Elevation points and polyline vertices exchanged with workbooks: the columns found, the rows
// read and written, the arcs' radii and angles, the search of the elevation data, and the
// commands through their file and sheet choosers.
#include "text/terrain/worksheets/worksheets.h"

#include <cmath>

#include "host/base/paths.h"
#include "host/db/polyline2d.h"
#include "host/ed/sysvars.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "text/common/tests/run_as_command.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/worksheets/worksheets_commands.h"
#include "text/terrain/worksheets/worksheets_memory.h"

namespace {

using terraintest::TerrainTest;

// A sheet is one flat list, row after row; only the column count given beside it tells where a row
// ends.
CStringArray cellsOf(std::initializer_list<const wchar_t*> cells) {
  CStringArray all;
  for (const wchar_t* cell : cells) all.Add(cell);
  return all;
}

TEST(Worksheets, ElevationPointsComeFromTheXYAndZColumnsFoundIgnoringCase) {
  struct Case {
    const char* what;
    CStringArray cells;
    int columns;
    bool read;
    std::vector<AcGePoint3d> points;
  };
  // The sheet's Y becomes the drawing's x and its X the drawing's y, so Y 10 and X 20 give (10,
  // 20). With two X columns the row 1, 2, 3, 4 takes 3 as X and gives (2, 3, 4).
  const Case cases[] = {
      {"Y, X, H: no Z column gives height 0",
       cellsOf({L"Y", L"X", L"H", L"10", L"20", L"5", L"30", L"40", L"6"}),
       3,
       true,
       {{10, 20, 0}, {30, 40, 0}}},
      {"lower-case heads",
       cellsOf({L"x", L"y", L"z", L"20", L"10", L"5.5"}),
       3,
       true,
       {{10, 20, 5.5}}},
      {"the later of two X columns counts; empty cells skip the row",
       cellsOf({L"X", L"Y", L"X", L"Z", L"1", L"2", L"3", L"4", L"1", L"", L"3", L"4"}),
       4,
       true,
       {{2, 3, 4}}},
      {"a cell that is no number reads as 0",
       cellsOf({L"X", L"Y", L"Z", L"a", L"2", L"b"}),
       3,
       true,
       {{2, 0, 0}}},
      {"no X column", cellsOf({L"Y", L"Z", L"1", L"2"}), 2, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<AcGePoint3d> points;
    EXPECT_EQ(text::lsdPointsOfSheet({c.cells, c.columns}, points), c.read) << c.what;
    // The points are compared for the failing case too, where the list must stay empty.
    EXPECT_EQ(points, c.points) << c.what;
  }
}

TEST(Worksheets, ElevationRowsSwapXAndY) {
  AcGePoint3dArray points;
  points.append({500.5, 1200.25, 35.6});
  points.append({1, 2, 3});
  const CStringArray rows = text::lsdRows(points);
  // Two head rows come first, the names and then the names with their types, followed by one row
  // per point.
  ASSERT_EQ(rows.GetSize(), 4);
  EXPECT_EQ(rows[0], L"序号,X,Y,Z");
  EXPECT_EQ(rows[1], L"序号 NUMBER,X DOUBLE,Y DOUBLE,Z DOUBLE");
  // The numbering starts at 0, and the drawing's y of 1200.25 stands in the X column with three
  // decimals.
  EXPECT_EQ(rows[2], L"0,1200.250,500.500,35.600");
  EXPECT_EQ(rows[3], L"1,2.000,1.000,3.000");
}

TEST(Worksheets, PolylineVerticesTakeYAsXAndTheirArcsFromTheAngle) {
  struct Case {
    const char* what;
    CStringArray cells;
    int columns;
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
  };
  // A bulge is the tangent of a quarter of the arc's angle, so 180 degrees give tan 45 = 1.
  // Without an angle column the bulge is 0.
  const Case cases[] = {
      {"lower-case heads in any order",
       cellsOf({L"y", L"序号", L"x", L"200", L"0", L"100"}),
       3,
       {{200, 100}},
       {0}},
      {"角度 as first column, 180 is bulge 1",
       cellsOf({L"角度", L"X", L"Y", L"180", L"0", L"0", L"0", L"0", L"10"}),
       3,
       {{0, 0}, {10, 0}},
       {1, 0}},
  };
  for (const Case& c : cases) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    ASSERT_TRUE(text::polylineOfSheet({c.cells, c.columns}, points, bulges)) << c.what;
    ASSERT_EQ(points.length(), int(c.points.size())) << c.what;
    for (int i = 0; i < points.length(); ++i) {
      EXPECT_EQ(points[i], c.points[i]) << c.what;
      EXPECT_NEAR(bulges[i], c.bulges[i], 1e-12) << c.what;
    }
  }
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  // The angle column alone does not help: without Y the sheet is refused.
  EXPECT_FALSE(text::polylineOfSheet({cellsOf({L"X", L"角度"}), 2}, points, bulges));
}

TEST(Worksheets, PolylineRowsGiveRadiusAndAngleToTheNextVertexOfTheWholeList) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  // A half circle from (0,0) to (10,0), then the second polyline's vertices; the last vertex of
  // the first has a quarter arc to the second's first.
  for (const auto& [p, b] : std::initializer_list<std::pair<AcGePoint3d, double>>{
           {{0, 0, 0}, 1},
           {{10, 0, 0}, std::tan(3.14159265358979323846 / 8)},
           {{10, 10, 0}, 0},
           {{20, 10, 1}, -1}}) {
    points.append(p);
    bulges.append(b);
  }
  const CStringArray rows = text::polylineRows(points, bulges);
  ASSERT_EQ(rows.GetSize(), 6);
  EXPECT_EQ(rows[0], L"序号,X,Y,Z,半径,角度");
  EXPECT_EQ(rows[1], L"序号 NUMBER,X DOUBLE,Y DOUBLE,Z DOUBLE,半径 DOUBLE,角度 DOUBLE");
  // The chord from (0, 0) to (10, 0) is the diameter of the half circle, hence the radius 5.
  EXPECT_EQ(rows[2], L"0,0.000,0.000,0.000,5.000,180.000000");
  // The bulge tan(pi/8) is a quarter circle. Its chord of 10 gives the radius 10 / (2 sin 45) =
  // 7.071.
  EXPECT_EQ(rows[3], L"1,0.000,10.000,0.000,7.071,90.000000");
  // A straight segment is written with radius 0 and angle 0.
  EXPECT_EQ(rows[4], L"2,10.000,10.000,0.000,0.000,0.000000");
  EXPECT_EQ(rows[5], L"3,10.000,20.000,1.000,0.000,0.000000") << "the last vertex has no arc";
}

TEST(Worksheets, TheSearchFindsTheEarlierOfEqualPointsAndOnlyTrueRepeats) {
  AcGePoint3dArray points;
  // The height 12 occurs at (5, 0) and (7, 0) to test the tie, and (0, 0) occurs twice with
  // different heights to test what counts as a repeat.
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 10), AcGePoint3d(5, 0, 12), AcGePoint3d(0, 0, 11),
                               AcGePoint3d(7, 0, 12), AcGePoint3d(8, 0, 9)})
    points.append(p);
  AcGePoint3d found;
  ASSERT_TRUE(text::findLsdPoint(points, 0, found));
  EXPECT_EQ(found, AcGePoint3d(5, 0, 12));
  ASSERT_TRUE(text::findLsdPoint(points, 1, found));
  EXPECT_EQ(found, AcGePoint3d(8, 0, 9));
  EXPECT_FALSE(text::findLsdPoint(points, 2, found)) << "same place, heights 10 and 11";
  // This copy agrees with an earlier point in all three coordinates, which makes it a repeat.
  points.append({7, 0, 12});
  ASSERT_TRUE(text::findLsdPoint(points, 2, found));
  EXPECT_EQ(found, AcGePoint3d(7, 0, 12));
}

// Runs the commands on a real workbook in a temporary folder, with the file and sheet choosers
// answered by played steps.
class WorksheetCommands : public TerrainTest {
 protected:
  TemporaryFolder folder{L"pxa-worksheets"};
  CString book = joinPath(folder.path(), L"book.xlsx");

  void SetUp() override {
    plandb::registerClassesOnce();
    TerrainTest::SetUp();
    // With FILEDIA at 1 file names are asked for in a dialog, which is what the played file step
    // answers.
    M_SetSysVar(L"FILEDIA", 1);
  }
  void writeBook(std::initializer_list<const wchar_t*> rows) {
    CStringArray list;
    for (const wchar_t* row : rows) list.Add(row);
    // The second row given must hold the column types. A failed assertion here leaves only this
    // helper, not the test that called it.
    ASSERT_EQ(M_WriteToExcel(book, L"Data", list), 1);
  }
  void chooseBook() { play({(L"file " + std::wstring(book.GetString())).c_str()}); }
  CStringArray readBook(int& columns) {
    CStringArray cells;
    // The commands write without naming a sheet and their rows are found on Sheet1, while
    // writeBook names its sheet Data.
    EXPECT_EQ(M_ReadFromExcel(book, L"Sheet1", cells, columns), 1);
    return cells;
  }
  AcDbObjectId polyline(std::initializer_list<std::pair<AcGePoint2d, double>> vertices,
                        bool closed) {
    auto* pline = new AcDbPolyline;
    int i = 0;
    // Each bulge is stored at the vertex where its arc starts.
    for (const auto& [p, b] : vertices) pline->addVertexAt(i++, p, b);
    pline->setClosed(closed);
    return add(pline);
  }
};

TEST_F(WorksheetCommands, ReadLsdMakesAPointPerRowOrTellsTheMissingColumns) {
  // The column H is not taken as Z, so both points get height 0. The row of types does not count
  // as a point.
  writeBook({L"Y,X,H", L"Y NUMBER,X NUMBER,H NUMBER", L"10,20,5", L"30,40,6"});
  chooseBook();
  play({L"click ok"});
  EXPECT_TRUE(texttest::runAsCommand(L"ReadLsd", &text::ReadLsd));
  EXPECT_NE(printed.text().find(L"\n已输入了2个高程点!"), std::wstring::npos);
  EXPECT_EQ(markers(), (std::vector<AcGePoint3d>{{10, 20, 0}, {30, 40, 0}}));

  // Without an X column no point is made, but the closing message still follows with 0.
  writeBook({L"Y,Z", L"Y NUMBER,Z NUMBER", L"10,5"});
  printed.clear();
  chooseBook();
  play({L"click ok"});
  text::ReadLsd();
  // The whole output is compared, so any further message would fail the test.
  EXPECT_EQ(printed.text(), L"\n表的第一行应有X Y Z列名!\n已输入了0个高程点!");
  EXPECT_EQ(markers().size(), 2u);
}

TEST_F(WorksheetCommands, DwgOutLsdWritesThePointsSwapped) {
  addMarker({500.5, 1200.25, 35.6});
  chooseBook();
  EXPECT_TRUE(texttest::runAsCommand(L"DwgOutLsd", &text::DwgOutLsd));
  EXPECT_NE(printed.text().find(L"\n输出成功!"), std::wstring::npos);
  int columns = 0;
  const CStringArray cells = readBook(columns);
  ASSERT_EQ(columns, 4);
  // Eight cells are the head and one point in four columns; the row of types is not among them.
  // The point therefore starts at cell 4.
  ASSERT_EQ(cells.GetSize(), 8);
  EXPECT_EQ(cells[4], L"0");
  EXPECT_EQ(cells[5], L"1200.250");
  EXPECT_EQ(cells[6], L"500.500");
  EXPECT_EQ(cells[7], L"35.600");
}

// Every vertex of every picked model, in list order; a vertex two models share gives two points;
// nothing is printed.
TEST_F(WorksheetCommands, DixinOutLsdMakesAPointAtEveryVertexOfThePickedModels) {
  auto model = [&](std::initializer_list<AcGePoint3d> vertices) {
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : vertices) points.append(p);
    auto* terrain = new AcdbPxaxgDixin;
    EXPECT_EQ(terrain->setData(points), Acad::eOk);
    return add(terrain);
  };
  // The two models share the vertices (20, 0) and (0, 20), and each must give a point for both.
  model({{0, 0, 10}, {20, 0, 12}, {0, 20, 11}});
  model({{20, 0, 12}, {20, 20, 13}, {0, 20, 11}});
  addMarker({50, 50, 5});
  // The answer all covers the elevation marker too, but only the models may yield points.
  answer({L"all", L""});
  printed.clear();
  EXPECT_TRUE(texttest::runAsCommand(L"DixinOutLsd", &text::DixinOutLsd));
  EXPECT_EQ(printed.text().find(L"个"), std::wstring::npos) << "nothing is printed";
  EXPECT_EQ(markers(), (std::vector<AcGePoint3d>{{50, 50, 5},
                                                 {0, 0, 10},
                                                 {0, 20, 11},
                                                 {20, 0, 12},
                                                 {0, 20, 11},
                                                 {20, 0, 12},
                                                 {20, 20, 13}}))
      << "each model's vertices sorted by x, then y";
  answer({L""});
  text::DixinOutLsd();
  // Seven are the first marker and three vertices from each of the two models.
  EXPECT_EQ(markers().size(), 7u) << "nothing picked, nothing made";
}

TEST_F(WorksheetCommands, FindLsdZoomsToTheFoundPointAndKeepsAnAnswerOutOfRange) {
  addMarker({100, 200, 10});
  addMarker({300, 50, 30});
  // Mode 0 finds the highest point, the one with height 30.
  answer({L"0"});
  EXPECT_TRUE(texttest::runAsCommand(L"FindLsd", &text::FindLsd));
  EXPECT_NE(printed.text().find(L"\nX= 300.000,   Y= 50.000,   Z= 30.000"), std::wstring::npos);
  double size = 0;
  M_GetSysVar(L"VIEWSIZE", size);
  // VIEWSIZE is the height of the view in drawing units, here 70.
  EXPECT_NEAR(size, 20 * 3.5, 1e-6) << "a window 20 text heights high";
  printed.clear();
  answer({L"5"});
  text::FindLsd();
  EXPECT_EQ(printed.text().find(L"X="), std::wstring::npos);
  EXPECT_EQ(text::worksheetsMemory().findMode, 5);
  answer({L"1"});
  text::FindLsd();
  // The refused 5 was remembered and now stands as the default in the prompt, although the answer
  // 1 is used.
  EXPECT_NE(printed.text().find(L"<5>"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\nX= 100.000,   Y= 200.000,   Z= 10.000"), std::wstring::npos);
}

TEST_F(WorksheetCommands, ExcelInPlnBuildsAnOpenPolylineOrTellsTheMissingColumns) {
  // The heads mix small and capital letters. The first row, x 100 and Y 200, becomes the vertex
  // (200, 100), and its 180 degrees the bulge 1.
  writeBook({L"序号,x,Y,角度", L"序号 NUMBER,x NUMBER,Y NUMBER,角度 NUMBER", L"0,100,200,180",
             L"1,100,210,0"});
  chooseBook();
  play({L"click ok"});
  EXPECT_TRUE(texttest::runAsCommand(L"ExcelInPln", &text::ExcelInPln));
  const std::vector<AcDbObjectId> made = all<AcDbPolyline>();
  ASSERT_EQ(made.size(), 1u);
  Opened<AcDbPolyline> pline(made[0], AcDb::kForRead);
  ASSERT_EQ(pline->numVerts(), 2u);
  AcGePoint2d p;
  double bulge = 0;
  pline->getPointAt(0, p);
  pline->getBulgeAt(0, bulge);
  EXPECT_EQ(p, AcGePoint2d(200, 100));
  EXPECT_NEAR(bulge, 1, 1e-12);
  EXPECT_FALSE(pline->isClosed());
  // The polyline is closed before the next command works on the drawing.
  pline.close();

  writeBook({L"A,Y", L"A NUMBER,Y NUMBER", L"1,2", L"3,4"});
  chooseBook();
  play({L"click ok"});
  text::ExcelInPln();
  EXPECT_NE(printed.text().find(L"\n表的第一行应有\"X\"、\"Y\"和\"角度\"列名!"),
            std::wstring::npos);
  // The refused sheet must not add a second polyline.
  EXPECT_EQ(all<AcDbPolyline>().size(), 1u);
}

TEST_F(WorksheetCommands, ExcelOutPlnWritesAClosedRectangleInFiveRowsAndReadsBackOpen) {
  // The third vertex carries a half circle from (10, 5) to (0, 5), a chord of 10.
  polyline({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 5}, 1}, {{0, 5}, 0}}, true);
  answer({L"ALL", L""});
  chooseBook();
  text::ExcelOutPln();
  EXPECT_NE(printed.text().find(L"\n输出成功!"), std::wstring::npos);
  int columns = 0;
  const CStringArray cells = readBook(columns);
  ASSERT_EQ(columns, 6);
  ASSERT_EQ(cells.GetSize(), 6 * 6) << "the head and five rows, the first vertex again";
  // Row 5 is the closing vertex, so its X is again 0. Row 0 is the head, which makes row 3 below
  // the third vertex.
  EXPECT_EQ(cells[6 * 5 + 1], L"0.000");
  EXPECT_EQ(cells[6 * 3 + 4], L"5.000") << "the half circle's radius is half its chord";
  EXPECT_EQ(cells[6 * 3 + 5], L"180.000000");

  // Read back: an open polyline through the same points with the same arc.
  TestDrawing fresh;
  chooseBook();
  play({L"click ok"});
  text::ExcelInPln();
  const std::vector<AcDbObjectId> made = all<AcDbPolyline>();
  ASSERT_EQ(made.size(), 1u);
  Opened<AcDbPolyline> back(made[0], AcDb::kForRead);
  // The sheet does not record that the polyline was closed; the repeated first vertex closes the
  // shape instead, so the copy has five vertices and stays open.
  ASSERT_EQ(back->numVerts(), 5u);
  EXPECT_FALSE(back->isClosed());
  AcGePoint2d p;
  double bulge = 0;
  back->getPointAt(4, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(0, 0)));
  // Vertex 2 is the third one, where the half circle started in the original.
  back->getBulgeAt(2, bulge);
  EXPECT_NEAR(bulge, 1, 1e-9);
}

TEST_F(WorksheetCommands, ExcelOutPlnNumbersTwoPolylinesInOneSequence) {
  // The last vertex keeps the bulge 1 although its own polyline ends there. The next list entry is
  // (10, 10), so the chord is 10 and the radius 5.
  polyline({{{0, 0}, 0}, {{10, 0}, 1}}, false);
  polyline({{{10, 10}, 0}, {{20, 10}, 0}, {{20, 20}, 0}}, false);
  answer({L"ALL", L""});
  chooseBook();
  EXPECT_TRUE(texttest::runAsCommand(L"ExcelOutPln", &text::ExcelOutPln));
  int columns = 0;
  const CStringArray cells = readBook(columns);
  // Open polylines do not repeat their first vertex, so there are just five rows below the head.
  ASSERT_EQ(cells.GetSize(), 6 * 6) << "the head and 2 + 3 vertices";
  // The numbers run from 0 to 4 without starting again at the second polyline.
  for (int row = 1; row <= 5; ++row)
    EXPECT_EQ(cells[6 * row], CString(std::to_wstring(row - 1).c_str()));
  EXPECT_EQ(cells[6 * 2 + 4], L"5.000") << "the last vertex's arc runs to the next polyline";
  EXPECT_EQ(cells[6 * 3 + 2], L"10.000");
}

}  // namespace
