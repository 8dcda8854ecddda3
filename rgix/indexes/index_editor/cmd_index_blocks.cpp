// Index-block kinds replaced from a library drawing, and index blocks renumbered.
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/index_editor/dialogs/kind_dlg.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"
#include "rgix/indexes/index_editor/index_kind_commands.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace rgix {

// A drawing that cannot be read, or a definition not made, ends the command with nothing changed
// (no parcel is pointed at a missing definition).
void chgkind() {
  if (!acdbHostApplicationServices()->workingDatabase()) return;
  const int theme = M_GetCurViewType();
  CString path;
  if (!M_ChooseIndexBlockFile(theme, path)) return;
  AcDbObjectId block;
  if (!defineIndexBlockKind(path, theme, block)) return;
  AcDbObjectIdArray ids;
  M_SelectLands(ids);
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (land) setIndexBlockOf(*land.get(), theme, block);
  }
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.regen", RTNONE);
}

// A first code of one character gives no code: refused as the parcel numbering refuses it.
void chgcode() {
  const CString layer = M_GetLayerText(L"KZ-KZB", 1);
  AcDbObjectIdArray blocks;
  if (pickEntities(kPickIndexInserts, false,
                   acutBuildList(RTDXF0, L"insert", 8, layer.GetString(), 0), blocks) != RTNORM)
    return;
  CString first;
  if (!M_GetStr(kFirstNumber, L"A-01", first, 0)) return;
  if (!renumberIndexBlocks(blocks, first)) acutPrintf(L"\n第一个编码至少要有两个字符!");
}

}  // namespace rgix
