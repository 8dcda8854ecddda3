// The frames-and-libraries module's entry point: commands in on load; on unload the drawing-check
// window closed and the commands out. Every message is answered ok.
#include "host/rx/rxapp.h"
#include "vexo/checks/audit/audit_commands.h"
#include "vexo/module_load.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      vexo::RegisterVexoCommands();
      break;
    case AcRx::kUnloadAppMsg: vexo::UnregisterVexoCommands(&vexo::CloseCheckWindow); break;
    default: break;
  }
  return AcRx::kRetOK;
}
