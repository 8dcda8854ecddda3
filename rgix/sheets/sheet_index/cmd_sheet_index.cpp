// tuzevalu, updatuze, TuZeKzb and UpdatKzb: sheet index blocks numbered and filled from the
// parcel table of the master drawing or of the current drawing.
#include <functional>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/entsel.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/sheet_index/sheet_index.h"
#include "rgix/sheets/sheet_index/sheet_index_commands.h"
#include "rgix/sheets/sheet_index/sheet_index_memory.h"

namespace rgix {
namespace {

// Reads the table to fill from; false when there is none.
using IndexTableSource = std::function<bool(SheetIndexTable&)>;

CString sheetFrameLayer() { return M_GetLayerText(L"TX-TUZ", 0); }

// One picked block gets the number asked for as xdata of the application, then is filled from
// the source; `current` advances after a fill.
void numberSheetIndexBlock(CString& current, const wchar_t* application,
                           const IndexTableSource& source) {
  const CString layer = sheetFrameLayer();
  ads_name entity;
  ads_point picked;
  if (acedEntSel(kPickSheetIndexBlock, entity, picked) != RTNORM) return;
  CString number;
  if (!M_GetStr(kSheetParcelNumber, current, number, 0)) return;
  current = number;
  if (!M_AddEntXdata(entity, application, number)) return;
  SheetIndexTable table;
  if (!source(table)) return;
  if (M_FillSheetIndexBlock(entity, table, layer, application)) current = nextSheetNumber(number);
}

// Every insert on the sheet-frame layer, in selection order, filled again from the source.
void refillSheetIndexBlocks(const wchar_t* application, const IndexTableSource& source) {
  const CString layer = sheetFrameLayer();
  SheetIndexTable table;
  if (!source(table)) return;
  AcDbObjectIdArray blocks;
  if (pickEntities(nullptr, false, insertsOnLayer(layer), blocks) != RTNORM) return;
  for (AcDbObjectId id : blocks) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk)
      M_FillSheetIndexBlock(name, table, layer, application);
  }
}

// The current drawing's model space as the source; null without a working drawing.
IndexTableSource currentDrawing() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return nullptr;
  return [db](SheetIndexTable& table) { return M_ReadIndexTable(db, table); };
}

}  // namespace

void tuzevalu() {
  numberSheetIndexBlock(sheetIndexMemory().xrefSheetNumber, kXrefNumberApp, readMasterIndexTable);
}

void updatuze() { refillSheetIndexBlocks(kXrefNumberApp, readMasterIndexTable); }

void TuZeKzb() {
  if (const IndexTableSource source = currentDrawing())
    numberSheetIndexBlock(sheetIndexMemory().sheetNumber, kDrawingNumberApp, source);
}

void UpdatKzb() {
  if (const IndexTableSource source = currentDrawing())
    refillSheetIndexBlocks(kDrawingNumberApp, source);
}

}  // namespace rgix
