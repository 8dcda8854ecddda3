// Land outlines sampled, and checkregion.dat as the command writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/base/paths.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/common/tests/planar_fixture.h"
#include "text/tools/land_ranges/land_ranges_commands.h"
#include "text/tools/land_ranges/range_outlines.h"

namespace {

using namespace texttest;
constexpr double kPi = 3.14159265358979323846;

// A closed polyline from (0, 0) along the x axis whose first segment is a half circle of the
// length, then straight back.
void makeHalfCircle(AcDbPolyline& pline, double length) {
  // A half circle of diameter d is pi * d / 2 long, so a length of 10 needs d = 20 / pi, about
  // 6.37.
  const double diameter = 2 * length / kPi;
  // A bulge is the tangent of a quarter of the arc's angle; for 180 degrees that is tan(45) = 1.
  pline.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pline.addVertexAt(1, AcGePoint2d(diameter, 0));
  pline.setClosed(true);
}

TEST(LandRanges, OutlinesTakeLineEndsAndArcPointsAtEqualLengths) {
  struct Case {
    const char* name;
    double arcLength;  // 0: the 10 x 10 square
    int points;
  };
  // Each count is the start vertex, the arc's points and the end of the straight segment. With
  // step 3, 10 / 3 gives 3 points, 200 / 3 gives 66 cut to 50, and 2 / 3 gives 0. The square has
  // its start and four line ends, so 5.
  for (const Case& c : {Case{"square", 0, 5}, Case{"arc of 10", 10, 1 + 3 + 1},
                        Case{"arc of 200", 200, 1 + 50 + 1}, Case{"arc of 2", 2, 1 + 0 + 1}}) {
    AcDbPolyline pline;
    if (c.arcLength == 0) {
      const AcGePoint2dArray corners = rectangle(0, 0, 10, 10);
      for (int i = 0; i < 4; ++i) pline.addVertexAt(i, corners[i]);
      pline.setClosed(true);
    } else {
      makeHalfCircle(pline, c.arcLength);
    }
    AcGePoint2dArray points;
    ASSERT_EQ(text::SampleRangeOutline(&pline, 3, points), 1) << c.name;
    ASSERT_EQ(points.length(), c.points) << c.name;
    // The closing segment is a straight line that ends at vertex 0, so the first point comes again
    // as the last.
    EXPECT_TRUE(points.first().isEqualTo(points.last())) << c.name;
  }
  // The arc of 10 at lengths 10/3 and 20/3: a sixth and a third of the half circle.
  AcDbPolyline arc;
  makeHalfCircle(arc, 10);
  AcGePoint2dArray points;
  text::SampleRangeOutline(&arc, 3, points);
  const double r = 10 / kPi;
  // The first sample lies 10/3 along an arc of 10, which is 60 degrees of its 180. Measured from
  // the start at x = 0, that is r - r * cos(60) = r / 2, about 1.59.
  EXPECT_NEAR(points[1].x, r - r * std::cos(kPi / 3), 1e-9);
  // The absolute value leaves open to which side of the x axis the bulge turns the arc.
  EXPECT_NEAR(std::fabs(points[1].y), r * std::sin(kPi / 3), 1e-9);
  // Point 3 is the last arc sample and so the arc's end, one diameter from the start.
  EXPECT_NEAR(points[3].x, 2 * r, 1e-9);
}

// One vertex on an open polyline makes 1 - 1 + 0 = 0 segments. The point put in beforehand shows
// that the list is neither cleared nor extended.
TEST(LandRanges, AnOutlineWithoutSegmentsLeavesTheListAlone) {
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(1, 1));
  AcGePoint2dArray points;
  points.append(AcGePoint2d(7, 7));
  EXPECT_EQ(text::SampleRangeOutline(&single, 3, points), 0);
  EXPECT_EQ(points.length(), 1);
}

// Points the registry at a temporary installation, so that the command and the checks resolve
// checkregion.dat to the same path inside it. System variables are reset before and after, so no
// test inherits another's.
class RangeFile : public ::testing::Test {
 protected:
  TemporaryFolder installation{L"ranges"};
  TestRegistry registry;
  TestDrawing drawing;
  void SetUp() override {
    pxaResetSysVars();
    registry.set(L"PxaDir", installation.path());
    std::filesystem::create_directories(
        nativePath((installation.path() + L"/data/Code2011").GetString()));
  }
  void TearDown() override { pxaResetSysVars(); }
  // A file that cannot be opened reads as an empty string.
  std::string fileBytes() {
    std::ifstream in(nativePath(text::rangeFilePath().GetString()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Copies the value's own bytes, 4 for an int and 8 for a double below, to match what the archive
// stores.
void putInt(std::string& bytes, int value) { bytes.append(reinterpret_cast<const char*>(&value), 4); }
void putReal(std::string& bytes, double value) {
  bytes.append(reinterpret_cast<const char*>(&value), 8);
}

TEST_F(RangeFile, SavingWritesTheClosedPolylinesOnly) {
  addPolyline(rectangle(0, 0, 10, 10));
  addPolyline(rectangle(20, 0, 5, 5), false);  // open: not selected
  // The 0 chooses saving, ALL offers both polylines to the filter, and the empty line ends the
  // selection.
  ScriptedAnswers answers{L"0", L"ALL", L""};
  text::ChkYDRegion();
  std::string want;
  // One outline of five points, the first corner repeated at the end: 4 + 4 + 5 * 16 = 88 bytes.
  putInt(want, 1);
  putInt(want, 5);
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10),
                               AcGePoint2d(0, 10), AcGePoint2d(0, 0)}) {
    putReal(want, p.x);
    putReal(want, p.y);
  }
  EXPECT_EQ(fileBytes(), want);
}

TEST_F(RangeFile, AFileThatCannotBeCreatedIsToldAndNothingIsWritten) {
  // The folder made in SetUp goes away again, so the path can still be named but the file cannot
  // be created.
  std::filesystem::remove_all(nativePath((installation.path() + L"/data").GetString()));
  addPolyline(rectangle(0, 0, 10, 10));
  CapturedOutput printed;
  ScriptedAnswers answers{L"0", L"ALL", L""};
  text::ChkYDRegion();
  EXPECT_FALSE(std::filesystem::exists(nativePath(text::rangeFilePath().GetString())));
  EXPECT_NE(printed.text().find(L"checkregion.dat"), std::wstring::npos) << printed.text();
}

TEST_F(RangeFile, TheQueryAndOtherAnswersWriteNothing) {
  addPolyline(rectangle(0, 0, 10, 10));
  // The empty line and 1 lead to the query, 5 matches neither choice, and the cancel makes
  // M_GetInt fail. The answers for a selection are supplied too, so a save started by mistake
  // would show.
  for (const wchar_t* answer : {L"", L"1", L"5", L"*cancel*"}) {
    ScriptedAnswers answers{answer, L"ALL", L""};
    text::ChkYDRegion();
    EXPECT_FALSE(std::filesystem::exists(nativePath(text::rangeFilePath().GetString()))) << answer;
  }
}

}  // namespace
