// The GIS export module's commands in registration order: the one place where their names stand.
// A row without a handler waits for its dialog and is not registered.
#include "gisexport/commands.h"

#include <vector>

#include "gisexport/common/common_commands.h"
#include "gisexport/mapped/mapped_commands.h"
#include "gisexport/mapping_editor/mapping_editor_commands.h"
#include "gisexport/planning/planning_commands.h"

namespace gisexport {
namespace {

// Transparent and taking the pickfirst set, as every command of the group.
constexpr int kFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"DwgToArcGis", &DwgToArcGis, kFlags,
     L"Exports the drawing's planning kinds into a GIS workspace."},
    {L"SetGisPrm", &SetGisPrm, kFlags,
     L"Edits the GIS mapping database gisdata.mdb."},
    {L"DataOutGis", &DataOutGis, kFlags,
     L"Exports the entities of mapped CAD layers into a GIS workspace."},
    {L"GisViewDlg", &GisViewDlg, kFlags,
     L"Starts the map desk program."},
};
// clang-format on

}  // namespace

std::span<const PxaCommandRow> fullCommandTable() { return kCommands; }

std::span<const PxaCommandRow> commandTable() {
  static const std::vector<PxaCommandRow> built = pxaRowsWithHandlers(kCommands);
  return built;
}

}  // namespace gisexport
