// The pipeline module's entry point: its command group in on load, out on unload.
#include "host/rx/rxapp.h"
#include "pipeline/module_load.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      pipeline::RegisterPipelineCommands();
      break;
    case AcRx::kUnloadAppMsg: pipeline::UnloadPipelineCommands(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
