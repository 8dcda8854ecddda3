// The four drawing commands: the dialog, the route prompt, the layer, render material, text
// style and linetype, then one pipe per selected curve or one for the traced path.
#include <vector>

#include "pipeline/common/pipe_ids.h"
#include "pipeline/common/routes.h"
#include "pipeline/networks/dialogs/rain_pipe_dlg.h"
#include "pipeline/networks/networks_commands.h"
#include "pipeline/networks/pipe_builders.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/text_styles.h"

namespace pipeline {
namespace {

using Builder = int (*)(const CString&, const PipeDrawParms&, AcDbObjectId, AcDbObjectId, int,
                        const AcGePoint3dArray&, AcDbObjectId);

constexpr int kFromCurves = 0, kTraced = 1;
// RGB (198, 198, 198) as 0x00BBGGRR.
constexpr unsigned long kPipeGrey = 198 | (198 << 8) | (198 << 16);

// The accepted parameters, or false when the dialog was cancelled.
bool askParameters(Network network, PipeDrawParms& parms) {
  const NetworkKind& kind = networkKind(network);
  NetworksMemory& kept = networksMemory();
  PipeDrawParms& remembered = kept.parms[std::size_t(network)];
  int scale = 1000;
  M_GetPageScale(scale);
  CRainPipeDlg dialog;
  dialog.m_title = kind.title;
  dialog.m_kind = kind.kindCode;
  dialog.m_parms = remembered;
  setScaleSizes(dialog.m_parms, scale);
  if (dialog.DoModal() != IDOK) return false;
  parms = dialog.m_parms;
  remembered = parms;
  remembered.dialist.clear();
  remembered.lnscale = remembered.linewith = remembered.texthgt = 0;
  return true;
}

// The linetype of the pipes and whether it is a text linetype; false ends the command.
bool pipeLinetype(const NetworkKind& kind, const CString& code, AcDbObjectId style,
                  AcDbObjectId& linetype, int& textFlag) {
  textFlag = code.IsEmpty() ? 0 : 1;
  if (code.IsEmpty()) return loadCommandLinetype(kind.fallbackLinetype, linetype);
  return M_MakeTextLinetype(code, style, 3.0, 0.5, linetype) == 1;
}

void makeLine(Network network, Builder build) {
  const NetworkKind& kind = networkKind(network);
  PipeDrawParms parms;
  if (!askParameters(network, parms)) return;
  int& mode = networksMemory().routeMode[std::size_t(network)];
  if (!M_GetInt(kRouteMode, mode, mode, 0)) return;
  const CString layer = M_GetLayerText(kind.layerKey, 1);
  AcDbHardPointerId material;
  M_AddNonMat(kind.renderMaterial, kPipeGrey, material);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  AcDbObjectId linetype;
  int textFlag = 0;
  if (!pipeLinetype(kind, parms.txtLinetype, style, linetype, textFlag)) return;
  std::vector<AcGePoint3dArray> routes;
  if (mode == kFromCurves) {
    if (!M_SelectCurveRoutes(routes)) return;
  } else if (mode == kTraced) {
    AcGePoint3dArray route;
    if (!M_TraceRoute(route)) return;
    routes.push_back(route);
  }
  for (const AcGePoint3dArray& route : routes)
    build(layer, parms, linetype, style, textFlag, route, material);
}

}  // namespace

void MakeDrainLine() { makeLine(Network::kDrain, &M_MakeDrainPipe); }
void MakeRainLine() { makeLine(Network::kRain, &M_MakeRainPipe); }
void MakeSewgLine() { makeLine(Network::kSewage, &M_MakeSewagePipe); }
void MakeSupwtLine() { makeLine(Network::kSupply, &M_MakeSupwtPipe); }

}  // namespace pipeline
