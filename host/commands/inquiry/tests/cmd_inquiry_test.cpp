// DIST, ID, AREA and STATUS: their numbers on shapes of known size.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// Adds what these tests need to the selection fixture: reading a result variable, setting an
// integer one, and an entity's handle as text, which answers a prompt for an object.
class Inquiry : public SelectionDrawing {
 protected:
  // Reads the real member without looking at the type, so it suits real variables only.
  static double real(const wchar_t* name) {
    resbuf rb{};
    acedGetVar(name, &rb);
    return rb.resval.rreal;
  }
  static std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }
  static void setShort(const wchar_t* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    acedSetVar(name, &rb);
  }
};

// The first pair is a 3-4-5 triangle: deltas 3 and 4 give 5, and atan2(4, 3) is 53 in whole
// degrees.
TEST_F(Inquiry, DistGivesTheDistanceAnglesAndDeltas) {
  const std::wstring text = runWithAnswers(L"DIST", {L"1,1", L"4,5"});
  EXPECT_SAYS(text, L"Distance = 5.0000,  Angle in XY Plane = 53,  Angle from XY Plane = 0");
  EXPECT_SAYS(text, L"Delta X = 3.0000,  Delta Y = 4.0000,  Delta Z = 0.0000");
  EXPECT_DOUBLE_EQ(real(L"DISTANCE"), 5);
  setShort(L"LUPREC", 2);
  setShort(L"AUNITS", 3);
  setShort(L"AUPREC", 3);
  // The second point is relative to the first, so dx is -2 and dz is 2: the distance is the root
  // of 8 or 2.83, the angle in the plane is pi, and the angle from it is a quarter of pi, 0.785.
  const std::wstring units = runWithAnswers(L"DIST", {L"0,0", L"@-2,0,2"});
  EXPECT_SAYS(units,
              L"Distance = 2.83,  Angle in XY Plane = 3.142r,  Angle from XY Plane = 0.785r");
  // Back to the settings the first half printed with, four decimals and whole degrees.
  setShort(L"LUPREC", 4);
  setShort(L"AUNITS", 0);
  setShort(L"AUPREC", 0);
}

// The point 9.8,0.1 is near the line's end but not on it, so an X of exactly 10 shows that the END
// snap was used.
TEST_F(Inquiry, IdGivesThePointAndMakesItTheLastPoint) {
  pxaAppendToCurrentSpace(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  const std::wstring text = runWithAnswers(L"ID", {L"END", L"9.8,0.1"});
  EXPECT_SAYS(text, L"X = 10.0000     Y = 0.0000     Z = 0.0000");
  resbuf rb{};
  acedGetVar(L"LASTPOINT", &rb);
  EXPECT_DOUBLE_EQ(rb.resval.rpoint[0], 10);
}

// In the triangle the point 9,9 must leave no trace: sides 4, 3 and 5 give area 6 and perimeter
// 12.
TEST_F(Inquiry, AreaOfPointsAndOfObjects) {
  EXPECT_SAYS(runWithAnswers(L"AREA", {L"0,0", L"10,0", L"10,10", L"0,10", L""}),
              L"Area = 100.0000, Perimeter = 40.0000");
  EXPECT_DOUBLE_EQ(real(L"AREA"), 100);
  EXPECT_DOUBLE_EQ(real(L"PERIMETER"), 40);
  // A triangle with a point taken back by Undo.
  EXPECT_SAYS(runWithAnswers(L"AREA", {L"0,0", L"4,0", L"9,9", L"U", L"0,3", L"T"}),
              L"Area = 6.0000, Perimeter = 12.0000");
  const AcDbObjectId circle =
      pxaAppendToCurrentSpace(new AcDbCircle({50, 0, 0}, AcGeVector3d::kZAxis, 5));
  // The empty first answer takes the object option; radius 5 gives 25 pi and 10 pi.
  EXPECT_SAYS(runWithAnswers(L"AREA", {L"", handleOf(circle)}),
              L"Area = 78.5398, Circumference = 31.4159");
  // An open polyline is measured as if a straight line closed it, 6 by 8 halved being 24, while
  // its length stays 6 plus 8, without the closing side of 10.
  auto* open = new AcDbPolyline;
  open->addVertexAt(0, {0, 20});
  open->addVertexAt(1, {6, 20});
  open->addVertexAt(2, {6, 28});
  const AcDbObjectId pline = pxaAppendToCurrentSpace(open);
  EXPECT_SAYS(runWithAnswers(L"AREA", {L"O", handleOf(pline)}),
              L"Area = 24.0000, Length = 14.0000");
  const AcDbObjectId segment = addSegment(0, 40, 5, 40);
  EXPECT_SAYS(runWithAnswers(L"AREA", {L"O", handleOf(segment), handleOf(circle)}),
              L"Selected object does not have an area.");
}

// The circle adds 100 pi, or 314.1593, and the 4 by 4 square takes 16 away, leaving 298.1593. The
// empty answers end the object selection and the list of points, and X leaves the command.
TEST_F(Inquiry, AreaAddsAndSubtractsToATotal) {
  const AcDbObjectId big =
      pxaAppendToCurrentSpace(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 10));
  const std::wstring text = runWithAnswers(L"AREA", {L"A", L"O", handleOf(big), L"", L"S", L"-2,-2",
                                                     L"2,-2", L"2,2", L"-2,2", L"", L"X"});
  EXPECT_SAYS(text, L"(ADD mode) Select objects: ");
  EXPECT_SAYS(text, L"Total area = 314.1593");
  EXPECT_SAYS(text, L"(SUBTRACT mode) Specify next point");
  EXPECT_SAYS(text, L"Area = 16.0000, Perimeter = 16.0000\nTotal area = 298.1593");
  EXPECT_NEAR(real(L"AREA"), 100 * M_PI - 16, 1e-9);
}

// The second line starts at 0,0 and ends inside the first one's box, so the union runs from 0,0 to
// 30,40 and neither line alone would give both corners.
TEST_F(Inquiry, StatusListsCountsExtentsAndSettings) {
  pxaAppendToCurrentSpace(new AcDbLine({1, 2, 0}, {30, 40, 0}));
  pxaAppendToCurrentSpace(new AcDbLine({0, 0, 0}, {5, 5, 0}));
  const std::wstring text = runWithAnswers(L"STATUS", {});
  EXPECT_SAYS(text, L"2 objects in ");
  EXPECT_SAYS(text, L"Model space uses       X:     0.0000  Y:     0.0000");
  EXPECT_SAYS(text, L"X:    30.0000  Y:    40.0000");
  EXPECT_SAYS(text, L"Current layer:         0");
  EXPECT_SAYS(text, L"Current color:         BYLAYER");
  EXPECT_SAYS(text, L"Current lineweight:    ByLayer");
  EXPECT_SAYS(text, L"Object snap modes:     End,Cen,Int");
}

}  // namespace
