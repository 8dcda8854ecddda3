// setwid: the dialog's pages, strips, forms and menu, and the centre lines and side lines made.
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/rx/print.h"
#include "object/road/cross_sections/dialogs/road_tab.h"
#include "object/road/cross_sections/tests/cross_sections_fixture.h"
#include "plandb/entities/road/road.h"

namespace {

using namespace roadtest;
using sectiontest::CrossSections;
using sectiontest::firstListLibrary;
using sectiontest::FormBytes;

// What setwid remembers from one run to the next: the active kind, and the widths and road type of
// each kind.
const object::CrossSectionsMemory& memory() { return object::crossSectionsMemory(); }

// Confirming a form that puts a side line on the centre line makes nothing, and says why.
TEST_F(CrossSections, FirstUseOpensOnThreeCarriagewaysEmptyAndConfirmChangesNothing) {
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {100, 0, 0});
  // The dialog is played by hand here because the fixture's setwid expects every answer to be
  // used, while this test needs both to be left over.
  play({L"show", L"click ok"});
  ScriptedAnswers answers{L"all", L""};
  CapturedOutput out;
  object::setwid();
  EXPECT_EQ(answers.remaining(), 2u) << "no curve was asked for";
  EXPECT_EQ(out.text(),
            L"\n没有生成道路: 横断面使红线或边线落在中心线上 (左/右半宽: 红线0.00/0.00, "
            L"边线0.00/0.00)");
  EXPECT_TRUE(showed("open 131 \"道路横断面参数输入\"")) << transcript();
  for (const char* strip : {"163", "174", "189", "198", "195", "200", "193", "178", "164"})
    EXPECT_TRUE(showed(std::string("  ") + strip + " edit \"0\"")) << strip << transcript();
  EXPECT_TRUE(showed("  162 edit \"0.0/0.0\"")) << transcript();
  EXPECT_TRUE(showed("  230 combo \"其它道路\"")) << transcript();
  EXPECT_EQ(memory().activeKind, 2);
  EXPECT_FALSE(line.isErased());
  EXPECT_EQ(xdataOf(line, L"RD-COD"), L"(none)");
}

TEST_F(CrossSections, ALeftStripIsMirroredToTheRightButNotTheOtherWayRound) {
  // Moving the focus off a strip is what triggers the mirroring: leaving 183 fills 186 with 4, and
  // leaving 186 after setting it to 6 must not touch 183.
  setwid({L"page 0", L"focus 183", L"set 183 4", L"focus 186", L"show", L"set 186 6", L"focus 175",
          L"show", L"click cancel"});
  const std::string shown = transcript();
  // The dialog is shown twice; splitting the transcript at the second show keeps a line of one
  // state from passing for the other. The totals go from 4 + 4 = 8 to 4 + 6 = 10.
  const size_t second = shown.rfind("> show");
  ASSERT_NE(second, std::string::npos);
  const std::string first = shown.substr(0, second), last = shown.substr(second);
  EXPECT_TRUE(shownFrom(first, "  186 edit \"4\"")) << shown;
  EXPECT_TRUE(shownFrom(first, "  181 edit \"8.0/8.0\"")) << shown;
  EXPECT_TRUE(shownFrom(last, "  183 edit \"4\"")) << shown;
  EXPECT_TRUE(shownFrom(last, "  186 edit \"6\"")) << shown;
  EXPECT_TRUE(shownFrom(last, "  181 edit \"10.0/10.0\"")) << shown;
}

TEST_F(CrossSections, OneCarriagewayMakesCentreLinesWithTheirKeysAndSideLines) {
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {100, 0, 0});
  // Only the left belt, left sidewalk and centre strip are typed. The right-hand strips come from
  // mirroring as the focus moves on, which gives 3 + 5 + 14 + 5 + 3 = 30 in all and 24 between the
  // red lines.
  setwid({L"page 0", L"focus 160", L"set 160 3", L"focus 183", L"set 183 5", L"focus 179",
          L"set 179 14", L"focus 175", L"show", L"click ok"},
         {L"all", L""});
  EXPECT_TRUE(showed("  181 edit \"30.0/24.0\"")) << transcript();
  EXPECT_TRUE(line.isErased());
  const auto centre = onLayer(L"DL-ZX");
  ASSERT_EQ(centre.size(), 1u);
  // RD-HXK is the width between the red lines and RD-CDK the one between the edge lines. RD-COD
  // ends in 0, the position of the first curve. RD-TYP stays at the remembered 4, although 24 m
  // would derive kBranch (3).
  for (const auto& [key, value] :
       {std::pair{L"RD-HXK", L"24.00"}, std::pair{L"RD-CDK", L"14.00"},
        std::pair{L"RD-COD", L"ab1a33a60"}, std::pair{L"RD-PRM", L"0;3.0+5.0+14.0+5.0+3.0"},
        std::pair{L"RD-TYP", L"4"}})
    EXPECT_EQ(xdataOf(centre[0], key), value) << wideToUtf8(key);
  struct Side {
    const wchar_t* layer;
    double right, left;
  };
  // Offsets to the right of the line's direction are negative. The edge lines lie at half the
  // centre strip, 14 / 2 = 7, and the red lines one sidewalk further out, 7 + 5 = 12.
  for (const Side& side : {Side{L"DL-BX", -7, 7}, Side{L"DL-HX", -12, 12}}) {
    const auto lines = sideLines(side.layer);
    ASSERT_EQ(lines.size(), 2u) << wideToUtf8(side.layer);
    EXPECT_EQ(lines[0].first, L"ab1a33a60-1");
    EXPECT_NEAR(offsetOf(lines[0].second), side.right, 1e-9);
    EXPECT_EQ(lines[1].first, L"ab1a33a60-2");
    EXPECT_NEAR(offsetOf(lines[1].second), side.left, 1e-9);
  }
  EXPECT_EQ(memory().activeKind, 0);
  EXPECT_EQ(memory().types[0], 4);
  EXPECT_EQ(memory().widths[0][2], 14);
}

TEST_F(CrossSections, TheLeftHalfWidthsGoToTheRightOfTheCurve) {
  // Two carriageways, wider on the left: 4 m more sidewalk on the left goes to the "-1" side.
  addLine(L"0", {0, 0, 0}, {100, 0, 0});
  // The seven strips of kind 1 are set from left to right, each explicitly, so that the sidewalks
  // can differ: 8 on the left and 4 on the right.
  setwid({L"page 1", L"set 167 2", L"set 168 8", L"set 188 7", L"set 196 2", L"set 192 7",
          L"set 177 4", L"set 185 2", L"click ok"},
         {L"all", L""});
  const auto red = sideLines(L"DL-HX");
  ASSERT_EQ(red.size(), 2u);
  EXPECT_NEAR(offsetOf(red[0].second), -16, 1e-9);  // 1 + 7 + 8, tagged -1
  EXPECT_NEAR(offsetOf(red[1].second), 12, 1e-9);   // 1 + 7 + 4, tagged -2
  // The parameter text is the kind, a semicolon, and the strips from left to right with one
  // decimal, joined by plus signs.
  EXPECT_EQ(xdataOf(onLayer(L"DL-ZX").at(0), L"RD-PRM"), L"1;2.0+8.0+7.0+2.0+7.0+4.0+2.0");
  EXPECT_EQ(xdataOf(onLayer(L"DL-ZX").at(0), L"RD-TYP"), L"4") << "as remembered, not derived";
}

TEST_F(CrossSections, CancelLeavesTheDrawingAndTheRememberedFormAsTheyWere) {
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {100, 0, 0});
  // Both ways of leaving the dialog without confirming must drop the edits, so the active kind
  // stays at its first-use value 2.
  for (const wchar_t* end : {L"click cancel", L"close"}) {
    setwid({L"page 0", L"set 179 14", L"set 183 5", L"set 186 5", end});
    EXPECT_EQ(memory().activeKind, 2);
    EXPECT_EQ(memory().widths[0][2], 0);
  }
  // Confirmed, then a cancel at the selection.
  setwid({L"page 0", L"set 179 14", L"set 183 5", L"set 186 5", L"click ok"}, {L"*cancel*"});
  // Confirming stores the form before the curves are asked for, so a cancel at the selection
  // spares the drawing but not the remembered widths.
  EXPECT_FALSE(line.isErased());
  EXPECT_TRUE(onLayer(L"DL-HX").empty());
  EXPECT_EQ(memory().widths[0][2], 14) << "the form is remembered";
}

TEST_F(CrossSections, OnlyTheActivePageIsTakenAtConfirm) {
  setwid({L"page 0", L"set 179 14", L"page 3", L"set 197 11", L"click ok"});
  EXPECT_EQ(memory().activeKind, 3);
  // Index 4 is the strip just left of the centre, which is at 5 for kind 3.
  EXPECT_EQ(memory().widths[3][4], 11);
  EXPECT_EQ(memory().widths[0][2], 0) << "the edits of another page are dropped";
}

TEST_F(CrossSections, ChosenFormsLoadTheirStripsAndGiveTheRoadType) {
  // The red-line widths fall in three classes: 24 is below 25, 40 is exactly on the limit and so
  // kArterial, and 14.9 is just below 15.
  install(firstListLibrary({{L"24.0=5+14+5(3+3)", 0, 30, 24, {3, 5, 14, 5, 3}},
                            {L"40.0=10+20+10(0+0)", 0, 40, 40, {0, 10, 20, 10, 0}},
                            {L"14.9=3+8.9+3(1+1)", 0, 16.9, 14.9, {1, 3, 8.9, 3, 1}}}));
  struct Case {
    const wchar_t* form;
    const char* total;
    const char* type;
  };
  for (const Case& c :
       std::initializer_list<Case>{{L"24.0=5+14+5(3+3)", "30.0/24.0", "支路"},
                                   {L"40.0=10+20+10(0+0)", "40.0/40.0", "主干道"},
                                   {L"14.9=3+8.9+3(1+1)", "16.9/14.9", "其它道路"}}) {
    actions = {};
    const CString choose = CString(L"choose 191 ") + c.form;
    // Choosing a form sets the road type from its red-line width, unlike typing strips, which
    // leaves the type as it was.
    setwid({L"page 0", choose.GetString(), L"show", L"click cancel"});
    EXPECT_TRUE(showed(std::string("  181 edit \"") + c.total + "\"")) << transcript();
    EXPECT_TRUE(showed(std::string("  232 combo \"") + c.type + "\"")) << transcript();
  }
}

TEST_F(CrossSections, AFormOfAnotherKindIsNotListedAndLeavesTheStripsWhenChosen) {
  // The form of kind 1 stands first in the list of kind 0. The box leaves it out, so its entry 0
  // is the list's entry 1, and a choice must go by the remembered place and not by the box
  // position.
  install(firstListLibrary(
      {{L"32.0=4.5+10.5+2+10.5+4.5(3+3)", 1, 38, 32, {3, 4.5, 10.5, 2, 10.5, 4.5, 3}},
       {L"24.0=5+14+5(3+3)", 0, 30, 24, {3, 5, 14, 5, 3}}}));
  // The box lists the one form of its kind, remembering its place behind the other.
  setwid({L"page 0", L"choose 191 #0", L"show", L"click cancel"});
  EXPECT_EQ(transcript().find("32.0=4.5"), std::string::npos) << transcript();
  EXPECT_TRUE(showed("  181 edit \"30.0/24.0\"")) << transcript();
  // A form whose kind is not the page's, chosen, leaves the strips.
  object::CRoadTab dialog;
  // The dialog is built directly, without setwid, so that the test can reach its lists; the page
  // has to be set by hand.
  dialog.m_active = 0;
  actions = {};
  play({L"set 179 7", L"choose 191 #0", L"show", L"click cancel"});
  // Action 1 is the choice. Changing the kind just before it, when the box is already filled, is
  // how a form of another kind can be chosen at all.
  actions.beforeAnswer = [&](size_t i) {
    if (i == 1) dialog.m_forms[0][1].kind = 1;
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(showed("  179 edit \"7\"")) << transcript();
  EXPECT_TRUE(showed("  181 edit \"7.0/7.0\"")) << transcript();
}

TEST_F(CrossSections, ParametersComeFromACentreLineOrARoadEntityWithAnEmptyFormName) {
  const AcDbObjectId centre = addLine(M_GetLayerText(L"DL-ZX", 1), {0, 0, 0}, {100, 0, 0},
                                      {{L"RD-PRM", L"1;2+3+7.5+2+7.5+3+0.1"}, {L"RD-TYP", L"2"}});
  auto* entity = new AcdbPxaxgRoad;
  // Kind 3 with 11 strips: they add up to 24, and less the two belts of 1 that leaves 22 m, which
  // derives kBranch.
  entity->setRoadpm(L"3;1+2+3+1+4+2+4+1+3+2+1");
  entity->setRoadtype(0);  // 快速路: 0 and less are derived
  const AcDbObjectId road = append(entity, L"0");
  // Menu 238 takes the parameters from a picked object, first the centre line and then the road
  // entity. The name typed into 184 beforehand shows that the form name is really emptied.
  setwid({L"page 1", L"set 184 名字", L"menu 238", L"show", L"menu 238", L"show", L"click cancel"},
         {handleOf(centre), handleOf(road)});
  const std::string shown = transcript();
  const size_t second = shown.rfind("> show");
  const std::string fromLine = shown.substr(0, second);
  // The 0.1 of the text comes back as the nearest single-precision value, so these digits are
  // expected and not a rounding slip.
  EXPECT_TRUE(shownFrom(fromLine, "  185 edit \"0.100000001490116\"")) << shown;
  EXPECT_TRUE(shownFrom(fromLine, "  184 combo \"\"")) << shown;
  EXPECT_TRUE(shownFrom(fromLine, "  231 combo \"次干道\"")) << shown;
  const std::string fromRoad = shown.substr(second);
  EXPECT_TRUE(shownFrom(fromRoad, "  187 edit \"1\"")) << shown;
  EXPECT_TRUE(shownFrom(fromRoad, "  169 combo \"\"")) << shown;
  EXPECT_TRUE(shownFrom(fromRoad, "  229 combo \"支路\"")) << shown;  // 22 m
  EXPECT_EQ(memory().widths[1][6], 0) << "the remembered values change only at 确认";
}

TEST_F(CrossSections, AParameterTextOfAnUnknownKindChangesNoPage) {
  addLine(M_GetLayerText(L"DL-ZX", 1), {0, 0, 0}, {100, 0, 0}, {{L"RD-PRM", L"7;1+2+3"}});
  // The point 50,0 lies on the line, whose text names kind 7, outside 0 to 3. Page 0 must stay
  // active and keep its centre strip of 9 until the confirm.
  setwid({L"page 0", L"set 179 9", L"menu 238", L"click ok"}, {L"50,0"});
  EXPECT_EQ(memory().activeKind, 0);
  EXPECT_EQ(memory().widths[0][2], 9);
}

TEST_F(CrossSections, AFormAddedTwiceStandsTwiceInTheBoxAndTheFile) {
  setwid({L"page 0", L"set 160 3", L"set 183 5", L"set 179 14", L"set 186 5", L"set 175 3",
          L"menu 235", L"menu 235", L"click cancel"});
  const std::vector<std::uint8_t> twice =
      firstListLibrary({{L"24.0=5+14+5(3+3)", 0, 30, 24, {3, 5, 14, 5, 3}},
                        {L"24.0=5+14+5(3+3)", 0, 30, 24, {3, 5, 14, 5, 3}}});
  // Adding writes the library at once, so the cancel that ends the dialog does not undo it.
  EXPECT_EQ(filed(), twice);
  actions = {};
  // Both entries have the same name, so the second is chosen by its position in the box.
  setwid({L"page 0", L"choose 191 #1", L"show", L"click cancel"});
  EXPECT_TRUE(showed("  181 edit \"30.0/24.0\"")) << transcript();
}

TEST_F(CrossSections, DeletingTheChosenFormShowsTheFirstOfTheList) {
  install(firstListLibrary({{L"B", 0, 30, 24, {3, 5, 14, 5, 3}},
                            {L"A", 0, 20, 16, {2, 3, 10, 3, 2}},
                            {L"C", 0, 26, 20, {3, 4, 12, 4, 3}}}));
  // The box sorts A, B, C; choosing C (the list's third) and deleting it shows B, the first.
  setwid({L"page 0", L"choose 191 C", L"menu 236", L"show", L"click cancel"});
  EXPECT_TRUE(showed("  191 combo \"B\"")) << transcript();
  // The totals are those of B, where C had 26.0/20.0, so the strips are loaded along with the
  // name.
  EXPECT_TRUE(showed("  181 edit \"30.0/24.0\"")) << transcript();
  // The file keeps the order of the list, B before A, and not the sorted order of the box.
  EXPECT_EQ(filed(), firstListLibrary({{L"B", 0, 30, 24, {3, 5, 14, 5, 3}},
                                       {L"A", 0, 20, 16, {2, 3, 10, 3, 2}}}));
}

TEST_F(CrossSections, ANameOverSeventyEightCharactersIsStoredCut) {
  const std::wstring longName(100, L'路');
  install(firstListLibrary({{longName, 0, 30, 24, {3, 5, 14, 5, 3}}}));
  // The name is cut when the library is read; adding a second form then rewrites the whole file,
  // which is how the cut name reaches it. The new form takes its belts and sidewalks from the
  // chosen one, so 5 + 16 + 5 gives 26 and the belts make it 32.
  setwid({L"page 0", L"choose 191 #0", L"set 179 16", L"menu 235", L"click cancel"});
  EXPECT_EQ(filed(), firstListLibrary({{longName.substr(0, 78), 0, 30, 24, {3, 5, 14, 5, 3}},
                                       {L"26.0=5+16+5(3+3)", 0, 32, 26, {3, 5, 16, 5, 3}}}));
}

}  // namespace
