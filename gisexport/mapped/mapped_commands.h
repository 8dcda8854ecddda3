// The commands of the mapped-layer export.
#pragma once

namespace gisexport {

// Opens CDataOutGisDlg with the output type and exported layer ids of the last run.
void DataOutGis();

}  // namespace gisexport
