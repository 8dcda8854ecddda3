// cszbcvt: one point converted between the local grid and the two zone grids, printed.
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "layer/coords/coords_commands.h"
#include "layer/coords/grid_conversion.h"
#include "plandb/helpers/command_input.h"

namespace layer {

// Modes 4 and 5 are taken though the prompt does not offer them.
void CszbcvtCmd() {
  int mode = 0;
  if (!M_GetInt(kChooseConversion, 0, mode, 0)) return;
  GridConversion conversion;
  if (!gridConversionOf(mode, conversion)) {
    acutPrintf(L"\n无效选择!");
    return;
  }
  ads_point point;
  if (acedGetPoint(nullptr, kPointToConvert, point) != RTNORM) return;
  const AcGePoint2d result = convertGridPoint(mode, AcGePoint2d(point[0], point[1]));
  acutPrintf(L"\n%s(%.3f,%.3f) ->\n%s(%.3f,%.3f)", gridSystemName(conversion.from), point[0],
             point[1], gridSystemName(conversion.to), result.x, result.y);
}

}  // namespace layer
