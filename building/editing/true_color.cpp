/*
 * Unpacks red from the low byte, green and blue above it, runs the dialog, and overwrites the
 * caller's number only on acceptance.
 */
#include "building/editing/true_color.h"

#include "building/placement/placement_memory.h"
#include "host/win/color_chooser.h"

namespace building {

int PickTrueColor(Adesk::UInt32& rgb) {
  AcCmColor colour;
  colour.setRGB(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  if (!acedSetColorDialogTrueColor(colour, false, colour, kTrueColorTab)) return 0;
  rgb = packedRgb(colour.red(), colour.green(), colour.blue());
  return 1;
}

}  // namespace building
