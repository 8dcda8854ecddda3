/*
 * Holds one flag that Ctrl-C or a request from the program raises and a look at it clears, so each
 * look reports earlier requests once.
 */
#include "host/ed/usrbrk.h"

#include <csignal>

#include "host/ed/cmdline.h"

namespace {

// A signal handler may write this type without tearing, and volatile makes the main code read it
// afresh.
volatile std::sig_atomic_t gInterrupted = 0;

void onInterrupt(int) { gInterrupted = 1; }

}  // namespace

// An interrupt answers first and leaves a waiting cancel in the input for the next call.
int acedUsrBrk() { return pxaTakeInterrupt() || pxaTakeWaitingCancel() ? 1 : 0; }

bool pxaTakeInterrupt() {
  if (!gInterrupted) return false;
  gInterrupted = 0;
  return true;
}

void pxaCatchUserBreak() { std::signal(SIGINT, onInterrupt); }

void pxaRequestUserBreak() { gInterrupted = 1; }
