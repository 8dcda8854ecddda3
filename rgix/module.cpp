// The regulatory module's entry point: its command group in on load, its dialogs closed and the
// group out on unload.
#include "host/rx/rxapp.h"
#include "rgix/module_load.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      rgix::M_RegisterRgixCommands();
      break;
    case AcRx::kUnloadAppMsg: rgix::M_UnloadRgix(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
