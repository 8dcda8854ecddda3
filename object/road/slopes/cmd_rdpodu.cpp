// rdpodu: a slope label between two picked elevation marks; allrdpodu: labels on every centre
// line between consecutive junctions that carry one mark each.
#include <cwchar>

#include "host/db/entity.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/slopes/slope_labels.h"
#include "object/road/slopes/slopes_commands.h"
#include "object/road/slopes/slopes_memory.h"
#include "object/road/widths/road_pick.h"
#include "object/road/widths/road_runs.h"
#include "object/road/widths/width_dims.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/road_outlines.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

// What every label of a run takes.
struct LabelStyle {
  CString layer = M_GetLayerText(L"DM-POD", 1);
  AcDbObjectId style;
  // The height used unless M_GetTextHgt sets another one.
  double h = 3.5;
  LabelStyle() {
    M_MakePxaStyle(0, style);
    M_GetTextHgt(h);
  }
};

// A picked elevation mark.
struct PickedMark {
  AcDbObjectId id;
  AcGePoint3d at;
  double value = 0;
  CString handle;
  // Fills position, value and handle from the entity id; false means the entity gave no mark text,
  // and the other fields must not be used then.
  bool read() {
    CString text;
    if (!M_ElevMarkText(id, L"", at, text, handle, 0)) return false;
    value = leadingNumber(text);
    return true;
  }
};

// A miss, a cancel and Enter all give false, which ends rdpodu.
bool pick(const wchar_t* prompt, AcDbObjectId& id) {
  ads_name name;
  ads_point at;
  return acedEntSel(prompt, name, at) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk;
}

// The length of the label: typed, picked along curves, or the default; false when the user ends.
bool askLength(double offered, double& length, int& mode) {
  CString prompt;
  prompt.Format(L"%ls<%.2f>:", kSlopeLength, offered);
  // No flag bits are set, so Enter is accepted and comes back as RTNONE, which takes the offered
  // length.
  acedInitGet(0, L"D d T t");
  double typed = 0;
  const int rc = acedGetDist(nullptr, prompt, &typed);
  if (rc == RTNORM) {
    length = typed;
    return true;
  }
  if (rc == RTNONE) {
    length = offered;
    return true;
  }
  if (rc != RTKWORD) return false;
  wchar_t keyword[8] = {};
  acedGetInput(keyword);
  if (std::wcscmp(keyword, L"D") == 0 || std::wcscmp(keyword, L"d") == 0) {
    // A failed curve pick ends the command instead of falling back to the offered length.
    if (!M_GetPickedCurveLength(length)) return false;
    acutPrintf(L" %.2f", length);
    return true;
  }
  // The keyword left over is T. After the mode is changed the offered length is taken without
  // asking for a length again.
  if (!M_GetInt(kSlopeLabelMode, mode, mode, 0)) return false;
  length = offered;
  return true;
}

}  // namespace

int M_GetPickedCurveLength(double& length) {
  AcDbObjectIdArray curves;
  ads_name joined;
  // The picked curves arrive as one joined entity, which is measured as a polyline below.
  if (!M_GetMulCurParms(kPickSlopeCurvesInOrder, L"", curves, joined)) return 0;
  AcDbObjectId id;
  int found = 0;
  if (acdbGetObjectId(id, joined) == Acad::eOk) {
    Opened<AcDbPolyline> line(id, AcDb::kForWrite);
    AcGePoint3d start, end;
    if (line && line->getStartPoint(start) == Acad::eOk && line->getEndPoint(end) == Acad::eOk &&
        start.distanceTo(end) < 0.0001 && line->numVerts() > 1)
      line->removeVertexAt(line->numVerts() - 1);
    if (line) found = M_GetCurveLength(line.get(), length);
    // The joined line serves only for measuring and is erased whether or not a length was found.
    if (line) line->erase();
  }
  return found;
}

void rdpodu() {
  M_InitRoadLayers();
  const LabelStyle labels;
  for (;;) {
    PickedMark first, second;
    if (!pick(kFirstMark, first.id)) return;
    // This object and the one for the second mark live until the pass ends, so they span the
    // length and slope prompts too.
    Highlighted firstShown(first.id);
    if (!pick(kSecondMark, second.id)) return;
    Highlighted secondShown(second.id);
    // An entity that is no mark draws nothing and starts again at the first pick.
    if (!first.read() || !second.read()) continue;
    // The straight distance between the marks' points; for a curved road the user can replace it
    // by the length along picked curves.
    const double offered = AcGePoint3d(first.at).distanceTo(second.at);
    double length = offered;
    // Bound to the remembered setting, so a mode changed through T also holds for the following
    // labels.
    int& mode = slopesMemory().rdpoduMode;
    if (!askLength(offered, length, mode)) return;
    // The handles end up in the extended data of the texts, through which chgdimhgt later finds
    // the labels of a changed mark. The 1 lets the user change the slope first.
    M_MakeSlopeLabel(labels.layer, labels.style, first.at, second.at, first.value, second.value,
                     labels.h, length, first.handle, second.handle, 1, mode);
  }
}

// The mode is asked once for the whole run; after that no label prompts, since M_SlopeLabelByMarks
// passes 0 for askSlope.
void allrdpodu() {
  int& mode = slopesMemory().allrdpoduMode;
  if (!M_GetInt(kSlopeLabelMode, mode, mode, 0)) return;
  M_InitRoadLayers();
  const LabelStyle labels;
  const AcDbObjectIdArray roads = roadCentreLines();
  if (roads.isEmpty()) return;
  acedSetStatusBarProgressMeter(L"正在处理", 0, roads.length());
  for (int i = 0; i < roads.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Breaks instead of returning so that the status bar is restored; labels drawn so far stay.
    if (acedUsrBrk()) break;
    M_SlopeLabelsAlongCurve(roads[i], crossingsOf(roads, i), labels.h, labels.style, labels.layer,
                            mode);
  }
  acedRestoreStatusBar();
}

}  // namespace object
