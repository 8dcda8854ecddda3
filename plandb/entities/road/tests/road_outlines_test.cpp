// The road's line work: the road id text, the tags of every exploded line and arc, the centre
// line's keys, the halves of the junction arcs, and the drawing of lines segment by segment.
#include <cmath>
#include <cwctype>
#include <map>

#include "host/db/opened.h"
#include "host/ge/circarc3d.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/road/tests/road_drawing.h"

namespace {

using namespace roadtest;
using RoadOutlines = RoadDrawing;

// The application names of the entity's xdata, in order.
std::vector<std::string> applications(const AcDbEntity& e) {
  std::vector<std::string> out;
  resbuf* chain = e.xData();
  // Group code 1001 opens the section of each application, so collecting these entries gives the
  // names in the order in which they were attached.
  for (resbuf* rb = chain; rb; rb = rb->rbnext)
    if (rb->restype == 1001) out.push_back(acgiToUtf8(rb->resval.rstring));
  // The chain belongs to the caller and is released only after the names have been copied into
  // strings.
  acutRelRb(chain);
  return out;
}

std::vector<const AcDbPolyline*> polylines(const Owned& parts) {
  // The pointers are borrowed from parts, which must outlive any use of them.
  std::vector<const AcDbPolyline*> out;
  for (const auto& e : parts)
    if (const AcDbPolyline* p = AcDbPolyline::cast(e.get())) out.push_back(p);
  return out;
}

TEST_F(RoadOutlines, IdTextPacksTheLocalTimeAndTheHandle) {
  // The road is handed to the drawing so that it gets a real handle; from here on it is reached
  // through its id.
  auto* road = sample(road_sample::straightLayout()).release();
  const AcDbObjectId id = drawing.add(road);
  Opened<AcdbPxaxgRoad> open(id, AcDb::kForRead);
  std::wstring handle = open->handle().text();
  // The id text carries the handle's hexadecimal digits in lower case, so the expected text is
  // lowered before comparing.
  for (wchar_t& c : handle) c = static_cast<wchar_t>(std::towlower(c));
  CString text;
  open->M_GetTimeText(text);
  EXPECT_EQ(std::wstring(text.GetString()), kFixedTimeText + handle);

  const Owned parts = exploded(*open.get());
  // The left kerb line comes first.
  EXPECT_EQ(xdataOf(*parts[0], L"RD-ID1"), acgiToUtf8(kFixedTimeText + handle + L"-2"));
}

TEST_F(RoadOutlines, EveryExplodedLineAndArcCarriesItsSideAndLayer) {
  auto road = sample(road_sample::junctionLayout());
  // With the centre line off, only the four side lines and the eight arcs remain, which lets the
  // table below match the polylines index by index.
  road->setViewcenflg(0);
  const D& d = road->data();
  const Owned parts = exploded(*road);
  const std::vector<const AcDbPolyline*> lines = polylines(parts);
  struct Expected {
    AcDbObjectId layer;
    const char* side;
    const char* arc;
  };
  // Left kerb, right kerb, left red, right red, then arcs 2, 3, 4, 5, 0, 1, 6, 7.
  const Expected expected[] = {{d.layerbxId, "-2", "-"},       {d.layerbxId, "-1", "-"},
                               {d.layerhxId, "-2", "-"},       {d.layerhxId, "-1", "-"},
                               {d.layerbxId, "-2", "Pxaxg-1"}, {d.layerbxId, "-2", "Pxaxg-1"},
                               {d.layerbxId, "-1", "Pxaxg-2"}, {d.layerbxId, "-1", "Pxaxg-2"},
                               {d.layerhxId, "-2", "Pxaxg-1"}, {d.layerhxId, "-2", "Pxaxg-1"},
                               {d.layerhxId, "-1", "Pxaxg-2"}, {d.layerhxId, "-1", "Pxaxg-2"}};
  // Stops the test on a wrong count, because the loop indexes the table by the number of polylines
  // found.
  ASSERT_EQ(lines.size(), std::size(expected));
  const std::string idText = acgiToUtf8(kFixedTimeText) + "0";  // not in a drawing: handle 0
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]->layerId(), expected[i].layer) << i;
    // Colour 256 is ByLayer, so the parts take their colour from the layer checked above.
    EXPECT_EQ(lines[i]->colorIndex(), 256) << i;
    EXPECT_EQ(xdataOf(*lines[i], L"RD-ID1"), idText + expected[i].side) << i;
    EXPECT_EQ(xdataOf(*lines[i], L"RD-ID2"), expected[i].arc) << i;
    EXPECT_EQ(xdataOf(*lines[i], L"RD-COD"), "-") << i;
  }
}

TEST_F(RoadOutlines, CentreLineCarriesTheRoadsKeysInOrder) {
  struct Case {
    double cost;
    int outer;
    std::string area, total;
  };
  // The straight sample: 80 long, fill regions of 80 x 20 in all.
  for (const Case& c : {Case{0, 0, "1600.000", "0.00"}, Case{500, 0, "1600.000", "80.00"},
                        Case{500, 1, "800.000", "40.00"}}) {
    auto road = sample(road_sample::straightLayout(), L"中山路");
    road->setCost(c.cost);
    road->setOuterflg(c.outer);
    road->setEndtxt(CString(L"甲-乙"));
    road->setRemark(CString(L"新建"));
    road->setRoadtype(2);
    road->setRoaddir(1);
    const Owned parts = exploded(*road);
    // The two kerb lines come first, so the centre line is the third part whenever it is shown.
    const AcDbEntity& centre = *parts[2];
    EXPECT_EQ(applications(centre),
              (std::vector<std::string>{"RD-COD", "RD-HXK", "RD-CDK", "RD-PRM", "name", "roadtype",
                                        "roaddir", "endtxt", "gnwidth", "roadlen", "roadarea",
                                        "cost", "remark"}));
    const std::pair<const wchar_t*, std::string> values[] = {
        {L"RD-COD", acgiToUtf8(kFixedTimeText) + "0"},
        {L"RD-HXK", "20.00"},
        {L"RD-CDK", "14.00"},
        {L"RD-PRM", "1;3;14;3"},
        {L"name", "中山路"},
        {L"roadtype", "2"},
        {L"roaddir", "1"},
        {L"endtxt", "甲-乙"},
        {L"gnwidth", "20.000"},
        {L"roadlen", "80.000"},
        {L"roadarea", c.area},
        {L"cost", c.total},
        {L"remark", "新建"}};
    for (const auto& [key, value] : values) EXPECT_EQ(xdataOf(centre, key), value) << value;
  }
}

TEST_F(RoadOutlines, HiddenOrCollinearArcsAreLeftOutAndTheCentreLineFollowsItsSwitch) {
  struct Case {
    int viewcen;
    bool collinearArc;
    size_t lines;
  };
  // Five polylines are the four side lines and the centre line. In the last case arc 0 is switched
  // on but adds nothing, since no circle passes through three points on one line.
  for (const Case& c : {Case{1, false, 5}, Case{0, false, 4}, Case{1, true, 5}}) {
    auto road = sample(road_sample::straightLayout());
    road->setViewcenflg(c.viewcen);
    if (c.collinearArc) {
      // Arc 0 shown, its points on one line.
      for (int k = 0; k < 3; ++k) road->fields().arcpts[k] = AcGePoint3d(0, 10 + k, 0);
      // Switching the arc on matters: left hidden, it would be missing for that reason and the
      // collinear points would go untested.
      road->M_SetArcShow(0, 1);
    }
    // The exploded parts live only until the end of this statement, so the count is used and the
    // pointers are not kept.
    EXPECT_EQ(polylines(exploded(*road)).size(), c.lines);
  }
}

TEST_F(RoadOutlines, ExplodedLinesLieAtElevationZero) {
  TestRoad road;
  straightLines(road);
  // A height well away from zero shows that the exploded line drops it, rather than happening to
  // lie at zero already.
  for (AcGePoint3d& p : road.fields().lbxpts) p.z = 7.5;
  const Owned parts = exploded(road);
  const AcDbPolyline* kerb = polylines(parts)[0];
  EXPECT_EQ(kerb->elevation(), 0);
  AcGePoint3d first;
  kerb->getPointAt(0, first);
  EXPECT_EQ(first, AcGePoint3d(5, 7, 0));
}

// Each arc comes out as the road's half, from the point where it touches its line to the
// stored arc's middle, counter-clockwise whichever way it was stored.
TEST_F(RoadOutlines, ExplodedArcsAreTheRoadsHalvesCounterClockwise) {
  auto road = sample(road_sample::junctionLayout());
  const D& d = road->data();
  const Owned parts = exploded(*road);
  const std::vector<const AcDbPolyline*> lines = polylines(parts);
  // Arcs are exploded kerb arcs first, then red line arcs. They follow five lines here, the centre
  // line being shown, hence the offset of 5 below.
  const int order[] = {2, 3, 4, 5, 0, 1, 6, 7};
  for (int k = 0; k < 8; ++k) {
    const int p = order[k];
    const AcDbPolyline& arc = *lines[5 + k];
    ASSERT_EQ(arc.numVerts(), 2u);
    // A bulge is the tangent of a quarter of the sweep, positive when counter-clockwise. A stored
    // arc of 90 degrees should come out as 45, a bulge of tan(11.25 degrees), about 0.199.
    double bulge = 0;
    arc.getBulgeAt(0, bulge);
    EXPECT_GT(bulge, 0) << p;
    // Odd arcs touch their line at their first stored point and even arcs at their third: arc 1 at
    // arcpts[3], arc 2 at arcpts[8].
    const AcGePoint3d touch = d.arcpts[static_cast<size_t>(3 * p + (p % 2 == 1 ? 0 : 2))];
    const AcGeCircArc3d whole(d.arcpts[3 * p], d.arcpts[3 * p + 1], d.arcpts[3 * p + 2]);
    AcGePoint2d a, b;
    arc.getPointAt(0, a);
    arc.getPointAt(1, b);
    // Turning an arc counter-clockwise may swap its ends, so the touching point can be either
    // vertex and the nearer one is measured.
    const double toTouch = std::min(AcGePoint2d(touch.x, touch.y).distanceTo(a),
                                    AcGePoint2d(touch.x, touch.y).distanceTo(b));
    EXPECT_LT(toTouch, 1e-6) << p;
    // Half the stored sweep.
    EXPECT_NEAR(4 * std::atan(bulge), (whole.endAng() - whole.startAng()) / 2, 1e-6) << p;
  }
}

TEST_F(RoadOutlines, SideLinesDrawSegmentBySegmentAndTheCentreLineWhole) {
  auto road = sample(road_sample::curvedLayout());
  const AcGiDisplayList list = drawn(*road);
  // Grouping by marker keeps the drawing order within each line, so the sequence of its segments
  // can be compared as well as their kinds.
  std::map<std::intptr_t, std::vector<std::string>> byMarker;
  for (const AcGiPrimitive& p : list.primitives) {
    std::string kind = acgiHolds<AcGiPolylinePrimitive>(p.shape) ? "line"
                       : acgiHolds<AcGiArcPrimitive>(p.shape)    ? "arc"
                       : acgiHolds<AcGiPlinePrimitive>(p.shape)  ? "pline"
                                                                 : "other";
    byMarker[p.traits->marker].push_back(kind);
    if (p.traits->marker >= 1000) EXPECT_TRUE(p.traits->color.isByLayer());
  }
  const std::vector<std::string> side = {"line", "arc", "line"};
  // Markers 1000 to 1004 are the five lines, with the centre line at 1002. A marker that was never
  // drawn yields an empty list here and fails the comparison.
  for (std::intptr_t m : {1000, 1001, 1003, 1004}) EXPECT_EQ(byMarker[m], side) << m;
  EXPECT_EQ(byMarker[1002], std::vector<std::string>{"pline"});
}

}  // namespace
