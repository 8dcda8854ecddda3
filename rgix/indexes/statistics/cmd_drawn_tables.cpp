// The tables drawn into the drawing: outrgixl, the control-index summary table as the block
// "RgixGrid" placed at a point the user picks; outalll, the land-use balance table from its form.
// Both are scaled by the drawing's text height.
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/working_database.h"
#include "rgix/indexes/statistics/balance_form.h"
#include "rgix/indexes/statistics/index_rows.h"
#include "rgix/indexes/statistics/land_statistics.h"
#include "rgix/indexes/statistics/rgix_grid.h"
#include "rgix/indexes/statistics/statistics_commands.h"

namespace rgix {
namespace {

// Draws the table of the rows into the model space of a drawing of its own, which has its own
// text style DIMST and table layer: 1 when a row was drawn.
int drawTable(AcDbDatabase& table, const std::vector<RgixGridRow>& rows) {
  plandb::WorkingDatabase working(&table);
  AcDbObjectId style;
  if (!M_MakePxaStyle(0, style)) return 0;
  const CString layer = M_GetLayerText(L"TX-GID", 1);
  Opened<AcDbBlockTableRecord> space(table.modelSpaceId(), AcDb::kForWrite);
  return space ? M_MakeRgixGrid(space.get(), style, layer, rows) : 0;
}

}  // namespace

void outrgixl() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  double height = 3.5;
  M_GetTextHgt(height);
  // A cancelled selection keeps the block as it was.
  AcDbObjectIdArray blocks;
  if (!M_SelectIndexBlocks(blocks)) return;
  AcDbDatabase table(true, true);
  const int drawn = drawTable(table, M_OrderRgixGridRows(blocks));
  AcDbObjectId block;
  if (db->insert(block, L"RgixGrid", &table) != Acad::eOk || !drawn) return;
  acutPrintf(L"%s", kTypeInsertionPoint);
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.INSERT", RTSTR, L"RgixGrid", RTSTR, L"Scale", RTREAL, height, RTSTR,
              L"Rotate", RTREAL, 0.0, RTSTR, PAUSE, RTNONE);
}

void outalll() {
  CodeTableSums sums;
  CString why;
  if (!sums.read(why)) return M_ReportFailure(L"", why);
  AcDbObjectIdArray blocks;
  if (!M_SelectIndexBlocks(blocks)) return;
  if (!M_SumBlocksByCodeTable(blocks, sums))
    return M_ReportFailure(L"", kNoBlockReads);
  double height = 3.5;
  M_GetTextHgt(height);
  if (!M_DrawBalanceBlock(sums, height, why) && !why.IsEmpty())
    return M_ReportFailure(L"", why);
  const CString message = sums.unknownCodesMessage();
  if (!message.IsEmpty()) acutPrintf(L"%s", message.GetString());
}

}  // namespace rgix
