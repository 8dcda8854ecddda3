// The regulatory module's entry point: its command group in on load, out on unload.
#include "host/rx/rxapp.h"
#include "plandb/helpers/registration.h"
#include "rgix/commands.h"

namespace rgix {
namespace {

void load(void* appId) {
  acrxUnlockApplication(appId);
  acrxRegisterAppMDIAware(appId);
  if (M_CheckPxaVer(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
  M_SetPxaWindowText();
}

void unload() { pxaRemoveCommandGroup(kCommandGroup); }

}  // namespace
}  // namespace rgix

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg: rgix::load(appId); break;
    case AcRx::kUnloadAppMsg: rgix::unload(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
