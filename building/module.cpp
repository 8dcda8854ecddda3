// The building module's entry point: its command group in on load, its dialogs closed and the
// group out on unload.
#include "building/module_load.h"
#include "host/rx/rxapp.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      building::RegisterBuildingCommands();
      break;
    case AcRx::kUnloadAppMsg: building::RemoveBuildingCommands(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
