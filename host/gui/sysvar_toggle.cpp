/*
 * Reads a switch's state and works out its flipped value, which is returned to the caller and not
 * stored here.
 */
#include "host/gui/sysvar_toggle.h"

#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"

namespace {

constexpr int kUsualSnaps = 4133;  // end, centre, intersection, extension

bool suspendsSnaps(const wchar_t* name, int bits) {
  return bits == kOsnapSuspended && rxEqualNoCase(name, L"OSMODE");
}

}  // namespace

bool pxaSysVarBitsOn(const wchar_t* name, int bits) {
  const int value = pxaShortVar(name, 0);
  if (suspendsSnaps(name, bits)) return value != 0 && !(value & bits);
  return (value & bits) != 0;
}

int pxaSysVarFlipped(const wchar_t* name, int bits) {
  int value = pxaShortVar(name, 0) ^ bits;
  // Neither 0 nor 16384 holds a mode, so both flip to 4133, while 16385 flips to 1.
  if (suspendsSnaps(name, bits) && (value & ~kOsnapSuspended) == 0)
    value = kUsualSnaps & ~kOsnapSuspended;
  return value;
}
