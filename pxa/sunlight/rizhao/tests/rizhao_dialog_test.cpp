// The sunlight panel: its first opening, what it keeps between openings, its report and toggles,
// the menu's posted operations and the services the analyses call.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/base/clock.h"
#include "host/ed/cmdline.h"
#include "host/win/controls_list.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/core/small_handlers/small_handlers_commands.h"
#include "pxa/module_state.h"
#include "pxa/sunlight/rizhao/rizhao_commands.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"
#include "pxa/sunlight/rizhao/rizhao_operations.h"
#include "pxa/sunlight/sun_model/sun_place.h"

namespace pxa {
namespace {

// Gives each test a clock fixed at 2020-06-15 10:30, fresh module state and no posted lines, so
// that dates and defaults are predictable.
class RizhaoPanel : public ::testing::Test {
 protected:
  RizhaoPanel() {
    const PxaLocalTime now{2020, 6, 15, 10, 30, 0};
    pxaFixLocalTime(&now);
    resetModuleState();
    // The result is dropped: the call is there to clear lines an earlier test may have posted.
    pxaTakePostedLines();
  }
  ~RizhaoPanel() override {
    // Closing writes the panel's settings into the module memory, so the reset has to follow; the
    // other way round, they would leak into the next test.
    CloseRizhaoDlg();
    resetModuleState();
    pxaFixLocalTime(nullptr);
  }
  // Opens through the RiZhao command. The check is an EXPECT because the fatal ASSERT form needs a
  // function returning void.
  CRizhao& open() {
    RiZhao();
    CRizhao* panel = rizhaoDialog();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  static std::wstring report(CRizhao& panel) {
    CString text;
    panel.GetDlgItemText(207, text);
    return text.str();
  }
  static bool checked(const CRizhao& panel, UINT id) {
    return (panel.menu().GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0;
  }

  // As members, these two exist before the constructor body runs and outlive the destructor body,
  // so the panel is closed while they still stand.
  TestDist dist;
  TestDrawing drawing;
};

TEST_F(RizhaoPanel, FirstOpeningWithAnEmptyRegistry) {
  CRizhao& panel = open();
  // rfind from position 0 tests for a prefix. The date is December although the clock says June,
  // because opening takes the default term, 冬至, in the clock's year.
  EXPECT_EQ(report(panel).rfind(L"东经：113.00°\r\n北纬：28.20°\r\n日期：2020-12-21\r\n真太阳时：09:00:00\r\n", 0),
            0u);
  auto* terms = static_cast<CComboBox*>(panel.GetDlgItem(186));
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->GetCount(), 24);
  CString chosen;
  terms->GetLBText(terms->GetCurSel(), chosen);
  EXPECT_EQ(chosen, CString(L"冬至"));
  // Packs the time into one number, so 09:00:00 becomes 90000.
  EXPECT_EQ(panel.m_start.wHour * 10000 + panel.m_start.wMinute * 100 + panel.m_start.wSecond,
            90000);
  EXPECT_EQ(panel.m_end.wHour * 10000 + panel.m_end.wMinute * 100 + panel.m_end.wSecond, 150000);
  EXPECT_EQ(panel.m_step, 20);
  EXPECT_EQ(panel.m_place, 61);
  for (UINT id : {258u, 259u}) EXPECT_TRUE(checked(panel, id)) << id;
  for (UINT id : {260u, 261u}) EXPECT_FALSE(checked(panel, id)) << id;
}

// The second command must find the open panel and return without making another, so the address
// and the dialog count stay the same.
TEST_F(RizhaoPanel, OpeningTwiceLeavesOnePanel) {
  CRizhao* first = &open();
  RiZhao();
  EXPECT_EQ(rizhaoDialog(), first);
  EXPECT_EQ(openModelessDialogs().size(), 1u);
}

TEST_F(RizhaoPanel, ReopeningKeepsTheSettingsButNotTheSwitches) {
  CRizhao& panel = open();
  // Typed into the controls, unlike the values below, which are set directly in the members.
  panel.SetDlgItemText(202, L"30");
  panel.SetDlgItemText(205, L"1.5");
  panel.m_press = 990;
  panel.m_temp = -5;
  panel.m_hgt = 120;
  panel.m_jd = 87.6;
  panel.m_wd = 43.8;
  panel.m_place = 3;
  Notification longest(Event::Command, 260);
  panel.notify(longest);
  // Closing saves members, so the typed 30 and 1.5 must have been pulled from the controls by now.
  panel.UpdateData(TRUE);
  CloseRizhaoDlg();

  CString value;
  EXPECT_TRUE(M_GetPxaReg(L"rizhao", L"m_jd", value));
  // The registry text has two decimals, so 87.6 is stored as 87.60.
  EXPECT_EQ(value, CString(L"87.60"));
  EXPECT_TRUE(M_GetPxaReg(L"rizhao", L"m_wd", value));
  EXPECT_EQ(value, CString(L"43.80"));
  EXPECT_TRUE(M_GetPxaReg(L"rizhao", L"m_place", value));
  EXPECT_EQ(value, CString(L"3"));

  CRizhao& again = open();
  EXPECT_EQ(again.m_step, 30);
  EXPECT_DOUBLE_EQ(again.m_sill, 1.5);
  EXPECT_DOUBLE_EQ(again.m_press, 990);
  EXPECT_DOUBLE_EQ(again.m_temp, -5);
  EXPECT_DOUBLE_EQ(again.m_hgt, 120);
  // The switch was turned on before closing; the new panel is back at its default of 0, and its
  // menu mark with it.
  EXPECT_EQ(again.m_bLongest, 0);
  EXPECT_FALSE(checked(again, 260));
  EXPECT_NE(report(again).find(L"东经：87.60°"), std::wstring::npos);
}

TEST_F(RizhaoPanel, ChoosingATermMovesTheDate) {
  // Replaces the fixture's clock before the panel opens, since opening takes the year from it.
  const PxaLocalTime now{2021, 1, 5, 8, 0, 0};
  pxaFixLocalTime(&now);
  CRizhao& panel = open();
  // Selecting from code does not close a list, so the test sends the close-up notification itself.
  static_cast<CComboBox*>(panel.GetDlgItem(186))->SetCurSel(0);  // 春分
  Notification closeUp(Event::CloseUp, 186);
  panel.notify(closeUp);
  EXPECT_EQ(panel.m_date.wYear * 10000 + panel.m_date.wMonth * 100 + panel.m_date.wDay, 20210320);
  EXPECT_NE(report(panel).find(L"日期：2021-03-20"), std::wstring::npos);
}

TEST_F(RizhaoPanel, TogglesRefreshTheReportExceptTheMarking) {
  CRizhao& panel = open();
  const struct {
    UINT id;
    int(CRizhao::*flag);
    bool refreshes;
  } cases[] = {{258, &CRizhao::m_bTrueSolar, true},
               {259, &CRizhao::m_bPlus, true},
               {260, &CRizhao::m_bLongest, true},
               {261, &CRizhao::m_bMarkPoint, false}};
  for (const auto& c : cases) {
    // The report is blanked first, so any text found afterwards proves that the toggle refreshed
    // it.
    panel.SetDlgItemText(207, L"");
    const int before = panel.*c.flag;
    Notification command(Event::Command, int(c.id));
    panel.notify(command);
    EXPECT_EQ(panel.*c.flag, !before) << c.id;
    EXPECT_EQ(checked(panel, c.id), before == 0) << c.id;
    EXPECT_EQ(!report(panel).empty(), c.refreshes) << c.id;
  }
  // The last case left the report blank, so it is rebuilt here. The loop has flipped each switch
  // once, which leaves true solar time off and changes the heading to 北京时间.
  panel.RefreshReport();
  EXPECT_NE(report(panel).find(L"北京时间：09:00:00"), std::wstring::npos) << "true solar time off";
}

TEST_F(RizhaoPanel, EveryMenuOperationStoresItsCodeAndPostsDoRiZhao) {
  CRizhao& panel = open();
  for (const RizhaoOperation& operation : RizhaoOperations()) {
    Notification command(Event::Command, int(operation.menuId));
    panel.notify(command);
    EXPECT_EQ(panel.m_op, operation.code);
    std::wstring posted;
    // Taking the lines also empties the store, so each round sees its own posting. They are joined
    // because the name may stand on any of them.
    for (const std::wstring& line : pxaTakePostedLines()) posted += line;
    EXPECT_NE(posted.find(L"DoRiZhao"), std::wstring::npos) << operation.code;
  }
}

TEST_F(RizhaoPanel, DoRiZhaoWithoutAPanelDoesNothing) {
  DoRiZhao();
  EXPECT_EQ(rizhaoDialog(), nullptr);
}

TEST_F(RizhaoPanel, SunAltAzInRadiansWithAndWithoutTheTrueSolarShift) {
  CRizhao& panel = open();
  double altitude = 0, azimuth = 0;
  panel.SunAltAz(2020, 12, 21, 12, 0, 0, altitude, azimuth);
  EXPECT_NEAR(azimuth, 0.0, 0.002);  // true solar noon: the sun due south
  // Noon altitude at the solstice is 90° less the latitude less the sun's 23.44° south of the
  // equator: 38.36°.
  EXPECT_NEAR(altitude * 180 / std::numbers::pi, 90 - 28.2 - 23.44, 0.1);
  panel.m_bTrueSolar = 0;
  panel.SunAltAz(2020, 12, 21, 12, 0, 0, altitude, azimuth);
  EXPECT_LT(azimuth, -0.05);  // before the transit at 12:26 the sun is east of south
  // Repeats the calculation with a shift of 0, which is what SunAltAz must use when the switch is
  // off.
  SunPosRecord r = SunRecordAt(panel.place(), {2020, 12, 21}, {12, 0, 0}, 0, kSunPosition);
  ASSERT_EQ(CalcSunPos(r), 0);
  EXPECT_DOUBLE_EQ(altitude, r.altitude * std::numbers::pi / 180);
}

// The tallies are passed as total, longest and current run. At 9:40 the current run of 2 beats the
// longest of 0, so 9:00 to 9:20 becomes the best; at 10:20 a run of 1 against 2 leaves it alone.
TEST(RizhaoServices, TrackRunKeepsTheLongestSunlitRun) {
  double run[8] = {};
  const Point3 sunlit{0, 0, 0}, shaded{0, 0, 1.0};
  CRizhao::TrackRun(sunlit, {1, 0, 1}, 9, 0, run);
  CRizhao::TrackRun(sunlit, {2, 0, 2}, 9, 20, run);
  EXPECT_EQ(run[4] * 100 + run[5], 900);
  EXPECT_EQ(run[6] * 100 + run[7], 920);
  CRizhao::TrackRun(shaded, {2, 0, 2}, 9, 40, run);  // longer than the best: kept
  EXPECT_EQ(run[0] * 100 + run[1], 900);
  EXPECT_EQ(run[2] * 100 + run[3], 920);
  for (int i = 4; i < 8; ++i) EXPECT_EQ(run[i], 0) << i;
  CRizhao::TrackRun(sunlit, {3, 2, 1}, 10, 0, run);
  CRizhao::TrackRun(shaded, {3, 2, 1}, 10, 20, run);  // shorter: the best stays
  EXPECT_EQ(run[0] * 100 + run[1], 900);
  EXPECT_EQ(run[4], 0);
}

TEST(RizhaoServices, InQuadCountsTheBoundary) {
  const Point3 a{0, 0}, b{10, 0}, c{10, 10}, d{0, 10};
  EXPECT_EQ(CRizhao::InQuad({5, 5}, a, b, c, d), 1);
  // The point lies on the right edge, whose sign is 0 and so agrees with the positive signs of the
  // other three.
  EXPECT_EQ(CRizhao::InQuad({10, 5}, a, b, c, d), 1);
  EXPECT_EQ(CRizhao::InQuad({11, 5}, a, b, c, d), 0);
  EXPECT_EQ(CRizhao::InQuad({5, 5}, a, d, c, b), 1);  // either winding
  // The turn from (10,0) to (10,10) seen from the origin gives 10 × 10 - 0 × 10 = 100, twice the
  // triangle's area.
  EXPECT_DOUBLE_EQ(CRizhao::TurnSign(a, b, c), 100.0);
}

}  // namespace
}  // namespace pxa
