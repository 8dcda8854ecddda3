// Parcel numbering, index-block scaling, outline copies and the search by number.
#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/land_numbers.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/parcel_tools/dialogs/find_land_dlg.h"
#include "rgix/parcels/parcel_tools/numbering_commands.h"
#include "rgix/parcels/parcel_tools/parcel_edits.h"
#include "rgix/parcels/parcel_tools/parcel_tools_memory.h"

namespace rgix {
namespace {

// Appends a copy of the parcel's outline (choice 0) or gross-area outline on the outline layer.
void drawOutline(AcDbObjectId id, int choice) {
  Opened<AcdbPxaLand> land(id, AcDb::kForRead);
  if (!land) return;
  // The unique_ptr owns the polyline the getter hands back, so every early exit frees it. Only
  // choice 0 takes the plain outline; any other number takes the gross-area one.
  std::unique_ptr<AcDbPolyline> outline(choice == 0 ? land->M_GetOutPline()
                                                    : land->M_GetZareaPline());
  if (!outline) return;
  outline->setConstantWidth(1.2);
  outline->setLayer(M_GetLayerText(L"HX-DKX", 1).GetString());
  // Once appended, the polyline belongs to the database and must be closed, not deleted, hence the
  // release. If the append fails, the unique_ptr still deletes it.
  if (M_Append(outline.get())) outline.release()->close();
}

}  // namespace

void LandAutoIndex() {
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  CString first;
  if (!M_GetStr(kFirstNumber, L"A-01", first, 0)) return;
  // "A" is refused and "A1" passes this check, which comes before any parcel is opened for change.
  if (first.GetLength() < 2) {
    acutPrintf(L"\n第一个编码至少要有两个字符!");
    return;
  }
  // Each number is worked out from the first number and the index passed in, not from the parcel
  // before.
  changeEachLand(ids, [&](AcdbPxaLand& land, int i) { land.setLandIndex(M_NextLandNo(first, i)); });
}

void LandRgixScale() {
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  double factor = 1.0;
  if (!M_GetReal(kScaleFactor, 1.0, factor, 0) || factor <= 0) return;
  // The factor multiplies each parcel's own scale: with 1.5, scales 2 and 4 become 3 and 6.
  // Running the command again multiplies again.
  changeEachLand(ids, [&](AcdbPxaLand& land, int) {
    double scale = 0;
    land.blockScale(scale);
    land.setBlockScale(scale * factor);
  });
}

void GetOutLine() {
  int& last = parcelToolsMemory().outlineChoice;
  // The answer goes into a local first and reaches the memory only once the prompt succeeds, so a
  // cancelled prompt keeps the old default.
  int choice = last;
  if (!M_GetInt(kChooseOutlineCopy, last, choice, 0)) return;
  last = choice;
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  for (AcDbObjectId id : ids) drawOutline(id, choice);
}

void FindLand() {
  CFindLandDlg dialog;
  if (!M_SelectAllLands(dialog.m_lands, 1)) return;
  dialog.m_number = parcelToolsMemory().searchedLandNumber;
  dialog.DoModal();
  // The search button does not close the dialog, so DoModal's result says nothing about a search.
  // m_searched does, and without a search the remembered number stays.
  if (dialog.m_searched) parcelToolsMemory().searchedLandNumber = dialog.m_number;
}

}  // namespace rgix
