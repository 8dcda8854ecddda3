// Block definitions standing in for the library's index blocks and facility symbols: a frame of
// polylines and attribute definitions tagged with value names (tests and benchmarks).
#pragma once

#include <vector>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"

namespace landtest {

// One attribute definition of a block.
struct Field {
  const wchar_t* tag;
  const wchar_t* defaultText;
  AcGePoint3d at;
  bool invisible = false;
  bool constant = false;
};

// A block `name` of `db` holding a closed polyline frame from (0, 0) to (width, height), a
// dividing polyline across its middle, and the fields (height 1, colour 3).
inline AcDbObjectId makeBlock(AcDbDatabase& db, const wchar_t* name,
                              const std::vector<Field>& fields, double width = 20,
                              double height = 10) {
  AcDbObjectId id;
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  table->add(id, block);
  auto* frame = new AcDbPolyline(4);
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(width, 0), AcGePoint2d(width, height),
                               AcGePoint2d(0, height)})
    frame->addVertexAt(frame->numVerts(), p);
  frame->setClosed(true);
  auto* divider = new AcDbPolyline(2);
  divider->addVertexAt(0, AcGePoint2d(0, height / 2));
  divider->addVertexAt(1, AcGePoint2d(width, height / 2));
  for (AcDbEntity* part : {static_cast<AcDbEntity*>(frame), static_cast<AcDbEntity*>(divider)}) {
    block->appendAcDbEntity(part);
    part->close();
  }
  for (const Field& f : fields) {
    auto* field = new AcDbAttributeDefinition(f.at, f.defaultText, f.tag, f.tag);
    field->setHeight(1.0);
    field->setColorIndex(3);
    field->setInvisible(f.invisible);
    field->setConstant(f.constant);
    block->appendAcDbEntity(field);
    field->close();
  }
  block->close();
  return id;
}

// The index block: number, code, plot ratio at 0.0 and 0.000, density without decimals, an
// invisible area, a constant caption and a tag that is no value name.
inline AcDbObjectId makeIndexBlock(AcDbDatabase& db, const wchar_t* name = L"KZB") {
  return makeBlock(db, name,
                   {{L"地块编号", L"", {1, 8, 0}},
                    {L"用地代码", L"", {11, 8, 0}},
                    {L"容积率", L"0.0", {1, 3, 0}},
                    {L"建筑密度", L"0.000", {11, 3, 0}},
                    {L"用地面积", L"0.00", {1, 1, 0}, true},
                    {L"标题", L"指标", {1, 6, 0}, false, true},
                    {L"NOSUCH", L"0.0", {11, 6, 0}}});
}

// A facility symbol: a frame 2 by 2 and no fields.
inline AcDbObjectId makeSymbolBlock(AcDbDatabase& db, const wchar_t* name) {
  return makeBlock(db, name, {}, 2, 2);
}

}  // namespace landtest
