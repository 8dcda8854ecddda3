/*
 * Turns picks in the drawing into flow, area and other field values on pipe runs. A WellPick holds
 * the prompt, the accepted kind and the marker range; pickedIndex applies it and yields the index,
 * or -1 for a refused pick, and the run is opened for write only after that. Modes and rates live
 * in structs passed by reference, so one pick's answers become the defaults of the next. A
 * cancelled value question leaves the run's field unwritten.
 */
#include "pipeline/flows/well_flows.h"

#include "host/rx/print.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/common/pipe_ids.h"
#include "pipeline/common/pipe_markers.h"
#include "pipeline/flows/area_pickers.h"
#include "pipeline/flows/flows_commands.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

enum FlowCode : int {
  kRainArea = 4,
  kOwnFlow = 7,  // gravity wells' average flow, supply segments' line flow
  kSegmentLength = 14,
};
constexpr double kSecondsPerDay = 86400;
constexpr double kHectaresPerSquareMetre = 0.0001;

using OpenedPipe = OpenedRun<plandb::PipeRun>;

// The result is 0 when getWellData leaves the value untouched, so callers get a usable default
// without checking for failure.
double fieldOf(const plandb::PipeRun& run, int code, int index) {
  double value = 0;
  run.getWellData(code, index, value);
  return value;
}

// An area in m2 by the area mode: typed (with the default), selected or traced.
bool areaByMode(int mode, const wchar_t* question, double& area) {
  if (mode == 0) return M_GetReal(question, area, area, 0) == 1;
  if (mode == 1) return M_GetSelPlineArea(area) == 1;
  if (mode == 2) return M_GetTraceArea(area) == 1;
  return false;
}

// Calls the handler with the run open for write and the index of each accepted pick, until the
// pick returns nothing or the handler answers false.
template <class Handler>
void forEachPick(const WellPick& pick, Handler handle) {
  AcDbObjectId id;
  int marker = 0;
  while (M_GetObjectAndGsMarker(pick.prompt, id, marker)) {
    const int index = pickedIndex(pick, id, marker);
    // A refused pick does not end the loop; pickedIndex has already printed the reason.
    if (index < 0) continue;
    // Scoped to one round, so the opened run is destroyed before the next pick is prompted for.
    OpenedPipe run(id, AcDb::kForWrite);
    if (run && !handle(*run, index)) return;
  }
}

}  // namespace

const WellPick& drainWellPick() {
  static const WellPick pick{kPickDrainWell, L"\n选择错误!需选择雨污合流管检查井的圆圈或井号!",
                             &M_IsDrainId, false};
  return pick;
}
const WellPick& sewageWellPick() {
  static const WellPick pick{kPickSewageWell, L"\n选择错误!需选择污水检查井的圆圈或井号!",
                             &M_IsSewageId, false};
  return pick;
}
const WellPick& rainWellPick() {
  static const WellPick pick{kPickRainWell, L"\n选择错误!需选择雨水检查井的圆圈或井号!",
                             &M_IsRainId, false};
  return pick;
}
const WellPick& supplyLabelPick() {
  // The last value, true, selects the segment marker range. supplyNodePick accepts the same kind
  // of run but needs a well marker.
  static const WellPick pick{kPickSupplyLabel, L"\n请选择给水管径标注文字!", &M_IsSupwtId, true};
  return pick;
}

const WellPick& supplyNodePick() {
  static const WellPick pick{kPickSupplyNode, L"\n请选择给水管节点或节点号!", &M_IsSupwtId, false};
  return pick;
}

int pickedIndex(const WellPick& pick, AcDbObjectId id, int marker) {
  // With the bases 100 and 1000 from the header, a label pick turns marker 103 into segment 3 and
  // refuses 1002, which a well pick turns into well 2. A smaller marker, such as that of a whole
  // run, is refused by both.
  const bool inRange = pick.label ? marker >= kFirstSegmentMarker && marker < kFirstWellMarker
                                  : marker >= kFirstWellMarker;
  if (!inRange || !pick.isKind(id)) {
    acutPrintf(L"%ls", pick.wrongPick);
    return -1;
  }
  return marker - (pick.label ? kFirstSegmentMarker : kFirstWellMarker);
}

void askFieldAtPicks(const WellPick& pick, int code, const wchar_t* question) {
  forEachPick(pick, [&](plandb::PipeRun& run, int index) {
    double value = fieldOf(run, code, index);
    // Cancelling keeps the old value of this well only; the handler still answers true and the
    // picking goes on.
    if (M_GetReal(question, value, value, 0) == 1) run.setWellData(code, index, value);
    return true;
  });
}

void ownFluxAtPicks(const WellPick& pick, OwnFluxInput& in) {
  if (M_GetInt(kOwnFlowMode, in.mode, in.mode, 0) != 1) return;
  // Density and quota are needed only for the population mode and are asked once, before the first
  // pick. Cancelling either ends the command.
  if (in.mode == 1) {
    if (M_GetReal(kPopulationDensity, in.density, in.density, 0) != 1) return;
    if (M_GetReal(kSewageQuota, in.quota, in.quota, 0) != 1) return;
  }
  forEachPick(pick, [&](plandb::PipeRun& run, int well) {
    ownFluxAtWell(run, well, in);
    return true;
  });
}

void ownFluxAtWell(plandb::PipeRun& run, int well, OwnFluxInput& in) {
  if (in.mode == 0) {
    in.lastFlow = fieldOf(run, kOwnFlow, well);
    if (M_GetReal(kWellFlow, in.lastFlow, in.lastFlow, 0) != 1) return;
  } else if (in.mode == 1) {
    if (M_GetInt(kPopulationAreaMode, in.areaMode, in.areaMode, 0) != 1) return;
    if (!areaByMode(in.areaMode, kAreaSquareMetres, in.lastArea)) return;
    // The area is in square metres and the density per hectare: 20000 m2 is 2 ha, which with a
    // density of 300 and a quota of 144 makes 86400 a day, so a flow of 1 per second.
    in.lastFlow = in.lastArea * kHectaresPerSquareMetre * in.density * in.quota / kSecondsPerDay;
  } else {
    return;  // by land use: nothing to write
  }
  run.setWellData(kOwnFlow, well, in.lastFlow);
  acutPrintf(L"\n设置成功!");
}

bool lineFluxAtNode(plandb::PipeRun& run, int node, LineFluxInput& in) {
  double flow = 0;
  if (in.mode == 0) {
    flow = fieldOf(run, kOwnFlow, node);
    if (M_GetReal(kWellFlow, flow, flow, 0) != 1) return true;
  } else if (in.mode == 1) {
    // Nothing is asked here: a segment of length 250 with 0.02 per length gets a flow of 5 at
    // once.
    flow = fieldOf(run, kSegmentLength, node) * in.perLength;
  } else {
    // This is the one cancel that answers false and so stops forEachPick; the others answer true
    // and let the user pick another segment.
    if (M_GetInt(kSupplyAreaMode, in.areaMode, in.areaMode, 0) != 1) return false;
    if (in.areaMode == 0) {
      in.lastArea = fieldOf(run, kOwnFlow, node);
      if (M_GetReal(kAreaHectares, in.lastArea, in.lastArea, 0) != 1) return true;
      flow = in.lastArea * in.perArea;
    } else {
      double area = 0;
      // Mode 0 was handled above, so areaByMode does not use the question, and the 0 in area is no
      // default for anyone.
      if (!areaByMode(in.areaMode, L"", area)) return true;
      // Selected and traced areas come in square metres and need the conversion, while the typed
      // area above is already in hectares.
      flow = area * kHectaresPerSquareMetre * in.perArea;
    }
  }
  in.lastFlow = flow;
  run.setWellData(kOwnFlow, node, flow);
  acutPrintf(L"\n设置成功!流量为:%.3f升/秒。", flow);
  return true;
}

void rainAreaAtPicks() {
  const WellPick& pick = rainWellPick();
  int& areaMode = flowsMemory().rainAreaMode;
  AcDbObjectId id;
  int marker = 0;
  while (M_GetObjectAndGsMarker(pick.prompt, id, marker)) {
    // A cancelled mode skips this pick instead of ending the command. Asking before the check is
    // why this loop does not go through forEachPick.
    if (M_GetInt(kRainAreaMode, areaMode, areaMode, 0) != 1) continue;
    const int well = pickedIndex(pick, id, marker);
    if (well < 0) continue;
    OpenedPipe run(id, AcDb::kForWrite);
    if (!run) continue;
    double area = fieldOf(*run, kRainArea, well);
    if (!areaByMode(areaMode, kWellCatchment, area)) continue;
    run->setWellData(kRainArea, well, area);
    acutPrintf(L"\n设置成功!(%.2f平米)", area);
  }
}

void editWellsAtPicks(const WellPick& pick, void (*edit)(AcDbObjectId, int)) {
  AcDbObjectId id;
  int marker = 0;
  while (M_GetObjectAndGsMarker(pick.prompt, id, marker)) {
    const int index = pickedIndex(pick, id, marker);
    // No run is held open here while edit works, so the callback has to open the run itself from
    // the id.
    if (index >= 0) edit(id, index);
  }
}

void lineFluxAtPicks() {
  LineFluxInput& in = flowsMemory().supply;
  if (M_GetInt(kLineFlowMode, in.mode, in.mode, 0) != 1) return;
  if (in.mode == 1 && M_GetReal(kFlowPerLength, in.perLength, in.perLength, 0) != 1) return;
  if (in.mode == 2 && M_GetReal(kFlowPerArea, in.perArea, in.perArea, 0) != 1) return;
  // The handler's answer is passed straight on, so a cancelled area mode in lineFluxAtNode ends
  // the picking.
  forEachPick(supplyLabelPick(),
              [&](plandb::PipeRun& run, int node) { return lineFluxAtNode(run, node, in); });
}

}  // namespace pipeline
