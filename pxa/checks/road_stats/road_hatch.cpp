// HatchRoad: each red line's band up to the nearest centre lines, hatched solid.
#include "pxa/checks/road_stats/road_hatch.h"

#include <limits>
#include <memory>
#include <vector>

#include "host/db/curve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/road_outlines.h"
#include "pxa/checks/data_check/check_items.h"
#include "pxa/checks/road_stats/road_stats_commands.h"

namespace pxa {
namespace {

// An index of -1 means that no centre line gave a closest point.
struct Nearest {
  int index = -1;
  AcGePoint3d point;
};

// The centre line strictly closest to the point, in their order.
Nearest nearestCentreLine(const AcGePoint3d& p, const AcDbObjectIdArray& centreLines) {
  Nearest found;
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < centreLines.length(); ++i) {
    Opened<AcDbCurve> line(centreLines[i], AcDb::kForRead);
    AcGePoint3d q;
    if (!line || line->getClosestPointTo(p, q, false) != Acad::eOk) continue;
    if (p.distanceTo(q) < best) {
      best = p.distanceTo(q);
      found = {i, q};
    }
  }
  return found;
}

// Gives a null id when the line could not be added; the line is then deleted here, as the drawing
// did not take it over.
AcDbObjectId appendLine(const AcGePoint3d& a, const AcGePoint3d& b) {
  auto* line = new AcDbLine(a, b);
  AcDbObjectId id;
  if (!M_Append(line, id)) {
    delete line;
    return id;
  }
  line->close();
  return id;
}

// An id that cannot be opened, such as the null one from a failed appendLine, is passed over.
void erase(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->erase();
}

// A solid hatch of the boundary on the layer; true when it evaluated and was appended.
bool hatchBoundary(const CString& layer, AcDbObjectId boundary) {
  // The pointer deletes the hatch on the early returns. It is released once the drawing has taken
  // the hatch over, or the hatch would be freed twice.
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setDatabaseDefaults();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcDbObjectIdArray loop;
  loop.append(boundary);
  hatch->appendLoop(AcDbHatch::kExternal, loop);
  hatch->setLayer(layer);
  // Evaluated before appending, so a boundary that cannot be filled leaves no empty hatch in the
  // drawing.
  if (hatch->evaluateHatch() != Acad::eOk) return false;
  AcDbObjectId id;
  if (!M_Append(hatch.get(), id)) return false;
  hatch.release()->close();
  return true;
}

}  // namespace

// Samples the red line, finds the nearest centre line for each sample, ties both ends to the
// centre side with short lines, and joins everything into one closed outline for hatchBoundary.
int HatchRoadBand(const CString& layer, AcDbObjectId redLine, const AcDbObjectIdArray& centreLines) {
  AcGePoint3dArray samples;
  {
    // The block closes the red line before it is joined with the others below.
    Opened<AcDbCurve> red(redLine, AcDb::kForRead);
    if (!red || !M_GetCurvePts(red.get(), samples) || samples.length() < 2) return 0;
  }
  std::vector<Nearest> nearest;
  for (const AcGePoint3d& p : samples) nearest.push_back(nearestCentreLine(p, centreLines));
  // Both ends need a centre line for the connecting lines; samples in between may do without one.
  if (nearest.front().index < 0 || nearest.back().index < 0) return 0;
  const AcDbObjectId first = appendLine(samples.first(), nearest.front().point);
  const AcDbObjectId last = appendLine(samples.last(), nearest.back().point);
  // The order walks round the band: from the centre side along the last connector, back along the
  // red line, over the first connector, then along the centre lines from the first end to the
  // last.
  AcArray<AcDbObjectId> chain;
  chain.append(last);
  chain.append(redLine);
  chain.append(first);
  chain.append(centreLines[nearest.front().index]);
  for (size_t j = 1; j < nearest.size(); ++j)
    if (nearest[j].index >= 0 && nearest[j].index != nearest[j - 1].index)
      chain.append(centreLines[nearest[j].index]);
  ads_name joined;
  double area = 0;
  int added = 0;
  AcDbObjectId boundary;
  if (M_GetLinkPline(chain, 1, joined, area) && acdbGetObjectId(boundary, joined) == Acad::eOk &&
      hatchBoundary(layer, boundary)) {
    // The outline was needed just to fill the hatch and goes once the hatch is in the drawing.
    erase(boundary);
    added = 1;
  }
  erase(first);
  erase(last);
  return added;
}

void HatchRoad() {
  const CString layer = M_GetLayerText(L"YD-S1", 1);
  // The centre lines come from the whole drawing, without asking; with none there is nothing to
  // measure to, and the command ends before its prompt.
  AcDbObjectIdArray centreLines, redLines;
  {
    ResbufChain filter(keyFilterList(andFilterPairs(L"DL-ZX", L"LWPOLYLINE,LINE,ARC", L"", L"LT")));
    SelectionSetGuard all;
    if (!filter || acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) != RTNORM) return;
    M_GetObjectIdsBySname(all.name(), centreLines);
  }
  ResbufChain filter(keyFilterList(andFilterPairs(L"DL-HX", L"LWPOLYLINE,LINE,ARC", L"", L"LT")));
  SelectionSetGuard picked;
  const wchar_t* prompts[2] = {kPickAllRedLines, L""};
  const int answer = acedSSGet(L":$", prompts, nullptr, filter.get(), picked.name());
  // A cancel ends the command, while an Enter falls through to taking the red lines of the whole
  // drawing.
  if (answer == RTCAN) return;
  if (answer != RTNORM && acedSSGet(L"X", nullptr, nullptr, filter.get(), picked.name()) != RTNORM)
    return;
  M_GetObjectIdsBySname(picked.name(), redLines);
  acedSetStatusBarProgressMeter(L"正在处理", 0, redLines.length());
  // A break by the user is looked for before each red line. Hatches already made stay, and the
  // status bar is restored after the loop either way.
  for (int i = 0; i < redLines.length() && !acedUsrBrk(); ++i) {
    HatchRoadBand(layer, redLines[i], centreLines);
    acedSetStatusBarProgressMeterPos(i + 1);
  }
  acedRestoreStatusBar();
}

}  // namespace pxa
