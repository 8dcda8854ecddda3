// Dixinhatch: a land-cover kind chosen in its dialog, then its symbols placed inside one boundary
// after another (picked inside, selected polylines or traced).
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/outlines.h"
#include "text/common/module_resources.h"
#include "text/terrain/land_cover/dialogs/dx_hatch.h"
#include "text/terrain/land_cover/land_cover.h"
#include "text/terrain/land_cover/land_cover_commands.h"
#include "text/terrain/land_cover/land_cover_memory.h"

namespace text {
namespace {

// What stays the same for every boundary of one run: Dixinhatch sets it up once and the loop then
// only supplies outlines.
struct SymbolFill {
  CString layer;
  double patternBase;
  double symbolScale;
  AcDbObjectId block;

  void into(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) const {
    PlaceLandCoverSymbols(layer, points, bulges, patternBase, symbolScale, block);
  }
};

// Mode 1: one selection of closed polylines, each filled; false when nothing was selected.
bool fillSelectedPolylines(const SymbolFill& fill) {
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  const wchar_t* prompts[2] = {L"\n选择闭合多段线:", L""};
  SelectionSetGuard selection;
  // A cancelled or empty selection returns false, which is what ends the loop in Dixinhatch.
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return false;
  Adesk::Int32 count = 0;
  if (acedSSLength(selection.name(), &count) != RTNORM || count == 0) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name member;
    if (acedSSName(selection.name(), i, member) != RTNORM) continue;
    // The arrays are new for each polyline, so no vertices of the one before carry over; an
    // outline of fewer than two vertices yields no dots.
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    M_GetPlineByPline(member, points, bulges);
    fill.into(points, bulges);
  }
  return true;
}

// Mode 0 or 2: one outline, filled; false when none was given.
bool fillOutline(const SymbolFill& fill, int (*source)(AcGePoint2dArray&, AcGeDoubleArray&)) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!source(points, bulges)) return false;
  fill.into(points, bulges);
  return true;
}

// False means that no boundary was given and stops the command. A mode outside 0 to 2 also returns
// false, so such an answer ends the command instead of repeating the loop for ever.
bool fillOneBoundary(int mode, const SymbolFill& fill) {
  switch (mode) {
    case 0: return fillOutline(fill, &M_GetPlineByPt);
    case 1: return fillSelectedPolylines(fill);
    case 2: return fillOutline(fill, &M_GetPlineByLineOut);
    default: return false;
  }
}

}  // namespace

void Dixinhatch() {
  ModuleResources resources;
  LandCoverMemory& memory = landCoverMemory();
  CDxHatch dialog;
  dialog.m_kind = memory.kind;
  if (dialog.DoModal() != IDOK) return;
  SymbolFill fill;
  fill.layer = M_GetLayerText(L"GN-ZIP", 1);
  // The kind is remembered before the library is searched, so the choice is kept even when its
  // block is not found and the command ends there.
  memory.kind = dialog.m_kind;
  if (!M_GetLibBlock(L"system", memory.kind, fill.block)) return;
  // At 1:500 the symbols are scaled by 0.5 and the pattern base is 10, which landCoverDots
  // multiplies by 16 to 160. Symbol size and dot spacing thus grow together with the drawing
  // scale.
  int scale = 1000;
  M_GetPageScale(scale);
  fill.symbolScale = scale / 1000.0;
  fill.patternBase = scale / 50.0;
  // The remembered mode is both the default offered and the variable that receives the answer, so
  // the next run offers what was answered here.
  if (!M_GetInt(L"选择边界[点选(0)/选实体(1)/描边界(2)]", memory.boundaryMode,
                memory.boundaryMode, 0))
    return;
  // The body is empty because the call itself asks for a boundary and fills it; the first request
  // that yields none ends the loop.
  while (fillOneBoundary(memory.boundaryMode, fill)) {
  }
}

}  // namespace text
