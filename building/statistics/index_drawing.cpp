/*
 * Turns the window's grid into a table entity with a title text and lets the planner drag the two
 * as one selection. MakeIndexTable builds them at the origin, the table first, because the title
 * takes its place and layer from the finished table. DrawIndexTable then collects both ids and
 * starts the drag from that same origin.
 */
#include "building/statistics/index_drawing.h"

#include <algorithm>
#include <memory>

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/grid_exchange/grid_table.h"

namespace building {

namespace {

// The middle of the table's top edge.
AcGePoint3d topCentre(AcDbObjectId table) {
  AcDbExtents extents;
  if (Opened<AcDbTable> opened(table, AcDb::kForRead); opened) opened->getGeomExtents(extents);
  const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
  return AcGePoint3d((low.x + high.x) / 2, std::max(low.y, high.y), 0);
}

CString layerOf(AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  return opened ? CString(opened->layerName().c_str()) : CString();
}

}  // namespace

int MakeIndexTable(const CGridCtrl& grid, AcDbObjectId& table, AcDbObjectId& title) {
  double h = 3.5;
  M_GetTextHgt(h);
  if (!plandb::MakeGridTable(grid, AcGePoint3d::kOrigin, table, h)) return 0;
  const AcGePoint3d top = topCentre(table);
  // For h = 3.5 the title is 5.25 high and its middle lies 7.875 above the table, which leaves
  // 5.25 between the table and the title's lower edge.
  const AcGePoint3d at(top.x, top.y + 2.25 * h, 0);
  auto text = std::make_unique<AcDbText>();
  text->setDatabaseDefaults();
  text->setTextString(kIndexTableTitle);
  text->setHeight(1.5 * h);
  text->setWidthFactor(1);
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextVertMid);
  text->setPosition(at);
  // With a justification other than the default, the text is placed by its alignment point, so
  // setting the position alone would not centre it.
  text->setAlignmentPoint(at);
  text->setLayer(layerOf(table).GetString());
  // Once appended, the database owns the text, so it is released and closed, not deleted. If the
  // append fails, the unique_ptr deletes it and the result is still 1 for the table.
  if (M_Append(text.get(), title)) text.release()->close();
  return 1;
}

void DrawIndexTable(const CGridCtrl& grid) {
  AcDbObjectId table, title;
  if (!MakeIndexTable(grid, table, title)) return;
  SelectionSetGuard selection;
  // Creates an empty set, to which the loop adds each entity.
  acedSSAdd(nullptr, nullptr, selection.name());
  for (AcDbObjectId id : {table, title}) {
    ads_name name;
    // A null id is skipped, so a table without its title can still be dragged.
    if (!id.isNull() && acdbGetAdsName(name, id) == Acad::eOk)
      acedSSAdd(name, selection.name(), selection.name());
  }
  // The base point matches the origin where the table was made, so the table follows the cursor
  // without an offset.
  const ads_point base = {0, 0, 0};
  ads_point at;
  M_Drag(base, selection.name(), at, 1);
}

}  // namespace building
