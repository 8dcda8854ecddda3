/*
 * Finds the polylines marked for plotting and turns them into sortable frame records. Selection
 * yields ids, reading them drops those without a layout, number or extents, and sorting puts the
 * rest in sheet order.
 */
#include "rgix/sheets/plotting/marked_frames.h"

#include <cwchar>
#include <utility>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/plotting/plotting_commands.h"

namespace rgix {
namespace {

constexpr double kInset = 0.0001;

resbuf* frameFilter() {
  // Group 8 matches wildcard patterns and takes a comma as "or", so each layer name is escaped
  // before the two are joined.
  const CString layers = CString(pxaEscapeWildcards(M_GetLayerText(L"TX-TUZ", 0)).c_str()) + L"," +
                         pxaEscapeWildcards(M_GetLayerText(L"TX-TUK", 0)).c_str();
  return acutBuildList(RTDXF0, L"LWPOLYLINE", 8, layers.GetString(), -3, 1001, L"UsePlot", 0);
}

AcDbObjectId layoutOfBlock(AcDbObjectId block) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  return record ? record->getLayoutId() : AcDbObjectId();
}

}  // namespace

bool M_SelectPlotFrames(AcDbObjectIdArray& ids) {
  ResbufChain filter(frameFilter());
  const wchar_t* prompts[2] = {kPickMarkedFrames, L""};
  {
    // The inner scope releases the picked set before the search of the whole drawing begins.
    SelectionSetGuard picked;
    if (acedSSGet(L":$", prompts, nullptr, filter.get(), picked.name()) == RTNORM) {
      ids = pxaSelectionSetIds(picked.name());
      if (!ids.isEmpty()) return true;
    }
  }
  SelectionSetGuard all;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) != RTNORM) return false;
  ids = pxaSelectionSetIds(all.name());
  return !ids.isEmpty();
}

std::vector<PlotFrame> M_ReadPlotFrames(const AcDbObjectIdArray& ids) {
  std::vector<PlotFrame> frames;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPolyline> pline(id, AcDb::kForRead);
    if (!pline) continue;
    PlotFrame frame;
    frame.layout = layoutOfBlock(pline->ownerId());
    CString code;
    AcDbExtents extents;
    if (frame.layout.isNull() || !M_GetXdata(pline.get(), L"CodeName", code) ||
        pline->getGeomExtents(extents) != Acad::eOk)
      continue;
    // Leading digits count and the rest is ignored: "12A" gives 12.
    frame.number = static_cast<int>(std::wcstol(code, nullptr, 10));
    // Both corners move inwards: extents 0 to 420 become 0.0001 to 419.9999.
    frame.lowerLeft.set(extents.minPoint().x + kInset, extents.minPoint().y + kInset, 0);
    frame.upperRight.set(extents.maxPoint().x - kInset, extents.maxPoint().y - kInset, 0);
    frames.push_back(frame);
  }
  return frames;
}

void M_SortPlotFrames(std::vector<PlotFrame>& frames) {
  for (std::size_t d = 0; d < frames.size(); ++d) {
    std::size_t smallest = d + 1;
    for (std::size_t i = d + 2; i < frames.size(); ++i)
      if (frames[i].number < frames[smallest].number) smallest = i;
    // Equal numbers can change places: 2, 2, 1 swaps the first 2 with the 1, putting it behind the
    // second.
    if (smallest < frames.size() && frames[smallest].number < frames[d].number)
      std::swap(frames[d], frames[smallest]);
  }
}

}  // namespace rgix
