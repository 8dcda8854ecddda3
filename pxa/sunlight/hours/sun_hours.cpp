/*
 * Steps through the moments of the time window and counts, for each sample, how many are sunlit
 * and how long the longest unbroken run is. For each moment the sun's position is worked out, the
 * buildings mark the samples they shade, the run record of the first sample is updated, and the
 * marks are counted and cleared for the next moment. The tallies then turn into labels whose text,
 * size and colour follow from the hours. Callers take the grid from TimeGrid first, since its
 * moment count seeds the tallies.
 */
#include "pxa/sunlight/hours/sun_hours.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/base/parallel_for.h"
#include "host/db/text.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/entity_creation.h"

namespace pxa {
namespace {

// Below this many samples a building's test stays on one thread.
constexpr std::size_t kSamplesPerThread = 2048;

// Shades the samples by the first buildings of the record, in record order; with shared threads
// each worker takes a range of the samples through all those buildings.
void shadeMoment(const SunCasterPoints& points, const SunCasters& casters, int buildings,
                 double h0, double altitude, double azimuth, std::vector<SunSample>& samples,
                 SunThreads threads) {
  auto shade = [&](std::span<SunSample> range) {
    for (int k = 0; k < buildings; ++k)
      ShadeSamples(points, casters, k, h0, altitude, azimuth, range);
  };
  if (threads == SunThreads::kSingle) {
    shade(samples);
    return;
  }
  // The samples are divided, not the buildings, so each worker writes only to its own range and
  // the result does not depend on the number of threads.
  pxaParallelFor(samples.size(), kSamplesPerThread, [&](std::size_t first, std::size_t end) {
    shade(std::span<SunSample>(samples).subspan(first, end - first));
  });
}

// Counts one moment into the tallies and clears the shade marks for the next.
void countMoment(std::vector<SunSample>& samples, std::vector<SunTally>& tallies) {
  for (std::size_t s = 0; s < samples.size(); ++s) {
    SunTally& tally = tallies[s];
    if (samples[s].shade != 1) {
      tally.currentRun += 1;
    } else {
      // Shade ends the run in progress, which is kept if it is the longest so far. A run still
      // open after the last moment is settled by RunSunSamples.
      tally.sunlit -= 1;
      tally.longestRun = std::max(tally.longestRun, tally.currentRun);
      tally.currentRun = 0;
    }
    samples[s].shade = 0;
  }
}

}  // namespace

SunTimeGrid TimeGrid(const CRizhao& panel) {
  SunTimeGrid grid;
  grid.start = panel.m_startH * 60 + panel.m_startM + panel.m_startS / 60.0;
  const double end = panel.m_endH * 60 + panel.m_endM + panel.m_endS / 60.0;
  const double span = end - grid.start;
  grid.step = std::max(1.0, double(panel.m_step));
  if (span < 0) {
    grid.n = -1;  // a window that ends before it starts has no moment
    return grid;
  }
  grid.n = int(span / grid.step);
  // Stretches the step so that the last moment falls on the end of the window: 360 minutes at step
  // 25 give n = 14 and a step of 25.71. A window shorter than one step has n = 0 and only its
  // start as a moment.
  if (grid.n != 0) grid.step = span / grid.n;
  return grid;
}

SunClock ClockAt(double minutes) {
  SunClock clock;
  clock.hour = int(std::floor(minutes / 60));
  clock.minute = int(std::floor(minutes - 60.0 * clock.hour));
  clock.second = int(std::floor((minutes - 60.0 * clock.hour - clock.minute) * 60 + 0.5));
  return clock;
}

int RunSunSamples(const CRizhao& panel, int n, double step, double h0,
                  const SunCasterPoints& points, const SunCasters& casters, int progress,
                  std::vector<SunSample>& samples, std::vector<SunTally>& tallies,
                  std::vector<double>& run, SunThreads threads) {
  if (!panel.DateOk() || samples.empty() || tallies.size() != samples.size()) return 0;
  for (SunSample& sample : samples) sample.shade = 0;
  run.insert(run.end(), 8, 0.0);
  // Points into run, which must not grow again before the loop is done.
  double* record = run.data() + run.size() - 8;
  const int buildings = int(casters.size());
  const long long work = std::max(0LL, (long long)buildings * (n + 1));
  // Spreads fewer than 500 checks over the work: 133 steps are checked at every second one, 5000
  // at every eleventh.
  const long long interval = work / 500 < 1 ? 2 : work / 500 + 1;
  if (progress == 1) acedSetStatusBarProgressMeter(L"正在处理", 0, int(work));
  // The start comes from the panel while n and step come from the caller, so both must describe
  // the same window.
  const double start = TimeGrid(panel).start;
  bool stopped = false;
  for (int i = 0; i <= n && !stopped; ++i) {
    const SunClock clock = ClockAt(start + i * step);
    double altitude = 0, azimuth = 0;
    panel.SunAltAz(panel.m_date.wYear, panel.m_date.wMonth, panel.m_date.wDay, clock.hour,
                   clock.minute, clock.second, altitude, azimuth);
    // The meter and the break test run here, at the check interval; the buildings up to a break
    // shade this moment.
    int reached = buildings;
    for (int k = 0; k < buildings; ++k) {
      const long long j = (long long)i * buildings + k;
      if (j % interval != 0) continue;
      if (progress == 1) acedSetStatusBarProgressMeterPos(int(j));
      if (acedUsrBrk()) {
        reached = k;
        stopped = true;
        break;
      }
    }
    shadeMoment(points, casters, reached, h0, altitude, azimuth, samples, threads);
    // Must come before countMoment, which clears the shade mark and moves the tally on to the next
    // moment.
    CRizhao::TrackRun({samples[0].x, samples[0].y, samples[0].shade}, tallies[0], clock.hour,
                      clock.minute, record);
    countMoment(samples, tallies);
  }
  if (progress == 1) acedRestoreStatusBar();
  // The last run may still be open. If it is strictly longer, its four values replace the first
  // four; equal runs keep the earlier one. This must precede the loop below, which overwrites
  // longestRun.
  if (tallies[0].currentRun > tallies[0].longestRun)
    std::copy(record + 4, record + 8, record);
  for (SunTally& tally : tallies) tally.longestRun = std::max(tally.longestRun, tally.currentRun);
  return 0;
}

SunLabel SunHoursLabel(const CRizhao& panel, const SunTally& tally, double step, double spacing) {
  // A run of k moments is worth k - 1 steps, while sunlit already counts in steps.
  const double value = panel.m_bLongest == 1 ? tally.longestRun - 1 : tally.sunlit;
  const double hours = std::max(0.0, value * step / 60);
  const int whole = int(std::floor(hours));
  SunLabel label;
  label.colour = whole + 1;
  if (panel.m_bPlus != 1) {
    label.text.Format(L"%.1f", hours);
    label.height = 0.3 * spacing;
  } else if (hours - whole < 0.5) {
    label.text.Format(L"%d", whole);
    label.height = 0.8 * spacing;
  } else {
    label.text.Format(L"%d+", whole);
    label.height = 0.5 * spacing;
  }
  return label;
}

bool WriteSunLabel(const CString& layer, const AcGePoint3d& point, const SunLabel& label) {
  return AddLabelText(layer, point, label.text, label.height, 1.0, 0.0, label.colour,
                      AcDb::kTextCenter, AcDb::kTextVertMid);
}

bool LabelSunHours(const CRizhao& panel, const CString& layer, double spacing,
                   const SunCasterPoints& points, const SunCasters& casters,
                   std::span<const AcGePoint3d> at) {
  const SunTimeGrid grid = TimeGrid(panel);
  bool written = false;
  for (const AcGePoint3d& point : at) {
    std::vector<SunSample> samples{{point.x, point.y, 0}};
    std::vector<SunTally> tallies{{double(grid.n), 0, 0}};
    std::vector<double> run;
    RunSunSamples(panel, grid.n, grid.step, point.z, points, casters, 0, samples, tallies, run);
    // The label is written on the left of the ||, so an earlier success does not skip it.
    written = WriteSunLabel(layer, point, SunHoursLabel(panel, tallies[0], grid.step, spacing)) ||
              written;
  }
  return written;
}

bool AddLabelText(const CString& layer, const AcGePoint3d& point, const CString& text,
                  double height, double widthFactor, double rotation, int colour,
                  AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical) {
  auto label = std::make_unique<AcDbText>();
  // The defaults come first, or they would replace the layer and colour set below.
  label->setDatabaseDefaults();
  label->setPosition(point);
  label->setTextString(text.GetString());
  label->setHeight(height);
  label->setWidthFactor(widthFactor);
  label->setRotation(rotation);
  label->setLayer(layer.GetString());
  label->setHorizontalMode(horizontal);
  label->setVerticalMode(vertical);
  label->setAlignmentPoint(point);
  if (colour >= 0) label->setColorIndex(Adesk::UInt16(colour));
  AcDbObjectId id;
  if (!M_Append(label.get(), id)) return false;
  label.release()->close();
  return true;
}

}  // namespace pxa
