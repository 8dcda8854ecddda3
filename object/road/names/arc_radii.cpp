// rdarc, rdarcm and DimArcRad: radius dimensions on the arcs of road edge lines, of picked road
// arcs, or of selected arcs anywhere.
#include "object/road/names/arc_radii.h"

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "object/road/names/names_commands.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/annotations/radius_arrow.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

// What every radius dimension of a run takes: its layer, the style DIMST and the text height.
struct RadiusDims {
  // Initialised before the constructor body runs, so the body only has to fill in the style and
  // the height.
  CString layer = M_GetLayerText(L"DM-ARC", 1);
  AcDbObjectId style;
  double h = 3.5;
  RadiusDims() {
    M_MakePxaStyle(0, style);
    // The result is not checked; 3.5 is the height used if the call leaves h as it is.
    M_GetTextHgt(h);
  }
};

}  // namespace

// Reads centre, arc middle and radius while the entity is open, then hands plain numbers to
// M_MakeRadiusDim. The return value is that call's result, or 0 when nothing was tried.
int M_DimArcRadius(const CString& layer, AcDbObjectId style, AcDbObjectId arc, double h) {
  AcGePoint2d centre, middle;
  double radius = 0;
  {
    // The inner block closes the entity before the dimension is made, so the arc is not held open
    // while the drawing is being changed.
    Opened<AcDbEntity> entity(arc, AcDb::kForRead);
    // Circles are turned away here and not by the callers: DimArcRad's filter lets them through. A
    // polyline that starts with a straight ends here too, as M_GetArcPlineCenPt gives no arc for
    // it.
    if (!entity || AcDbCircle::cast(entity.get()) ||
        !M_GetArcPlineCenPt(entity.get(), centre, middle, radius, 1))
      return 0;
  }
  // Both points get z 0, so the dimension is placed at elevation 0 whatever the elevation of the
  // arc.
  return M_MakeRadiusDim(layer, style, radius, 1, h, AcGePoint3d(centre.x, centre.y, 0),
                         AcGePoint3d(middle.x, middle.y, 0));
}

void rdarc() {
  M_InitRoadLayers();
  ResbufChain filter(roadFilter({{-4, L"<AND"},
                                 {-4, L"<OR"},
                                 {0, L"arc"},
                                 {0, L"LWPOLYLINE"},
                                 {-4, L"OR>"},
                                 {8, roadLayers().edge},
                                 {-4, L"AND>"}}));
  SelectionSetGuard selection;
  // Leaving here, before RadiusDims is built, means that a drawing without edge arcs gets no style
  // made for nothing.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const AcDbObjectIdArray arcs = pxaSelectionSetIds(selection.name());
  const RadiusDims dims;
  acedSetStatusBarProgressMeter(L"正在处理", 0, arcs.length());
  for (int i = 0; i < arcs.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // A user break leaves the loop but still reaches acedRestoreStatusBar, so the progress meter
    // is taken down; dimensions already made stay.
    if (acedUsrBrk()) break;
    M_DimArcRadius(dims.layer, dims.style, arcs[i], dims.h);
  }
  acedRestoreStatusBar();
}

void rdarcm() {
  M_InitRoadLayers();
  // Built once before the loop, so every arc picked in one run gets the same layer, style and
  // height.
  const RadiusDims dims;
  for (;;) {
    ads_name picked;
    ads_point at;
    AcDbObjectId id;
    // Anything but a successful pick ends the command, so a click on empty space stops it just as
    // Enter does.
    if (acedEntSel(kPickRoadArc, picked, at) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk)
      return;
    M_DimArcRadius(dims.layer, dims.style, id, dims.h);
  }
}

void DimArcRad() {
  ResbufChain filter(
      roadFilter({{-4, L"<OR"}, {0, L"circle"}, {0, L"arc"}, {0, L"LWPOLYLINE"}, {-4, L"OR>"}}));
  // The :$ mode of acedSSGet takes a pair of prompts, one for adding and one for removing objects;
  // the second is left empty.
  const wchar_t* prompts[2] = {kSelectArcs, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const RadiusDims dims;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name()))
    M_DimArcRadius(dims.layer, dims.style, id, dims.h);
}

}  // namespace object
