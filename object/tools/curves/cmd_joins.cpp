// LnJoin: curves joined into polylines across small gaps, or by the host's polyline edit.
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/rx/rxclass.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/curves/curves_memory.h"
#include "object/tools/curves/polyline_joins.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

constexpr double kLeastGap = 0.0001;

// Asks for lines, arcs and polylines: false when none came.
bool selectJoinable(SelectionSetGuard& set) {
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"POLYLINE",
                                   RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0));
  const wchar_t* prompts[2] = {kSelectLinesArcsPlines, L""};
  return acedSSGet(L":$", prompts, nullptr, filter.get(), set.name()) == RTNORM;
}

// The host's polyline edit joins the selection and gives it the width: 0 when nothing was
// selected.
int M_PeditJoin(double width) {
  SelectionSetGuard set;
  if (!selectJoinable(set)) return 0;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(set.name());
  bool lightweight = false, closed = false;
  if (Opened<AcDbEntity> first{ids[0], AcDb::kForRead}) {
    if (auto* polyline = AcDbPolyline::cast(first.get())) {
      lightweight = true;
      closed = polyline->isClosed();
    }
  }
  ads_name first;
  acdbGetAdsName(first, ids[0]);
  plandb::SavedModes modes;
  if (!lightweight)
    acedCommand(RTSTR, L"_.pedit", RTENAME, first, RTSTR, L"Y", RTSTR, L"j", RTPICKS, set.name(),
                RTSTR, L"", RTSTR, L"w", RTREAL, width, RTSTR, L"l", RTSTR, L"on", RTSTR, L"x",
                RTNONE);
  else if (closed || ids.length() == 1)
    acedCommand(RTSTR, L"_.pedit", RTENAME, first, RTSTR, L"w", RTREAL, width, RTSTR, L"l", RTSTR,
                L"on", RTSTR, L"x", RTNONE);
  else
    acedCommand(RTSTR, L"_.pedit", RTENAME, first, RTSTR, L"j", RTPICKS, set.name(), RTSTR, L"",
                RTSTR, L"w", RTREAL, width, RTSTR, L"l", RTSTR, L"on", RTSTR, L"x", RTNONE);
  return 1;
}

// The selection joined across gaps below the gap into new polylines on the first entity's
// layer, the first of them with the width; the lines, arcs and polylines joined are erased (old
// style polylines stay). 0 when nothing was selected.
int M_GapJoin(double width, double gap) {
  SelectionSetGuard set;
  if (!selectJoinable(set)) return 0;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(set.name());
  CString layer = L"0";
  if (Opened<AcDbEntity> first{ids[0], AcDb::kForRead}) layer = M_GetEntLayer(first.get());
  std::vector<std::unique_ptr<AcDbPolyline>> joined = M_CurvesToJoinedPlines(gap, ids);
  for (size_t i = 0; i < joined.size(); ++i) {
    AcDbPolyline* line = joined[i].get();
    line->setLayer(layer.GetString());
    line->setConstantWidth(i == 0 ? width : 0);
    if (M_Append(line)) joined[i].release()->close();
  }
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity && CString(entity->isA()->dxfName()) != L"POLYLINE") entity->erase();
  }
  return 1;
}

}  // namespace

void LnJoin() {
  CurvesMemory& kept = curvesMemory();
  for (;;) {
    int mode = 0;
    if (!M_GetInt(kJoinMode, kept.joinMode, mode, 0)) return;
    kept.joinMode = mode;
    if (mode == 0) {
      double width = 0;
      if (!M_GetReal(kJoinWidth, kept.joinWidth, width, 0)) return;
      kept.joinWidth = width < 0 ? 0 : width;
      kept.joinMode = 3;
    } else if (mode == 1) {
      double gap = 0;
      if (!M_GetDist(kJoinGap, kept.joinGap, gap, 0)) return;
      kept.joinGap = gap < kLeastGap ? kLeastGap : gap;
      kept.joinMode = 2;
    } else if (mode == 2) {
      while (M_GapJoin(kept.joinWidth, kept.joinGap)) {}
      return;
    } else if (mode == 3) {
      while (M_PeditJoin(kept.joinWidth)) {}
      return;
    } else {
      return;
    }
  }
}

}  // namespace object
