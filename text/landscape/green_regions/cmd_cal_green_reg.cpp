// CalGreenReg: the total area of the selected green regions, summed or united with the overlap
// taken off; the mode is remembered.
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "text/common/entity_picks.h"
#include "text/landscape/green_regions/green_areas.h"
#include "text/landscape/green_regions/green_regions_commands.h"
#include "text/landscape/green_regions/green_regions_memory.h"

namespace text {

void CalGreenReg() {
  int& mode = greenRegionsMemory().areaMode;
  if (!M_GetInt(kGreenAreaMode, mode, mode, 0)) return;
  const ResbufChain filter(acutBuildList(RTDXF0, L"PXA_GREENREG", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectGreenRegions, filter.get(), ids) != RTNORM) return;
  double sum = 0;
  if (mode == 0) {
    SumGreenAreas(ids, sum);
    acutPrintf(L"\n总绿地面积为:%.2f", sum);
    return;
  }
  double united = 0;
  UniteGreenAreas(ids, united, sum);
  acutPrintf(L"\n总绿地面积为:%.2f(已减去了%.2f重叠面积)", united, sum - united);
}

}  // namespace text
