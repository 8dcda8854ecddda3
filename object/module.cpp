// The object module's entry point: its command group in on load, out on unload.
#include "host/rx/rxapp.h"
#include "object/module_load.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      object::M_RegisterObjectCommands();
      break;
    case AcRx::kUnloadAppMsg: object::M_UnloadObject(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
