// Solid fills: psld's remembered answers, fills by kind over circles and ellipses, and the fill
// colour chosen in the colour dialog.
#include "rgix/lines/area_tools/solid_fills.h"

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/hatch.h"
#include "host/db/mpolygon.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_registry.h"
#include "rgix/lines/area_tools/area_tools_commands.h"
#include "rgix/lines/area_tools/area_tools_memory.h"
#include "rgix/lines/area_tools/colour_choice.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"

namespace {

// Adds to the shared areas fixture a circle and an ellipse that lie apart, so a fill of one never
// touches the other.
class SolidFills : public areastest::AreasTest {
 protected:
  TestRegistry registry;  // no multi-polygon enabler registered
  // The circle spans x from -5 to 5; the ellipse, with a major radius of 10 and ratio 0.5, spans
  // 40 to 60.
  void circleAndEllipse() {
    add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
    add(new AcDbEllipse(AcGePoint3d(50, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(10, 0, 0), 0.5));
  }
};

TEST_F(SolidFills, FirstRunOffersMultiPolygonsByTracing) {
  CapturedOutput out;
  // The two empty answers accept the offered defaults, 1 and 2. The three corners and C then trace
  // a right triangle with legs of 10, hence the area of 10 * 10 / 2 = 50 checked below.
  ScriptedAnswers answers{L"", L"", L"0,0", L"10,0", L"10,10", L"C", L"*cancel*"};
  rgix::psld();
  EXPECT_NE(out.text().find(L"\n选择类型[图案填充(0)/多边形填充(1)]<1>:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n选择[点选(0)/选实体(1)/描边界(2)/颜色设置(3)]<2>:"),
            std::wstring::npos);
  ASSERT_EQ(live(L"AcDbMPolygon").size(), 1u);
  EXPECT_EQ(live().size(), 1u);  // the trace is gone
  Opened<AcDbMPolygon> fill(live(L"AcDbMPolygon")[0], AcDb::kForRead);
  EXPECT_EQ(fill->fillColor().color(), AcCmColor(210, 251, 254).color());
  double area = 0;
  ASSERT_EQ(fill->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 50, 1e-9);
}

TEST_F(SolidFills, MultiPolygonsFillOnlyCirclesAndPolylinesHatchesFillAll) {
  struct Case {
    const wchar_t* kind;
    size_t polygons, hatches;
  } cases[] = {{L"1", 1, 0}, {L"0", 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new drawing per case keeps the first case's fills out of the second's counts.
    TestDrawing fresh;
    circleAndEllipse();
    ScriptedAnswers answers{c.kind, L"1", L"all", L"", L""};
    rgix::psld();
    EXPECT_EQ(live(L"AcDbMPolygon").size(), c.polygons);
    EXPECT_EQ(live(L"AcDbHatch").size(), c.hatches);
    EXPECT_EQ(answers.remaining(), 0u);
  }
}

TEST_F(SolidFills, AFillTypeOtherThanZeroOrOneEndsBeforeTheMethod) {
  CapturedOutput out;
  ScriptedAnswers answers{L"2"};
  rgix::psld();
  // This word is part of the method prompt, so its absence shows that the prompt was not printed.
  EXPECT_EQ(out.text().find(L"颜色设置"), std::wstring::npos);
}

class FillColour : public RunnerTest {
 protected:
  FillColour() { rgix::resetModuleState(); }
  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(FillColour, AConfirmedColourFillsTheNextRunACancelledOneKeepsIt) {
  areastest::add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
  // The dialog steps are played in order: the first run confirms a colour, the second cancels.
  play({L"color 10,20,30", L"click cancel"});
  {
    ScriptedAnswers answers{L"0", L"3"};
    rgix::psld();
  }
  {
    // The empty answer relies on fill type 0 being remembered from the run before.
    ScriptedAnswers answers{L"", L"3"};
    rgix::psld();  // cancelled
  }
  EXPECT_EQ(rgix::areaToolsMemory().fillColour.color(), AcCmColor(10, 20, 30).color());
  {
    ScriptedAnswers answers{L"", L"1", L"all", L"", L""};
    rgix::psld();
  }
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  int hatches = 0;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbHatch> hatch(id, AcDb::kForRead);
    // The circle is in model space too; it does not open as a hatch and is skipped.
    if (!hatch) continue;
    ++hatches;
    EXPECT_EQ(hatch->color().color(), AcCmColor(10, 20, 30).color());
    EXPECT_TRUE(hatch->isSolidFill());
  }
  // Without this count the loop would also pass on a drawing with no hatch.
  EXPECT_EQ(hatches, 1);
  EXPECT_FALSE(runner.failed()) << transcript();
}

}  // namespace
