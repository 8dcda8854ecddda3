/*
 * Runs the elevation commands on picked or selected runs, with a HeightKind supplying the texts,
 * the kind test, the selection and the memory slot. changeBottomElevations asks for the mode and
 * then either loops over single picks, each changing one well or segment, or applies one set of
 * answers to all selected runs. The ground command instead reads the terrain once and spreads the
 * result over the runs. Answers are kept per kind and offered as defaults the next time.
 */
#include "pipeline/elevations/run_elevations.h"

#include <vector>

#include "host/db/opened.h"
#include "host/rx/print.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/common/pipe_ids.h"
#include "pipeline/common/pipe_markers.h"
#include "pipeline/elevations/bottom_elevations.h"
#include "pipeline/elevations/elevations_commands.h"
#include "pipeline/elevations/elevations_memory.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/entities/pipes/pipe_run.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/terrain.h"

namespace pipeline {
namespace {

using OpenedGravityRun = OpenedRun<plandb::GravityRun>;

int wellCount(const plandb::GravityRun& run) {
  AcGePoint3dArray wells;
  run.getWellPoints(wells);
  return wells.length();
}

// Asks for an elevation with the well's current value as default; stores it when given.
void askElevation(plandb::GravityRun& run, const wchar_t* question, int code, int well,
                  std::initializer_list<int> codes) {
  double value = 0;
  run.getWellData(code, well, value);
  // A prompt that is not answered leaves the well as it was.
  if (M_GetReal(question, value, value, 0) != 1) return;
  for (int c : codes) run.setWellData(c, well, value);
}

// The three by-slope or by-ends answers; false at Esc or an alignment outside 0 and 1.
bool askRunValues(const wchar_t* second, double& start, double& value, int& alignment) {
  // The answers go straight into the caller's variables, which are the remembered ones. Those
  // given before an Esc therefore stay as the next defaults.
  if (M_GetReal(kStartBottom, start, start, 0) != 1) return false;
  if (M_GetReal(second, value, value, 0) != 1) return false;
  if (M_GetInt(kAlignment, alignment, alignment, 0) != 1) return false;
  return alignment == kTopAlignment || alignment == kBottomAlignment;
}

void changeBySlope(const HeightKind& kind) {
  AcDbObjectIdArray ids;
  if (!kind.select(1, ids)) return;
  ElevationsMemory::Kind& m = elevationsMemory().kinds[kind.memory];
  if (!askRunValues(kRunSlope, m.slopeStart, m.slope, m.slopeAlignment)) return;
  // 0 passes: the segments then keep their bottoms, while the first well and the last well's
  // outgoing bottom are still set.
  if (m.slope < 0) {
    acutPrintf(L"\n坡度值必须大于或等于零!");
    return;
  }
  for (AcDbObjectId id : ids) {
    OpenedGravityRun run(id, AcDb::kForWrite);
    if (run) setBottomsBySlope(*run, m.slopeStart, m.slope, m.slopeAlignment);
  }
}

void changeByEnds(const HeightKind& kind) {
  AcDbObjectIdArray ids;
  if (!kind.select(1, ids)) return;
  ElevationsMemory::Kind& m = elevationsMemory().kinds[kind.memory];
  if (M_GetReal(kStartBottom, m.endsStart, m.endsStart, 0) != 1) return;
  if (M_GetReal(kEndBottom, m.endsEnd, m.endsEnd, 0) != 1) return;
  if (M_GetInt(kAlignment, m.endsAlignment, m.endsAlignment, 0) != 1) return;
  if (m.endsAlignment != kTopAlignment && m.endsAlignment != kBottomAlignment) return;
  for (AcDbObjectId id : ids) {
    OpenedGravityRun run(id, AcDb::kForWrite);
    double slope = 0;
    // The slope is printed once for each run that meets the end elevation. A run that misses it is
    // left unchanged, and the loop goes on.
    if (run && setBottomsByEnds(*run, m.endsStart, m.endsEnd, m.endsAlignment, slope))
      acutPrintf(L"\n坡度为：%.3f‰", slope);
  }
}

// Repeats until the pick function reports no more picks. A wrong pick only prints its message
// inside change, so the user can try again.
void pickRepeatedly(const HeightKind& kind, const wchar_t* prompt,
                    void (*change)(const HeightKind&, AcDbObjectId, int)) {
  AcDbObjectId id;
  int marker = 0;
  while (M_GetObjectAndGsMarker(prompt, id, marker)) change(kind, id, marker);
}

}  // namespace

const HeightKind& drainHeights() {
  // Filled by position: the segment message comes before the well message. Both have the same
  // type, so swapping them would still compile.
  static const HeightKind kind{0,
                               kPickDrainLabel,
                               L"\n选择错误!需选择合流管径的标注文字。",
                               L"\n选择错误!需选择雨污合流管标高标注!",
                               &M_IsDrainId,
                               &M_SelectDrains};
  return kind;
}
const HeightKind& rainHeights() {
  static const HeightKind kind{1,
                               kPickRainLabel,
                               L"\n选择错误!请选择雨水管径标注文字!",
                               L"\n选择错误!需选择雨水标高标注!",
                               &M_IsRainId,
                               &M_SelectRains};
  return kind;
}
const HeightKind& sewageHeights() {
  static const HeightKind kind{2,
                               kPickSewageLabel,
                               L"\n选择错误!需选择污水管径的标注文字。",
                               L"\n选择错误!需选择污水标高标注!",
                               &M_IsSewageId,
                               &M_SelectSewages};
  return kind;
}

// The terrain is triangulated once for the wells of every run; each run then takes its share.
void setGroundFromTerrain(int (*select)(int, AcDbObjectIdArray&)) {
  AcGePoint3dArray terrain;
  if (!M_GetLsdData(terrain, 1)) return;
  AcDbObjectIdArray ids;
  if (!select(0, ids)) return;
  AcGePoint3dArray all;
  std::vector<int> counts;
  for (AcDbObjectId id : ids) {
    OpenedRun<plandb::PipeRun> run(id, AcDb::kForRead);
    AcGePoint3dArray wells;
    if (run) run->getWellPoints(wells);
    // A run that did not open adds 0 here, which keeps counts in step with ids.
    counts.push_back(wells.length());
    all.append(wells);
  }
  if (all.isEmpty() || !M_CalHgtByPtNoBar(terrain, all)) return;
  int first = 0;
  for (int r = 0; r < ids.length(); ++r) {
    AcGePoint3dArray wells;
    for (int k = 0; k < counts[r]; ++k) wells.append(all[first + k]);
    // Advances even if the run then fails to open, so that later runs still find their share. With
    // 3 and 2 wells, the second run takes all[3] and all[4].
    first += counts[r];
    OpenedRun<plandb::PipeRun> run(ids[r], AcDb::kForWrite);
    if (run && !wells.isEmpty()) run->setPointElev(wells);
  }
}

void changeAtWell(const HeightKind& kind, AcDbObjectId id, int marker) {
  // Well markers start at kFirstWellMarker and lie above the segment markers, so the lower bound
  // alone rejects a segment label.
  if (marker < kFirstWellMarker || !kind.isKind(id)) {
    acutPrintf(L"%ls", kind.wellWrongPick);
    return;
  }
  const int well = marker - kFirstWellMarker;
  OpenedGravityRun run(id, AcDb::kForWrite);
  if (!run) return;
  // An inner well has a pipe on each side and gets two questions. At either end one answer fills
  // both bottoms, with the incoming one as its default.
  if (well != 0 && well != wellCount(*run) - 1) {
    askElevation(*run, kUpperBottom, kIncomingBottom, well, {kIncomingBottom});
    askElevation(*run, kLowerBottom, kOutgoingBottom, well, {kOutgoingBottom});
  } else {
    askElevation(*run, kWellBottom, kIncomingBottom, well, {kIncomingBottom, kOutgoingBottom});
  }
}

void changeAtSegment(const HeightKind& kind, AcDbObjectId id, int marker) {
  if (marker < kFirstSegmentMarker || marker >= kFirstWellMarker || !kind.isKind(id)) {
    acutPrintf(L"%ls", kind.segmentWrongPick);
    return;
  }
  // Segment k joins well k - 1 to well k, so its ends are the outgoing bottom of the first and the
  // incoming bottom of the second.
  const int segment = marker - kFirstSegmentMarker;
  OpenedGravityRun run(id, AcDb::kForWrite);
  if (!run) return;
  askElevation(*run, kSegmentStartBottom, kOutgoingBottom, segment - 1, {kOutgoingBottom});
  askElevation(*run, kSegmentEndBottom, kIncomingBottom, segment, {kIncomingBottom});
}

void changeBottomElevations(const HeightKind& kind) {
  int& mode = elevationsMemory().kinds[kind.memory].mode;
  int chosen = mode;
  if (M_GetInt(kBottomMode, mode, chosen, 0) != 1) return;
  if (chosen < 0 || chosen > 3) return;
  // Stored only after the range check: an answer of 7 ends the command and the earlier mode stays
  // the default.
  mode = chosen;
  switch (chosen) {
    case 0: pickRepeatedly(kind, kPickElevLabel, &changeAtWell); break;
    case 1: pickRepeatedly(kind, kind.segmentPrompt, &changeAtSegment); break;
    case 2: changeBySlope(kind); break;
    default: changeByEnds(kind); break;
  }
}

}  // namespace pipeline
