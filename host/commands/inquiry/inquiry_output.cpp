/*
 * Packs the value into an RTREAL resbuf for the internal variable setter.
 */
#include "host/commands/inquiry/inquiry_output.h"

#include "host/ed/sysvars.h"

void pxaKeepResult(const wchar_t* name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  pxaSetSysVarInternal(name, &rb);
}
