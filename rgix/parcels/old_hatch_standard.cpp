/*
 * Tests the current land code type: 1 and 2 are refused with a message naming SETPARM, any other
 * value passes.
 */
#include "rgix/parcels/old_hatch_standard.h"

#include "host/rx/print.h"
#include "plandb/helpers/registry_folders.h"

namespace rgix {

int M_CanConvertOldHatch() {
  switch (M_GetLandCodeType()) {
    case 1:
      acutPrintf(L"\n当前为90版用地分类标准，不支持转换!如需修改当前标准，请用“SETPARM”命令。");
      return 0;
    case 2:
      acutPrintf(L"\n当前为镇用地分类标准，不支持转换!如需修改当前标准，请用“SETPARM”命令。");
      return 0;
    default: return 1;
  }
}

}  // namespace rgix
