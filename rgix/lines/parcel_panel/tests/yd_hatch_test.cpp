// The floating parcel panel: parcels drawn from its buttons with the template of the code table,
// numbered as they are made; parcels read and rewritten; the code remembered between openings.
#include "rgix/lines/parcel_panel/dialogs/yd_hatch.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/win/controls_list.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/lines/parcel_panel/parcel_panel_commands.h"
#include "rgix/module_state.h"
#include "rgix/parcels/parcel_tools/parcel_tools_commands.h"

namespace {

using rgix::CYDHatch;

// The corners are joined in the given order, and closing the polyline adds the last side, so the
// first corner is not repeated.
AcDbObjectId addOutline(std::initializer_list<AcGePoint2d> corners) {
  auto* outline = new AcDbPolyline;
  unsigned i = 0;
  for (const AcGePoint2d& p : corners) outline->addVertexAt(i++, p);
  outline->setClosed(true);
  return parceltest::append(outline);
}

AcDbObjectId addSquare(double x, double size) {
  return addOutline({{x, 0}, {x + size, 0}, {x + size, size}, {x, size}});
}

// The parcels of model space in drawing order.
AcDbObjectIdArray parcels() {
  AcDbObjectIdArray ids;
  for (AcDbObjectId id :
       parceltest::blockEntities(acdbHostApplicationServices()->workingDatabase()->modelSpaceId()))
    if (Opened<AcdbPxaLand>(id, AcDb::kForRead)) ids.append(id);
  return ids;
}

// The id must be that of a parcel: the opened pointer is used without a check.
CString numberOf(AcDbObjectId id) {
  CString number;
  Opened<AcdbPxaLand>(id, AcDb::kForRead)->landIndex(number);
  return number;
}

// Fixture with the land class registered and the module state reset, so a code remembered by an
// earlier test cannot leak in and the panel starts at R2. The destructor closes the panel even
// when a test stops halfway.
class ParcelPanel : public reportstest::ReportsTest {
 protected:
  ParcelPanel() {
    landtest::registerLand();
    rgix::resetModuleState();
  }
  void SetUp() override {
    ReportsTest::SetUp();
    codes.read();
  }
  ~ParcelPanel() override { rgix::M_DestroyYDHatch(); }

  CYDHatch& open() {
    rgix::YdSolid();
    // An EXPECT is used because the ASSERT macros return without a value, which a function
    // returning a reference does not allow.
    EXPECT_NE(rgix::M_YDHatch(), nullptr) << transcript();
    return *rgix::M_YDHatch();
  }
  // Plays the actions on the panel, then runs what the last one sent with the answers.
  void press(std::initializer_list<const wchar_t*> played,
             std::initializer_list<std::wstring> answers) {
    // A failed ASSERT leaves press, not the calling test, so the checks after the call still run.
    for (const wchar_t* action : played)
      ASSERT_TRUE(runner.play(*rgix::M_YDHatch(), action)) << transcript();
    // The button merely posts a command line, with two escapes in front to cancel a running
    // command. The test checks that line and then calls the command itself, while the scripted
    // answers are in scope.
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back(), L"\x1b\x1bMakeYDSolid");
    ScriptedAnswers script(answers);
    rgix::MakeYDSolid();
  }
  CString shown(int id) {
    CString text;
    rgix::M_YDHatch()->GetDlgItemText(id, text);
    return text;
  }
  bool listed(const wchar_t* code) {
    auto* combo = static_cast<CComboBox*>(rgix::M_YDHatch()->GetDlgItem(CYDHatch::kCode));
    return combo->FindStringExact(-1, code) != CB_ERR;
  }

  // The code table read independently of the panel, as the source of the expected values.
  plandb::LandCodeTable codes;
};

// The outline on one line fails the area check in CreateLand and uses up no number. Three of the
// four outlines therefore become A-09, A-10 and A-11, and the panel moves on to A-12. The number
// is typed in lower case to show that it is upper-cased.
TEST_F(ParcelPanel, OneSelectionOfPolylinesMakesParcelsNumberedInTurn) {
  addSquare(0, 10);
  addOutline({{20, 0}, {30, 0}, {40, 0}});  // on one line: no area
  addSquare(50, 10);
  addSquare(100, 20);
  CYDHatch& panel = open();
  EXPECT_EQ(shown(CYDHatch::kCode), L"R2");
  ASSERT_TRUE(runner.play(panel, L"set 215 a-09")) << transcript();
  press({L"click 290"}, {L"ALL", L""});
  const AcDbObjectIdArray made = parcels();
  ASSERT_EQ(made.length(), 3);
  const wchar_t* numbers[] = {L"A-09", L"A-10", L"A-11"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(numberOf(made[i]), numbers[i]);
  EXPECT_EQ(shown(CYDHatch::kNumber), L"A-12");

  // Every value of the template, from the code table's row.
  const int row = codes.find(L"R2");
  ASSERT_GE(row, 0);
  Opened<AcdbPxaLand> land(made[0], AcDb::kForRead);
  CString code, name, pattern;
  double caseRate = 0, perPeop = 0, patScale = 0, blockScale = 0;
  Adesk::UInt16 height = 0;
  land->landCode(code);
  land->landName(name);
  land->htchPatnm(pattern);
  land->caseRate(caseRate);
  land->perPeop(perPeop);
  land->patScale(patScale);
  land->maxHeight(height);
  land->blockScale(blockScale);
  EXPECT_EQ(code, L"R2");
  EXPECT_EQ(name, codes.text(row, plandb::kNameColumn));
  EXPECT_EQ(pattern, codes.text(row, plandb::kPatternColumn));
  EXPECT_DOUBLE_EQ(caseRate, codes.number(row, plandb::kPlotRatioColumn));
  EXPECT_DOUBLE_EQ(perPeop, codes.number(row, plandb::kPersonsPerHouseholdColumn));
  EXPECT_DOUBLE_EQ(patScale, codes.number(row, plandb::kPatternScaleColumn));
  // The height is cut to an integer in the same way as LoadCodeRow does it.
  EXPECT_EQ(height, int(codes.number(row, plandb::kHeightLimitColumn)));
  // The panel sets its block scale to the text height when it opens.
  EXPECT_DOUBLE_EQ(blockScale, panel.m_textHeight);
  EXPECT_EQ(CString(land->layerName().c_str()), L"YD-R2");
}

TEST_F(ParcelPanel, PickingStopsAtAPreviewAnsweredWithAPoint) {
  addSquare(0, 10);
  addSquare(20, 10);
  open();
  // The answers come in pairs, a point and the reply to its preview. An empty reply accepts the
  // square at 5,5; the point 3,3 as second reply declines the square at 25,5 and ends the loop, so
  // one parcel exists and the next number is A-02.
  press({L"click 285"}, {L"5,5", L"", L"25,5", L"3,3"});
  ASSERT_EQ(parcels().length(), 1);
  EXPECT_EQ(shown(CYDHatch::kNumber), L"A-02");
}

// A point between a 100 x 80 rectangle and a circle of radius 10 inside it: the parcel is the
// rectangle less the circle; a point in the circle gives the circle.
TEST_F(ParcelPanel, PickingInsideKeepsTheIslandsOfTheArea) {
  addOutline({{0, 0}, {100, 0}, {100, 80}, {0, 80}});
  parceltest::append(new AcDbCircle(AcGePoint3d(30, 40, 0), AcGeVector3d::kZAxis, 10));
  const double circle = M_PI * 10 * 10;
  open();
  // The circle spans x from 20 to 40, so 70,40 lies in the rectangle outside it and gives 8000 -
  // 314.16 = 7685.84 with one hole. The centre 30,40 gives the circle alone, 314.16 without holes.
  press({L"click 285"}, {L"70,40", L"", L"30,40", L""});
  const AcDbObjectIdArray made = parcels();
  ASSERT_EQ(made.length(), 2);
  const struct {
    int holes;
    double area;
  } expected[] = {{1, 8000 - circle}, {0, circle}};
  for (int i = 0; i < 2; ++i) {
    Opened<AcdbPxaLand> land(made[i], AcDb::kForRead);
    AcDbVoidPtrArray holes;
    land->M_GetInnerPlines(holes);
    EXPECT_EQ(holes.length(), expected[i].holes);
    // M_GetInnerPlines hands over polylines that the caller has to delete.
    for (void* hole : holes) delete static_cast<AcDbPolyline*>(hole);
    double area = 0;
    land->landArea(area);
    EXPECT_NEAR(area, expected[i].area, 0.01);
  }
  // The boundaries traced for the picks are gone again.
  int polylines = 0;
  for (AcDbObjectId id :
       parceltest::blockEntities(acdbHostApplicationServices()->workingDatabase()->modelSpaceId()))
    polylines += Opened<AcDbPolyline>(id, AcDb::kForRead) ? 1 : 0;
  // The one polyline left is the rectangle drawn above; the circle is not a polyline.
  EXPECT_EQ(polylines, 1);
}

// Moving the focus from the code box to the number box fires the handler that takes the typed
// code. X9 has no row, so the 2.5 typed before survives, and the code is upper-cased and listed.
TEST_F(ParcelPanel, ATypedCodeNotInTheTableJoinsTheListAndKeepsTheValues) {
  addSquare(0, 10);
  CYDHatch& panel = open();
  ASSERT_TRUE(runner.play(panel, L"set 172 2.5")) << transcript();
  ASSERT_TRUE(runner.play(panel, L"focus 177")) << transcript();
  ASSERT_TRUE(runner.play(panel, L"set 177 x9")) << transcript();
  ASSERT_TRUE(runner.play(panel, L"focus 215")) << transcript();
  EXPECT_TRUE(listed(L"X9"));
  EXPECT_EQ(shown(CYDHatch::kCaseRate), L"2.5");
  press({L"click 290"}, {L"ALL", L""});
  ASSERT_EQ(parcels().length(), 1);
  CString code;
  Opened<AcdbPxaLand>(parcels()[0], AcDb::kForRead)->landCode(code);
  EXPECT_EQ(code, L"X9");
}

TEST_F(ParcelPanel, GetTakesAParcelsValuesAndModifyGivesThem) {
  const AcDbObjectId other = parceltest::addLand(0, 0, 10, 10);
  {
    // The inner scope closes the parcel again before the panel has to open it for reading.
    Opened<AcdbPxaLand> land(other, AcDb::kForWrite);
    land->setLandCode(L"Q7");
    land->setCaseRate(3.25);
    land->setMaxHeight(80);
  }
  const AcDbObjectId target = parceltest::addLand(20, 0, 30, 10);
  CYDHatch& panel = open();
  // Set in the member without touching the control; reading the parcel refreshes the controls, and
  // B-03 must then still be there.
  panel.m_values.landIndex = L"B-03";
  press({L"click 416"}, {L"5,5"});
  EXPECT_EQ(shown(CYDHatch::kCode), L"Q7");
  EXPECT_EQ(shown(CYDHatch::kCaseRate), L"3.25");
  EXPECT_EQ(shown(CYDHatch::kMaxHeight), L"80");
  EXPECT_EQ(shown(CYDHatch::kNumber), L"B-03");  // the number stays
  EXPECT_TRUE(listed(L"Q7"));

  // Modifying gives the second parcel the values just read from the first, and its layer follows
  // the new code.
  press({L"click 300"}, {L"25,5", L""});
  Opened<AcdbPxaLand> land(target, AcDb::kForRead);
  CString code;
  double caseRate = 0;
  land->landCode(code);
  land->caseRate(caseRate);
  EXPECT_EQ(code, L"Q7");
  EXPECT_DOUBLE_EQ(caseRate, 3.25);
  EXPECT_EQ(CString(land->layerName().c_str()), L"YD-Q7");
}

// Closing stores the code in the module's memory, whereas the number belongs to the template and
// starts again at A-01 although C-05 was typed.
TEST_F(ParcelPanel, ReopeningShowsTheLastCodeAndTheFirstNumber) {
  CYDHatch& panel = open();
  ASSERT_TRUE(runner.play(panel, L"set 215 C-05")) << transcript();
  ASSERT_TRUE(runner.play(panel, L"choose 177 B1")) << transcript();
  EXPECT_EQ(shown(CYDHatch::kCode), L"B1");
  const int row = codes.find(L"B1");
  ASSERT_GE(row, 0);
  EXPECT_EQ(panel.m_values.landName, codes.text(row, plandb::kNameColumn));
  runner.play(panel, L"close");
  EXPECT_EQ(rgix::M_YDHatch(), nullptr);
  open();
  EXPECT_EQ(shown(CYDHatch::kCode), L"B1");
  EXPECT_EQ(shown(CYDHatch::kNumber), L"A-01");
}

TEST_F(ParcelPanel, NumbersAFreshDrawingFromTheFirstNumberAsHatchToLandDoes) {
  addSquare(0, 10);
  addSquare(50, 10);
  open();
  press({L"click 290"}, {L"ALL", L""});
  std::vector<CString> drawn;
  for (AcDbObjectId id : parcels()) drawn.push_back(numberOf(id));
  ASSERT_EQ(drawn, (std::vector<CString>{L"A-01", L"A-02"}));

  // Two hatches on the R2 layer, converted by HatchToLand, take the same numbers.
  for (double x : {100.0, 150.0}) {
    auto hatch = parceltest::hatchOf({{AcDbHatch::kExternal, x, 0, x + 10, 10}});
    hatch->setLayer(M_GetLayerText(L"YD-R2", 1).GetString());
    parceltest::append(hatch.release());
  }
  {
    ScriptedAnswers answers{L"all", L"", L"1"};
    rgix::HatchToLand();
  }
  std::vector<CString> converted;
  for (AcDbObjectId id : parcels()) converted.push_back(numberOf(id));
  // parcels() lists the two drawn parcels ahead of the two converted ones, so the first two are
  // dropped before comparing.
  converted.erase(converted.begin(), converted.begin() + 2);
  EXPECT_EQ(converted, drawn);
}

// Without a panel the command returns at once. Destroying gives 1 both with an open panel and
// without one.
TEST_F(ParcelPanel, EnterLeavesThePanelOpenAndCommandsWithoutItDoNothing) {
  rgix::MakeYDSolid();  // no panel
  CYDHatch& panel = open();
  panel.OnOK();
  EXPECT_NE(rgix::M_YDHatch(), nullptr);
  EXPECT_EQ(rgix::M_DestroyYDHatch(), 1);
  EXPECT_EQ(rgix::M_YDHatch(), nullptr);
  EXPECT_EQ(rgix::M_DestroyYDHatch(), 1);
}

TEST_F(ParcelPanel, TheOldCodeButtonServesOnlyTheCurrentStandard) {
  const struct {
    const wchar_t* type;
    bool enabled;
  } cases[] = {{L"0", true}, {L"1", false}, {L"2", false}};
  // The code type is read when the panel opens, so the panel is destroyed and opened again for
  // each value. Types above 0 disable the button.
  for (const auto& c : cases) {
    dist.registry().set(L"CodeType", c.type);
    CYDHatch& panel = open();
    EXPECT_EQ(panel.GetDlgItem(CYDHatch::kOldCode)->IsWindowEnabled() != FALSE, c.enabled)
        << c.type;
    rgix::M_DestroyYDHatch();
  }
}

// Works without a window, since LoadCodeRow touches just the table and the template. The row has
// four cells, with the name second and the pattern fourth; the plot ratio column lies beyond them,
// so that value must stay as it was.
TEST(ParcelPanelTable, ShortRowsAreReadAndWrittenOnlyWithinThemselves) {
  CYDHatch panel;
  panel.m_columns = 4;
  for (const wchar_t* text : {L"R2", L"住宅", L"", L"ANSI31"}) panel.m_codeTable.Add(text);
  const double before = panel.m_values.caseRate;
  EXPECT_EQ(panel.LoadCodeRow(L"r2"), 1);
  EXPECT_EQ(panel.m_values.landName, L"住宅");
  EXPECT_EQ(panel.m_values.htchPatnm, L"ANSI31");
  EXPECT_EQ(panel.m_values.caseRate, before);
  EXPECT_EQ(panel.LoadCodeRow(L"R3"), 0);
}

}  // namespace
