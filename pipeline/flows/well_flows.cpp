#include "pipeline/flows/well_flows.h"

#include "host/rx/print.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/common/pipe_ids.h"
#include "pipeline/common/pipe_markers.h"
#include "pipeline/flows/area_pickers.h"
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
    if (index < 0) continue;
    OpenedPipe run(id, AcDb::kForWrite);
    if (run && !handle(*run, index)) return;
  }
}

}  // namespace

const WellPick& drainWellPick() {
  static const WellPick pick{L"\n选择雨污合流管管井:",
                             L"\n选择错误!需选择雨污合流管检查井的圆圈或井号!", &M_IsDrainId,
                             false};
  return pick;
}
const WellPick& sewageWellPick() {
  static const WellPick pick{L"\n选择污水管井:", L"\n选择错误!需选择污水检查井的圆圈或井号!",
                             &M_IsSewageId, false};
  return pick;
}
const WellPick& rainWellPick() {
  static const WellPick pick{L"\n选择雨水管井:", L"\n选择错误!需选择雨水检查井的圆圈或井号!",
                             &M_IsRainId, false};
  return pick;
}
const WellPick& supplyLabelPick() {
  static const WellPick pick{L"\n选择给水管径标注文字:", L"\n请选择给水管径标注文字!", &M_IsSupwtId,
                             true};
  return pick;
}

const WellPick& supplyNodePick() {
  static const WellPick pick{L"\n选择给水管节点:", L"\n请选择给水管节点或节点号!", &M_IsSupwtId,
                             false};
  return pick;
}

int pickedIndex(const WellPick& pick, AcDbObjectId id, int marker) {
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
    if (M_GetReal(question, value, value, 0) == 1) run.setWellData(code, index, value);
    return true;
  });
}

void ownFluxAtPicks(const WellPick& pick, OwnFluxInput& in) {
  if (M_GetInt(L"选择输入方式[流量数值(0)/按人口计算流量(1)/按用地计算流量(2)]", in.mode, in.mode,
               0) != 1)
    return;
  if (in.mode == 1) {
    if (M_GetReal(L"输入人口密度(人/公顷)", in.density, in.density, 0) != 1) return;
    if (M_GetReal(L"输入污水定额(升/人.日)", in.quota, in.quota, 0) != 1) return;
  }
  forEachPick(pick, [&](plandb::PipeRun& run, int well) {
    ownFluxAtWell(run, well, in);
    return true;
  });
}

void ownFluxAtWell(plandb::PipeRun& run, int well, OwnFluxInput& in) {
  if (in.mode == 0) {
    in.lastFlow = fieldOf(run, kOwnFlow, well);
    if (M_GetReal(L"输入流量(升/秒)", in.lastFlow, in.lastFlow, 0) != 1) return;
  } else if (in.mode == 1) {
    if (M_GetInt(L"选择输入面积[面积数值(0)/选实体(1)/描边界(2)]", in.areaMode, in.areaMode, 0) !=
        1)
      return;
    if (!areaByMode(in.areaMode, L"输入面积(平米)", in.lastArea)) return;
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
    if (M_GetReal(L"输入流量(升/秒)", flow, flow, 0) != 1) return true;
  } else if (in.mode == 1) {
    flow = fieldOf(run, kSegmentLength, node) * in.perLength;
  } else {
    if (M_GetInt(L"选择输入面积[数值(0)/选实体(1)/描边界(2)]", in.areaMode, in.areaMode, 0) != 1)
      return false;
    if (in.areaMode == 0) {
      in.lastArea = fieldOf(run, kOwnFlow, node);
      if (M_GetReal(L"输入面积(公顷)", in.lastArea, in.lastArea, 0) != 1) return true;
      flow = in.lastArea * in.perArea;
    } else {
      double area = 0;
      if (!areaByMode(in.areaMode, L"", area)) return true;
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
    if (M_GetInt(L"选择[数值(0)/选实体(1)/描边界(2)]", areaMode, areaMode, 0) != 1) continue;
    const int well = pickedIndex(pick, id, marker);
    if (well < 0) continue;
    OpenedPipe run(id, AcDb::kForWrite);
    if (!run) continue;
    double area = fieldOf(*run, kRainArea, well);
    if (!areaByMode(areaMode, L"输入该井的汇流面积(平米)", area)) continue;
    run->setWellData(kRainArea, well, area);
    acutPrintf(L"\n设置成功!(%.2f平米)", area);
  }
}

void editWellsAtPicks(const WellPick& pick, void (*edit)(AcDbObjectId, int)) {
  AcDbObjectId id;
  int marker = 0;
  while (M_GetObjectAndGsMarker(pick.prompt, id, marker)) {
    const int index = pickedIndex(pick, id, marker);
    if (index >= 0) edit(id, index);
  }
}

void lineFluxAtPicks() {
  LineFluxInput& in = flowsMemory().supply;
  if (M_GetInt(L"选择输入方式[流量数值(0)/按长度比流量法(1)/按面积比流量法(2)]", in.mode, in.mode,
               0) != 1)
    return;
  if (in.mode == 1 && M_GetReal(L"输入长度比流量(升/秒.米)", in.perLength, in.perLength, 0) != 1)
    return;
  if (in.mode == 2 && M_GetReal(L"输入面积比流量(升/秒.公顷)", in.perArea, in.perArea, 0) != 1)
    return;
  forEachPick(supplyLabelPick(),
              [&](plandb::PipeRun& run, int node) { return lineFluxAtNode(run, node, in); });
}

}  // namespace pipeline
