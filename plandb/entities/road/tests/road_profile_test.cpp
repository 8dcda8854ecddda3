// The longitudinal profile: stations and elevations, the frame with its margins, station labels
// by sloped distance, elevation ticks, the centred title, the drag display and the snap points.
#include "plandb/entities/road/tests/road_drawing.h"

namespace {

using namespace roadtest;
using RoadProfile = RoadDrawing;

// A profile road: a straight centre line along x from (100, 50) in steps with the elevations.
std::unique_ptr<TestRoad> profileRoad(const std::vector<double>& heights, double step,
                                      const wchar_t* name = L"中山路") {
  auto road = std::make_unique<TestRoad>();
  D& d = road->fields();
  for (size_t i = 0; i < heights.size(); ++i) {
    d.cenpts.append(AcGePoint3d(100 + step * static_cast<double>(i), 50, heights[i]));
    d.cenbugs.append(0.0);
  }
  d.name = name;
  d.viewsectflg = 1;
  return road;
}

struct DrawnText {
  std::string text;
  AcGePoint3d at;
  double height;
};

std::vector<DrawnText> drawnTexts(const AcGiDisplayList& list) {
  std::vector<DrawnText> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* t = list.textOf(p))
      out.push_back({acgiToUtf8(t->text), t->position, t->height});
  return out;
}

TEST_F(RoadProfile, ElevationsGetAMarginOfTwoAndWholeTicks) {
  auto road = profileRoad({12.3, 14, 15.8}, 10);
  const std::vector<DrawnText> all = drawnTexts(drawn(*road));
  std::vector<std::string> ticks;
  for (const DrawnText& t : all)
    if (t.text.find('.') != std::string::npos && t.at.x < 100) ticks.push_back(t.text);
  EXPECT_EQ(ticks,
            (std::vector<std::string>{"11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0"}));
  // The tick label 11 stands 6H left of the frame, half a text height above its tick.
  EXPECT_EQ(all[0].at.x, 100 - 6 * 3.5);
  EXPECT_NEAR(all[0].at.y, 50 + 110 + 1.75, 1e-9);
  // The frame's feet and the ticks' inner ends are its snap points.
  AcGePoint3dArray snaps;
  road->M_getInterPoints(snaps);
  ASSERT_EQ(snaps.length(), 3 + 7);
  EXPECT_NEAR(snaps[1].y, 50 + 10 * 10.3, 1e-9);
  EXPECT_EQ(snaps[1].x, 110);
  EXPECT_EQ(snaps[3], AcGePoint3d(100, 50 + 110, 0));
}

TEST_F(RoadProfile, StationLabelsWaitForFortyUnitsOfSlopedRun) {
  // Level points 15 apart: runs of 15, 30, 45 (label), 15, 30, 45 (label).
  auto road = profileRoad(std::vector<double>(8, 10), 15);
  std::vector<std::string> stations;
  for (const DrawnText& t : drawnTexts(drawn(*road)))
    if (t.at.x >= 100 && t.height == 3.5) stations.push_back(t.text);
  EXPECT_EQ(stations, (std::vector<std::string>{"45.00", "90.00"}));
}

TEST_F(RoadProfile, TitleCentresItsCharactersBelowTheFrame) {
  struct Case {
    const wchar_t* name;
    std::string title;
    int characters;
  };
  for (const Case& c : {Case{L"中山路", "中山路纵断面图", 7}, Case{L"", "纵断面图", 4}}) {
    auto road = profileRoad({10, 10}, 100, c.name);
    road->setTexthgt(0);  // the profile's texts keep their own height
    const std::vector<DrawnText> all = drawnTexts(drawn(*road));
    ASSERT_FALSE(all.empty());
    const DrawnText& title = all.back();
    EXPECT_EQ(title.text, c.title);
    EXPECT_DOUBLE_EQ(title.height, 5 * 3.5);
    EXPECT_DOUBLE_EQ(title.at.x, 100 + 50 - 2.5 * 3.5 * c.characters);
    EXPECT_DOUBLE_EQ(title.at.y, 50 + 10 * 8 - 52.5);
    for (const DrawnText& t : all) EXPECT_GE(t.height, 3.5);
  }
}

TEST_F(RoadProfile, DraggingShowsTheProfileLineAlone) {
  auto road = profileRoad({10, 12, 11}, 20);
  const AcGiDisplayList list = drawn(*road, kAcGiStandardDisplay, true);
  ASSERT_EQ(list.primitives.size(), 1u);
  const auto& line = acgiShapeAs<AcGiPolylinePrimitive>(list.primitives[0].shape);
  EXPECT_EQ(list.primitives[0].traits->color.colorIndex(), 1);
  EXPECT_EQ(line.points[1], AcGePoint3d(120, 50 + 120, 0));
}

TEST_F(RoadProfile, ExplodeGivesThePlainTextsAlone) {
  auto road = profileRoad({12.3, 14, 15.8}, 30);
  const Owned parts = exploded(*road);
  ASSERT_EQ(parts.size(), 7 + 1 + 3u);  // ticks, the station at 60, captions and title
  for (const auto& e : parts) {
    const AcDbText* text = AcDbText::cast(e.get());
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->textStyle().isNull() || text->textStyle() == drawing.db.textstyle());
  }
}

TEST_F(RoadProfile, NoCentreLineNoProfile) {
  TestRoad road;
  road.fields().viewsectflg = 1;
  EXPECT_TRUE(drawn(road).primitives.empty());
  AcGePoint3dArray snaps;
  road.M_getInterPoints(snaps);
  EXPECT_TRUE(snaps.isEmpty());
}

}  // namespace
