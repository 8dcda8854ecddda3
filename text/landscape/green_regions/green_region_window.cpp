/*
 * Passes opening, closing and lookup of the green-region window to the one KeptWindow in the
 * area's memory.
 */
#include "text/landscape/green_regions/green_region_window.h"

#include "text/landscape/green_regions/green_regions_memory.h"

namespace text {

void OpenMkGreenReg() {
  // Stays in scope until the call that opens the window has returned.
  GreenWindowResources resources;
  greenRegionsMemory().window.open();
}
int CloseMkGreenReg() { return greenRegionsMemory().window.close(); }
CMkGreenReg* greenRegionWindow() { return greenRegionsMemory().window.window(); }

}  // namespace text
