// Elevation points written to a point file and read back.
#include <fstream>
#include <iterator>

#include "host/base/paths.h"
#include "host/db/line.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/point_files/point_files.h"
#include "text/terrain/point_files/point_files_commands.h"

namespace {

using terraintest::TerrainTest;

class PointFiles : public TerrainTest {
 protected:
  TemporaryFolder folder{L"pointfiles"};
  CString path(const wchar_t* name) { return folder.path() + L"/" + name; }
  // Queues the path as the answer of the next file chooser, so it must run before the command that
  // opens one.
  void choose(const CString& file) {
    play({(L"file " + std::wstring(file.GetString())).c_str()});
  }
  // Read in binary so that the CRLF line ends are compared as they stand in the file.
  std::string bytesOf(const CString& file) {
    std::ifstream in(nativePath(file.GetString()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(PointFiles, WrittenPointsComeBackToFourDecimalsWithTheContourSamples) {
  text::makeLsdPoint(text::lsdPlacement(), {500.5, 1200.25, 35.6});
  text::makeLsdPoint(text::lsdPlacement(), {1.23456, -2, 7.00004});
  add(new AcDbLine({0, 0, 5}, {7, 0, 5}), L"DX-DGX");  // 7 / 3.5: samples at 0 and 3.5
  const CString file = path(L"points.csv");
  choose(file);
  text::WtLsdTxtF();
  // The contour samples come first, then the markers, numbered from 0 with an empty code field.
  // Four decimals turn 1.23456 into 1.2346 and 7.00004 into 7.0000.
  EXPECT_EQ(bytesOf(file),
            "0,,0.0000,0.0000,5.0000\r\n1,,3.5000,0.0000,5.0000\r\n"
            "2,,500.5000,1200.2500,35.6000\r\n3,,1.2346,-2.0000,7.0000\r\n");
  EXPECT_NE(printed.text().find(L"\n生成文件" + std::wstring(file.GetString()) + L"成功!"),
            std::wstring::npos);

  // A new drawing, so that the markers counted below come from the file alone and not from the
  // points written above.
  TestDrawing fresh;
  choose(file);
  text::RdLsdTxtF();
  EXPECT_NE(printed.text().find(L"\n输入成功!"), std::wstring::npos);
  const auto read = markers();
  // Four rows were written, so four markers must come back; the assertion also guards the indexing
  // of read[3] below.
  ASSERT_EQ(read.size(), 4u);
  EXPECT_TRUE(read[1].isEqualTo({3.5, 0, 5}));
  // The rounded values come back, not the 1.23456 and 7.00004 first placed.
  EXPECT_TRUE(read[3].isEqualTo({1.2346, -2, 7}));
  EXPECT_EQ(all<AcDbText>().size(), 4u);
}

// A survey's plain "x,y,z" file is read; what gives no point is told with how many lines and why,
// and a file that gives none fails the command.
TEST_F(PointFiles, PlainPointFilesAreReadAndLinesWithoutAPointAreTold) {
  const CString file = path(L"survey.csv");
  std::ofstream(nativePath(file.GetString()), std::ios::binary)
      << "X,Y,Z\r\n500.5,1200.25,35.6\r\n501,1201,36\r\n";
  choose(file);
  text::RdLsdTxtF();
  EXPECT_EQ(markers().size(), 2u);
  EXPECT_NE(printed.text().find(std::wstring(file.GetString()) +
                                L": 1 line not read (the first, line 1: field 1 \"X\" is no number)"),
            std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n输入成功!"), std::wstring::npos);

  TestDrawing fresh;
  // Without this the success message of the first half would still be found and the last check
  // would fail.
  printed.clear();
  // With semicolons each line is a single field, so both lines are refused, the reason quoted is
  // that of the first, and no success is printed.
  std::ofstream(nativePath(file.GetString()), std::ios::binary) << "X;Y;Z\r\n1;2;3\r\n";
  choose(file);
  text::RdLsdTxtF();
  EXPECT_TRUE(markers().empty());
  EXPECT_NE(printed.text().find(L": 2 lines not read (the first, line 1: 1 fields where a point "
                                L"has x,y,z or number,code,x,y,z)"),
            std::wstring::npos);
  EXPECT_EQ(printed.text().find(L"输入成功"), std::wstring::npos);
}

TEST_F(PointFiles, NothingToWriteSaysSoAndAFileThatCannotBeReadOrWrittenIsTold) {
  // No file is queued because the command must stop before its chooser. The exact comparison also
  // shows that nothing else is printed.
  text::WtLsdTxtF();
  EXPECT_EQ(printed.text(), L"\n请先生成高程点或等高线!");
  // The chooser takes only a file that exists; one gone before it is read is told.
  EXPECT_EQ(text::readLsdFile(path(L"gone.csv")), 0);
  EXPECT_NE(printed.text().find(L"gone.csv: "), std::wstring::npos);
  EXPECT_TRUE(markers().empty());
  // One marker gets the command past its check for points, so that the failure comes from the
  // write itself.
  addMarker({1, 2, 3});
  printed.clear();
  // The folder does not exist, so the file cannot be created; the reason is told with the path and
  // no success follows.
  choose(path(L"no-folder/points.csv"));
  text::WtLsdTxtF();
  EXPECT_NE(printed.text().find(L"no-folder/points.csv: "), std::wstring::npos);
  EXPECT_EQ(printed.text().find(L"成功"), std::wstring::npos);
}

}  // namespace
