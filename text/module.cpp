// The text module's entry point: commands in on load and out on unload, the LISP functions
// defined in each drawing that opens, and their calls dispatched. Every message is answered ok.
#include "host/rx/rxapp.h"
#include "text/lisp_functions.h"
#include "text/module_load.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      text::RegisterTextCommands();
      break;
    case AcRx::kUnloadAppMsg: text::UnloadTextCommands(); break;
    case AcRx::kLoadDwgMsg: text::DefineLispFunctions(0); break;
    case AcRx::kUnloadDwgMsg: text::DefineLispFunctions(1); break;
    case AcRx::kInvkSubrMsg: text::InvokeLispFunction(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
