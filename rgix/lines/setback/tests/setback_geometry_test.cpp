// The setback lines of one parcel: runs of equal distance offset inside the outline, trimmed where
// the distance changes, arcs sampled, and the distances labelled.
#include <cmath>
#include <gtest/gtest.h>

#include "rgix/lines/setback/tests/setback_fixture.h"

namespace {

using namespace setbacktest;

// A counter-clockwise rectangle 100 by 60 with the distances of its four edges.
AcDbObjectId rectangleParcel(std::initializer_list<double> distances) {
  return addParcel(rectangle(0, 0, 100, 60), zeros(4), values(distances));
}

// The setback lines drawn, each vertex within 1e-6 of the one wanted.
void expectLines(const std::vector<std::vector<AcGePoint2d>>& lines,
                 const std::vector<std::vector<AcGePoint2d>>& want) {
  ASSERT_EQ(lines.size(), want.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), want[i].size()) << "line " << i;
    for (size_t k = 0; k < lines[i].size(); ++k) {
      EXPECT_NEAR(lines[i][k].x, want[i][k].x, 1e-6) << i << "/" << k;
      EXPECT_NEAR(lines[i][k].y, want[i][k].y, 1e-6) << i << "/" << k;
    }
  }
}

// The one run of equal distances ends where it starts: the host's offset joins its ends into a
// closed ring at the inner corner.
TEST(SetbackGeometry, EqualDistancesMakeOneClosedLine) {
  TestDrawing drawing;
  rgix::SetbackLines work = defaultWork();
  EXPECT_EQ(generate(work, rectangleParcel({5, 5, 5, 5})), 1);
  const auto lines = setbackLines(drawing.db);
  ASSERT_EQ(lines.size(), 1u);
  expectVertices(lines[0], {{5, 5}, {95, 5}, {95, 55}, {5, 55}});

  Opened<AcDbPolyline> line(entitiesOf<AcDbPolyline>(drawing.db)[0], AcDb::kForRead);
  EXPECT_TRUE(line->isClosed());
  double width = 0;
  line->getConstantWidth(width);
  EXPECT_DOUBLE_EQ(width, 1.5);
  EXPECT_DOUBLE_EQ(line->linetypeScale(), 2.0);
  EXPECT_TRUE(line->hasPlinegen());
  EXPECT_EQ(M_GetEntLayer(line.get()), work.m_layerName);
}

TEST(SetbackGeometry, ADifferentDistanceIsTrimmedAtTheInnerCorners) {
  struct Case {
    const char* what;
    std::initializer_list<double> distances;
    std::vector<std::vector<AcGePoint2d>> lines;
  };
  const Case cases[] = {
      {"15 on the first edge: two runs meeting at both inner corners",
       {15, 5, 5, 5},
       {{{5, 15}, {95, 15}}, {{95, 15}, {95, 55}, {5, 55}, {5, 15}}}},
      {"15 on the second edge: three runs trimmed with wrap-around",
       {5, 15, 5, 5},
       {{{5, 5}, {85, 5}}, {{85, 5}, {85, 55}}, {{85, 55}, {5, 55}, {5, 5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing drawing;
    rgix::SetbackLines work = defaultWork();
    EXPECT_EQ(generate(work, rectangleParcel(c.distances)), 1);
    expectLines(setbackLines(drawing.db), c.lines);
  }
}

// The labels drawn: first and second point, and the text.
struct Label {
  AcGePoint3d from, to;
  std::wstring text;
};

std::vector<Label> labels(AcDbDatabase& db) {
  std::vector<Label> out;
  for (AcDbObjectId id : entitiesOf<AcDbRotatedDimension>(db)) {
    Opened<AcDbRotatedDimension> d(id, AcDb::kForRead);
    out.push_back({d->xLine1Point(), d->xLine2Point(), d->dimensionText()});
  }
  return out;
}

// The parcel's own setbacks of its sides, east 10, south 4, west 6 and north 8, hold against
// smaller distances of the edges facing them, whichever way the outline runs; a larger distance
// of an edge stays. Each line is labelled with the distance it keeps.
TEST(SetbackGeometry, EachEdgeKeepsAtLeastTheSetbackOfTheSideItFaces) {
  struct Case {
    const char* what;
    AcGePoint2dArray outline;
    std::initializer_list<double> distances;
    std::vector<std::vector<AcGePoint2d>> lines;
    std::vector<std::wstring> labels;
  };
  const Case cases[] = {
      {"counter-clockwise, the edges at 0.5 as a new parcel has them",
       rectangle(0, 0, 100, 60),
       {0.5, 0.5, 0.5, 0.5},
       {{{6, 4}, {90, 4}}, {{90, 4}, {90, 52}}, {{90, 52}, {6, 52}}, {{6, 52}, {6, 4}}},
       {L"4", L"10", L"8", L"6"}},
      {"clockwise",
       points({{0, 0}, {0, 60}, {100, 60}, {100, 0}}),
       {0.5, 0.5, 0.5, 0.5},
       {{{6, 4}, {6, 52}}, {{6, 52}, {90, 52}}, {{90, 52}, {90, 4}}, {{90, 4}, {6, 4}}},
       {L"6", L"8", L"10", L"4"}},
      {"the south edge's own 15 is larger than the south's 4",
       rectangle(0, 0, 100, 60),
       {15, 0.5, 0.5, 0.5},
       {{{6, 15}, {90, 15}}, {{90, 15}, {90, 52}}, {{90, 52}, {6, 52}}, {{6, 52}, {6, 15}}},
       {L"15", L"10", L"8", L"6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing drawing;
    rgix::SetbackLines work = defaultWork();
    const AcDbObjectId parcel = addParcel(c.outline, zeros(4), values(c.distances));
    {
      Opened<AcdbPxaLand> land(parcel, AcDb::kForWrite);
      land->setBackDistE(10);
      land->setBackDistS(4);
      land->setBackDistW(6);
      land->setBackDistN(8);
    }
    EXPECT_EQ(generate(work, parcel), 1);
    expectLines(setbackLines(drawing.db), c.lines);
    std::vector<std::wstring> texts;
    for (const Label& label : labels(drawing.db)) texts.push_back(label.text);
    EXPECT_EQ(texts, c.labels);
  }
}


TEST(SetbackGeometry, LabelsReachTheOutlineAndShowTheDistance) {
  TestDrawing drawing;
  rgix::SetbackLines work = defaultWork();
  generate(work, rectangleParcel({15, 5, 5, 5}));
  // Segments over 50 only: the 90 long bottom line, and the 90 long top of the other line.
  const std::vector<Label> got = labels(drawing.db);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[0].from.isEqualTo(AcGePoint3d(50, 15, 0)));
  EXPECT_TRUE(got[0].to.isEqualTo(AcGePoint3d(50, 0, 0)));
  EXPECT_EQ(got[0].text, L"15");
  EXPECT_TRUE(got[1].from.isEqualTo(AcGePoint3d(50, 55, 0)));
  EXPECT_TRUE(got[1].to.isEqualTo(AcGePoint3d(50, 60, 0)));
  EXPECT_EQ(got[1].text, L"5");
}

TEST(SetbackGeometry, AClockwiseOutlineOffsetsInsideToo) {
  TestDrawing drawing;
  rgix::SetbackLines work = defaultWork();
  const AcDbObjectId parcel =
      addParcel(points({{0, 0}, {0, 60}, {100, 60}, {100, 0}}), zeros(4), values({5, 5, 5, 5}));
  generate(work, parcel);
  const auto lines = setbackLines(drawing.db);
  ASSERT_EQ(lines.size(), 1u);
  expectVertices(lines[0], {{5, 5}, {5, 55}, {95, 55}, {95, 5}});
  for (const Label& l : labels(drawing.db)) {  // every second point on the outline
    const bool onOutline = std::fabs(l.to.x) < 1e-9 || std::fabs(l.to.y) < 1e-9 ||
                           std::fabs(l.to.x - 100) < 1e-9 || std::fabs(l.to.y - 60) < 1e-9;
    EXPECT_TRUE(onOutline) << l.to.x << "," << l.to.y;
    EXPECT_EQ(l.text, L"5");
  }
}

TEST(SetbackGeometry, ShortSegmentsGetOneLabelOnTheLongestAndHeightZeroNone) {
  for (double height : {3.5, 0.0}) {
    TestDrawing drawing;
    rgix::SetbackLines work = defaultWork();
    work.m_textHeight = height;
    // A ring whose labelled segments are 30, 20 and 30 long.
    generate(work, addParcel(rectangle(0, 0, 40, 30), zeros(4), values({5, 5, 5, 5})));
    const std::vector<Label> got = labels(drawing.db);
    if (height == 0) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].from.isEqualTo(AcGePoint3d(20, 5, 0)));
  }
}

// The bulge of a minor arc over a chord of `chord` with `radius`, to the right of travel.
double rightBulge(double chord, double radius) {
  return std::tan(std::asin(chord / (2 * radius)) / 2);
}

TEST(SetbackGeometry, ArcEdgesAreSampledOnlyWhenWellAboveTheDistance) {
  struct Case {
    const char* what;
    double radius, chord;
    int arcSamples;  // 0: the chord alone
  };
  const Case cases[] = {
      {"radius 12 is not above 10 + 5: the chord", 12, 20, 0},
      {"radius 16: a point about every unit", 16, 20, 21},
      {"a long arc: 50 points at most", 100, 199, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing drawing;
    // The bottom edge bulges out (below), the rest of a rectangle above it.
    const double b = rightBulge(c.chord, c.radius);
    const AcDbObjectId parcel =
        addParcel(rectangle(0, 0, c.chord, 60), values({b, 0, 0, 0}), values({10, 10, 10, 10}));
    Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
    AcGePoint3dArray samples;
    ASSERT_EQ(rgix::SetbackLines::SampleOutline(land.get(), samples), 1);
    const int arcPoints = c.arcSamples ? c.arcSamples : 1;
    EXPECT_EQ(samples.length(), arcPoints + 4);  // + the three other corners and the closing one
    const double sagitta = c.radius - std::sqrt(c.radius * c.radius - c.chord * c.chord / 4);
    const AcGePoint2d centre(c.chord / 2, c.radius - sagitta);
    for (int i = 0; i < arcPoints; ++i) {
      EXPECT_NEAR(AcGePoint2d(samples[i].x, samples[i].y).distanceTo(centre), c.radius, 1e-6);
      EXPECT_DOUBLE_EQ(samples[i].z, 10);
    }
    land.close();
    rgix::SetbackLines work = defaultWork();
    EXPECT_EQ(generate(work, parcel), 1);
    EXPECT_EQ(setbackLines(drawing.db).size(), 1u);
  }
}

TEST(SetbackGeometry, OutlinesWhoseCountsDifferDrawNothing) {
  TestDrawing drawing;
  rgix::SetbackLines work = defaultWork();
  const AcDbObjectId parcel = rectangleParcel({5, 5, 5, 5});
  {
    Opened<AcdbPxaLand> land(parcel, AcDb::kForWrite);
    land->setOffdists(values({5, 5, 5}));
  }
  EXPECT_EQ(generate(work, parcel), 0);
  EXPECT_TRUE(setbackLines(drawing.db).empty());
}

}  // namespace
