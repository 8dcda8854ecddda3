// The power, street-lamp and telecom drawing commands: the dialog, the input mode, the layer,
// render material, text style and linetype, then one line per selected curve or traced path.
#include <vector>

#include "pipeline/common/pipe_ids.h"
#include "pipeline/common/routes.h"
#include "pipeline/lines/dialogs/pole_line_dlgs.h"
#include "pipeline/lines/line_builders.h"
#include "pipeline/lines/lines_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/text_styles.h"

namespace pipeline {
namespace {

using LineBuilder = int (*)(const CString&, AcDbObjectId, AcDbObjectId, int,
                            const AcGePoint3dArray&, AcDbObjectId, const PoleLineParms&);

struct PoleLineCommand {
  // Index into the remembered parameters and input modes, so power, lamp and telecom lines each
  // keep their own.
  LineCommand row;
  const wchar_t* layerKey;
  const wchar_t* fallbackLinetype;  // when the text linetype is empty
  const wchar_t* renderMaterial;
  bool needsHidden;  // "HIDDEN" loaded before the dialog
  bool telecom;
  LineBuilder build;
};

constexpr PoleLineCommand kPowerLines{
    LineCommand::kPower, L"GX-DLX", L"GX_DL", L"电力线", false, false, &M_MakePowerEnt};
// Lamp lines share the dialog and builder of power lines; they differ in the remembered row, the
// layer, the fallback linetype and the need for "HIDDEN".
constexpr PoleLineCommand kLampLines{
    LineCommand::kLamp, L"GX-DLLD", L"GX_LD", L"电力线", true, false, &M_MakePowerEnt};
constexpr PoleLineCommand kTelecLines{
    LineCommand::kTelec, L"GX-DXX", L"GX_DX", L"电讯线", false, true, &M_MakeTelecEnt};

// RGB (198, 198, 198) as 0x00BBGGRR.
constexpr unsigned long kLineGrey = 198 | (198 << 8) | (198 << 16);

// The dialog with the remembered set and the sizes of the drawing scale; OK remembers it.
template <class Dialog>
bool askLineParameters(const PoleLineCommand& c, PoleLineParms& parms) {
  // Stays in force when M_GetPageScale leaves it unchanged.
  int scale = 1000;
  M_GetPageScale(scale);
  PoleLineParms& remembered = linesMemory().parms[int(c.row)];
  Dialog dialog;
  dialog.m_parms = remembered;
  // At a scale of 1000 the three sizes come to 6 for the linetype scale, 0.8 for the width and 3.5
  // for the text height.
  dialog.m_parms.lnscale = scale * 0.006;
  dialog.m_parms.linewith = scale * 0.001 * 0.8;
  dialog.m_parms.texthgt = scale * 0.0035;
  // A cancel returns before the remembered set is touched, so the next dialog opens with the
  // values of the last OK.
  if (dialog.DoModal() != IDOK) return false;
  parms = dialog.m_parms;
  remembered = parms;
  // The sizes are not carried over, because the next call derives them again from the scale then
  // in force. Only the remembered copy is cleared; parms keeps them for the builder.
  remembered.lnscale = remembered.linewith = remembered.texthgt = 0;
  return true;
}

void makePoleLines(const PoleLineCommand& c) {
  AcDbObjectId hidden;
  // Loaded first, so a failure ends the command before the user has filled in the dialog.
  if (c.needsHidden && !loadCommandLinetype(L"HIDDEN", hidden)) return;
  PoleLineParms parms;
  if (!(c.telecom ? askLineParameters<CTelecDlg>(c, parms)
                  : askLineParameters<CPowerDlg>(c, parms)))
    return;
  int& mode = linesMemory().inputMode[int(c.row)];
  if (!M_GetInt(kRouteMode, mode, mode, 0)) return;
  const CString layer = M_GetLayerText(c.layerKey, 1);
  AcDbHardPointerId material;
  M_AddNonMat(c.renderMaterial, kLineGrey, material);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  AcDbObjectId linetype;
  // A typed linetype text is built into a linetype with the text style, so the style must be made
  // before this step. The builder gets the flag along with the linetype.
  const int textFlag = parms.txtLinetype.IsEmpty() ? 0 : 1;
  if (textFlag ? !M_MakeTextLinetype(parms.txtLinetype, style, 5, 0.5, linetype)
               : !loadCommandLinetype(c.fallbackLinetype, linetype))
    return;
  std::vector<AcGePoint3dArray> routes;
  // Any mode other than 0 and 1 leaves the routes empty, and the loop below then draws nothing.
  if (mode == 0) {
    if (!M_SelectCurveRoutes(routes)) return;
  } else if (mode == 1) {
    AcGePoint3dArray route;
    if (!M_TraceRoute(route)) return;
    routes.push_back(route);
  }
  for (const AcGePoint3dArray& route : routes)
    c.build(layer, linetype, style, textFlag, route, material, parms);
}

}  // namespace

void MakePowerLine() { makePoleLines(kPowerLines); }
void MakeLampLine() { makePoleLines(kLampLines); }
void MakeTelecLine() { makePoleLines(kTelecLines); }

}  // namespace pipeline
