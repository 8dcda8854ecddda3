// makePxaVort: one plan-sheet block of a picked window, placed where the user drags it.
#include <algorithm>

#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"

namespace rgix {

void makePxaVort() {
  ads_point first, second;
  if (acedGetPoint(nullptr, L"\n指定第一个角点:", first) != RTNORM ||
      acedGetCorner(first, L"\n指定另一个角点:", second) != RTNORM)
    return;
  const CString layer = M_GetLayerText(L"TX-TUZ", 1);
  // The corners may be picked in any order: (10,2) and (4,8) give min (4,2), max (10,8) and centre
  // (7,5). Their heights are dropped to 0.
  const AcGePoint3d min(std::min(first[0], second[0]), std::min(first[1], second[1]), 0);
  const AcGePoint3d max(std::max(first[0], second[0]), std::max(first[1], second[1]), 0);
  const AcGePoint3d centre((min.x + max.x) / 2, (min.y + max.y) / 2, 0);
  CPxaVport maker;
  AcDbObjectId definition;
  // The definition has to exist before the entity can refer to it; stopping here also means
  // nothing has been allocated yet.
  if (!maker.MakeBlockDef(layer, min, max, definition)) return;
  auto* block = new AcdbPxaVport;
  block->setMinPt(min);
  block->setMaxPt(max);
  block->setPosition(centre);
  block->setBlockTableRecord(definition);
  AcGePoint2dArray window;
  // The border runs counter-clockwise from the lower left corner, without repeating the first
  // point at the end.
  window.append(AcGePoint2d(min.x, min.y));
  window.append(AcGePoint2d(max.x, min.y));
  window.append(AcGePoint2d(max.x, max.y));
  window.append(AcGePoint2d(min.x, max.y));
  block->setBorderPts(window);
  block->setPlaceColor(1);
  block->setShowPlace(0);
  block->setLayShowType(0);
  block->setShowBoundary(0);
  block->setViewflg(1);
  block->setDatabaseDefaults();
  block->setLayer(layer.GetString());
  ads_name name;
  // A failed append leaves the entity owned here, so it is deleted; after a successful one the
  // database owns it and it may only be closed.
  if (!M_Append(block, name)) {
    delete block;
    return;
  }
  block->close();
  SelectionSetGuard ss;
  if (acedSSAdd(name, nullptr, ss.name()) != RTNORM) return;
  const ads_point base = {centre.x, centre.y, 0};
  ads_point to;
  M_Drag(base, ss.name(), to, 1);
}

}  // namespace rgix
