// RdParmGrid: the dialog on a picked information line; SetRdLength: a new information line along
// picked centre lines, with their most frequent name, cross-section and width.
#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/road_outlines.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/road_info/rd_grid.h"
#include "pxa/checks/road_info/road_info_commands.h"
#include "pxa/checks/road_info/road_info_data.h"
#include "pxa/common/joined_chain.h"

namespace pxa {
namespace {

// Divisor from text height to polyline width: a height of 3.5 gives a constant width of 0.7.
constexpr double kWidthShare = 5.0;

struct ChainValues {
  CString name, section, width;
};

// The most frequent name (RD-NAM and RoadName), cross-section and width of the centre lines.
ChainValues chainValues(const AcDbObjectIdArray& ids) {
  CStringArray names, sections, widths;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    // A centre line that does not open adds no entries, and the others still decide the result.
    if (!line) continue;
    CString value;
    // Both keys are read into one list, so a line that carries both adds two entries to the count.
    for (const wchar_t* key : {L"RD-NAM", L"RoadName"})
      if (M_GetXdata(line.get(), key, value)) names.Add(value);
    if (M_GetXdata(line.get(), L"RD-PRM", value)) sections.Add(value);
    if (M_GetXdata(line.get(), L"RD-HXK", value)) widths.Add(value);
  }
  // The most frequent cross-section is chosen while its kind prefix is still on, and the prefix is
  // cut off afterwards. With "1;a", "1;a" and "b" the result is "a"; if "b" were the most
  // frequent, the result would be empty, since it has no prefix to cut.
  return {mostFrequent(names), informationLineSection(mostFrequent(sections)), mostFrequent(widths)};
}

// The joined line made an information line: open ends closed, width, layer and keys.
bool makeInformationLine(AcDbObjectId id, const CString& layer, double height,
                         const ChainValues& values, double& length) {
  Opened<AcDbPolyline> line(id, AcDb::kForWrite);
  if (!line) return false;
  dropRepeatedLastVertex(*line.get());
  line->setConstantWidth(height / kWidthShare);
  line->setLayer(layer, true);
  const struct {
    const wchar_t* key;
    const CString& value;
  } keys[] = {{L"RD-NAM", values.name}, {L"RD-PRM", values.section}, {L"RD-HXK", values.width}};
  // An empty value is skipped, so whatever the line already holds under that key stays as it is.
  for (const auto& k : keys)
    if (!k.value.IsEmpty()) M_AddXdata(line.get(), k.key, k.value);
  double endParam = 0;
  // Stays -1 when the end parameter cannot be read, which tells SetRdLength to print no summary.
  length = -1;
  if (line->getEndParam(endParam) == Acad::eOk) line->getDistAtParam(endParam, length);
  return true;
}

}  // namespace

void RdParmGrid() {
  const CString layer = M_GetLayerText(L"DL-FZX", 0);
  ResbufChain filter(acutBuildList(8, layer.GetString(), RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard selection;
  // The ":$" option takes a pair of prompts, one for adding and one for removing objects; ":S"
  // limits the pick to a single selection.
  const wchar_t* prompts[2] = {kPickInformationLine, L""};
  if (acedSSGet(L":S:$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  AcDbObjectIdArray ids;
  if (!M_GetObjectIdsBySname(selection.name(), ids)) return;
  showRoadGrid(ids[0], layer);
}

void SetRdLength() {
  double height = 0;
  // Without a usable text height 3.5 stands in, which keeps the width set later above zero.
  if (!M_GetTextHgt(height) || height <= 0) height = 3.5;
  AcDbObjectIdArray picked;
  ads_name joined;
  if (!M_GetMulCurParms(kCentreLinesInOrder, M_GetLayerText(L"DL-ZX", 0), picked, joined)) return;
  AcDbObjectId line;
  if (acdbGetObjectId(line, joined) != Acad::eOk) return;
  const CString layer = M_GetLayerText(L"DL-FZX", 1);
  // The values come from the separately picked centre lines, not from the joined line.
  const ChainValues values = chainValues(picked);
  double length = -1;
  if (!makeInformationLine(line, layer, height, values, length)) return;
  if (length >= 0)
    acutPrintf(L"\n道路名:%s,宽度:%s米,长度:%.2f米", values.name.IsEmpty() ? CString(L"无") : values.name,
               values.width, length);
  M_RefreshDisplay();
  // The dialog reads the keys just written and derives the class, green-line width and direction
  // if they are missing.
  showRoadGrid(line, layer);
}

}  // namespace pxa
