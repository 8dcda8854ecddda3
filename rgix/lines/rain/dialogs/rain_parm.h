// The enabler's rain parameter grid, under the rain-water dialog's name.
#pragma once

#include "plandb/helpers/rain/rain_parm_dialog.h"

namespace rgix {

using plandb::rain::CRainParm;

}  // namespace rgix
