// Orthogonal outlines: the snapped vertices, the closing corner, the hold switched off and on,
// undoing a vertex and an outline of one point.
#include <cmath>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/terrain/ortho_outline/ortho_outline_commands.h"
#include "text/terrain/ortho_outline/ortho_outline_memory.h"

namespace {

class OrthoOutline : public landscapetest::LandscapeDrawing {
 protected:
  // Runs the command in an emptied drawing and returns the vertices, or none unless exactly one
  // polyline was made.
  std::vector<AcGePoint2d> outline(std::initializer_list<std::wstring> lines) {
    eraseAll();
    ScriptedAnswers answers(lines);
    text::OrthoPline();
    // An answer left over would mean the command ended earlier than the test intended.
    EXPECT_EQ(answers.remaining(), 0u);
    std::vector<AcGePoint2d> vertices;
    const std::vector<AcDbObjectId> drawn = madeOf<AcDbPolyline>();
    if (drawn.size() != 1) return vertices;
    Opened<AcDbPolyline> p(drawn[0], AcDb::kForRead);
    EXPECT_TRUE(p->isClosed());
    for (unsigned int i = 0; i < p->numVerts(); ++i) {
      AcGePoint2d v;
      p->getPointAt(i, v);
      vertices.push_back(v);
    }
    return vertices;
  }
};

void expectVertices(const std::vector<AcGePoint2d>& got, std::vector<AcGePoint2d> expected) {
  // Asserted first, so the loop cannot index past the shorter list.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << i;
  }
}

TEST_F(OrthoOutline, TheThirdVertexHoldsToTheFirstSideAndEnterAddsTheClosingCorner) {
  M_MakeLayer(L"地块", 2, 0);
  M_SetSysVar(L"CLAYER", L"地块");
  // The pick (12,7) is pulled onto the perpendicular through (10,0), giving (10,7); the corner
  // (0,7) then squares the two closing sides.
  expectVertices(outline({L"0,0", L"10,0", L"12,7", L""}), {{0, 0}, {10, 0}, {10, 7}, {0, 7}});
  EXPECT_EQ(CString(Opened<AcDbEntity>(made()[0], AcDb::kForRead)->layer()), L"地块");
  // C closes as Enter does.
  expectVertices(outline({L"0,0", L"10,0", L"12,7", L"C"}), {{0, 0}, {10, 0}, {10, 7}, {0, 7}});
}

TEST_F(OrthoOutline, AFirstSideAt30DegreesTurnsEveryOtherSideBy90) {
  const std::vector<AcGePoint2d> v =
      outline({L"0,0", L"8.660254037844387,5", L"5,12", L"-3,10", L"0,20", L""});
  // Five picked points and the closing corner.
  ASSERT_EQ(v.size(), 6u);
  for (size_t i = 0; i < v.size(); ++i) {
    const AcGePoint2d& a = v[i];
    const AcGePoint2d& b = v[(i + 1) % v.size()];
    const double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
    // Adding 720 keeps the argument positive, since atan2 gives at least -180. A multiple of 90
    // may come out just above 0 or just below 90, so both ends are accepted.
    const double off = std::fmod(degrees - 30 + 720, 90);
    EXPECT_TRUE(off < 1e-7 || off > 90 - 1e-7) << i << ": " << degrees;
  }
}

TEST_F(OrthoOutline, WithTheHoldOffTheOutlineClosesStraightAndTheNextRunStartsOff) {
  CapturedOutput output;
  expectVertices(outline({L"0,0", L"10,0", L"O", L"12,7", L""}), {{0, 0}, {10, 0}, {12, 7}});
  EXPECT_NE(output.text().find(L"\n指定下一点或[回退(U)/闭合(C)/正交(O)]:O正交关"),
            std::wstring::npos);
  EXPECT_EQ(text::orthoOutlineMemory().ortho, 0);
  // No O this time: the hold is still off from the run before, so (12,7) stays as picked and no
  // corner is added.
  expectVertices(outline({L"0,0", L"10,0", L"12,7", L""}), {{0, 0}, {10, 0}, {12, 7}});
}

TEST_F(OrthoOutline, UAfterTheThirdVertexStartsAgainFromTheSecond) {
  // U discards (12,7), so (13,-4) is held against (10,0) and becomes (10,-4), with the corner at
  // (0,-4).
  expectVertices(outline({L"0,0", L"10,0", L"12,7", L"U", L"13,-4", L""}),
                 {{0, 0}, {10, 0}, {10, -4}, {0, -4}});
}

// One fixed point is below the two that draw() needs before it appends anything.
TEST_F(OrthoOutline, EnterAfterTheStartPointDrawsNothing) {
  EXPECT_TRUE(outline({L"0,0", L""}).empty());
  EXPECT_TRUE(made().empty());
}

}  // namespace
