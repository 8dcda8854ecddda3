// PxaGreenReg: the work of the green-region window's last button, while the window is open.
#include "text/landscape/green_regions/dialogs/mk_green_reg.h"
#include "text/landscape/green_regions/green_region_modes.h"
#include "text/landscape/green_regions/green_region_window.h"
#include "text/landscape/green_regions/green_regions_commands.h"

namespace text {

// Reads the mode that the pressed button stored before it sent this command. The settings are
// copied once at the start; only the mode that fetches settings gets the window itself, so that it
// can show them there.
void PxaGreenReg() {
  CMkGreenReg* window = greenRegionWindow();
  // The command can also run while no window is open; it then does nothing.
  if (!window) return;
  const GreenRegionStyle style = window->style();
  switch (window->m_mode) {
    case CMkGreenReg::kByPoint: GreenRegionByPoint(style); break;
    case CMkGreenReg::kByPolylines: GreenRegionsByPolylines(style); break;
    case CMkGreenReg::kByTrace: GreenRegionByTrace(style); break;
    case CMkGreenReg::kByCurves: GreenRegionByCurves(style); break;
    case CMkGreenReg::kGetSettings: GetGreenRegionSettings(*window); break;
    case CMkGreenReg::kApplySettings: ApplyGreenRegionSettings(style); break;
    default: break;
  }
}

}  // namespace text
