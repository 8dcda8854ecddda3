// The GIS export module's entry point: its command group in on load, out on unload.
#include "gisexport/module_load.h"
#include "host/rx/rxapp.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      gisexport::RegisterGisExportCommands();
      break;
    case AcRx::kUnloadAppMsg: gisexport::UnloadGisExportCommands(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
