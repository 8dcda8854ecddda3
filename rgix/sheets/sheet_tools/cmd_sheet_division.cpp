// TzAutoDivide: sheet frames over a range or around street blocks, or numbers copied between
// sheet boundaries.
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/sheet_tools/sheet_division.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"
#include "rgix/sheets/sheet_tools/tool_selection.h"

namespace rgix {
namespace {

// The main box of the sheet parameters; false after the parameter message when none are stored.
bool mainBox(CLayout& layout, AcGePoint2d& p1, AcGePoint2d& p2) {
  double lowerLeft[2], upperRight[2];
  if (!layout.GetMainBox(lowerLeft, upperRight)) return false;
  p1.set(lowerLeft[0], lowerLeft[1]);
  p2.set(upperRight[0], upperRight[1]);
  return true;
}

}  // namespace

// The division works in model space, so TILEMODE is set before any prompt. The mode is a reference
// into the remembered settings and the answer becomes the next default; a number other than 0, 1
// or 2 does nothing.
void CLayout::TzAutoDivide() {
  M_SetSysVar(L"TILEMODE", 1);
  int& mode = sheetToolsMemory().divideMode;
  if (!M_GetInt(kChooseDivision, mode, mode, 0)) return;
  const CString layer = M_GetLayerText(L"TX-LIN", 1);
  if (mode == 0)
    DivideByArray(layer);
  else if (mode == 1)
    DivideByStreet(layer);
  else if (mode == 2)
    MatchStreetLines();
}

// The scale is stored as soon as it is answered and stays remembered when a point is cancelled
// afterwards. The main box is read after the prompts but before drawing, so without sheet
// parameters no grid is drawn. The heights of the picked points are dropped.
void CLayout::DivideByArray(const CString& layer) {
  int& scale = sheetToolsMemory().divideScale;
  if (!M_GetInt(kDivisionScale, scale, scale, 0)) return;
  ads_point first, second;
  if (acedGetPoint(nullptr, kRangeFirstPoint, first) != RTNORM) return;
  if (acedGetCorner(first, kRangeSecondPoint, second) != RTNORM) return;
  AcGePoint2d p1, p2;
  if (!mainBox(*this, p1, p2)) return;
  DrawSheetGrid(*this, layer, p1, p2, scale, AcGePoint3d(first[0], first[1], 0),
                AcGePoint3d(second[0], second[1], 0));
}

void CLayout::DivideByStreet(const CString& layer) {
  AcDbObjectIdArray outlines;
  if (selectObjects(acutBuildList(RTDXF0, L"LWPOLYLINE", 0), outlines) != RTNORM) return;
  AcGePoint2d p1, p2;
  if (!mainBox(*this, p1, p2)) return;
  FrameStreetBlocks(*this, layer, p1, p2, outlines);
}

void CLayout::MatchStreetLines() {
  // Selection filters read characters such as * and # in a layer name as wildcards, so the name is
  // escaped to match literally.
  const std::wstring layer = pxaEscapeWildcards(M_GetLayerText(L"TX-LIN", 0));
  AcDbObjectIdArray lines;
  if (selectObjects(acutBuildList(RTDXF0, L"LWPOLYLINE", 8, layer.c_str(), 0), lines) != RTNORM)
    return;
  CopyStreetCode(lines);
}

void TzAutoDivide() {
  CLayout layout;
  layout.TzAutoDivide();
}

}  // namespace rgix
