#include "host/ed/usrbrk.h"

#include <csignal>

#include "host/ed/cmdline.h"

namespace {

volatile std::sig_atomic_t gInterrupted = 0;

void onInterrupt(int) { gInterrupted = 1; }

}  // namespace

int acedUsrBrk() {
  if (gInterrupted) {
    gInterrupted = 0;
    return 1;
  }
  return pxaTakeWaitingCancel() ? 1 : 0;
}

void pxaCatchUserBreak() { std::signal(SIGINT, onInterrupt); }
