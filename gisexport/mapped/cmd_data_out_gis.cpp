// DataOutGis: the mapped-layer export dialog, handed what the last run left and taking back
// what this one leaves, whatever the dialog's result.
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/mapped_commands.h"
#include "gisexport/mapped/mapped_memory.h"

namespace gisexport {

void DataOutGis() {
  DataOutGisMemory& memory = dataOutGisMemory();
  CDataOutGisDlg dialog;
  dialog.m_outputType = memory.outputType;
  dialog.m_exportedLayerIds = memory.exportedLayerIds;
  dialog.DoModal();
  memory.outputType = dialog.m_outputType;
  memory.exportedLayerIds = dialog.m_exportedLayerIds;
}

}  // namespace gisexport
