// Elevation points from height texts, blocks, points and circles, markers turned into points and
// back, and the points placed, scaled and revalued by drawlsd.
#include <functional>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/mtext.h"
#include "host/db/point.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/elevation_points/elevation_points_commands.h"
#include "text/terrain/elevation_points/elevation_points_memory.h"
#include "text/terrain/elevation_points/height_texts.h"
#include "text/terrain/elevation_points/lsd_conversions.h"
#include "text/terrain/elevation_points/lsd_editing.h"

namespace {

using terraintest::TerrainTest;

class HeightTexts : public TerrainTest {
 protected:
  int convert(AcDbObjectId id, int filter) {
    // The range is 10 to 1000, both exclusive; the offsets are 0.6 and 0.5 and the radius 0.1
    // times the text height.
    return text::ConvertHgtText(id, M_GetLayerText(L"DX-LSD", 1), 1000, 10, 0.6, 0.5, 0.1, filter);
  }
};

// Covers both bounds, the three filter outcomes, a unit after the number and a leading space.
// "abc" fails even with filter 0, because its value does not fall in the range.
TEST_F(HeightTexts, ATextQualifiesByItsLeadingNumberTheRangeAndTheFilter) {
  struct Case {
    const wchar_t* string;
    int filter;
    bool becomes;
  };
  for (const Case& c : {Case{L"12.50", 1, true}, Case{L"12", 1, false}, Case{L"8.00", 1, false},
                        Case{L"1000.00", 1, false}, Case{L"abc", 1, false}, Case{L"12", 0, true},
                        Case{L"abc", 0, false}, Case{L"12.50", 2, false}, Case{L"35.6 m", 1, true},
                        Case{L" 35.6", 1, true}}) {
    // A new drawing for each case keeps the marker count to that case alone.
    TestDrawing fresh;
    const AcDbObjectId id = addText(c.string, {5, 5, 0});
    EXPECT_EQ(convert(id, c.filter), c.becomes ? 1 : 0) << c.string << " " << c.filter;
    EXPECT_EQ(markers().size(), c.becomes ? 1u : 0u) << c.string;
    Opened<AcDbText> label(id, AcDb::kForRead);
    // The layer is compared in both directions: a refused single-line text must also stay off the
    // elevation-point layer.
    EXPECT_EQ(M_GetEntLayer(label.get()) == M_GetLayerText(L"DX-LSD", 0), c.becomes) << c.string;
  }
}

TEST_F(HeightTexts, TheMarkerStandsWhereMakeLsdPointWouldHavePutItAndTheTextRises) {
  const AcDbObjectId id = addText(L"45.67", {100, 200, 0});
  ASSERT_EQ(convert(id, 1), 1);
  const auto found = markers();
  ASSERT_EQ(found.size(), 1u);
  // The text is 3.5 high, so the marker sits 0.6 * 3.5 = 2.1 to the left and 0.5 * 3.5 = 1.75
  // above.
  EXPECT_TRUE(found[0].isEqualTo({97.9, 201.75, 45.67}));
  Opened<AcDbPolyline> marker(all<AcDbPolyline>()[0], AcDb::kForRead);
  double width = 0;
  marker->getConstantWidth(width);
  // The line width of a marker equals its radius, 0.1 * 3.5.
  EXPECT_NEAR(width, 0.35, 1e-12);
  Opened<AcDbText> label(id, AcDb::kForRead);
  EXPECT_TRUE(label->position().isEqualTo({100, 200, 45.67}));
  EXPECT_EQ(label->colorIndex(), 256);
}

// The definition carries 99.99 as its text and 23.40 as its tag. Both lie in the range, so the
// marker height of 23.4 proves that the tag was read.
TEST_F(HeightTexts, AnAttributeDefinitionByItsTagAndAMultilineTextMovedWhateverItsValue) {
  const AcDbObjectId definition =
      add(new AcDbAttributeDefinition({0, 0, 0}, L"99.99", L"23.40", L"5.5"));
  EXPECT_EQ(convert(definition, 1), 1);
  EXPECT_EQ(markers().back().z, 23.4);
  auto* outside = new AcDbMText;
  outside->setContents(L"{\\fSimSun;2000.5}");
  outside->setTextHeight(2);
  const AcDbObjectId far = add(outside);
  // 2000.5 is above the range, so no marker is made, yet layer and colour change because
  // convertMText sets them before its test.
  EXPECT_EQ(convert(far, 1), 0);
  Opened<AcDbMText> moved(far, AcDb::kForRead);
  EXPECT_EQ(M_GetEntLayer(moved.get()), M_GetLayerText(L"DX-LSD", 0));
  EXPECT_EQ(moved->colorIndex(), 256);
  EXPECT_EQ(markers().size(), 1u);
}

TEST_F(HeightTexts, HgtPointAsksTheRangeAndRemembersTheFilterAndMarksAgainOnASecondRun) {
  addText(L"12.50", {0, 0, 0});
  addText(L"12", {0, 10, 0});
  // Empty answers accept the default range, 0 turns the filter off, and the empty answer after ALL
  // ends the selection. With the filter off, "12" counts as well, hence two markers.
  answer({L"", L"", L"0", L"ALL", L""});
  text::HgtPoint();
  EXPECT_EQ(markers().size(), 2u);
  // The empty third answer takes the remembered 0. The labels still qualify after the first run
  // and nothing looks for existing markers, so two more are added.
  answer({L"", L"", L"", L"ALL", L""});
  text::HgtPoint();
  EXPECT_EQ(markers().size(), 4u);
  EXPECT_NE(printed.text().find(L"选择是否过滤掉无小数点的数字[否(0)/是(1)]<0>:"), std::wstring::npos);
  // Resetting drops the remembered 0, so the prompt must show the initial 1 again; cancelling
  // there leaves the four markers as they are.
  text::resetModuleState();
  answer({L"", L"", L"*cancel*"});
  text::HgtPoint();
  EXPECT_NE(printed.text().rfind(L"[否(0)/是(1)]<1>:"), std::wstring::npos);
  EXPECT_EQ(markers().size(), 4u);
}

class LsdSources : public TerrainTest {
 protected:
  // An empty block definition is enough, since the position comes from the reference. The record
  // is closed once the table has taken it.
  AcDbObjectId block() {
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"BG");
    AcDbObjectId id;
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    table->add(id, record);
    record->close();
    return id;
  }
  // The polyline is closed so that its second bulge forms an arc from b back to a. The first bulge
  // is 1, a half circle centred midway between a and b.
  AcDbObjectId twoArcs(const AcGePoint2d& a, const AcGePoint2d& b, double secondBulge, double z) {
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, a, 1.0);
    polyline->addVertexAt(1, b, secondBulge);
    polyline->setClosed(true);
    polyline->setElevation(z);
    return add(polyline);
  }
};

TEST_F(LsdSources, BlocksPointsCirclesAndTwoArcPolylinesAbove0GiveElevationPoints) {
  struct Case {
    const char* what;
    std::function<AcDbObjectId()> make;
    bool gives;
    AcGePoint3d at;
  };
  // From (11, 0) to (9, 0) two bulges of 1 share the centre (10, 0). A second bulge of 0.5 puts
  // that arc's centre 0.75 away, far beyond the 0.001 allowed.
  const std::vector<Case> cases = {
      {"a block", [&] { return add(new AcDbBlockReference({1, 2, 3}, block())); }, true, {1, 2, 3}},
      {"a point", [&] { return add(new AcDbPoint({4, 5, 6})); }, true, {4, 5, 6}},
      {"a circle", [&] { return add(new AcDbCircle({7, 8, 9}, {0, 0, 1}, 1)); }, true, {7, 8, 9}},
      {"two arcs sharing their centre", [&] { return twoArcs({11, 0}, {9, 0}, 1.0, 12); }, true,
       {10, 0, 12}},
      {"two arcs of distinct centres", [&] { return twoArcs({11, 0}, {9, 0}, 0.5, 12); }, false, {}},
      {"a point at elevation 0", [&] { return add(new AcDbPoint({4, 5, 0})); }, false, {}},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    c.make();
    answer({L"ALL", L""});
    text::MakeLsdFromEntities(3.5, 0.6, 0.5, 0.1, AcDbObjectId(), M_GetLayerText(L"DX-LSD", 1));
    const auto found = markers();
    ASSERT_EQ(found.size(), c.gives ? 1u : 0u) << c.what;
    if (c.gives) {
      EXPECT_TRUE(found[0].isEqualTo(c.at)) << c.what;
    }
    // The label is checked along with the marker: a source gives both or neither.
    EXPECT_EQ(all<AcDbText>().size(), c.gives ? 1u : 0u) << c.what;
    EXPECT_NE(printed.text().find(c.gives ? L"\n总计生成了1个高程点!" : L"\n总计生成了0个高程点!"),
              std::wstring::npos)
        << c.what;
    // Without clearing, the count printed for one case could satisfy the search of the next.
    printed.clear();
  }
}

// The marker starts with radius 0.7 and returns with 0.35: the position and height survive the
// round trip, the size does not.
TEST_F(LsdSources, MarkersBecomePointsAndComeBackAtRadius035) {
  const CString layer = M_GetLayerText(L"DX-LSD", 1);
  text::MakeLsdMarker(layer, 0.7, {10, 20, 30});
  answer({L"0", L"ALL", L""});
  text::ConvertLsdMarkers();
  int pdmode = 0;
  double pdsize = 0;
  M_GetSysVar(L"PDMODE", pdmode);
  M_GetSysVar(L"PDSIZE", pdsize);
  EXPECT_EQ(pdmode, 35);
  EXPECT_EQ(pdsize, 0.5);
  // The marker must be gone once its point exists, or the way back would leave two.
  EXPECT_TRUE(markers().empty());
  const auto points = all<AcDbPoint>();
  ASSERT_EQ(points.size(), 1u);
  {
    Opened<AcDbPoint> point(points[0], AcDb::kForRead);
    EXPECT_TRUE(point->position().isEqualTo({10, 20, 30}));
  }
  answer({L"1", L"ALL", L""});
  text::ConvertLsdMarkers();
  EXPECT_TRUE(all<AcDbPoint>().empty());
  ASSERT_EQ(markers().size(), 1u);
  Opened<AcDbPolyline> marker(all<AcDbPolyline>()[0], AcDb::kForRead);
  double width = 0;
  marker->getConstantWidth(width);
  EXPECT_EQ(width, 0.35);
}

class DrawLsd : public TerrainTest {};

TEST_F(DrawLsd, PointsTakeTheLastHeightAndPStoresTwoDecimalsButUsesTheAnswer) {
  // The X ratio starts at 0.60 in the registry, which places the first label before P changes it.
  TestRegistry::set(L"lsd_disx", L"0.60");  // the product key of an installation
  // One point is placed at height 45.5, then P takes a new X ratio and keeps the other two
  // settings. The second point accepts the offered height, and the last empty answer ends the
  // command.
  answer({L"100,200", L"45.5", L"P", L"0.628", L"", L"", L"0,0", L"", L""});
  text::drawlsd();
  CString stored;
  ASSERT_TRUE(M_GetPxaReg(L"lsd_disx", stored));
  EXPECT_EQ(stored, L"0.63");
  std::vector<AcGePoint3d> labels;
  for (AcDbObjectId id : all<AcDbText>()) {
    Opened<AcDbText> label(id, AcDb::kForRead);
    labels.push_back(label->position());
  }
  ASSERT_EQ(labels.size(), 2u);
  // 100 + 0.6 * 3.5 = 102.1 and 200 - 0.5 * 3.5 = 198.25.
  EXPECT_TRUE(labels[0].isEqualTo({102.1, 198.25, 45.5}));
  // The label offset uses the typed 0.628, not the stored 0.63, which would give 2.205 instead of
  // 2.198.
  EXPECT_TRUE(labels[1].isEqualTo({0.628 * 3.5, -1.75, 45.5}));
  EXPECT_NE(printed.text().find(L"\n高程<45.50>:"), std::wstring::npos);
}

TEST_F(DrawLsd, ScalingKeepsTheLabelBesideItsMarkerAndNewValuesChangeEach) {
  text::makeLsdPoint(text::lsdPlacement(), {100, 200, 10});
  answer({L"S", L"ALL", L"", L"2", L""});
  text::drawlsd();
  const AcDbObjectId label = all<AcDbText>()[0];
  const AcDbObjectId disc = all<AcDbPolyline>()[0];
  {
    Opened<AcDbText> text(label, AcDb::kForRead);
    EXPECT_EQ(text->height(), 7);
    // The text height doubles to 7, so the offsets from the marker at (100, 200) become 0.6 * 7 =
    // 4.2 and 0.5 * 7 = 3.5.
    EXPECT_TRUE(text->position().isEqualTo({104.2, 196.5, 10}));
    Opened<AcDbPolyline> marker(disc, AcDb::kForRead);
    double width = 0;
    marker->getConstantWidth(width);
    EXPECT_NEAR(width, 0.7, 1e-12);
    // Scaling works about the marker's centre, so its position must not change.
    EXPECT_TRUE(markers()[0].isEqualTo({100, 200, 10}));
  }
  answer({L"V", L"ALL", L"", L"12.3", L""});
  text::drawlsd();
  Opened<AcDbText> text(label, AcDb::kForRead);
  // The label shows two decimals, while the marker takes the number itself as its elevation.
  EXPECT_EQ(text->textStringCopy(), L"12.30");
  EXPECT_EQ(markers()[0].z, 12.3);
  // A polyline of three vertices is not scaled, but takes a new value.
  auto* three = new AcDbPolyline;
  for (unsigned i = 0; i < 3; ++i) three->addVertexAt(i, AcGePoint2d(i, 0));
  const AcDbObjectId id = add(three, L"DX-LSD");
  EXPECT_EQ(text::EditLsdEntity(id, 2, 0.6, 0.5, text::kLsdScale), 0);
  EXPECT_EQ(text::EditLsdEntity(id, 2, 0.6, 0.5, text::kLsdNewValue), 1);
}

TEST_F(DrawLsd, ComputedHeightsNeedThreePointsAndSayWhenThereAreNone) {
  answer({L"C", L"1"});
  text::drawlsd();
  // The mode outlives the command, so the runs below compute the height without asking for it
  // again.
  EXPECT_EQ(text::remembered<text::ElevationPointsMemory>().heightMode, 1);
  answer({L"5,5", L"*cancel*"});
  text::drawlsd();
  EXPECT_NE(printed.text().find(L"\n请先生成高程点或等高线!\n高程<0.00>:"), std::wstring::npos);
  // Two markers are height data but span no triangle, so the height offered stays at 0.00.
  addMarker({0, 0, 10});
  addMarker({10, 0, 20});
  // The earlier output holds the same prompt text and would satisfy the next search by itself.
  printed.clear();
  answer({L"5,5", L"*cancel*"});
  text::drawlsd();
  EXPECT_NE(printed.text().find(L"\n高程<0.00>:"), std::wstring::npos);
  addMarker({0, 10, 30});
  printed.clear();
  answer({L"2,2", L"", L""});
  text::drawlsd();
  // The plane through the three markers is z = 10 + x + 2y, which gives 16 at (2, 2).
  EXPECT_NE(printed.text().find(L"\n高程<16.00>:"), std::wstring::npos);
  EXPECT_EQ(markers().back().z, 16);
}

}  // namespace
