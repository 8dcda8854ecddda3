// DrawShadow: shadow bands on the layer of "XG-SHD" around outlines picked by point, selected or
// traced, with the shadow angle and length remembered between runs.
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "text/tools/shadow_bands/shadow_band.h"
#include "text/tools/shadow_bands/shadow_bands_commands.h"
#include "text/tools/shadow_bands/shadow_bands_memory.h"

namespace text {
namespace {

using BandMaker = int (*)(double length, double angle, const CString& layer);

// The maker of modes 2, 3 and 4; null for the others.
BandMaker makerOf(int mode) {
  switch (mode) {
    case 2: return &ShadowByPoint;
    case 3: return &ShadowBySelection;
    case 4: return &ShadowByTrace;
    default: return nullptr;
  }
}

}  // namespace

void DrawShadow() {
  ShadowBandsMemory& memory = shadowBandsMemory();
  const CString layer = M_GetLayerText(L"XG-SHD", 1);
  for (;;) {
    if (!M_GetInt(kShadowChoice, memory.mode, memory.mode, 0)) return;
    if (memory.mode == 0) {
      if (!M_GetReal(kShadowAngle, memory.angle, memory.angle, 0)) return;
    } else if (memory.mode == 1) {
      // A length of 0 or less is kept, though it ends the command.
      if (!M_GetReal(kShadowLength, memory.length, memory.length, 0) || memory.length <= 0) return;
    } else if (const BandMaker make = makerOf(memory.mode)) {
      while (make(memory.length, memory.angle, layer)) {
      }
      return;
    }
  }
}

}  // namespace text
