// What the LISP functions keep from the module's load to its unload, shared by every drawing.
#pragma once

#include <cstdint>

#include "pxa/module_state.h"

namespace pxa {

struct LispMemory {
  // The four host variables &&all saved: osmode, blipmode, cmdecho, regenmode.
  int savedModes[4] = {};
  // The application name of extmk1 and &&XX; its last character is the digit of the call.
  wchar_t appName[20] = L"Pxa2-0";
  // The random generator of &&rand: 15-bit values, seeded from the clock by &&rand 0.
  std::uint32_t randomState = 1;
};

// The area's one instance, reset when the module unloads.
inline LispMemory& lispMemory() { return remembered<LispMemory>(); }

}  // namespace pxa
