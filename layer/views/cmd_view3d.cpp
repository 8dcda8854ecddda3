// view3d opens the 3D view dialog; M_View3dParm does what its last button asked.
#include "host/ed/command.h"
#include "layer/views/sun_sky.h"
#include "layer/views/view3d_dlg.h"
#include "layer/views/views_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"

namespace layer {
namespace {

// The viewpoints of codes 0 to 8 (4 is the plan view).
constexpr double kViewpoints[9][3] = {
    {-1, 1, 1}, {0, 1, 0},   {1, 1, 1},  {-1, 0, 0}, {0, 0, 1},
    {1, 0, 0},  {-1, -1, 1}, {0, -1, 0}, {1, -1, 1},
};

// The VSCURRENT options of codes 10 to 14 (13 is Realistic without edges).
constexpr const wchar_t* kStyleOptions[] = {L"_3", L"_H", L"_R", L"_R", L"_C"};

void lineView() { M_LoadOrSaveBlockView(1, 0); }

void perform(int op) {
  if (op >= 0 && op <= 8 && op != 4) {
    ads_point point = {kViewpoints[op][0], kViewpoints[op][1], kViewpoints[op][2]};
    acedCommand(RTSTR, L"_.VPOINT", RT3DPOINT, point, RTNONE);
  } else if (op == 4) {
    acedCommand(RTSTR, L"_.plan", RTSTR, L"_W", RTNONE);
  } else if (op == 9) {
    SetActiveBackground(AcDbObjectId::kNull);
    lineView();
    acedCommand(RTSTR, L"_vscurrent", RTSTR, L"_2", RTNONE);
  } else if (op >= 10 && op <= 14) {
    lineView();
    acedCommand(RTSTR, L"_vscurrent", RTSTR, kStyleOptions[op - 10], RTNONE);
    if (op == 13) acedCommand(RTSTR, L"_.VSEDGES", RTSHORT, 0, RTNONE);
  } else if (op == 16) {
    MakeSunAndSky();
  } else if (op == 17) {
    lineView();
    acedCommand(RTSTR, L"_.PERSPECTIVE", RTSHORT, 1, RTNONE);
  }
  // 15 (背景) does nothing.
}

}  // namespace

void View3dParmCmd() {
  CView3dDlg* dialog = openView3dDlg();
  if (!dialog) return;
  dialog->UpdateData(TRUE);
  plandb::SavedModes modes;
  perform(dialog->View3dOp);
}

void View3dCmd() { ShowView3dDlg(); }

}  // namespace layer
