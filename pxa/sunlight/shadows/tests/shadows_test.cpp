// Shadow outlines at one moment and over the window, the stick-shadow diagram, the spacing
// formula, the time of a picked outline and the erasing of like entities.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"
#include "pxa/sunlight/casters/tests/sunlight_drawing.h"
#include "pxa/sunlight/shadows/shadow_operations.h"
#include "pxa/sunlight/shadows/shadow_outlines.h"

namespace pxa {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

class Shadows : public SunlightDrawing {
 protected:
  // The two outlines alone cover 2 × 10 × 10 = 200, the bound that the area check of the first
  // test must exceed.
  Shadows() {
    building(0, 0, 10, 10, 20);
    building(40, 0, 10, 10, 20);
  }
  std::vector<std::wstring> texts(const wchar_t* layer) {
    std::vector<std::wstring> found;
    for (AcDbObjectId id : on<AcDbText>(layer))
      found.push_back(Opened<AcDbText>(id, AcDb::kForRead)->textString());
    return found;
  }
};

TEST_F(Shadows, OutlinesOfEveryMomentAtStep60) {
  panel().m_step = 60;
  run(&MultiShadowOutlines, {L""});
  const std::vector<AcDbObjectId> regions = on<AcDbRegion>(L"RZ-日照分析");
  ASSERT_EQ(regions.size(), 7u);
  // The regions are expected in the order of their moments, so the index gives both colour and
  // hour: i = 3 must have colour 4 and "12:00".
  for (int i = 0; i < 7; ++i) {
    Opened<AcDbRegion> region(regions[i], AcDb::kForRead);
    EXPECT_EQ(region->colorIndex(), i + 1);
    CString time;
    EXPECT_TRUE(M_GetXdata(region.get(), L"time", time));
    CString expected;
    expected.Format(L"%02d:00", 9 + i);
    EXPECT_EQ(time, expected);
    double area = 0;
    region->getArea(area);
    EXPECT_GT(area, 200) << "both buildings and their shadows";
  }
  EXPECT_EQ(texts(L"RZ-日照分析"),
            (std::vector<std::wstring>{L"9:00", L"10:00", L"11:00", L"12:00", L"13:00", L"14:00",
                                       L"15:00"}));
  Opened<AcDbText> label(on<AcDbText>(L"RZ-日照分析")[0], AcDb::kForRead);
  // A tenth of the step: 0.1 × 60.
  EXPECT_EQ(label->height(), 6.0);
  EXPECT_EQ(label->widthFactor(), 0.8);
}

TEST_F(Shadows, NoonInEitherTimeSystem) {
  run(&NoonShadowOutline, {L""});
  EXPECT_EQ(texts(L"RZ-日照分析"), std::vector<std::wstring>{L"12:00"});
  // With true solar time off, noon is the clock time of the sun's transit cut to whole minutes:
  // 12.25 would give 12:15. The first label is still in the drawing, so the new one is read from
  // the end.
  panel().m_bTrueSolar = 0;
  double transit = 0;
  panel().TransitHour(2020, 12, 21, transit);
  const int hour = int(transit), minute = int((transit - hour) * 60);
  run(&NoonShadowOutline, {L""});
  CString expected;
  expected.Format(L"%d:%02d", hour, minute);
  EXPECT_EQ(texts(L"RZ-日照分析").back(), std::wstring(expected));
  // Keeps the check above meaningful: a transit at 12:00 would give the same text in both time
  // systems.
  EXPECT_NE(std::wstring(expected), L"12:00");
}

TEST_F(Shadows, NoOutlineWithoutASunOrARegion) {
  SunCasterPoints points;
  SunCasters casters;
  AcDbPolyline square;
  // x runs 0, 1, 1, 0 and y runs 0, 0, 1, 1, which makes a unit square with its corners in turn.
  for (int i = 0; i < 4; ++i) square.addVertexAt(i, {double(i % 3 != 0), double(i / 2)});
  square.setClosed(true);
  square.setThickness(5);
  ASSERT_TRUE(AddSunCaster(&square, points, casters));
  EXPECT_FALSE(ShadowShapeAt(points, casters, 0, 30 * kDegree, 0).outlines.empty());
  EXPECT_TRUE(ShadowShapeAt(points, casters, 0, 0, 0).outlines.empty()) << "on the horizon";
  EXPECT_TRUE(ShadowShapeAt(points, casters, 0, -5 * kDegree, 0).outlines.empty()) << "below";
  // The plane at 6 is above the top at 5, so dTop is −1 and the building is skipped.
  EXPECT_TRUE(ShadowShapeAt(points, casters, 6, 30 * kDegree, 0).outlines.empty()) << "low";

  // Two vertices left open close no loop, so no region is made and nothing may reach the layer.
  std::vector<std::unique_ptr<AcDbPolyline>> open;
  open.push_back(std::make_unique<AcDbPolyline>());
  open.back()->addVertexAt(0, {0, 0});
  open.back()->addVertexAt(1, {5, 0});
  AcDbObjectId id;
  EXPECT_FALSE(MakeShadowRegion(L"RZ-日照分析", 1, L"09:00", open, id));
  EXPECT_TRUE(on<AcDbRegion>(L"RZ-日照分析").empty());
}

TEST_F(Shadows, MomentColoursBeyond255) {
  EXPECT_EQ(MomentColour(0), 1);
  // The last index before the wrap: 254 % 255 + 1 = 255, while 255 % 255 + 1 = 1.
  EXPECT_EQ(MomentColour(254), 255);
  EXPECT_EQ(MomentColour(255), 1);
}

TEST_F(Shadows, StickDiagram) {
  panel().m_startH = 6;  // the sun rises after 7 on the winter solstice
  panel().m_endH = 18;
  run(&StickShadowDiagram, {L"", L"100,100"});
  double lowTip = 1e9, highTip = -1e9;
  int sunUp = 0;
  // Twelve hours in steps of 20 minutes are 37 moments; i = 4 is hour 6 + 4 / 3 = 7 and minute 4 %
  // 3 × 20 = 20.
  for (int i = 0; i <= 36; ++i) {
    double altitude = 0, azimuth = 0;
    panel().SunAltAz(2020, 12, 21, 6 + i / 3, i % 3 * 20, 0, altitude, azimuth);
    // The x of the shadow tip of a pole 1 high standing at x = 100. With the sun down the tangent
    // is negative, so the tip falls on the opposite side of the foot, yet it counts towards the
    // extent.
    const double x = 100 + std::cos(std::numbers::pi / 2 - azimuth) / std::tan(altitude);
    lowTip = std::min(lowTip, x);
    highTip = std::max(highTip, x);
    sunUp += altitude > 0;
  }
  // The window must hold moments both with the sun up and with it down, or the line count could
  // not show that the latter are left out.
  ASSERT_GT(sunUp, 10);
  ASSERT_LT(sunUp, 37);
  int sunLines = 0;
  AcDbObjectId base;
  for (AcDbObjectId id : on<AcDbLine>(L"RZ-日照分析")) {
    Opened<AcDbLine> line(id, AcDb::kForRead);
    // The start point tells the lines apart, as the base line starts at the lowest tip and not at
    // the foot.
    if (line->startPoint() == AcGePoint3d(100, 100, 0))
      ++sunLines;  // from the pole's foot
    else
      base = id;
  }
  EXPECT_EQ(sunLines, sunUp) << "no line while the sun is down";
  Opened<AcDbLine> baseLine(base, AcDb::kForRead);
  ASSERT_TRUE(baseLine);
  EXPECT_NEAR(baseLine->startPoint().x, lowTip, 1e-6) << "every tip, the sun up or down";
  EXPECT_NEAR(baseLine->endPoint().x, highTip, 1e-6);
  EXPECT_EQ(baseLine->startPoint().y, 100);
  EXPECT_EQ(baseLine->colorIndex(), 7);
  const std::vector<std::wstring> written = texts(L"RZ-日照分析");
  // One text per sun line and three captions; the captions are read from the end because the
  // number of sun lines is worked out above.
  ASSERT_EQ(written.size(), size_t(sunUp) + 3);
  EXPECT_EQ(written[written.size() - 3], L"东经：113.00° 北纬:28.20°");
  EXPECT_EQ(written[written.size() - 2], L"日期：2020年12月21日");
  EXPECT_EQ(written.back(), L"杆高：1.00米");
  Opened<AcDbText> last(on<AcDbText>(L"RZ-日照分析").back(), AcDb::kForRead);
  EXPECT_DOUBLE_EQ(last->height(), 0.02);
  // Six text heights below the foot: 100 − 0.12 = 99.88.
  EXPECT_EQ(last->position(), AcGePoint3d(100, 100 - 6 * 0.02, 0));
}

TEST_F(Shadows, SpacingFormulaOfThisYear) {
  panel().m_wd = 28.21;
  // The third field of SYSTEMTIME is the day of the week, so this is 1 June, far from the winter
  // solstice.
  panel().m_date = SYSTEMTIME{2020, 6, 1, 1};  // whatever the panel shows
  const std::wstring text(SpacingFormulaText(panel()));
  EXPECT_EQ(text,
            L"东经:113.00°北纬:28.21°\n该地区日照间距计算公式为：\n\nD = 1.2711*(H1-H2)\n\n式中"
            L"\nD :日照间距(米)\nH1:前排房屋高度(米)\nH2:后排房屋底层南面窗台高度(米)");
}

TEST_F(Shadows, TimeOfAPickedOutline) {
  AcDbObjectId id;
  SunCasterPoints points;
  SunCasters casters;
  {
    // The scripted answers go out of scope with this block, before run supplies its own.
    ScriptedAnswers all{L""};
    ASSERT_TRUE(SelectSunCasters(points, casters));
  }
  // Label 0 draws no text, so the time can reach the command only through the region's xdata.
  ASSERT_TRUE(ShadowOutlineAt(panel(), CRizhao::ResultLayer(1), 1, points, casters, 0, 2020, 12,
                              21, 9, 40, 0, 0, id));
  EXPECT_NE(run(&ShowShadowTime, {L"ALL"}).find(L"\n阴影轮廓时间：09:40"), std::wstring::npos);
  // The timed region must go first, or "ALL" would pick it again and its time would still be
  // printed.
  Opened<AcDbRegion>(id, AcDb::kForWrite)->erase();
  std::vector<std::unique_ptr<AcDbPolyline>> square;
  square.push_back(std::make_unique<AcDbPolyline>());
  for (int i = 0; i < 4; ++i) square.back()->addVertexAt(i, {double(i % 3 != 0), double(i / 2)});
  square.back()->setClosed(true);
  // An empty time text writes no "time" xdata, so the command has no time to print for this
  // region.
  ASSERT_TRUE(MakeShadowRegion(CRizhao::ResultLayer(0), 1, L"", square, id));
  EXPECT_EQ(run(&ShowShadowTime, {L"ALL"}).find(L"阴影轮廓时间"), std::wstring::npos);
}

TEST_F(Shadows, EraseEveryTextOfTheLayer) {
  panel().m_step = 60;
  run(&MultiShadowOutlines, {L""});
  M_MakeLayer(L"other", 7, false);
  auto* kept = new AcDbText({500, 500, 0}, L"kept");
  kept->setLayer(L"other");
  add(kept);
  Opened<AcDbText> first(on<AcDbText>(L"RZ-日照分析")[0], AcDb::kForRead);
  const AcGePoint3d at = first->alignmentPoint();
  // Closed before the command runs, as an object open for read cannot be opened for the write that
  // erasing needs.
  first.close();
  CString pick;
  // The label stands on its alignment point and is 6 high, so a point 0.5 above lands on the text.
  pick.Format(L"%.6f,%.6f", at.x, at.y + 0.5);
  run(&EraseLikeEntities, {std::wstring(pick)});
  EXPECT_TRUE(on<AcDbText>(L"RZ-日照分析").empty());
  // The regions share the layer but not the type, the kept text the type but not the layer; both
  // must survive.
  EXPECT_EQ(on<AcDbRegion>(L"RZ-日照分析").size(), 7u);
  EXPECT_EQ(on<AcDbText>(L"other").size(), 1u);
}

}  // namespace
}  // namespace pxa
