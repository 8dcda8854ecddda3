// The main module's entry point: the splash and the command group on load, the LISP functions
// with every drawing that opens, the dialogs closed and the group out on unload.
#include "host/rx/rxapp.h"
#include "pxa/core/lisp/lisp_table.h"
#include "pxa/module_load.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      pxa::RegisterMainCommands();
      break;
    case AcRx::kUnloadAppMsg: pxa::UnloadMainModule(); break;
    case AcRx::kLoadDwgMsg: pxa::DefineLispFunctions(); break;
    case AcRx::kUnloadDwgMsg: pxa::UndefineLispFunctions(); break;
    case AcRx::kInvkSubrMsg: pxa::InvokeLispFunction(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
