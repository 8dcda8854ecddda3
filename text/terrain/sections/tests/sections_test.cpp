// The terrain section: samples along lines and curves, the exaggerated range, the frame, the
// profile and the ticks.
#include "text/terrain/sections/sections.h"

#include <memory>
#include <numbers>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/polyline3d.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/sections/sections_commands.h"

namespace {

using terraintest::TerrainTest;

// SampleCurve keeps the distance along the path in z, so this list is the stations in order.
std::vector<double> stations(const AcGePoint3dArray& samples) {
  std::vector<double> found;
  for (const AcGePoint3d& s : samples) found.push_back(s.z);
  return found;
}

TEST(SectionSamples, EveryStepBelowTheLengthThenTheEnd) {
  // 95 ends in a short last interval and 100 is a whole number of steps. Both must give eleven
  // stations, which shows that the end is not taken twice at 100.
  for (double length : {95.0, 100.0}) {
    AcDbLine line({0, 0, 0}, {0, length, 0});
    AcGePoint3dArray samples;
    double measured = 0;
    ASSERT_EQ(text::SampleCurve(&line, 10, measured, samples), 1);
    EXPECT_EQ(measured, length);
    std::vector<double> expected = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, length};
    EXPECT_EQ(stations(samples), expected);
    EXPECT_EQ(samples[3].y, 30);
  }
  AcDbCircle circle({0, 0, 0}, AcGeVector3d::kZAxis, 10);
  AcGePoint3dArray samples;
  double length = 0;
  ASSERT_EQ(text::SampleCurve(&circle, 10, length, samples), 1);
  // The circumference is about 62.83, so the stations 0 to 60 give seven samples and the end point
  // the eighth.
  EXPECT_EQ(samples.length(), 8);
  EXPECT_NEAR(samples[7].x, samples[0].x, 1e-9) << "the last sample is the start again";
  EXPECT_NEAR(samples[7].y, samples[0].y, 1e-9);
  EXPECT_NEAR(samples[7].z, 20 * std::numbers::pi, 1e-9);
  AcDbLine line({0, 0, 0}, {10, 0, 0});
  EXPECT_EQ(text::SampleCurve(&line, 0, length, samples), 0) << "a step of 0 takes nothing";
}

TEST(SectionRange, TheExaggeratedRangeAndItsBase) {
  AcGePoint3dArray grounds;
  for (double g : {98.4, 101.0, 103.2}) grounds.append(AcGePoint3d(0, 0, g));
  const text::SectionRange range = text::SectionRangeOf(grounds, 5, 10);
  // 98.4 × 5 = 492 and 103.2 × 5 = 516; the base lies a quarter of the difference of 24 below, at
  // 486.
  EXPECT_NEAR(range.lo, 492, 1e-9);
  EXPECT_NEAR(range.hi, 516, 1e-9);
  EXPECT_NEAR(range.range, 24, 1e-9);
  EXPECT_NEAR(range.base, 486, 1e-9);
  AcGePoint3dArray flat;
  flat.append(AcGePoint3d(0, 0, 20));
  const text::SectionRange level = text::SectionRangeOf(flat, 5, 10);
  // The single height gives 100 for both ends, so half the step of 10 is taken off and added.
  EXPECT_EQ(level.lo, 95);
  EXPECT_EQ(level.hi, 105);
}

class Section : public TerrainTest {
 protected:
  // Markers along x = 0 … 100 at the heights, two rows apart in y.
  void terrain(std::initializer_list<double> heights) {
    // Each height is placed at y −10 and 10, 25 units apart in x, so that a path along y 0 runs
    // between the rows with ground on both sides.
    int i = 0;
    for (double h : heights) {
      addMarker(AcGePoint3d(25 * i, -10, h));
      addMarker(AcGePoint3d(25 * i, 10, h));
      ++i;
    }
  }
  std::vector<CString> texts() {
    std::vector<CString> found;
    for (AcDbObjectId id : all<AcDbText>()) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      found.push_back(text->textStringCopy());
    }
    return found;
  }
  // Vertex 2 is the upper right corner of the frame; 1000 is the y of the insertion point that
  // these tests answer. It needs a frame already drawn.
  double frameHeight() {
    Opened<AcDbPolyline> frame(all<AcDbPolyline>().back(), AcDb::kForRead);
    AcGePoint2d top;
    frame->getPointAt(2, top);
    return top.y - 1000;
  }
};

TEST_F(Section, ALineOf95HasNineDistanceTicksAndTheHeightsFromTheirRange) {
  terrain({98.4, 100, 103.2, 101, 99});
  // Start, end, step, factor and insertion point; the two empty answers take the defaults, step 10
  // and factor 5.
  answer({L"0,0", L"95,0", L"", L"", L"1000,1000"});
  text::DxSect();
  const auto labels = texts();
  // Nine distance ticks 0 … 80, then the heights 97 … 104.
  ASSERT_EQ(labels.size(), 9u + 8);
  EXPECT_EQ(labels[0], L"0");
  EXPECT_EQ(labels[8], L"80");
  EXPECT_EQ(labels[9], L"97");
  EXPECT_EQ(labels[16], L"104");
  // One and a half times the exaggerated range of 24.
  EXPECT_NEAR(frameHeight(), 36, 1e-9);
  Opened<AcDbText> firstHeight(all<AcDbText>()[9], AcDb::kForRead);
  // The first height tick is 97 × 5 = 485, one unit under the base of 486, so it stands just below
  // the frame.
  EXPECT_NEAR(firstHeight->position().y, 1000 - 1, 1e-9);
  // The text height is a quarter of the step, 2.5, and the label stands at the end of a tick 3.5
  // text heights long.
  EXPECT_NEAR(firstHeight->position().x, 1000 - 3.5 * 2.5, 1e-9);
  EXPECT_EQ(firstHeight->height(), 2.5);
  firstHeight.close();
  Opened<AcDbText> firstDistance(all<AcDbText>()[0], AcDb::kForRead);
  EXPECT_NEAR(firstDistance->rotation(), std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(M_GetEntLayer(firstDistance.get()), M_GetLayerText(L"DX-PMT", 0));
  firstDistance.close();
  const auto profiles = all<AcDb3dPolyline>();
  ASSERT_EQ(profiles.size(), 1u);
  AcGePoint3dArray vertices;
  {
    Opened<AcDb3dPolyline> profile(profiles[0], AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(profile->vertexIterator());
    for (; !it->done(); it->step()) {
      AcDb3dPolylineVertex* vertex = nullptr;
      profile->openVertex(vertex, it->objectId(), AcDb::kForRead);
      vertices.append(vertex->position());
      vertex->close();
    }
  }
  // Stations 0 to 90 give ten vertices and the end at 95 the eleventh.
  ASSERT_EQ(vertices.length(), 11);
  EXPECT_NEAR(vertices[0].z, 98.4, 1e-9) << "the profile keeps the real height as z";
  // 98.4 × 5 is 492, six above the base, so the profile starts at y 1006.
  EXPECT_NEAR(vertices[0].y, 1000 + 98.4 * 5 - 486, 1e-9);
  EXPECT_NEAR(vertices[10].x, 1095, 1e-9);
}

TEST_F(Section, ALineOf100EndsItsTicksAt90AndFlatGroundGivesAFrame15High) {
  terrain({20, 20, 20, 20, 20});
  answer({L"0,0", L"100,0", L"", L"", L"1000,1000"});
  text::DxSect();
  const auto labels = texts();
  // Ten distance ticks fill the indexes 0 to 9. Index 10 is already the first height label: the
  // range starts at 95, and 95 / 5 − 1 gives 18.
  EXPECT_EQ(labels[9], L"90");
  EXPECT_NE(labels[10], L"100");
  // Flat ground is widened to a range of 10, and the frame takes 1.5 times that.
  EXPECT_NEAR(frameHeight(), 15, 1e-9);
}

TEST_F(Section, ACurveIsSampledAndAStepOfZeroOrAnEmptyAnswerEndsTheCommand) {
  terrain({20, 21, 22, 23, 24});
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {50, 0, 0}));
  std::wstring handle;
  {
    // The line is opened in its own block so that it is closed again before the command opens it.
    Opened<AcDbLine> opened(line, AcDb::kForRead);
    handle = opened->handle().text();
  }
  // The keyword leads to the curve pick, which the handle answers; the step of 0 then ends the
  // command with its message.
  answer({L"O", handle, L"0"});
  text::DxSect();
  EXPECT_NE(printed.text().find(L"\n数值须大于零!"), std::wstring::npos);
  answer({L""});
  text::DxSect();
  // Here the step is accepted and the factor of 0 is what ends the command, before the insertion
  // point is asked.
  answer({L"0,0", L"50,0", L"", L"0"});
  text::DxSect();
  // Checked after all three aborted runs, so none of them may have drawn a profile.
  EXPECT_TRUE(all<AcDb3dPolyline>().empty());
  answer({L"O", handle, L"", L"", L"1000,1000"});
  text::DxSect();
  EXPECT_EQ(all<AcDb3dPolyline>().size(), 1u);
}

}  // namespace
