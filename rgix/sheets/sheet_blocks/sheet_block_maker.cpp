// Sheets of plan-sheet blocks in model space: per sheet a page copy, a main block showing the
// sheet's window and a grey place block showing the whole planning area.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/layouts/sheet_walk.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_memory.h"

namespace rgix {
namespace {

// The centre gets z = 0, whatever the heights of the corners.
AcGePoint3d middle(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

// f: the window fitted into the box by its height, or by its width when that gives less; 0 when
// either has no size.
double fitScale(const AcGePoint3d& boxMin, const AcGePoint3d& boxMax, const AcGePoint3d& min,
                const AcGePoint3d& max) {
  const double hb = std::fabs(boxMax.y - boxMin.y), wb = std::fabs(boxMax.x - boxMin.x);
  const double hw = std::fabs(max.y - min.y), ww = std::fabs(max.x - min.x);
  if (hb <= 0 || wb <= 0 || hw <= 0 || ww <= 0) return 0;
  // The smaller ratio keeps the whole window inside the box: a box 200 wide and 100 high with a
  // window 1000 by 400 gives min(100 / 400, 200 / 1000) = 0.2.
  return std::min(hb / hw, wb / ww);
}

// What tells one plan-sheet block from another: its model window, where it stands on the page
// and the lists it draws with.
struct BlockPlan {
  AcGePoint3d min, max;   // the model window
  AcGePoint3d boxCentre;  // the centre of its box on the page, already in the cell
  // Zero means that no fit was found; MakeMainBlock and MakePlaceBlock stop on it before a block
  // is made.
  double scale = 0;
  AcGePoint2dArray place;  // the place outline
  int showPlace = 0;
  int layShowType = 0;
  AcDbObjectIdArray hideObjs, layers;
  bool grey = false;  // the layers drawn in colour 8
  const wchar_t* type = L"main";
};

// Makes one block as planned, on the layer, appended to the current space with its
// "scale", "codeName" and "type"; 1 when appended.
int makeSheetBlock(CPxaVport& maker, const CString& layer, const BlockPlan& plan, int show) {
  // Read from right to left: the window's centre goes to the origin, is scaled, then moves to the
  // box centre. With window (0,0) to (1000,400), scale 0.2 and box centre (100,50), the corner
  // (0,0) becomes (-500,-200), then (-100,-40), then (0,10).
  const AcGeMatrix3d place = AcGeMatrix3d::translation(plan.boxCentre.asVector()) *
                             AcGeMatrix3d::scaling(plan.scale) *
                             AcGeMatrix3d::translation(-middle(plan.min, plan.max).asVector());
  AcDbObjectId definition;
  if (!maker.MakeBlockDef(layer, plan.min, plan.max, definition)) return 0;
  auto* block = new AcdbPxaVport;
  block->setMinPt(plan.min);
  block->setMaxPt(plan.max);
  // The insertion point is the image of the window's minimum corner, because MakeBlockDef uses
  // that same corner as the definition's origin. Changing one without the other would shift the
  // block on the page.
  block->setPosition(AcGePoint3d(plan.min).transformBy(place));
  block->setScaleFactors(AcGeScale3d(plan.scale, plan.scale, plan.scale));
  block->setBlockTableRecord(definition);
  block->setBorderPts(plan.place);
  block->setPlaceColor(1);
  block->setShowPlace(plan.showPlace);
  block->setLayShowType(plan.layShowType);
  block->setShowBoundary(0);
  block->setHideObjIds(plan.hideObjs);
  block->setHideLayIds(plan.layers);
  if (plan.grey) block->setLayerColors(plan.layers, static_cast<unsigned short>(8));
  if (show != 1) block->setViewflg(0);
  block->setDatabaseDefaults();
  // Set after setDatabaseDefaults, which would otherwise put the block on the current layer.
  block->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(block, id)) {
    // A block that was not appended still belongs to this function and must be deleted. Once
    // appended it belongs to the database and is only closed.
    delete block;
    return 0;
  }
  CString scale, code;
  scale.Format(L"%.6f", plan.scale);
  code.Format(L"%d", maker.sheetCode);
  M_AddXdata(block, L"scale", scale);
  M_AddXdata(block, L"codeName", code);
  M_AddXdata(block, L"type", plan.type);
  block->close();
  return 1;
}

}  // namespace

CPxaVport::~CPxaVport() = default;

AcGePoint3d CPxaVport::SheetCell(int k) const {
  const double w = std::fabs(pageMax.x - pageMin.x) + kPxaSheetGap;
  const double h = std::fabs(pageMax.y - pageMin.y) + kPxaSheetGap;
  // A column count of zero or less becomes one column, which also avoids dividing by zero below.
  const int columns = sheetCols > 0 ? sheetCols : 1;
  // For a page of 420 by 297 the steps are 470 and 347. With three columns, sheet 4 falls in
  // column 1 of row 1, at basePt + (470, 347).
  return {basePt.x + (k % columns) * w, basePt.y + (k / columns) * h, 0};
}

void CPxaVport::MakePxaVport(int mode) {
  int show = sheetBlocksMemory().pxaVportContent;
  if (!M_GetInt(L"选择是否显示图则块内容[是(1)/否(0)]", show, show, 0)) return;
  sheetBlocksMemory().pxaVportContent = show;
  const CString layer = M_GetLayerText(L"TX-TUZ", 1);
  if (!CheckParm()) {
    acutPrintf(L"\n请设置图则参数!");
    return;
  }
  if (!GetStreetLines(mode)) {
    acutPrintf(L"\n没有找到有效的图则界线!");
    return;
  }
  // ReadTuzeLayer is tried only when GetVportLayers gives nothing; the command ends if both fail.
  if (!GetVportLayers() && !ReadTuzeLayer()) return;
  LoadLands();
  // The index k chooses the grid cell, so the sheets must be in their final order before the loop
  // places them.
  SortSheets();
  // A page without width or height is refused before the user is asked for a point.
  if (std::fabs(pageMax.x - pageMin.x) <= 0 || std::fabs(pageMax.y - pageMin.y) <= 0) return;
  ads_point at;
  if (acedGetPoint(nullptr, mode == 1 ? L"\n左下插入点:" : L"\n插入点:", at) != RTNORM) return;
  basePt.set(at[0], at[1], 0);
  forEachSheet(*this, [&](int k) {
    sheetCode = static_cast<int>(sheetCodes[k]);
    // Moves the page's minimum corner onto the origin of the sheet's cell; the page and both
    // blocks share this transform.
    const AcGeMatrix3d cell = AcGeMatrix3d::translation(SheetCell(k) - pageMin);
    // A sheet with a null road line is skipped but still uses up its index, so its cell stays
    // empty and later sheets do not move up.
    if (!roadLines[k].isNull()) MakeSheetBlocks(layer, roadLines[k], landLines[k], cell, show);
  });
}

int CPxaVport::MakeSheetBlocks(const CString& layer, AcDbObjectId road, AcDbObjectId land,
                               const AcGeMatrix3d& cell, int show) {
  if (road.isNull()) return 0;
  AcGePoint3d min, max;
  sheetModelArea(road, min, max);
  const AcGePoint2dArray landPoints = sheetBoundaryPoints(land);
  // The page comes first, and without it no block is made. After that the result is 1 whether or
  // not either block could be made.
  if (!InsertPage(cell, landPoints, min, max)) return 0;
  MakeMainBlock(layer, cell, min, max, landPoints, show);
  MakePlaceBlock(layer, cell, landPoints, show);
  return 1;
}

int CPxaVport::CopyPage(const AcDbBlockTableRecord& page, const AcGeMatrix3d& cell, double scale,
                        const AcGePoint2dArray& landPoints) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  return CopyPageInto(page, db->currentSpaceId(), L"codeName", cell, scale, landPoints);
}

int CPxaVport::MakeMainBlock(const CString& layer, const AcGeMatrix3d& cell,
                             const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                             const AcGePoint2dArray& landPoints, int show) {
  BlockPlan plan;
  plan.scale = fitScale(mainMin, mainMax, windowMin, windowMax);
  if (plan.scale <= 0) return 0;
  plan.min = windowMin;
  plan.max = windowMax;
  // The box is given in page coordinates, so its centre needs the cell transform to land on this
  // sheet's page copy.
  plan.boxCentre = middle(mainMin, mainMax).transformBy(cell);
  plan.place = landPoints;
  GetHideObjs(windowMin, windowMax, landPoints, plan.hideObjs);
  GetFrameLayers(plan.layers);
  return makeSheetBlock(*this, layer, plan, show);
}

int CPxaVport::MakePlaceBlock(const CString& layer, const AcGeMatrix3d& cell,
                              const AcGePoint2dArray& landPoints, int show) {
  BlockPlan plan;
  // The window here runs from modelMin to modelMax instead of covering the sheet's own area. What
  // sets one sheet's place block apart is its outline and its cell.
  plan.scale = fitScale(placeMin, placeMax, modelMin, modelMax);
  if (plan.scale <= 0) return 0;
  plan.min = modelMin;
  plan.max = modelMax;
  plan.boxCentre = middle(placeMin, placeMax).transformBy(cell);
  plan.place = landPoints;
  plan.showPlace = 1;
  plan.layShowType = 1;
  GetPlaceLayers(plan.layers);
  plan.grey = true;
  plan.type = L"place";
  return makeSheetBlock(*this, layer, plan, show);
}

int CPxaVport::MakeBlockDef(const CString& layer, const AcGePoint3d& min, const AcGePoint3d& max,
                            AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
  if (!table) return 0;
  auto* record = new AcDbBlockTableRecord;
  // "*U" asks for an anonymous block; the database completes it to a unique name, so each call
  // gets its own definition.
  record->setName(L"*U");
  record->setOrigin(min);
  AcDbObjectId recordId;
  // A record that was not added has no owner yet and is deleted here. The caller's id is left
  // unchanged on this path.
  if (table->add(recordId, record) != Acad::eOk) {
    delete record;
    return 0;
  }
  auto* frame = new AcDbPolyline;
  // The frame traces the model window in model coordinates; the reference's scale and position
  // bring it to the page.
  const double corners[4][2] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  for (unsigned i = 0; i < 4; ++i) frame->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
  frame->setClosed(true);
  frame->setDatabaseDefaults(db);
  frame->setLayer(layer.GetString());
  // If the frame cannot be appended it is deleted, and the definition is still returned without
  // it.
  if (record->appendAcDbEntity(frame) != Acad::eOk)
    delete frame;
  else
    frame->close();
  record->close();
  id = recordId;
  return 1;
}

// For type "2" a new number 12 is recorded with a null id, and a repeated 12 returns 1 and adds
// nothing. MakePxaVport later finds the null road line and leaves that sheet's cell empty.
int CPxaVport::AddStreetLine(const CString& code, const CString& type, AcDbObjectId id) {
  if (type != L"2") return CLayout::AddStreetLine(code, type, id);
  const UINT number = static_cast<UINT>(std::wcstol(code.GetString(), nullptr, 10));
  for (int k = 0; k < sheetCodes.GetSize(); ++k)
    if (sheetCodes[k] == number) return 1;
  return CLayout::AddStreetLine(code, type, AcDbObjectId::kNull);
}

}  // namespace rgix
