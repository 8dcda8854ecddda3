// ChgBlkName: the block of a picked reference renamed.
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/tool_selection.h"

namespace rgix {

void ChgBlkName() {
  AcDbObjectIdArray ids;
  if (selectOneObject(acutBuildList(RTDXF0, L"INSERT", 0), ids) != RTNORM || ids.length() != 1)
    return;
  Opened<AcDbBlockReference> reference(ids[0], AcDb::kForRead);
  if (!reference) return;
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForWrite);
  if (!block) return;
  CString name;
  if (!M_GetStr(L"输入新的块名", M_GetTableName(block.get()), name, 0)) return;
  block->setName(name);  // an invalid or used name leaves the block as it was
}

}  // namespace rgix
