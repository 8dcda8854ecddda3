// Stepped paths and corridors: their values at load and after P, a cancel that keeps the values
// entered, the orthogonal hold and their layers.
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/stepped_path.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/landscape/stepped_paths/stepped_paths_commands.h"
#include "text/landscape/stepped_paths/stepped_paths_memory.h"

namespace {

// Runs a command on typed answers and then reads the drawn path back from the drawing, so the
// tests see what was stored and not what the jig held.
class SteppedPaths : public landscapetest::LandscapeDrawing {
 protected:
  struct Values {
    double width, tread, flat, handrail;
    int rest;
  };
  void run(void (*command)(), std::initializer_list<std::wstring> lines) {
    ScriptedAnswers answers(lines);
    command();
    // A command that stops early, or asks fewer questions than expected, leaves lines over and
    // fails here.
    EXPECT_EQ(answers.remaining(), 0u);
  }
  // The one path drawn: its values, layer and vertices.
  void expectPath(const Values& v, const wchar_t* layerKey,
                  std::vector<AcGePoint2d> vertices = {}) {
    const std::vector<AcDbObjectId> paths = madeOf<AcdbPxaStepRd>();
    ASSERT_EQ(paths.size(), 1u);
    Opened<AcdbPxaStepRd> path(paths[0], AcDb::kForRead);
    double width = 0, tread = 0, flat = 0, handrail = 0;
    Adesk::UInt16 rest = 0;
    path->width(width);
    path->steplen(tread);
    path->nswidth(flat);
    path->linewid(handrail);
    path->numsteps(rest);
    EXPECT_DOUBLE_EQ(width, v.width);
    EXPECT_DOUBLE_EQ(tread, v.tread);
    EXPECT_DOUBLE_EQ(flat, v.flat);
    EXPECT_DOUBLE_EQ(handrail, v.handrail);
    EXPECT_EQ(rest, v.rest);
    EXPECT_EQ(CString(path->layer()), M_GetLayerText(layerKey, 0));
    for (size_t i = 0; i < vertices.size(); ++i) {
      AcGePoint3d p;
      ASSERT_EQ(path->getVertexAt(static_cast<int>(i), p), Acad::eOk) << i;
      EXPECT_NEAR(p.x, vertices[i].x, 1e-9) << i;
      EXPECT_NEAR(p.y, vertices[i].y, 1e-9) << i;
    }
    AcGePoint3d past;
    // One vertex past the list must not exist, which proves the cursor vertex was taken off at the
    // end; an empty list skips the vertex checks.
    if (!vertices.empty())
      EXPECT_NE(path->getVertexAt(static_cast<int>(vertices.size()), past), Acad::eOk);
  }
};

TEST_F(SteppedPaths, BothCommandsDrawWithTheirValuesAtLoadOnTheirOwnLayers) {
  // Another layer is made current, so a path left on the current layer would fail the layer check.
  M_MakeLayer(L"其它", 3, 0);
  M_SetSysVar(L"CLAYER", L"其它");
  run(&text::StepRoad, {L"0,0", L"10,0", L""});
  expectPath({3.0, 0.4, 1.8, 0, 18}, L"GN-STP", {{0, 0}, {10, 0}});
  eraseAll();
  run(&text::Youlang, {L"0,0", L"10,0", L""});
  expectPath({3.0, 0.4, 1.8, 0.2, 0}, L"GN-YUL", {{0, 0}, {10, 0}});
  eraseAll();
  // P with two empty answers keeps width 3.0 and handrail 0.2, but the corridor branch now sets
  // tread 0.3 and flat length 1 where the run before had 0.4 and 1.8.
  run(&text::Youlang, {L"P", L"", L"", L"0,0", L"10,0", L""});
  expectPath({3.0, 0.3, 1, 0.2, 0}, L"GN-YUL");
}

TEST_F(SteppedPaths, ParametersAreTakenANegativeFlatLengthAsItsSize) {
  // The answers after P are width, tread, flat length and steps between rests; fabs turns the -2
  // into 2.
  run(&text::StepRoad, {L"P", L"2", L"0.5", L"-2", L"10", L"0,0", L"10,0", L""});
  expectPath({2, 0.5, 2, 0, 10}, L"GN-STP");
}

TEST_F(SteppedPaths, ValuesEnteredBeforeACancelAreOfferedNextTime) {
  run(&text::StepRoad, {L"P", L"4", L"0.3", L"1", L"*cancel*"});
  EXPECT_TRUE(made().empty());
  CapturedOutput output;
  // Empty lines accept the offered 4, 0.3 and 1. The rest count still shows 18, because the first
  // run was cancelled at that question.
  run(&text::StepRoad, {L"P", L"", L"", L"", L"*cancel*"});
  for (const wchar_t* shown : {L"\n宽度<4.00>:", L"\n踏步宽度<0.30>:", L"\n无踏步长度<1.00>:",
                               L"\n多少踏步数需设休息步<18>:"})
    EXPECT_NE(output.text().find(shown), std::wstring::npos) << CString(shown);
  EXPECT_TRUE(made().empty());
}

TEST_F(SteppedPaths, SidesFromTheThirdPointHoldToTheFirstUntilOSwitchesTheHoldOff) {
  CapturedOutput output;
  // The first side gives angle 0. From (10,0) the point (12,7) goes further up than across and
  // becomes (10,7); from there (15,9) becomes (15,7). After O, (18,12) is taken as typed.
  run(&text::StepRoad, {L"0,0", L"10,0", L"12,7", L"15,9", L"O", L"18,12", L""});
  expectPath({3.0, 0.4, 1.8, 0, 18}, L"GN-STP", {{0, 0}, {10, 0}, {10, 7}, {15, 7}, {18, 12}});
  EXPECT_NE(output.text().find(L"]:O正交关"), std::wstring::npos);
  EXPECT_EQ(text::steppedPathsMemory().stepOrtho, 0);
  // The next run starts free, until O.
  eraseAll();
  output.clear();
  // The hold starts off, so (12,7) stays; after O, (15,9) lies 3 across and 2 up from it and
  // becomes (15,7).
  run(&text::StepRoad, {L"0,0", L"10,0", L"12,7", L"O", L"15,9", L""});
  expectPath({3.0, 0.4, 1.8, 0, 18}, L"GN-STP", {{0, 0}, {10, 0}, {12, 7}, {15, 7}});
  EXPECT_NE(output.text().find(L"]:O正交开"), std::wstring::npos);
}

TEST_F(SteppedPaths, UGivesBackTheLastVertexAndTheHoldStartsFromTheOneBefore) {
  // U frees the third vertex, held at (10,7), and measures again from (10,0); (11,-5) is 1 across
  // and 5 down, so it lands on (10,-5).
  run(&text::Youlang, {L"0,0", L"10,0", L"12,7", L"U", L"11,-5", L""});
  expectPath({3.0, 0.4, 1.8, 0.2, 0}, L"GN-YUL", {{0, 0}, {10, 0}, {10, -5}});
}

}  // namespace
