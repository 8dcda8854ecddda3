// roadnm: a name on picked centre lines (RD-NAM) and placed as a spaced text along the road.
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "object/road/names/names_commands.h"
#include "object/road/names/road_names.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace object {

void roadnm() {
  M_InitRoadLayers();
  const CString layer = M_GetLayerText(L"TX-DL", 1);
  double h = 3.5;
  M_GetTextHgt(h);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  ResbufChain filter(
      roadFilter({{-4, L"<AND"}, {0, L"LWPOLYLINE"}, {8, roadLayers().centre}, {-4, L"AND>"}}));
  const wchar_t* prompts[2] = {kSelectCentreLinesToName, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const AcDbObjectIdArray lines = pxaSelectionSetIds(selection.name());
  if (lines.isEmpty()) return;
  // Stays empty when the first line cannot be opened; otherwise the name read from that line is
  // offered as the default for the whole selection.
  CString name;
  {
    // The block closes the line before the prompts and before the loop below writes xdata to the
    // same entity.
    Opened<AcDbEntity> first(lines.first(), AcDb::kForRead);
    if (first) M_GetXdata(first.get(), L"RD-NAM", name);
  }
  ads_point at;
  // Up to the end of the name prompt no line has been changed, so cancelling either question
  // leaves the road data as it was.
  if (acedGetPoint(nullptr, kRoadNamePoint, at) != RTNORM) return;
  if (!M_GetStr(kRoadName, name, name, 0)) return;
  // The name is stored on every line before the text is placed, so cancelling the drag later
  // removes the text but not the stored name.
  for (AcDbObjectId id : lines) {
    ads_name line;
    if (acdbGetAdsName(line, id) == Acad::eOk) M_AddEntXdata(line, L"RD-NAM", name);
  }
  // Road names are half as large again as the drawing's text height: a height of 2 gives 3.
  M_PlaceRoadName(lines, AcGePoint3d(at[0], at[1], at[2]), name, style, layer, 1.5 * h);
}

}  // namespace object
