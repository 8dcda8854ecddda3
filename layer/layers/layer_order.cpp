/*
 * Erases texts that hold nothing but blanks and restacks the drawing's entities by layer.
 * applyLayerOrder walks the names from bottom to top and notes for each entity the row of its
 * layer; stackBlocks then finds the blocks that own those entities, and stackedOrder works out one
 * new sequence per block. The draw order is set once per block after the names are gathered, not
 * once per layer.
 */
#include "layer/layers/layer_order.h"

#include <set>
#include <unordered_map>

#include "host/db/blocktable.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/db/text.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "layer/layers/layer_records.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

constexpr const wchar_t* kDefaultKeys[] = {
    L"DX-DIX",  L"DX-3DM",  L"DX-DGX",  L"DL-XZ",   L"DL-ZX",   L"DL-BX",   L"DL-FZX",  L"DL-HDM",
    L"DL-HX",   L"DL-LX",   L"DL-QIAO", L"DL-TLX",  L"GN-CUR",  L"GN-FEC",  L"GN-FLW",  L"GN-GRS",
    L"GN-STN",  L"GN-STP",  L"GN-TRE",  L"GN-WAT",  L"GN-YUL",  L"GN-ZIP",  L"DX-PMT",  L"HX-DKX",
    L"HX-DWJ",  L"HX-GHX",  L"HX-XZJ",  L"HX-YDJ",  L"XG-SHD",  L"XG-BUD",  L"XG-FLR",  L"XG-XZB",
    L"XG-JGZ",  L"XG-PRK",  L"XG-SEC",  L"XG-ZQL",  L"GX-DLLD", L"GX-DLX",  L"GX-DLXZ", L"GX-DLZL",
    L"GX-DXQY", L"GX-DXTD", L"GX-DXX",  L"GX-DXXZ", L"GX-GSX",  L"GX-GSXZ", L"GX-JCJ",  L"GX-PSJQ",
    L"GX-PSJX", L"GX-PSX",  L"GX-PSXZ", L"GX-RLX",  L"GX-RLXZ", L"GX-RQX",  L"GX-RQXZ", L"GX-WSX",
    L"GX-WSXZ", L"GX-YSX",  L"GX-YSXZ", L"TX-TUK",  L"TX-TUL",  L"TX-TUZ",  L"TX-GID",  L"KZ-ZBF",
    L"TX-DMF",  L"KZ-KZB",  L"GX-DXDM", L"GX-GSDM", L"GX-PSDM", L"GX-DLDM", L"DM-ARC",  L"DM-BG",
    L"DM-DIM",  L"DM-POD",  L"DM-ZB",   L"DX-LSD",  L"TX-COD",  L"TX-DL",   L"TX-DM",   L"TX-SHO",
    L"TX-TXT",  L"TX-ZBW",  L"YD-CODE",
};
// Holds the list to the count that the header states: a key added or taken out stops the build.
static_assert(std::size(kDefaultKeys) == 83);

// The text comes by value, so the trimming leaves the caller's string alone.
bool blank(CString text) { return text.TrimRight().IsEmpty(); }

// The order of one block after each layer's entities came to the front in turn: the others
// first, then each layer's, all in their draw order so far.
AcDbObjectIdArray stackedOrder(const AcDbObjectIdArray& order,
                               const std::unordered_map<AcDbObjectId, int>& rowOf, int rows) {
  // Slot 0 takes the entities without a row, slot n + 1 those of row n. With rows = 2, order a, b,
  // c, d, a in row 1 and c in row 0, the slots are {b, d}, {c}, {a} and the result is b, d, c, a.
  std::vector<AcDbObjectIdArray> stacks(rows + 1);
  for (AcDbObjectId id : order) {
    const auto row = rowOf.find(id);
    stacks[row == rowOf.end() ? 0 : row->second + 1].append(id);
  }
  AcDbObjectIdArray stacked;
  for (const AcDbObjectIdArray& stack : stacks) stacked.append(stack);
  return stacked;
}

// Through the draw order's own interface: one new order per block.
void stackBlocks(const std::unordered_map<AcDbObjectId, int>& rowOf, int rows) {
  // Draw order is kept per block, so the owners are gathered first; the set holds a block once
  // however many listed entities it owns.
  std::set<AcDbObjectId> blocks;
  for (const auto& [id, row] : rowOf) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity) blocks.insert(entity->ownerId());
  }
  for (AcDbObjectId blockId : blocks) {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    AcDbSortentsTable* table = nullptr;
    // The last argument makes the sort table when the block has none yet, which needs the block
    // open for writing. A block that fails here is passed over and the others still get their
    // order.
    if (!block || acdbGetSortentsTable(block.get(), table, AcDb::kForWrite, true) != Acad::eOk)
      continue;
    Opened<AcDbSortentsTable> sorter(table);
    block.close();  // the table reads the block's entities
    AcDbObjectIdArray order;
    if (sorter->getFullDrawOrder(order) == Acad::eOk)
      sorter->setAbsoluteDrawOrder(stackedOrder(order, rowOf, rows));
  }
}

}  // namespace

CString orderFilePath() {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return CString();
  return folder + kOrderFile;
}

std::span<const wchar_t* const> defaultOrderKeys() { return kDefaultKeys; }

void EraseEmptyTexts() {
  SelectionSetGuard texts;
  ResbufChain filter(acutBuildList(RTDXF0, L"text,mtext", 0));
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), texts.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(texts.name())) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) continue;
    if (auto* text = AcDbText::cast(entity.get()); text && blank(text->textStringCopy()))
      text->erase();
    else if (auto* mtext = AcDbMText::cast(entity.get()); mtext && blank(mtext->contentsCopy()))
      mtext->erase();
  }
}

// An entity on a layer listed twice comes to the front with its last row.
void applyLayerOrder(const std::vector<CString>& names) {
  acedSetStatusBarProgressMeter(L"正在处理", 0, int(names.size()));
  std::unordered_map<AcDbObjectId, int> rowOf;
  int rows = 0;
  // A user break ends the gathering, not the work: after two of five names rows is 2 and those two
  // layers are still stacked. The values in rowOf stay below rows, which stackedOrder needs for
  // its slots.
  for (; rows < int(names.size()) && !acedUsrBrk(); ++rows) {
    acedSetStatusBarProgressMeterPos(rows);
    SelectionSetGuard set;
    if (selectLayerEntities(names[rows], set.name()) == RTNORM)
      for (AcDbObjectId id : pxaSelectionSetIds(set.name())) rowOf[id] = rows;
  }
  stackBlocks(rowOf, rows);
  acedRestoreStatusBar();
  acedCommand(RTSTR, L"_.regen", RTNONE);
}

}  // namespace layer
