// VportToBlock: picked viewports replaced by clipped blocks of their view.
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/tool_selection.h"
#include "rgix/sheets/sheet_tools/vport_blocks.h"

namespace rgix {

void CLayout::VportToBlock() {
  AcDbObjectIdArray ids;
  if (selectObjects(acutBuildList(RTDXF0, L"VIEWPORT", 0), ids) != RTNORM) return;
  ConvertVportsToBlocks(*this, ids);
}

void VportToBlock() {
  CLayout layout;
  layout.VportToBlock();
}

}  // namespace rgix
