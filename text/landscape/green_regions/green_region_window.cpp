#include "text/landscape/green_regions/green_region_window.h"

#include "text/landscape/green_regions/green_regions_memory.h"

namespace text {

void OpenMkGreenReg() { greenRegionsMemory().window.open(); }
int CloseMkGreenReg() { return greenRegionsMemory().window.close(); }

}  // namespace text
