// Catchment and zone boundary lines, one per outline until an input gives none.
#include "pipeline/drainage/ditch_lines.h"
#include "pipeline/drainage/drainage_commands.h"
#include "pipeline/drainage/drainage_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"

namespace pipeline {
namespace {

struct BorderKind {
  const wchar_t* layerKey;
  double widthPerScale;  // × the scale denominator
};

// The row index is the kind BorderLine reads, so the rows must stay in the order of the numbers
// offered by kChooseBorderKind.
constexpr BorderKind kBorderKinds[] = {
    {L"GX-GDHS", 0}, {L"GX-FQHS", 0.0008}, {L"GX-GDFJ", 0.0012}, {L"GX-LWJX", 0.0008}};

// 0 for a mode without an input (the command ends).
int outlineByMode(int mode, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  switch (mode) {
    case 0: return M_GetPlineByPt(points, bulges);
    case 1: return M_GetOutlinePts(points, bulges);
    case 2: return M_GetPlineByLineOut(points, bulges);
    case 3: return M_GetLinkPlinePts(points, bulges);
    default: return 0;
  }
}

}  // namespace

void BorderLine() {
  int scale = 1000;
  M_GetPageScale(scale);
  DrainageMemory& memory = drainageMemory();
  int kind = memory.borderKind;
  if (!M_GetInt(kChooseBorderKind, kind, kind, 0)) return;
  memory.borderKind = kind;
  int mode = memory.borderMode;
  if (!M_GetInt(kChooseBorderInput, mode, mode, 0)) return;
  memory.borderMode = mode;
  // Guards the table index below: with four rows, -1 or 4 ends the command before a layer is
  // looked up.
  if (kind < 0 || kind >= int(std::size(kBorderKinds))) return;
  const CString layer = M_GetLayerText(kBorderKinds[kind].layerKey, 1);
  // At scale 1000, kind 2 gives 1000 × 0.0012 = 1.2 drawing units and kind 0 gives width 0.
  const double width = scale * kBorderKinds[kind].widthPerScale;
  for (;;) {
    // Declared inside the loop so that each outline starts empty: M_GetOutlinePts appends to the
    // arrays without clearing them, so a longer-lived pair would carry the previous line's
    // vertices along.
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!outlineByMode(mode, points, bulges)) return;
    M_MakeWidePline(layer, width, points, bulges);
  }
}

}  // namespace pipeline
