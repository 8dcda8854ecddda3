// The edit commands: each value command's answers accepted, refused or taken as Enter, the menus
// with their remembered choices, degrees shown and radians stored, the switches, colours and
// materials, tjarea on a red line with arcs, and the layer picker.
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

#include "building/common/tests/buildings_fixture.h"
#include "building/editing/dialogs/get_layer.h"
#include "building/editing/editing_commands.h"
#include "building/editing/editing_memory.h"
#include "building/statistics/dialogs/tj_area.h"
#include "building/statistics/statistics_memory.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/win/controls_basic.h"
#include "host/win/dialog_actions.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace buildingtest;

// Commands get scripted answers and the buildings are then read back from the database, so a pass
// shows what was stored and not only what was printed.
class Editing : public BuildingModuleTest {
 public:
  // Runs the command with the answers (the first selects the buildings); what it printed.
  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers script(answers);
    command();
    // An answer left in the script means a prompt the test expected was not asked.
    EXPECT_EQ(script.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  // Works for getters that hand their value back through a reference. The value starts at zero,
  // which is what a getter that writes nothing would leave.
  template <class T, class Getter>
  T valueOf(AcDbObjectId id, Getter getter) {
    T value{};
    Opened<AcDbPxaBuild> b(id, AcDb::kForRead);
    ((*b.get()).*getter)(value);
    return value;
  }
  // The floor count is the length of the list of floor heights; it is not read from a number of
  // its own.
  int floorsOf(AcDbObjectId id) {
    AcGeDoubleArray heights;
    Opened<AcDbPxaBuild>(id, AcDb::kForRead)->floorhgts(heights);
    return heights.length();
  }
};

// Two buildings selected; each case answers the value prompt. A refused answer or a cancel
// changes nothing and prints nothing after the prompt.
TEST_F(Editing, ValueCommandsWriteAcceptedAnswersIntoEverySelectedBuilding) {
  // read takes the fixture as a parameter because the lambdas below capture no test object. stored
  // is a double for every kind of value, the floor count included.
  struct Case {
    void (*command)();
    const wchar_t* answer;
    const wchar_t* prompt;  // as printed, with the first building's value
    std::function<double(Editing&, AcDbObjectId)> read;
    double stored;
  };
  auto type = [](Editing& t, AcDbObjectId id) {
    return double(t.valueOf<Adesk::UInt16>(id, &AcDbPxaBuild::budtype));
  };
  auto floors = [](Editing& t, AcDbObjectId id) { return double(t.floorsOf(id)); };
  auto podium = [](Editing& t, AcDbObjectId id) {
    return double(t.valueOf<Adesk::UInt16>(id, &AcDbPxaBuild::blankfloors));
  };
  auto underground = [](Editing& t, AcDbObjectId id) {
    return double(t.valueOf<Adesk::UInt16>(id, &AcDbPxaBuild::underfloors));
  };
  // Makes a reader for one double getter. The inner lambda copies the pointer, since it outlives
  // the call to real.
  auto real = [](Acad::ErrorStatus (plandb::BuildingEntity::*getter)(double&) const) {
    return [getter](Editing& t, AcDbObjectId id) { return t.valueOf<double>(id, getter); };
  };
  // The rows mark the limits: floors refuse 0 and 101 but take 100, and underground floors take
  // 300. A stored value equal to the one in the prompt means a refusal, Enter or a cancel.
  const Case cases[] = {
      {&building::ChgBudType, L"13", L"选择建筑类型<2>:", type, 13},
      {&building::ChgBudType, L"14", L"选择建筑类型<2>:", type, 2},
      {&building::ChgBudType, L"-1", L"选择建筑类型<2>:", type, 2},
      {&building::ChgFloor, L"0", L"\n输入建筑层数<3>:", floors, 3},
      {&building::ChgFloor, L"101", L"\n输入建筑层数<3>:", floors, 3},
      {&building::ChgFloor, L"100", L"\n输入建筑层数<3>:", floors, 100},
      {&building::ChgFloor, L"", L"\n输入建筑层数<3>:", floors, 3},
      {&building::ChgBlankflrs, L"2", L"\n输入群房层数<0>:", podium, 2},
      {&building::ChgBlankflrs, L"-1", L"\n输入群房层数<0>:", podium, 0},
      {&building::ChgUnderflrs, L"-3", L"\n输入地下层数<0>:", underground, 0},
      {&building::ChgUnderflrs, L"300", L"\n输入地下层数<0>:", underground, 300},
      {&building::ChgBudElev, L"-5.5", L"\n输入标高<0.00>:", real(&AcDbPxaBuild::elev), -5.5},
      {&building::ChgBudTxthgt, L"0", L"\n输入文字高度<2.00>:", real(&AcDbPxaBuild::txthgt), 2},
      {&building::ChgBudTxthgt, L"1.5", L"\n输入文字高度<2.00>:", real(&AcDbPxaBuild::txthgt),
       1.5},
      {&building::ChgBudOffset, L"0", L"\n输入内线偏移距离<1.60>:", real(&AcDbPxaBuild::offdist),
       1.6},
      {&building::ChgBudLnWid, L"0", L"\n输入线宽<0.80>:", real(&AcDbPxaBuild::linewidth), 0},
      {&building::ChgBudLnWid, L"*cancel*", L"\n输入线宽<0.80>:", real(&AcDbPxaBuild::linewidth),
       0.8},
  };
  for (const Case& c : cases) {
    const AcDbObjectId a = addBuilding(0, 0, 10, 10, 3, 3.0, 2);
    const AcDbObjectId b = addBuilding(20, 0, 30, 10, 3, 3.0, 2);
    // The window from -1,-1 to 31,11 encloses both buildings, and the empty answer ends the
    // selection.
    const std::wstring printed =
        run(c.command, {L"w -1,-1 31,11", L"", c.answer});
    EXPECT_NE(printed.find(c.prompt), std::wstring::npos) << wideToUtf8(printed);
    EXPECT_EQ(c.read(*this, a), c.stored) << wideToUtf8(c.prompt) << " " << wideToUtf8(c.answer);
    EXPECT_EQ(c.read(*this, b), c.stored) << wideToUtf8(c.prompt) << " " << wideToUtf8(c.answer);
    // Erased so that the next case's window finds its own two buildings and none left from earlier
    // ones, whose values could show as the default.
    for (AcDbObjectId id : {a, b}) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  }
}

TEST_F(Editing, ThePreselectedBuildingsAreTakenWithoutAPrompt) {
  const AcDbObjectId a = addBuilding(0, 0, 10, 10);
  addBuilding(20, 0, 30, 10);
  ads_name name, set;
  acdbGetAdsName(name, a);
  // With no set given, acedSSAdd makes a new one holding the entity; it must be freed once it has
  // been made the current selection.
  acedSSAdd(name, nullptr, set);
  acedSSSetFirst(set, nullptr);
  acedSSFree(set);
  // One answer is enough: a selection prompt would use up the 7 meant for the elevation.
  const std::wstring printed = run(&building::ChgBudElev, {L"7"});
  EXPECT_EQ(printed.find(L"选择建筑对象"), std::wstring::npos);
  EXPECT_EQ(valueOf<double>(a, &AcDbPxaBuild::elev), 7);
  EXPECT_EQ(valueOf<double>(buildings()[1], &AcDbPxaBuild::elev), 0);
  // Drops the preselection, which the commands would otherwise take in place of asking.
  acedSSSetFirst(nullptr, nullptr);
}

// A choice that picks nothing does nothing and is the next default; an angle shows in degrees
// and is stored in radians; a shadow length of 0 is taken.
TEST_F(Editing, MenusRememberTheirChoiceAndAnglesTravelInDegrees) {
  const AcDbObjectId b = addBuilding(0, 0, 10, 10);
  const std::wstring handle = handleOf(b);
  // 7 is beyond the four choices, so no sub-command runs and no building is asked for, but the
  // number is kept.
  run(&building::ChgBudColor, {L"7"});
  EXPECT_EQ(building::editingMemory().colourChoice, 7);
  std::wstring printed = run(&building::ChgBudColor, {L"2", handle, L"", L"90"});
  EXPECT_NE(printed.find(L"[起始颜色(0)/终止颜色(1)/渐变角度(2)/渐变类型(3)]<7>:"),
            std::wstring::npos);
  EXPECT_NEAR(valueOf<double>(b, &AcDbPxaBuild::colorang), std::numbers::pi / 2, 1e-12);
  // The first Enter takes the remembered 2 and the last takes the angle offered, so pi / 2 comes
  // back as 90.00.
  printed = run(&building::ChgBudColor, {L"", handle, L"", L""});
  EXPECT_NE(printed.find(L"输入颜色渐变角度<90.00>:"), std::wstring::npos) << wideToUtf8(printed);
  // 9 is one past the last kind and is refused; 8 is taken.
  run(&building::ChgBudColor, {L"3", handle, L"", L"9"});
  EXPECT_EQ(valueOf<int>(b, &AcDbPxaBuild::gradientnm), 0);
  run(&building::ChgBudColor, {L"3", handle, L"", L"8"});
  EXPECT_EQ(valueOf<int>(b, &AcDbPxaBuild::gradientnm), 8);
  run(&building::ChgBudShadow, {L"2", handle, L"", L"0"});
  EXPECT_EQ(valueOf<double>(b, &AcDbPxaBuild::shdwdist), 0);
  run(&building::ChgBudShadow, {L"1", handle, L"", L"45"});
  EXPECT_NEAR(valueOf<double>(b, &AcDbPxaBuild::shdwang), std::numbers::pi / 4, 1e-12);
  EXPECT_EQ(building::editingMemory().shadowChoice, 1);
}

TEST_F(Editing, ColoursComeFromTheTrueColourDialog) {
  const AcDbObjectId b = addBuilding(0, 0, 10, 10);
  // Two dialogs are scripted ahead: the first picks a colour, the second, for the shadow, is
  // cancelled.
  play({L"color 255,128,0", L"click cancel"});
  run(&building::ChgBudColor, {L"1", handleOf(b), L""});
  EXPECT_EQ(valueOf<Adesk::UInt32>(b, &AcDbPxaBuild::hatchColor2), building::packedRgb(255, 128, 0));
  EXPECT_TRUE(shown(L"choose-color 250,250,250")) << transcript();
  run(&building::ChgBudShadow, {L"0", handleOf(b), L""});  // cancelled: unchanged
  EXPECT_EQ(valueOf<Adesk::UInt32>(b, &AcDbPxaBuild::shdwcolor), 0u);
}

// Choice 4 marks the buildings existing and leaves the detail lines; 0 turns fill and detail
// lines off; any integer is stored as given.
TEST_F(Editing, DisplaySwitchesTakeTheAnswerAsGiven) {
  const AcDbObjectId b = addBuilding(0, 0, 10, 10);
  // Turned on first, so the run of choice 4 can show that it leaves the detail lines alone.
  Opened<AcDbPxaBuild>(b, AcDb::kForWrite)->setShowXtlineFlg(1);
  const std::wstring printed = run(&building::ChgBugViewFlg, {L"4", handleOf(b), L"", L"1"});
  EXPECT_NE(printed.find(L"选择是否为现状建筑[否(0)/是(1)]<0>:"), std::wstring::npos);
  EXPECT_EQ(valueOf<int>(b, &AcDbPxaBuild::isOldBuildFlg), 1);
  EXPECT_EQ(valueOf<int>(b, &AcDbPxaBuild::showXtlineFlg), 1);
  run(&building::ChgBugViewFlg, {L"0", handleOf(b), L"", L"5"});
  EXPECT_EQ(valueOf<int>(b, &AcDbPxaBuild::showSoildFlg), 5);
  // Choice 0 clears the detail lines even though its answer was 5, not 0.
  EXPECT_EQ(valueOf<int>(b, &AcDbPxaBuild::showXtlineFlg), 0);
  // The first empty answer takes the remembered choice 0, the other ends the selection.
  run(&building::ChgBugViewFlg, {L"", handleOf(b), L"", L"0"});
  EXPECT_EQ(valueOf<int>(b, &AcDbPxaBuild::showSoildFlg), 0);
}

// Two materials are offered: the walls' and the flat roof's; the picker names the part.
TEST_F(Editing, MaterialsComeFromThePickerForWallsOrTheFlatRoof) {
  const AcDbObjectId b = addBuilding(0, 0, 10, 10);
  AcDbHardPointerId slate;
  M_AddNonMat(L"石板", 0x404040, slate);
  // The show step writes the dialog to the transcript, where the title with the part's label is
  // looked for below.
  play({L"show", L"choose 1203 石板", L"click ok"});
  const std::wstring printed = run(&building::ChgMatName, {L"1", handleOf(b), L""});
  EXPECT_NE(printed.find(L"选择修改[墙面材质(0)/屋顶材质(1)]<0>:"), std::wstring::npos);
  EXPECT_TRUE(shown(L"== dialog 1204 \"平屋顶材质修改\" ==")) << transcript();
  Opened<AcDbPxaBuild> read(b, AcDb::kForRead);
  EXPECT_EQ(read->roofMatId(), slate);
  const AcDbObjectId walls = read->materialId();
  read.close();
  play({L"click cancel"});
  run(&building::ChgMatName, {L"0", handleOf(b), L""});
  EXPECT_EQ(Opened<AcDbPxaBuild>(b, AcDb::kForRead)->materialId(), walls);
}

// A red line with arcs round two buildings far apart, a third outside: the zoom shows them all
// and the window polygon finds the two; the indicator table opens with them and the area.
TEST_F(Editing, TjareaFindsTheBuildingsInsideARedLineWithArcs) {
  const AcDbObjectId near = addBuilding(0, 0, 10, 10);
  const AcDbObjectId far = addBuilding(400, 0, 410, 10);
  addBuilding(0, 100, 10, 110);
  // Counter-clockwise from the lower left. The bulges of 0.2 bow the two long sides outwards by
  // 0.2 x 430 / 2 = 43, so the top reaches y 73 and the third building, from y 100, stays outside.
  AcGePoint2dArray redLine;
  for (const AcGePoint2d& p : {AcGePoint2d(-10, -10), AcGePoint2d(420, -10), AcGePoint2d(420, 30),
                               AcGePoint2d(-10, 30)})
    redLine.append(p);
  AcGeDoubleArray bulges;
  for (double bulge : {0.2, 0.0, 0.2, 0.0}) bulges.append(bulge);
  const AcDbObjectId line = addPolyline(redLine, bulges);
  // The polyline's own area, arcs included, which the table has to hold unchanged.
  double area = 0;
  Opened<AcDbPolyline>(line, AcDb::kForRead)->getArea(area);
  // A single pick is asked for, so no empty answer follows the handle.
  const std::wstring printed = run(&building::tjarea, {handleOf(line)});
  EXPECT_NE(printed.find(L"选择用地红线（闭合多段线）:"), std::wstring::npos);
  building::CTjArea* table = building::indicatorTable();
  ASSERT_NE(table, nullptr);
  AcDbObjectIdArray want;
  want.append(near);
  want.append(far);
  EXPECT_EQ(table->m_buildings, want);
  EXPECT_EQ(table->m_siteArea, area);
  EXPECT_EQ(building::statisticsMemory().groundParks, 0);
  // Closed so that the check after the next run can tell whether a table was opened.
  building::CloseTjArea();
  // Not a polyline: nothing opens.
  run(&building::tjarea, {handleOf(near)});
  EXPECT_EQ(building::indicatorTable(), nullptr);
}

TEST_F(Editing, TheLayerPickerOffersTheLayersAndTakesATypedName) {
  // The result is dropped: the call is here to put the layer in the drawing, where the dialog's
  // list comes from.
  M_GetLayerText(L"XG-BUD", 1);
  building::CGetLayer picker;
  picker.m_position = 1;
  CString offered;
  bool backTicked = false;
  actions.beforeAnswer = [&](size_t index) {
    // Looks at the dialog once, before the script's first step changes the name and the button.
    if (index != 0) return;
    backTicked = picker.IsDlgButtonChecked(building::CGetLayer::kBack) == BST_CHECKED;
    for (const CString& line : describeDialog(picker))
      if (line.Find(L"1022 combo") >= 0) offered = line;
  };
  play({L"set 1022 新图层", L"click 1043", L"click ok"});
  ASSERT_EQ(picker.DoModal(), IDOK) << transcript();
  // m_position was 1 before the dialog opened, so the back button starts ticked.
  EXPECT_TRUE(backTicked);
  EXPECT_NE(offered.Find(L"[0|"), -1) << wideToUtf8(offered.str());
  EXPECT_NE(offered.Find(M_GetLayerText(L"XG-BUD", 0)), -1) << wideToUtf8(offered.str());
  EXPECT_EQ(picker.m_layerName, L"新图层");
  EXPECT_EQ(picker.m_position, 0);
}

}  // namespace
