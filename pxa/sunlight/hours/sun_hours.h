// The time loop of every sunlight-hours analysis: the panel's time window as a grid of moments,
// the count of sunlit moments per sample over it, and the sunlight label of a sample.
#pragma once

#include <span>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/dbdefs.h"
#include "host/ge/point3d.h"
#include "pxa/sunlight/casters/sun_casters.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {

// The moments start + i·step, i = 0 … n (minutes of the clock). n is negative, and no moment
// is evaluated, when the window ends before it starts.
struct SunTimeGrid {
  double start = 0;
  int n = 0;
  double step = 1;
};
SunTimeGrid TimeGrid(const CRizhao& panel);

// A moment's clock time: whole hours and minutes, seconds rounded.
struct SunClock {
  int hour = 0, minute = 0, second = 0;
};
SunClock ClockAt(double minutes);

// Whether the loop may split the samples of one building over worker threads.
enum class SunThreads { kSingle, kShared };

// Counts, over the moments of the grid, the moments at which each sample at height h0 is sunlit.
// The caller fills the tallies with {n, 0, 0} and empties the run record; the loop appends the
// eight values of the first sample's run record. With progress 1 it shows the status-bar meter.
// Nothing changes without a valid date, without samples or with tallies of another number.
// Always 0.
int RunSunSamples(const CRizhao& panel, int n, double step, double h0,
                  const SunCasterPoints& points, const SunCasters& casters, int progress,
                  std::vector<SunSample>& samples, std::vector<SunTally>& tallies,
                  std::vector<double>& run, SunThreads threads = SunThreads::kShared);

// A sunlight label's text, height and colour from a tally, with the spacing of the labels.
struct SunLabel {
  CString text;
  double height = 0;
  int colour = 1;
};
SunLabel SunHoursLabel(const CRizhao& panel, const SunTally& tally, double step, double spacing);
// Writes the label centred on the point on the layer.
bool WriteSunLabel(const CString& layer, const AcGePoint3d& point, const SunLabel& label);

// Analyses each point on its own (its z as the sample height) and writes its label. True when
// any label was written.
bool LabelSunHours(const CRizhao& panel, const CString& layer, double spacing,
                   const SunCasterPoints& points, const SunCasters& casters,
                   std::span<const AcGePoint3d> at);

// A single-line text at the point aligned by the modes (alignment point = the point), with the
// database defaults, then the height, width factor, rotation, layer and colour (a negative colour
// keeps the default); appended.
bool AddLabelText(const CString& layer, const AcGePoint3d& point, const CString& text,
                  double height, double widthFactor, double rotation, int colour,
                  AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical);

}  // namespace pxa
