/*
 * Asks for a selection, converts it and prints how many buildings were made; without a selection
 * nothing is converted or counted.
 */
#include "building/common/building_selection.h"
#include "building/conversion/conversion.h"
#include "building/conversion/conversion_commands.h"
#include "host/rx/print.h"

namespace building {

void FromxgBuild() {
  AcDbObjectIdArray ids;
  if (!SelectSiteBuildings(ids)) return;
  acutPrintf(L"\n转换完成，共计转换了%d个对象!", ConvertSiteBuildings(ids));
}

}  // namespace building
