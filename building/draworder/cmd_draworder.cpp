/*
 * Reads one menu number and runs one of four branches on block references: the automatic order,
 * one nested entity, one layer, or removal. Each branch gathers its references and answers first
 * and calls the functions of block_draw_order.h last, so a cancel on the way leaves the drawing's
 * order as it was. The front or back answer carries over between runs through drawOrderMemory,
 * while the menu starts again at 0.
 */
#include "building/common/building_selection.h"
#include "building/draworder/block_draw_order.h"
#include "building/draworder/draworder_commands.h"
#include "building/draworder/draworder_memory.h"
#include "building/editing/dialogs/get_layer.h"
#include "host/db/objectid.h"
#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"

namespace building {
namespace {

// Removes the highlight of the chosen reference on every way out.
class Highlighted {
 public:
  explicit Highlighted(const ads_name name) : name_{name[0], name[1]} { acedRedraw(name_, 3); }
  ~Highlighted() { acedRedraw(name_, 4); }

 private:
  ads_name name_;
};

void orderOneSubEntity() {
  ads_name chosen;
  ads_point point;
  if (acedEntSel(kPickBlock, chosen, point) != RTNORM) return;
  Highlighted highlight(chosen);
  ads_name picked;
  if (!PickBlockSubEntity(chosen, picked)) return;
  // A reference, so M_GetInt writes straight into the remembered value: an answer of 2 moves
  // nothing below, yet it is the default offered next time.
  int& answer = drawOrderMemory().frontOrBack;
  if (!M_GetInt(kFrontOrBack, answer, answer, 0)) return;
  AcDbObjectId reference, entity;
  acdbGetObjectId(reference, chosen);
  acdbGetObjectId(entity, picked);
  AcDbObjectIdArray ids;
  ids.append(entity);
  if (SetBlockDrawOrder(reference, ids, answer)) acutPrintf(L"\n成功!");
}

void orderOneLayer() {
  AcDbObjectIdArray references;
  if (!SelectBlockReferences(references)) return;
  CGetLayer picker;
  if (picker.DoModal() != IDOK) return;
  // m_position, 0 or 1, already matches BlockOrderMode, so it goes on unchanged.
  for (AcDbObjectId reference : references)
    SetBlockDrawOrder(reference, BlockEntitiesOnLayer(reference, picker.m_layerName),
                      picker.m_position);
}

// Each selected reference through the one step; nothing is printed.
void forSelectedReferences(int (*step)(AcDbObjectId)) {
  AcDbObjectIdArray references;
  if (!SelectBlockReferences(references)) return;
  for (AcDbObjectId reference : references) step(reference);
}

}  // namespace

void MyBlkOrder() {
  int option = 0;
  if (!M_GetInt(kDrawOrderMenu, 0, option, 0)) return;
  switch (option) {
    case 0: forSelectedReferences(&AutoBlockDrawOrder); break;
    case 1: orderOneSubEntity(); break;
    case 2: orderOneLayer(); break;
    case 3: forSelectedReferences(&RemoveBlockDrawOrder); break;
    default: break;
  }
}

}  // namespace building
