// The property module's entry point: the property sets in on load, out in reverse on unload. It
// registers no commands and every message is answered ok.
#include "host/rx/rxapp.h"
#include "property/all_properties.h"
#include "property/sets/pipe_materials.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      property::AddAllProperties();
      break;
    case AcRx::kUnloadAppMsg:
      property::RemoveAllProperties();
      property::FreePipeMaterials();
      break;
    default: break;
  }
  return AcRx::kRetOK;
}
