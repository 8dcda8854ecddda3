// The command of the planning export.
#pragma once

namespace gisexport {

// Opens CDwgToArGis with the workspace type and planning number of the last run.
void DwgToArcGis();

}  // namespace gisexport
