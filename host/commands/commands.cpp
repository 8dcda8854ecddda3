// The host's own commands, group by group: the one place where their names stand.
#include "host/commands/commands.h"

#include "host/commands/files/files_commands.h"
#include "host/commands/dimensions/dimensions_commands.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/commands/editing/editing_commands.h"
#include "host/commands/view/view_commands.h"
#include "host/commands/settings/settings_commands.h"
#include "host/commands/modules/modules_commands.h"

namespace {

using namespace hostcmd;

constexpr PxaCommandRow kFilesCommands[] = {
    {L"OPEN", &openCommand, ACRX_CMD_MODAL},
    {L"SAVE", &saveCommand, ACRX_CMD_MODAL},
    {L"SAVEAS", &saveAsCommand, ACRX_CMD_MODAL},
    {L"DXFIN", &dxfInCommand, ACRX_CMD_MODAL},
    {L"DXFOUT", &dxfOutCommand, ACRX_CMD_MODAL},
};

constexpr PxaCommandRow kDrawingCommands[] = {
    {L"LINE", &lineCommand, ACRX_CMD_MODAL},
    {L"PLINE", &plineCommand, ACRX_CMD_MODAL},
    {L"ARC", &arcCommand, ACRX_CMD_MODAL},
    {L"CIRCLE", &circleCommand, ACRX_CMD_MODAL},
    {L"RECTANG", &rectangCommand, ACRX_CMD_MODAL},
    {L"TEXT", &textCommand, ACRX_CMD_MODAL},
    {L"SOLID", &solidCommand, ACRX_CMD_MODAL},
    {L"HATCH", &hatchCommand, ACRX_CMD_MODAL},
    {L"BOUNDARY", &boundaryCommand, ACRX_CMD_MODAL},
    {L"BLOCK", &blockCommand, ACRX_CMD_MODAL},
    {L"INSERT", &insertCommand, ACRX_CMD_MODAL},
};

constexpr PxaCommandRow kDimensionsCommands[] = {
    {L"DIMLINEAR", &dimlinearCommand, ACRX_CMD_MODAL},
    {L"DIMALIGNED", &dimalignedCommand, ACRX_CMD_MODAL},
    {L"DIMRADIUS", &dimradiusCommand, ACRX_CMD_MODAL},
    {L"DIMDIAMETER", &dimdiameterCommand, ACRX_CMD_MODAL},
    {L"DIMANGULAR", &dimangularCommand, ACRX_CMD_MODAL},
    {L"DIMSTYLE", &dimstyleCommand, ACRX_CMD_MODAL},
};

constexpr PxaCommandRow kEditingCommands[] = {
    {L"ERASE", &eraseCommand, ACRX_CMD_MODAL},
    {L"MOVE", &moveCommand, ACRX_CMD_MODAL},
    {L"COPY", &copyCommand, ACRX_CMD_MODAL},
    {L"ROTATE", &rotateCommand, ACRX_CMD_MODAL},
    {L"SCALE", &scaleCommand, ACRX_CMD_MODAL},
    {L"MIRROR", &mirrorCommand, ACRX_CMD_MODAL},
    {L"EXPLODE", &explodeCommand, ACRX_CMD_MODAL},
    {L"BREAK", &breakCommand, ACRX_CMD_MODAL},
    {L"TRIM", &trimCommand, ACRX_CMD_MODAL},
    {L"FILLET", &filletCommand, ACRX_CMD_MODAL},
    {L"PEDIT", &peditCommand, ACRX_CMD_MODAL},
    {L"DRAWORDER", &draworderCommand, ACRX_CMD_MODAL},
    {L"SELECT", &selectCommand, ACRX_CMD_MODAL},
    {L"CHANGE", &changeCommand, ACRX_CMD_MODAL},
    {L"CHPROP", &chpropCommand, ACRX_CMD_MODAL},
    {L"LIST", &listCommand, ACRX_CMD_MODAL},
};

constexpr PxaCommandRow kViewCommands[] = {
    {L"ZOOM", &zoomCommand, ACRX_CMD_TRANSPARENT},
    {L"PAN", &panCommand, ACRX_CMD_TRANSPARENT},
    {L"REGEN", &regenCommand, ACRX_CMD_MODAL},
    {L"REDRAW", &redrawCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT},
    {L"PNGOUT", &pngoutCommand, ACRX_CMD_MODAL},
    {L"PLOT", &plotCommand, ACRX_CMD_MODAL},
};

constexpr PxaCommandRow kSettingsCommands[] = {
    {L"LAYER", &layerCommand, ACRX_CMD_MODAL},
    {L"STYLE", &styleCommand, ACRX_CMD_MODAL},
};

constexpr PxaCommandRow kModulesCommands[] = {
    {L"ARX", &arxCommand, ACRX_CMD_MODAL},
    {L"APPLOAD", &apploadCommand, ACRX_CMD_MODAL},
    {L"QUIT", &quitCommand, ACRX_CMD_MODAL},
    {L"EXIT", &quitCommand, ACRX_CMD_MODAL},
};

constexpr PxaCommandTable kTables[] = {
    {L"files", kFilesCommands},
    {L"drawing", kDrawingCommands},
    {L"dimensions", kDimensionsCommands},
    {L"editing", kEditingCommands},
    {L"view", kViewCommands},
    {L"settings", kSettingsCommands},
    {L"modules", kModulesCommands},
};

}  // namespace

std::span<const PxaCommandTable> pxaHostCommandTables() { return kTables; }

bool pxaAddHostCommandTables() {
  bool all = true;
  for (const PxaCommandTable& table : kTables) all = pxaAddHostCommands(table.rows) && all;
  return all;
}

void pxaRemoveHostCommandTables() {
  for (const PxaCommandTable& table : kTables) pxaRemoveHostCommands(table.rows);
}
