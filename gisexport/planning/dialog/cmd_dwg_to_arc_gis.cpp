// DwgToArcGis: the planning export dialog, handed what the last run left and taking back what it
// holds when it closes, whatever its result.
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_memory.h"
#include "gisexport/planning/planning_commands.h"

namespace gisexport {

void DwgToArcGis() {
  planning::DwgToArcGisMemory& memory = planning::dwgToArcGisMemory();
  planning::CDwgToArGis dialog;
  dialog.m_workspaceType = memory.workspaceType;
  dialog.m_planningNumber = memory.planningNumber;
  dialog.DoModal();
  memory.workspaceType = dialog.m_workspaceType;
  memory.planningNumber = dialog.m_planningNumber;
}

}  // namespace gisexport
