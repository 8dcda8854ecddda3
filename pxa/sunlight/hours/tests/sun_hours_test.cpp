// The time grid, the count of sunlit moments and its run record, the sunlight label, and the
// operations on points and curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstring>
#include <set>

#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "pxa/sunlight/casters/tests/sunlight_drawing.h"
#include "pxa/sunlight/hours/hours_operations.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

class SunHours : public SunlightDrawing {
 protected:
  void window(int startH, int startM, int endH, int endM, int step) {
    panel().m_startH = startH;
    panel().m_startM = startM;
    panel().m_startS = 0;
    panel().m_endH = endH;
    panel().m_endM = endM;
    panel().m_endS = 0;
    panel().m_step = step;
  }
};

// 360 minutes at 25 give 14.4 steps, cut to 14 and stretched to 360 / 14; a step of 0 is raised to
// 1. For 9:10 to 9:00 the span is -10 minutes, and -10 / 20 would be cut to 0 and leave one
// moment, so the sign has to be tested before the division.
TEST_F(SunHours, TheTimeGrid) {
  const struct {
    int startH, startM, endH, endM, step;
    int n;
    double stepOut;
  } cases[] = {
      {9, 0, 15, 0, 20, 18, 20},
      {9, 0, 15, 0, 25, 14, 360.0 / 14},
      {9, 0, 15, 0, 0, 360, 1},
      {15, 0, 9, 0, 20, -1, 20},
      {9, 10, 9, 0, 20, -1, 20},  // ten minutes backwards: still no moment
  };
  for (const auto& c : cases) {
    window(c.startH, c.startM, c.endH, c.endM, c.step);
    const SunTimeGrid grid = TimeGrid(panel());
    EXPECT_EQ(grid.n, c.n) << c.step;
    EXPECT_DOUBLE_EQ(grid.step, c.stepOut) << c.step;
    if (c.n > 0) {
      const SunClock last = ClockAt(grid.start + grid.n * grid.step);
      // Compared in total seconds, so a time rounded to 14:59:60 equals 15:00:00.
      EXPECT_EQ(last.hour * 3600 + last.minute * 60 + last.second, c.endH * 3600 + c.endM * 60);
    }
  }
}

// Casters that shade a sample at the origin exactly at the moments listed (9:00 to 15:00 at step
// 60): one thin column towards the sun of each such moment, 10 units away.
void columnsFor(const CRizhao& panel, const std::set<int>& moments, SunCasterPoints& points,
                SunCasters& casters) {
  for (int i : moments) {
    double altitude = 0, azimuth = 0;
    panel.SunAltAz(2020, 12, 21, 9 + i, 0, 0, altitude, azimuth);
    // Reads the azimuth as 0 in the south and growing towards the west, with north along y: 0
    // gives -90 degrees, and a quarter turn gives -180, along negative x.
    const double towardsSun = -std::numbers::pi / 2 - azimuth;
    const double cx = 10 * std::cos(towardsSun), cy = 10 * std::sin(towardsSun);
    AcDbPolyline column;
    // The column is 0.6 wide and 10 away, so it covers less than 5 degrees seen from the origin
    // and stays clear of the sun's direction at the other hours.
    const AcGePoint2d corners[] = {
        {cx - 0.3, cy - 0.3}, {cx + 0.3, cy - 0.3}, {cx + 0.3, cy + 0.3}, {cx - 0.3, cy + 0.3}};
    for (int v = 0; v < 4; ++v) column.addVertexAt(v, corners[v]);
    column.setClosed(true);
    // The farthest corner is less than 10.5 away, so the ray from the origin to the sun passes the
    // column below 10.5 * tan(altitude), and 12 * tan(altitude) + 1 is above that.
    column.setThickness(12 * std::tan(altitude) + 1);
    ASSERT_TRUE(AddSunCaster(&column, points, casters));
  }
}

// The total starts at 6 intervals and loses one per shaded moment, so shading all 7 gives -1,
// shown as 0, and shading 2, 3 and 6 gives 3 hours. A run of k moments lasts k - 1 hours: in that
// case 9:00 to 10:00 and 13:00 to 14:00 both last one hour, and the earlier is kept. With 0 and 2
// shaded, the run from 12:00 is not ended by shade and is settled only after the loop.
TEST_F(SunHours, SunlitMomentsAndTheLongestRun) {
  window(9, 0, 15, 0, 60);  // 7 moments, 6 intervals
  const struct {
    const char* what;
    std::set<int> shaded;
    const wchar_t* text;
  } cases[] = {
      {"never shaded", {},
       L"总日照:6时00分；最长连续日照:6时00分；日照时段:9:00-15:00；"},
      {"always shaded", {0, 1, 2, 3, 4, 5, 6}, L"总日照:0时00分；最长连续日照:0时00分；"},
      {"sunlit once", {0, 1, 2, 4, 5, 6}, L"总日照:0时00分；最长连续日照:0时00分；"},
      {"sunlit twice in a row", {0, 1, 2, 5, 6},
       L"总日照:1时00分；最长连续日照:1时00分；日照时段:12:00-13:00；"},
      {"two equal runs: the earlier", {2, 3, 6},
       L"总日照:3时00分；最长连续日照:1时00分；日照时段:9:00-10:00；"},
      {"the longest run last", {0, 2},
       L"总日照:4时00分；最长连续日照:3时00分；日照时段:12:00-15:00；"},
  };
  for (const auto& c : cases) {
    SunCasterPoints points;
    SunCasters casters;
    columnsFor(panel(), c.shaded, points, casters);
    const SunTimeGrid grid = TimeGrid(panel());
    std::vector<SunSample> samples{{0, 0, 0}};
    std::vector<SunTally> tallies{{double(grid.n), 0, 0}};
    // A fresh record for each case, because the loop appends its eight values and PointResultOf
    // reads from the front.
    std::vector<double> record;
    RunSunSamples(panel(), grid.n, grid.step, 0, points, casters, 0, samples, tallies, record);
    EXPECT_EQ(record.size(), 8u);
    EXPECT_EQ(std::wstring(PointResultOf(tallies[0], grid.step, record).text), c.text) << c.what;
  }
}

// Samples north of a long east-west wall against the moments an independent ephemeris shades
// them (tools/sun_ephem_hours.py).
TEST_F(SunHours, ShadedMomentsAsTheEphemerisCountsThem) {
  const struct {
    int year, month, day;
    double distance;
    int shaded;
  } cases[] = {
#include "pxa/sunlight/hours/tests/ephem_hours.inc"
  };
  window(9, 0, 15, 0, 20);
  panel().m_bTrueSolar = 0;
  AcDbPolyline wall;
  // The wall is 10 deep and 6000 long, with its north face on y = 0. Its ends are far enough off
  // that, for a sample at x = 0, the distance north decides the shade.
  const AcGePoint2d corners[] = {{-3000, -10}, {3000, -10}, {3000, 0}, {-3000, 0}};
  for (int i = 0; i < 4; ++i) wall.addVertexAt(i, corners[i]);
  wall.setClosed(true);
  wall.setThickness(20);
  SunCasterPoints points;
  SunCasters casters;
  ASSERT_TRUE(AddSunCaster(&wall, points, casters));
  for (const auto& c : cases) {
    panel().m_date = SYSTEMTIME{WORD(c.year), WORD(c.month), 0, WORD(c.day)};
    const SunTimeGrid grid = TimeGrid(panel());
    std::vector<SunSample> samples{{0, c.distance, 0}};
    std::vector<SunTally> tallies{{double(grid.n), 0, 0}};
    std::vector<double> record;
    RunSunSamples(panel(), grid.n, grid.step, 0, points, casters, 0, samples, tallies, record);
    EXPECT_EQ(grid.n - tallies[0].sunlit, c.shaded)
        << c.year << "-" << c.month << "-" << c.day << " at " << c.distance;
  }
}

// February 30 and the year 6001 are refused before anything is touched, so the tally keeps its 6
// and the record stays empty. An end at 8:00 gives n = -1: the tally starts at -1, no moment runs,
// and the record still gets its eight zeros.
TEST_F(SunHours, BadWindowsAndDates) {
  SunCasterPoints points;
  SunCasters casters;
  // The columns shade the origin at every full hour from 9 to 15, so a moment evaluated against
  // expectation would lower the tally.
  columnsFor(panel(), {0, 1, 2, 3, 4, 5, 6}, points, casters);
  const struct {
    const char* what;
    int endH;
    SYSTEMTIME date;
    double sunlit;
    size_t record;
  } cases[] = {
      {"an invalid date keeps the tallies: the whole window", 15, {2020, 2, 0, 30}, 6, 0},
      {"a year after 6000", 15, {6001, 12, 0, 21}, 6, 0},
      {"an end before the start counts nothing", 8, {2020, 12, 0, 21}, -1, 8},
  };
  for (const auto& c : cases) {
    window(9, 0, c.endH, 0, 60);
    panel().m_date = c.date;
    const SunTimeGrid grid = TimeGrid(panel());
    std::vector<SunSample> samples{{0, 0, 0}};
    std::vector<SunTally> tallies{{double(grid.n), 0, 0}};
    std::vector<double> record;
    RunSunSamples(panel(), grid.n, grid.step, 0, points, casters, 0, samples, tallies, record);
    EXPECT_EQ(tallies[0].sunlit, c.sunlit) << c.what;
    EXPECT_EQ(record.size(), c.record) << c.what;
    EXPECT_EQ(PointResultOf(tallies[0], grid.step, record).total.Left(2) != L"-", true) << c.what;
  }
}

TEST_F(SunHours, EscStopsTheLoopWithTheMomentsCounted) {
  window(9, 0, 15, 0, 20);
  SunCasterPoints points;
  SunCasters casters;
  columnsFor(panel(), {0, 1, 2, 3, 4, 5, 6}, points, casters);
  const SunTimeGrid grid = TimeGrid(panel());
  std::vector<SunSample> samples{{0, 0, 0}};
  std::vector<SunTally> tallies{{double(grid.n), 0, 0}};
  std::vector<double> record;
  {
    // With 7 buildings and 19 moments the work is 133, so every second step is checked, starting
    // with step 0; the scripted cancel is met there. The remaining count shows that it was read.
    ScriptedAnswers escape{L"*cancel*"};
    RunSunSamples(panel(), grid.n, grid.step, 0, points, casters, 1, samples, tallies, record);
    EXPECT_EQ(escape.remaining(), 0u);
  }
  // The break came before the first building of the first moment: that moment alone, unshaded.
  EXPECT_EQ(tallies[0].sunlit, grid.n);
  EXPECT_EQ(tallies[0].longestRun, 1);
  EXPECT_EQ(samples[0].shade, 0);
}

// Compares a run on one thread with a shared run over 120 * 100 = 12000 samples, well above the
// 2048 needed before a second thread is worth using.
TEST_F(SunHours, ThreadsCountAsOneThreadDoes) {
  window(9, 0, 15, 0, 20);
  SunCasterPoints points;
  SunCasters casters;
  // Six 24-sided ovals in three columns and two rows, 40 apart, with heights from 15 to 40, so
  // shadows of different lengths fall across the sample field.
  for (int b = 0; b < 6; ++b) {
    AcDbPolyline outline;
    for (int v = 0; v < 24; ++v) {
      const double a = 2 * std::numbers::pi * v / 24;
      outline.addVertexAt(v, {40.0 * (b % 3) + 8 * std::cos(a), 40.0 * (b / 3) + 5 * std::sin(a)});
    }
    outline.setClosed(true);
    outline.setThickness(15 + 5 * b);
    ASSERT_TRUE(AddSunCaster(&outline, points, casters));
  }
  std::vector<SunSample> samples;
  for (int i = 0; i < 120; ++i)
    for (int j = 0; j < 100; ++j) samples.push_back({-20 + i * 1.0, -20 + j * 1.0, 0});
  const SunTimeGrid grid = TimeGrid(panel());
  auto tallied = [&](SunThreads threads, std::vector<double>& record) {
    std::vector<SunSample> own = samples;
    std::vector<SunTally> tallies(own.size(), {double(grid.n), 0, 0});
    RunSunSamples(panel(), grid.n, grid.step, 0.8, points, casters, 0, own, tallies, record,
                  threads);
    return tallies;
  };
  std::vector<double> one, many;
  const std::vector<SunTally> single = tallied(SunThreads::kSingle, one);
  const std::vector<SunTally> shared = tallied(SunThreads::kShared, many);
  ASSERT_EQ(single.size(), shared.size());
  int differing = 0, shadedSomewhere = 0;
  for (size_t s = 0; s < single.size(); ++s) {
    // Compared byte for byte, so not even a rounding difference is allowed.
    differing += std::memcmp(&single[s], &shared[s], sizeof(SunTally)) != 0;
    shadedSomewhere += single[s].sunlit < grid.n;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(shadedSomewhere, 500);
  EXPECT_EQ(one, many);
}

// 330 minutes are 5.5 hours, which takes the plus sign, and 329.4 are 5.49, which does not.
// Without the plus setting the text has one decimal. The colour is the whole hours plus one, so 5
// hours give 6 and none gives 1. The spacing is 2, and the height is 0.8, 0.5 or 0.3 of it.
TEST_F(SunHours, TheLabelRule) {
  const struct {
    int plus, longest;
    SunTally tally;
    double step;
    const wchar_t* text;
    double height;
    int colour;
  } cases[] = {
      {1, 0, {330, 0, 0}, 1, L"5+", 0.5 * 2, 6},
      {1, 0, {329.4, 0, 0}, 1, L"5", 0.8 * 2, 6},
      {0, 0, {330, 0, 0}, 1, L"5.5", 0.3 * 2, 6},
      {1, 1, {0, 12, 0}, 30, L"5+", 0.5 * 2, 6},  // (12 - 1) moments of 30 minutes
      {1, 0, {-1, 0, 0}, 20, L"0", 0.8 * 2, 1},   // never below 0 hours
  };
  for (const auto& c : cases) {
    panel().m_bPlus = c.plus;
    panel().m_bLongest = c.longest;
    const SunLabel label = SunHoursLabel(panel(), c.tally, c.step, 2);
    EXPECT_EQ(std::wstring(label.text), c.text);
    EXPECT_DOUBLE_EQ(label.height, c.height) << wideToUtf8(c.text);
    EXPECT_EQ(label.colour, c.colour) << wideToUtf8(c.text);
  }
}

TEST_F(SunHours, PointsMarkedWithTheirResults) {
  window(9, 0, 15, 0, 20);
  building(0, 0, 10, 10, 30);
  panel().m_bMarkPoint = 0;
  // The answers are the buildings, the point, the height left at its default, and an empty one
  // that ends the picking. The point is inside the building and gets no sunlight.
  const std::wstring quiet = run(&PointSunlight, {L"", L"5,5", L"", L""});
  EXPECT_NE(quiet.find(L"\n总日照:0时00分；最长连续日照:0时00分；"), std::wstring::npos);
  EXPECT_TRUE(on<AcDbPoint>(CRizhao::ResultLayer(0)).empty());
  run(&ExportPointResults, {L"ALL", L""});  // nothing to select: ends before the file

  panel().m_bMarkPoint = 1;
  const std::wstring marked = run(&PointSunlight, {L"", L"100,-100", L"-2", L""});
  EXPECT_NE(marked.find(L"\n总日照:6时00分；最长连续日照:6时00分；日照时段:9:00-15:00；"),
            std::wstring::npos);
  const std::vector<AcDbObjectId> points = on<AcDbPoint>(CRizhao::ResultLayer(0));
  ASSERT_EQ(points.size(), 1u);
  ads_name name;
  acdbGetAdsName(name, points[0]);
  const struct {
    const wchar_t* application;
    const wchar_t* value;
  } stored[] = {{L"time1", L"6:00"}, {L"time2", L"6:00"}, {L"time3", L"9:00-15:00"}};
  for (const auto& s : stored) {
    CString value;
    EXPECT_TRUE(M_GetEntXdata(name, s.application, value));
    EXPECT_EQ(std::wstring(value), s.value);
  }
  {
    Opened<AcDbPoint> point(points[0], AcDb::kForRead);
    EXPECT_EQ(point->position(), AcGePoint3d(100, -100, -2)) << "the height given is kept";
  }
  const std::vector<AcDbObjectId> texts = on<AcDbText>(CRizhao::ResultLayer(0));
  ASSERT_EQ(texts.size(), 1u);
  Opened<AcDbText> text(texts[0], AcDb::kForRead);
  EXPECT_EQ(text->position(), AcGePoint3d(100.8, -100.4, -2));
  EXPECT_EQ(text->height(), 0.8);
  EXPECT_EQ(text->widthFactor(), 0.8);
}

// A point in a sunken courtyard 2 below the datum, north of a tower, lies in its noon shadow (30
// high, the noon sun at 38.4 degrees: 37.9 long at the datum, 40.4 at -2), which ends short of
// the same point at the datum.
TEST_F(SunHours, APointBelowTheDatumIsAnalysedAtItsHeight) {
  window(9, 0, 15, 0, 20);
  building(0, 0, 10, 10, 30);
  panel().m_bMarkPoint = 0;
  // The north face is at y = 10, so the point is 39 away from it, between the shadow lengths 37.9
  // and 40.4.
  const std::wstring atDatum = run(&PointSunlight, {L"", L"5,49", L"0", L""});
  const std::wstring sunken = run(&PointSunlight, {L"", L"5,49", L"-2", L""});
  const auto total = [](const std::wstring& text) {
    // Cuts out the total up to its closing mark, so a difference in the longest run alone does not
    // pass the test. A missing total gives an empty string, the same for both.
    const std::size_t at = text.find(L"总日照:");
    return at == std::wstring::npos ? std::wstring() : text.substr(at, text.find(L"；", at) - at);
  };
  EXPECT_NE(total(atDatum), total(sunken)) << wideToUtf8(atDatum) << " / " << wideToUtf8(sunken);
}

TEST_F(SunHours, CurvesSampledFromTheirStart) {
  const double radian = std::numbers::pi / 180;
  AcDbCircle circle({0, 0, 0}, AcGeVector3d::kZAxis, 5);
  EXPECT_EQ(CurveSamplePoints(circle, 1).size(), 31u) << "31.4 units round";
  EXPECT_TRUE(CurveSamplePoints(circle, 0).empty());
  AcDbArc arc({50, 0, 0}, AcGeVector3d::kZAxis, 10, 30 * radian, 90 * radian);
  const std::vector<AcGePoint3d> along = CurveSamplePoints(arc, 1);
  ASSERT_EQ(along.size(), 10u) << "10.47 units of arc";
  // The arc is 10 * pi / 3 = 10.47 long. Ten samples over 60 degrees are 6 apart, so the first
  // lies at 30 and the last at 30 + 9 * 6 = 84; the end at 90 is left out.
  EXPECT_NEAR(M_Angle(AcGePoint3d(50, 0, 0), along.front()), 30 * radian, 1e-9);
  EXPECT_NEAR(M_Angle(AcGePoint3d(50, 0, 0), along.back()), 84 * radian, 1e-9);

  window(9, 0, 15, 0, 20);
  building(100, 100, 10, 10, 30);  // a curve too: 40 units of outline
  add(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 5));
  // ALL and the empty answer after it select both curves; the other two accept the default spacing
  // of 1 and pick the buildings.
  run(&CurveSunlight, {L"ALL", L"", L"", L""});
  const std::vector<AcDbObjectId> labels = on<AcDbText>(CRizhao::ResultLayer(0));
  EXPECT_EQ(labels.size(), 40u + 31u);
  Opened<AcDbText> onOutline(labels.front(), AcDb::kForRead);
  EXPECT_EQ(onOutline->colorIndex(), 1) << "no sunlight on the building's own outline";
  Opened<AcDbText> inTheOpen(labels.back(), AcDb::kForRead);
  EXPECT_EQ(inTheOpen->colorIndex(), 7) << "six hours";
}

}  // namespace
}  // namespace pxa
