/*
 * Turns a run's wells into rows of text cells, one row per pair of neighbouring wells. The rain
 * and sewage rows repeat the design's walk from the first well, because flows and gathered sums
 * are worked out anew, while slopes and speeds come from the inverts and diameters the wells now
 * hold. Supply rows need no walk, as each segment's flows lie in its downstream well. The Row
 * helper appends cells straight to the caller's array, so the order of the chained calls is the
 * order of the columns.
 */
#include "plandb/entities/pipes/design/result_rows.h"

#include <cmath>
#include <limits>

#include "plandb/entities/pipes/design/gravity_pipe.h"
#include "plandb/entities/pipes/design/rain_design.h"
#include "plandb/entities/pipes/design/sewage_design.h"
#include "plandb/entities/pipes/design/supply_design.h"
#include "plandb/entities/pipes/pipes.h"

namespace plandb::pipes {
namespace {

// A cell left empty: a flow whose intensity had no finite value, even where the running
// maximum would show an earlier one.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Appends the cells of one row in order.
class Row {
 public:
  explicit Row(CStringArray& rows) : rows_(rows) {}
  Row& number(const wchar_t* format, double value) {
    CString text;
    // A value that is not finite still adds its empty cell, otherwise the later columns of the row
    // would shift.
    if (std::isfinite(value)) text.Format(format, value);
    rows_.Add(text);
    return *this;
  }
  Row& text(const CString& value) {
    rows_.Add(value);
    return *this;
  }
  Row& wells(const Well& up, const Well& down) {
    CString text;
    text.Format(L"%d～%d", int(up.number), int(down.number));
    // The local variable hides the method of the same name, hence the explicit this.
    return this->text(text);
  }
  Row& place(const Well& well) {
    CString text;
    text.Format(L"%.3f,%.3f", well.position.x, well.position.y);
    return this->text(text);
  }

 private:
  CStringArray& rows_;
};

// The slope of a gravity segment by its inverts, 0 for a segment without length.
double gravitySlope(const Well& up, const Well& down, double length) {
  // Inverts of 9.0 and 8.7 over 100 m give 0.003. The result is negative where the pipe rises
  // downstream.
  return length > 0 ? (up.outInvert - down.inInvert) / length : 0;
}

}  // namespace

void appendRainRows(const RunRecord& run, int formula, std::span<const double> params,
                    CStringArray& rows) {
  const std::vector<Well>& wells = run.wells;
  const double n = run.fields.roughness;
  // The formula and parameters come from the caller, so the flows match the design only if it was
  // given the same ones.
  RainWalk walk{formula, params};
  for (std::size_t s = 1; s < wells.size(); ++s) {
    const Well& up = wells[s - 1];
    const Well& down = wells[s];
    const RainWalk::Step step = walk.next(up);
    const double length = segmentLength(up, down);
    const double slope = gravitySlope(up, down, length);
    // Manning's speed of the full pipe, whose hydraulic radius is a quarter of the diameter: 400
    // mm at slope 0.003 with n = 0.013 runs at about 0.91 m/s. A negative slope makes the root
    // NaN, which leaves the speed cell empty.
    const double speed =
        n > 0 ? std::pow(down.diameter / 1000 / 4, 2.0 / 3) * std::sqrt(slope) / n : 0;
    // Added after the step and before the row: the intensity uses the time up to the upstream
    // well, while the time cell includes this pipe. A NaN speed fails the test and adds nothing.
    if (speed > 0) walk.time += kFlowTimeFactor * length / (60 * speed);
    Row(rows)
        .wells(up, down)
        .text(CString())
        .number(L"%.2f", length)
        .number(L"%.2f", walk.time + step.t1)
        .number(L"%.3f", step.q)
        .number(L"%.0f", step.areaBefore)
        .number(L"%.0f", walk.area)
        .number(L"%.3f", step.finite ? step.flow : kNoValue)
        .number(L"%.0f", down.diameter)
        .number(L"%.0f", 0)
        .number(L"%.4f", slope)
        .number(L"%.3f", speed)
        .place(up)
        .place(down)
        .number(L"%.2f", down.position.z)
        .number(L"%.3f", up.outInvert)
        .number(L"%.3f", down.inInvert)
        .number(L"%.3f", up.position.z - up.outInvert)
        .number(L"%.3f", down.position.z - down.inInvert)
        .text(run.fields.pipemat);
  }
}

void appendSewageRows(const RunRecord& run, bool combined, CStringArray& rows) {
  const std::vector<Well>& wells = run.wells;
  // The combined flag must be the one used for the design, since it decides which concentrated
  // flows enter the design flow.
  SewageWalk walk{combined};
  for (std::size_t s = 1; s < wells.size(); ++s) {
    const Well& up = wells[s - 1];
    const Well& down = wells[s];
    const SewageWalk::Step step = walk.next(up);
    const double length = segmentLength(up, down);
    const double slope = gravitySlope(up, down, length);
    // The filling is searched again at the slope the inverts give, not taken from the design.
    // Where no filling matches, both cells show zero.
    const Filling filling = fillingAtSlope(down.diameter, step.flow, run.fields.roughness, slope);
    Row(rows)
        .wells(up, down)
        .text(CString())
        .number(L"%.2f", length)
        .number(L"%.2f", up.avgFlow)
        .number(L"%.2f", up.pointFlow)
        .number(L"%.2f", walk.sum - up.avgFlow)  // transferred: the sum less the own flow
        .number(L"%.2f", step.kz)
        .number(L"%.2f", step.flow)
        .number(L"%.0f", down.diameter)
        .number(L"%.0f", 0)
        .number(L"%.4f", slope)
        .number(L"%.3f", filling.speed)
        .number(L"%.3f", filling.fill)
        .number(L"%.2f", up.position.z)
        .number(L"%.2f", down.position.z)
        .number(L"%.3f", up.outInvert)
        .number(L"%.3f", down.inInvert)
        .number(L"%.3f", up.position.z - up.outInvert)
        .number(L"%.3f", down.position.z - down.inInvert)
        .text(run.fields.pipemat);
  }
}

void appendSupplyRows(const RunRecord& run, CStringArray& rows) {
  const std::vector<Well>& wells = run.wells;
  for (std::size_t s = 1; s < wells.size(); ++s) {
    const Well& up = wells[s - 1];
    const Well& down = wells[s];
    // The length here runs between the inverts, unlike the gravity rows, which measure between the
    // well positions.
    const SupplyHydraulics h = supplyHydraulics(up, down, run.fields.roughness);
    Row(rows)
        .wells(up, down)
        .number(L"%.0f", down.diameter)
        .number(L"%.2f", h.length)
        .number(L"%.3f", down.lineFlow)
        .number(L"%.3f", down.pointFlow)
        .number(L"%.3f", down.transFlow)
        .number(L"%.3f", h.flow)
        .number(L"%.3f", h.gradient)
        .number(L"%.3f", h.headLoss)
        .number(L"%.3f", h.speed)
        .text(run.fields.pipemat);
  }
}

}  // namespace plandb::pipes

// The rows are added behind whatever the array already holds; it is not cleared first.
void AcdbPxaxgRain::M_GetRinCalRet(int formula, AcGeDoubleArray params, CStringArray& rows) const {
  assertReadEnabled();
  plandb::pipes::appendRainRows(m_, formula, {params.asArrayPtr(), std::size_t(params.length())},
                                rows);
}

void plandb::SewerRun::M_GetRinCalRet(CStringArray& rows) const {
  assertReadEnabled();
  pipes::appendSewageRows(m_, combined_, rows);
}

void AcdbPxaxgSupwt::M_GetRinCalRet(CStringArray& rows) const {
  assertReadEnabled();
  plandb::pipes::appendSupplyRows(m_, rows);
}
