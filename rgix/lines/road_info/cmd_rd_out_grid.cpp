// RdOutGrid: the picked road information lines listed in CRoadOut.
#include "host/ed/ssfilter.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/layers.h"
#include "rgix/indexes/tables/table_selection.h"
#include "rgix/lines/road_info/dialogs/road_out.h"
#include "rgix/lines/road_info/road_info_commands.h"

namespace rgix {

// Lets the user select lightweight polylines on the road information layer and shows them in the
// grid dialog; an empty selection opens nothing.
void RdOutGrid() {
  // Selection filters read layer names as wildcard patterns, so special characters must be escaped
  // to match literally.
  const std::wstring layer = pxaEscapeWildcards(M_GetLayerText(L"DL-FZX", 0).GetString());
  ResbufChain filter(
      acutBuildList(-4, L"<AND", 8, layer.c_str(), RTDXF0, L"LWPOLYLINE", -4, L"AND>", 0));
  const AcDbObjectIdArray ids = SelectFiltered(kPickRoadInfoLines, filter.get());
  if (ids.isEmpty()) return;
  CRoadOut dialog;
  dialog.m_roadIds = ids;
  dialog.DoModal();
}

}  // namespace rgix
