// Road statistics: the lengths by class and the density table; the bands of HtchRdSing.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/road_stats/road_stats.h"
#include "pxa/checks/road_stats/road_stats_commands.h"
#include "pxa/module_state.h"

namespace {

using Keys = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

// Resets the module's memory before each test, so the remembered modes start at 0 and an empty
// answer to a mode prompt means the same in whatever order the tests run.
class RoadStats : public ::testing::Test {
 protected:
  RoadStats() {
    plandb::registerClassesOnce();
    pxa::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetLayerTable();
  }
  ~RoadStats() override { plandb::resetLayerTable(); }

  // Draws a level line from x = 0 at the given height, so its length is the second argument. It
  // lies on the information-line layer unless another key is passed.
  AcDbObjectId line(double y, double length, Keys keys, const wchar_t* key = L"DL-FZX") {
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, {0, y});
    polyline->addVertexAt(1, {length, y});
    polyline->setLayer(M_GetLayerText(key, 1));
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, polyline);
    for (auto [k, value] : keys) M_AddXdata(polyline, k, value);
    polyline->close();
    return id;
  }
  // Feeds the answers to the command and returns what it printed. Answers left over fail the test,
  // which catches a command that stops early or skips a prompt.
  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    command();
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }

  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(RoadStats, BoundaryRoadsCountHalfAndClassesKeepTheOrderFirstMet) {
  AcDbObjectIdArray lines;
  lines.append(line(0, 1000, {{L"RD-TYP", L"主干道"}}));
  // The boundary road counts half: 1000 + 600 / 2 = 1300 m, printed as 1.30 km, and 1300 × 1000 /
  // 2,000,000 = 0.65.
  lines.append(line(10, 600, {{L"RD-TYP", L"主干道"}, {L"RD-OUT", L"1"}}));
  EXPECT_EQ(std::wstring(pxa::ReportRoadDensity(pxa::roadLengthsByClass(lines), 2000000).GetString()),
            L"\n总面积为:    2.0000(k㎡)\n"
            L"\n道路类型     总长度(km)   道路网密度(km/k㎡)"
            L"\n──────────────────────"
            L"\n主干道           1.30           0.65           "
            L"\n──────────────────────"
            L"\n总计            1.30           0.65           ");
  // 次干道 is met again after 主干道 and is added to its first row, giving 200. An empty class makes a
  // row of its own, while the line without the key makes none, hence three rows.
  AcDbObjectIdArray mixed;
  mixed.append(line(20, 100, {{L"RD-TYP", L"次干道"}}));
  mixed.append(line(30, 100, {{L"RD-TYP", L"主干道"}}));
  mixed.append(line(40, 100, {{L"RD-TYP", L"次干道"}}));
  mixed.append(line(50, 100, {{L"RD-TYP", L""}}));
  mixed.append(line(60, 100, {}));
  const std::vector<pxa::RoadClassLength> rows = pxa::roadLengthsByClass(mixed);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].roadClass, L"次干道");
  EXPECT_DOUBLE_EQ(rows[0].length, 200);
  EXPECT_EQ(rows[1].roadClass, L"主干道");
  EXPECT_EQ(rows[2].roadClass, L"");
}

TEST_F(RoadStats, WithoutAnAreaTheDensityColumnsStayBlank) {
  const std::wstring table =
      pxa::ReportRoadDensity({{L"支路", 500}, {L"一个很长很长很长很长的道路类型名称", 10}}, 0).GetString();
  EXPECT_NE(table.find(L"\n支路            0.50                          "), std::wstring::npos);
  EXPECT_NE(table.find(L"\n一个很长很长很长很长的道路类0.01           "), std::wstring::npos);
  // The line break counts as one of a column's 15 characters.
  const std::wstring empty = pxa::ReportRoadDensity({}, 0).GetString();
  // Without rows the area line and the total are still printed, with zeros.
  EXPECT_EQ(empty.find(L"\n总面积为:    0.0000(k㎡)\n"), 0u);
  EXPECT_NE(empty.find(L"\n总计            0.00                          "), std::wstring::npos);
}

TEST_F(RoadStats, RoadMiDuPrintsTheTableForTheAreaTyped) {
  line(0, 1000, {{L"RD-TYP", L"主干道"}});
  // Two corners pick the line, the first empty answer ends that picking, the second declines the
  // outline, and the last is the area: 1000 × 1000 / 2,000,000 = 0.50.
  const std::wstring out = run(&pxa::RoadMiDu, {L"-5,0", L"1000,0", L"", L"", L"2000000"});
  EXPECT_NE(out.find(L"\n主干道           1.00           0.50           "), std::wstring::npos)
      << wideToUtf8(out);
}

TEST_F(RoadStats, BandColoursFollowTheClassOrTheWidth) {
  const CString fast = L"快速路", other = L"林荫道", main = L"主干道";
  const struct {
    const CString* roadClass;
    double width;
    // Without a class the widths 26, 30 and 40 test both steps of the colour choice. With one the
    // width is ignored: 主干道 stays 1, and a class that is not in the table gives 8.
    int colour;
  } cases[] = {{nullptr, 26, 3}, {nullptr, 30, 5}, {nullptr, 40, 1}, {&fast, 20, 6},
               {&main, 60, 1},   {&other, 20, 8}};
  for (const auto& c : cases) EXPECT_EQ(pxa::bandColour(c.roadClass, c.width), c.colour);
}

TEST_F(RoadStats, HtchRdSingCopiesEachWidthLineAsABand) {
  line(0, 100, {{L"RD-HXK", L"30"}, {L"RD-NAM", L"人民路"}});
  // Has no red-line width and so gets no band.
  line(50, 100, {});
  // The first empty answer keeps mode 0, the information lines; the second takes those of the
  // whole drawing.
  run(&pxa::HtchRdSing, {L"", L""});
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  const std::vector<AcDbObjectId> ids = space->entityIds();
  // The two lines drawn and one band, which was appended last.
  ASSERT_EQ(ids.size(), 3u);
  Opened<AcDbPolyline> band(ids.back(), AcDb::kForRead);
  EXPECT_EQ(CString(band->layer()), M_GetLayerText(L"DL-DJX", 0));
  double width = 0;
  band->getConstantWidth(width);
  EXPECT_DOUBLE_EQ(width, 30);
  // The line has no class, so the colour comes from its width of 30.
  EXPECT_EQ(band->colorIndex(), 5);
  CString name;
  M_GetXdata(band.get(), L"RD-NAM", name);
  // The band is a clone of the line and carries the line's keys along.
  EXPECT_EQ(name, L"人民路");
}

}  // namespace

namespace {

class LengthLabels : public RoadStats {
 protected:
  // Reads the label from the newest entity of the drawing; "(none)" comes back when the drawing is
  // empty or that entity does not open as a text.
  CString lastText() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    const std::vector<AcDbObjectId> ids = space->entityIds();
    if (ids.empty()) return L"(none)";
    Opened<AcDbText> text(ids.back(), AcDb::kForRead);
    return text ? CString(text->textStringConst()) : CString(L"(none)");
  }
};

TEST_F(LengthLabels, PointRunsBackUpCloseAndAddUp) {
  // U takes (3,4) back, so the run goes straight from (0,0) to (6,8) and measures 10. The first
  // empty answer ends this run, the second ends the runs at a first prompt, and 50,50 places the
  // label.
  const std::wstring back = run(&pxa::MulCurLen, {L"2", L"0,0", L"3,4", L"U", L"6,8", L"", L"", L"50,50"});
  EXPECT_NE(back.find(L"此小段长:10.0000"), std::wstring::npos) << wideToUtf8(back);
  EXPECT_NE(back.find(L"\n长度为:10.00"), std::wstring::npos);
  EXPECT_EQ(lastText(), L"10.00");
  // The empty first answer keeps mode 2 from the run before. C adds the side back to (0,0): 3 + 4
  // + 5 = 12.
  const std::wstring closed = run(&pxa::MulCurLen, {L"", L"0,0", L"3,0", L"3,4", L"C", L"", L"50,50"});
  EXPECT_NE(closed.find(L"此小段长:12.0000"), std::wstring::npos) << wideToUtf8(closed);
  EXPECT_NE(closed.find(L"<2>:"), std::wstring::npos);  // the mode remembered
}

TEST_F(LengthLabels, TwoPointsMeasureInThePlaneAndACancelledDragPrintsNoLength) {
  // The heights 5 and 0 differ, but the plan distance of 30 and 40 is 50.00; in space it would be
  // 50.25.
  const std::wstring placed = run(&pxa::MulCurLen, {L"0", L"0,0,5", L"30,40,0", L"10,10"});
  EXPECT_NE(placed.find(L"\n长度为:50.00"), std::wstring::npos) << wideToUtf8(placed);
  // The cancel answers the drag, after the length was measured, so the closing message is what
  // must be absent.
  const std::wstring cancelled = run(&pxa::MulCurLen, {L"0", L"0,0", L"3,4", L"*cancel*"});
  EXPECT_EQ(cancelled.find(L"长度为"), std::wstring::npos);
}

}  // namespace

namespace {

TEST_F(RoadStats, HatchRoadFillsTheBandBetweenARedLineAndTwoCentreLines) {
  line(0, 100, {}, L"DL-ZX");
  // Built by hand because line() starts at x = 0, and this one has to continue the first centre
  // line from x = 100.
  auto* second = new AcDbPolyline;
  second->addVertexAt(0, {100, 0});
  second->addVertexAt(1, {200, 0});
  second->setLayer(M_GetLayerText(L"DL-ZX", 1));
  {
    // The block closes model space again before line() below opens it for writing.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, second);
    second->close();
  }
  // Runs along both centre lines, 10 above them, so the nearest line changes halfway and both have
  // to enter the outline.
  line(10, 200, {}, L"DL-HX");
  run(&pxa::HatchRoad, {L""});
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  std::vector<AcDbObjectId> ids;
  // The ids of erased entities are still listed; they do not open and are dropped here.
  for (AcDbObjectId id : space->entityIds())
    if (Opened<AcDbEntity>(id, AcDb::kForRead)) ids.push_back(id);
  space.close();
  ASSERT_EQ(ids.size(), 4u);  // the three lines and the hatch; boundary and connectors erased
  Opened<AcDbHatch> hatch(ids.back(), AcDb::kForRead);
  ASSERT_TRUE(hatch);
  EXPECT_EQ(CString(hatch->layer()), M_GetLayerText(L"YD-S1", 0));
  double area = 0;
  hatch->getArea(area);
  // The band is 200 long and 10 wide.
  EXPECT_NEAR(area, 2000, 1);
}

}  // namespace
