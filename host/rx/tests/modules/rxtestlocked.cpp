// A module that stays locked and leaves its command behind.
#include "host/rx/cmdstack.h"
#include "host/rx/rxapp.h"

namespace {
void TestLocked() {}
}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void*) {
  if (msg == AcRx::kInitAppMsg)
    acedRegCmds->addCommand(L"RXLOCKED_CMD", L"TestLocked", L"TestLocked", ACRX_CMD_MODAL,
                            &TestLocked);
  return AcRx::kRetOK;
}
