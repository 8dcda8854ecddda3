// Pipelines: the labels' case rules and sizes, the reading direction and the flow arrow, the
// text linetype, the further kinds, the keywords of the drawing loop, and pipes restyled and made
// from curves.
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/blockreference.h"
#include "host/db/text.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/pipelines/pipe_drawing.h"
#include "object/tools/pipelines/pipelines_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

using editingtest::handleOf;
using editingtest::xdataOf;

constexpr double kPi = 3.14159265358979323846;

// Every test starts with its own registry value for the folder and with the folders reset, and
// resets them again at the end.
class Pipelines : public editingtest::Editing {
 protected:
  Pipelines() {
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    plandb::resetFolders();
  }
  ~Pipelines() override { plandb::resetFolders(); }
  // Collects the entities that open as the given class, in the order of allEntities. The tests
  // rely on that order: at(0) is the oldest and back() the newest.
  template <class Entity>
  static std::vector<AcDbObjectId> all() {
    std::vector<AcDbObjectId> ids;
    for (AcDbObjectId id : allEntities())
      if (Opened<Entity>(id, AcDb::kForRead)) ids.push_back(id);
    return ids;
  }
  static std::wstring textOf(AcDbObjectId id) {
    return Opened<AcDbText>(id, AcDb::kForRead)->textString();
  }
  TestRegistry registry;
};

// All cases run in one drawing, so pipes and texts pile up and each check looks at the last one
// made.
TEST_F(Pipelines, LabelsFollowTheCaseRuleOfTheirKindAndADotIsNoLabel) {
  struct Case {
    void (*command)();
    const wchar_t* answer;
    const wchar_t* label;
  };
  // Rain water labels go to lower case and supply water labels to upper case, while the other
  // kinds here keep what was typed.
  const Case cases[] = {{&object::yushuiln, L"D800", L"d800"},
                        {&object::geisuiln, L"dn300", L"DN300"},
                        {&object::telln, L"24孔", L"24孔"},
                        {&object::ranqiln, L"dn100", L"dn100"},
                        {&object::reliln, L".", L""}};
  for (const Case& c : cases) {
    // The first Enter accepts the default drawing choice, then come two points and the label, and
    // the last Enter ends the loop.
    run(c.command, {L"", L"0,0", L"100,0", c.answer, L""});
    const std::vector<AcDbObjectId> pipes = all<AcDbPolyline>();
    const std::vector<AcDbObjectId> texts = all<AcDbText>();
    ASSERT_FALSE(pipes.empty());
    EXPECT_EQ(xdataOf(pipes.back(), L"DIM"), c.label);
    // For the dot this expects a text with an empty string: without a new text entity, the last
    // one would still read dn100.
    EXPECT_EQ(textOf(texts.back()), c.label);
  }
  // The kept label is offered again after its case rule.
  const std::wstring said = run(&object::yushuiln, {L"", L"0,0", L"100,0", L"", L""});
  EXPECT_NE(said.find(L"输入雨水管线字符串(输入\".\"表示无)<d800>"), std::wstring::npos) << said;
}

TEST_F(Pipelines, ARainPipeDrawnRightToLeftReadsUprightWithItsArrowAlongTheFlow) {
  // The widths and heights expected below are those for a drawing scale of 1:500.
  M_SetXrecord(L"图纸比例", L"1:500");
  // The pipe runs from x 100 to x 0, so its direction is a half turn; the empty label answer
  // accepts the default.
  run(&object::yushuiln, {L"", L"100,0", L"0,0", L"", L""});
  const AcDbObjectId pipe = all<AcDbPolyline>().at(0);
  {
    Opened<AcDbPolyline> p(pipe, AcDb::kForRead);
    double width = 0;
    p->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, 0.4);
    EXPECT_DOUBLE_EQ(p->linetypeScale(), 3);
    EXPECT_EQ(M_GetEntLayer(p.get()), CString(L"GX-YSX"));
    EXPECT_EQ(M_GetEntLineType(p.get()), CString(L"GX_YS"));
  }
  Opened<AcDbText> text(all<AcDbText>().at(0), AcDb::kForRead);
  EXPECT_DOUBLE_EQ(text->height(), 1.75);
  // The text is turned back to 0 to stay readable, while the arrow below keeps the half turn of
  // the pipe.
  EXPECT_NEAR(text->rotation(), 0, 1e-12);
  EXPECT_NEAR(text->alignmentPoint().x, 50, 1e-9);
  // 0.4 * 1.75 puts the text 0.7 above the line; the arrow sits 0.6 * 1.75 = 1.05 below it.
  EXPECT_NEAR(text->alignmentPoint().y, 0.4 * 1.75, 1e-9) << "above the line";
  const std::vector<AcDbObjectId> arrows = all<AcDbBlockReference>();
  ASSERT_EQ(arrows.size(), 1u);
  Opened<AcDbBlockReference> arrow(arrows[0], AcDb::kForRead);
  EXPECT_NEAR(arrow->rotation(), kPi, 1e-12) << "right to left";
  EXPECT_NEAR(arrow->position().y, -0.6 * 1.75, 1e-9);
  EXPECT_DOUBLE_EQ(arrow->scaleFactors().sx, 1.75);
  double ltscale = 0;
  M_GetSysVar(L"LTSCALE", ltscale);
  EXPECT_DOUBLE_EQ(ltscale, 1);
}

TEST_F(Pipelines, ATextLinetypeOfTheLettersAndTheChoiceBackToPlanned) {
  M_SetXrecord(L"图纸比例", L"1:500");
  // Answer 0 opens the linetype setting, 1 picks the text linetype and Enter accepts the letters
  // J. The drawing choice is then asked again, Enter accepts 2, and the two points and the label
  // follow.
  const std::wstring said = run(&object::geisuiln, {L"0", L"1", L"", L"", L"0,0", L"10,0", L"",
                                                    L""});
  EXPECT_NE(said.find(L"选择[文字线型(0)/绘制现状管线(1)/绘制规划管线(2)]<2>"), std::wstring::npos);
  EXPECT_NE(said.find(L"输入给水管线字串<J>"), std::wstring::npos) << said;
  Opened<AcDbPolyline> p(all<AcDbPolyline>().at(0), AcDb::kForRead);
  // The linetype is named after the letters themselves.
  EXPECT_EQ(M_GetEntLineType(p.get()), CString(L"J"));
  EXPECT_DOUBLE_EQ(p->linetypeScale(), 1);
  EXPECT_EQ(M_GetEntLayer(p.get()), CString(L"GX-GSX"));
  // The linetype prompt offers the answer given; the first prompt is back at 2.
  const std::wstring again = run(&object::geisuiln, {L"0", L"", L"", L"", L""});
  // The value in angle brackets is the default, here the 1 given in the first run. No points are
  // entered this time, so the run only shows the prompts.
  EXPECT_NE(again.find(L"选择[使用符号线型(0)/使用文字线型(1)]<1>"), std::wstring::npos) << again;
}

TEST_F(Pipelines, PowerOtherDrawsStreetLightLinesWithTheirSymbolAndNoLabel) {
  const std::wstring said = run(&object::PowerOther, {L"0", L"0,0", L"10,0", L"", L""});
  // Street light lines skip the question about linetype, existing or planned lines.
  EXPECT_EQ(said.find(L"选择[文字线型(0)"), std::wstring::npos);
  // The empty brackets show that this kind starts without a default label.
  EXPECT_NE(said.find(L"输入电力路灯线字符串(输入\".\"表示无)<>"), std::wstring::npos) << said;
  Opened<AcDbPolyline> p(all<AcDbPolyline>().at(0), AcDb::kForRead);
  EXPECT_EQ(M_GetEntLayer(p.get()), CString(L"GX-DLLD"));
  EXPECT_EQ(M_GetEntLineType(p.get()), CString(L"GX_LD"));
  EXPECT_DOUBLE_EQ(p->linetypeScale(), 6);
}

TEST_F(Pipelines, CAtTheFirstPromptEndsAndGAndOLaterAreIgnored) {
  run(&object::powerln, {L"", L"C"});
  EXPECT_TRUE(allEntities().empty());
  // After (0, 0) the G and O are passed over. (10, 0) and (10, 10) each draw a segment and ask for
  // its label, and C draws the third segment back to the start. Each segment is a polyline of its
  // own, hence the count of 3.
  run(&object::powerln, {L"", L"0,0", L"G", L"O", L"10,0", L"", L"10,10", L"", L"C", L""});
  EXPECT_EQ(all<AcDbPolyline>().size(), 3u) << "two segments, then C closed the path";
}

TEST_F(Pipelines, ModifyAndCurvesLabelEverySegment) {
  const AcDbObjectId open = polylineOn(L"0", {{0, 0}, {100, 0}, {100, 50}});
  // A bulge of 1 is a half circle, here with radius 50 over the chord from (0, 100) to (100, 100).
  const AcDbObjectId arc = polylineOn(L"0", {{0, 100}, {100, 100}}, {1});
  // O takes existing curves in place of points; the Enter after the handles ends the selection,
  // and one label then serves all of them.
  run(&object::wushuiln, {L"", L"O", handleOf(open), handleOf(arc), L"", L"D600"});
  EXPECT_EQ(xdataOf(open, L"DIM"), L"d600");
  EXPECT_EQ(all<AcDbText>().size(), 3u) << "two segments and one arc";
  // Each segment gets a flow arrow as well as a label.
  EXPECT_EQ(all<AcDbBlockReference>().size(), 3u);
  {
    Opened<AcDbPolyline> p(open, AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(p.get()), CString(L"GX-WSX"));
    double width = 0;
    p->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, 0.8);
  }
  // The arc's label sits at half its length, on top of the arc.
  const std::vector<object::SegmentMiddle> middles =
      object::SegmentMidpoints(Opened<AcDbPolyline>(arc, AcDb::kForRead).get());
  ASSERT_EQ(middles.size(), 1u);
  EXPECT_NEAR(middles[0].point.x, 50, 1e-9);
  // The middle of the half circle is one radius from the chord. The absolute value leaves open on
  // which side it lies.
  EXPECT_NEAR(std::fabs(middles[0].point.y - 100), 50, 1e-9);
  // G: texts and pipes on GX- layers take the new label.
  const AcDbObjectId other = polylineOn(L"0", {{0, 200}, {10, 200}});
  run(&object::wushuiln, {L"", L"G", handleOf(open), handleOf(other),
                          handleOf(all<AcDbText>()[0]), L"", L"d400"});
  EXPECT_EQ(xdataOf(open, L"DIM"), L"d400");
  // This pipe is on layer 0, so it is passed over although it was selected.
  EXPECT_EQ(xdataOf(other, L"DIM"), L"(none)");
  EXPECT_EQ(textOf(all<AcDbText>()[0]), L"d400");
}

}  // namespace
