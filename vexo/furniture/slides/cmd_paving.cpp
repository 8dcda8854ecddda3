// mkhtch: the paving chooser, then one paving hatch per boundary until the user gives none.
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/slides/dialogs/mk_hatch.h"
#include "vexo/furniture/slides/paving_patterns.h"
#include "vexo/furniture/slides/slides_commands.h"

namespace vexo {
namespace {

struct Boundary {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
};

int hatchBoundary(const CString& layer, const Boundary& boundary) {
  const PavingMemory& choice = pavingMemory();
  return MakePavingHatch(layer, choice.pattern, choice.scale, choice.angle, boundary.points,
                         boundary.bulges);
}

// One boundary from the user by the mode's way; false when the user gave none.
bool oneBoundary(int mode, Boundary& boundary) {
  boundary = {};
  if (mode == kPavingPoint) return M_GetPlineByPt(boundary.points, boundary.bulges) != 0;
  return M_GetPlineByLineOut(boundary.points, boundary.bulges) != 0;
}

// The selected polylines hatched one by one; false when the selection was cancelled or empty.
bool hatchSelectedPolylines(const CString& layer) {
  const wchar_t* prompts[2] = {L"\n选择闭合多段线:", L""};
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return false;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  if (count <= 0) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name polyline;
    if (acedSSName(selection.name(), i, polyline) != RTNORM) continue;
    Boundary boundary;
    if (M_GetPlineByPline(polyline, boundary.points, boundary.bulges))
      hatchBoundary(layer, boundary);
  }
  return true;
}

}  // namespace

void mkhtch() {
  const CString layer = M_GetLayerText(L"GN-GRS", 1);
  int mode = kPavingTrace;
  {
    CModuleResourceScope resources;
    CMkHatch dialog;
    PavingMemory& choice = pavingMemory();
    dialog.m_pattern = choice.pattern;
    dialog.m_angle = choice.angle;
    dialog.m_scale = choice.scale;
    if (dialog.DoModal() < 0) return;
    choice = {dialog.m_pattern, dialog.m_angle, dialog.m_scale};
    mode = dialog.m_mode;
  }
  if (mode == kPavingSelect) {
    while (hatchSelectedPolylines(layer)) {}
    return;
  }
  Boundary boundary;
  while (oneBoundary(mode, boundary)) hatchBoundary(layer, boundary);
}

}  // namespace vexo
