// The rain parameter table of the enabler, under the rain-water calculation's names.
#pragma once

#include "plandb/helpers/rain/rain_table.h"

namespace rgix {

using plandb::rain::kRainColumns;
using plandb::rain::kRainFormulaColumn;
using plandb::rain::kRainParmFile;
using plandb::rain::loadRainTable;
using plandb::rain::M_DefaultRainTable;
using plandb::rain::rainParamsOfRow;
using plandb::rain::rainParmPath;
using plandb::rain::rainProvinces;
using plandb::rain::rainRowOfCity;
using plandb::rain::rainRowsOfProvince;
using plandb::rain::RainTable;
using plandb::rain::rainTableBytes;
using plandb::rain::rainTableFromText;
using plandb::rain::readRainTable;
using plandb::rain::StormParams;
using plandb::rain::writeRainTable;

}  // namespace rgix
