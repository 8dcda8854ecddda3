// The purge filter: of every kind of record, only those nothing in the drawing uses pass.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/text.h"

namespace {

// A set leaves the order of the ids out of the comparison. Equal names would merge into one, so
// the names expected in a test must differ from each other.
std::set<std::wstring> namesOf(const AcDbObjectIdArray& ids) {
  std::set<std::wstring> names;
  for (int i = 0; i < ids.length(); ++i) {
    Opened<AcDbSymbolTableRecord> record(ids[i], AcDb::kForRead);
    std::wstring name;
    record->getName(name);
    names.insert(name);
  }
  return names;
}

// Used and unused records of five tables stand side by side, each used one with a single reason to
// be kept, so a kind of use that the filter overlooks shows as an extra name.
TEST(PurgeFilter, OnlyRecordsNothingUsesPass) {
  AcDbDatabase db;
  const AcDbObjectId usedLayer = addNamedRecord<AcDbLayerTableRecord>(db.layerTableId(), L"道路");
  const AcDbObjectId unusedLayer = addNamedRecord<AcDbLayerTableRecord>(db.layerTableId(), L"空层");
  const AcDbObjectId usedBlock = addNamedRecord<AcDbBlockTableRecord>(db.blockTableId(), L"树");
  const AcDbObjectId unusedBlock = addNamedRecord<AcDbBlockTableRecord>(db.blockTableId(), L"车");
  const AcDbObjectId nestedBlock = addNamedRecord<AcDbBlockTableRecord>(db.blockTableId(), L"轮");
  const AcDbObjectId usedStyle =
      addNamedRecord<AcDbTextStyleTableRecord>(db.textStyleTableId(), L"仿宋");
  const AcDbObjectId unusedStyle =
      addNamedRecord<AcDbTextStyleTableRecord>(db.textStyleTableId(), L"黑体");
  const AcDbObjectId layerLinetype =
      addNamedRecord<AcDbLinetypeTableRecord>(db.linetypeTableId(), L"DASHED");
  const AcDbObjectId unusedLinetype =
      addNamedRecord<AcDbLinetypeTableRecord>(db.linetypeTableId(), L"CENTER");
  const AcDbObjectId usedDimStyle =
      addNamedRecord<AcDbDimStyleTableRecord>(db.dimStyleTableId(), L"规划");
  const AcDbObjectId currentDimStyle =
      addNamedRecord<AcDbDimStyleTableRecord>(db.dimStyleTableId(), L"当前");
  const AcDbObjectId unusedDimStyle =
      addNamedRecord<AcDbDimStyleTableRecord>(db.dimStyleTableId(), L"备用");
  // Being the drawing's current style is all that keeps this one; no dimension refers to it.
  ASSERT_EQ(db.setDimstyle(currentDimStyle), Acad::eOk);
  {
    Opened<AcDbLayerTableRecord> layer(unusedLayer, AcDb::kForWrite);
    layer->setLinetypeObjectId(layerLinetype);  // a layer nothing uses still uses its linetype
  }
  // One text accounts for both the used layer and the used text style.
  auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"路", usedStyle, 3, 0);
  text->setLayer(usedLayer);
  appendToBlock(db.modelSpaceId(), text);
  appendToBlock(db.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(0, 0, 0), usedBlock));
  // The inner block is referred to only from a block that is itself unused. That reference still
  // counts, so the inner block does not pass while the outer one exists.
  appendToBlock(unusedBlock, new AcDbBlockReference(AcGePoint3d(0, 0, 0), nestedBlock));
  appendToBlock(db.modelSpaceId(),
                new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                         AcGePoint3d(5, 5, 0), nullptr, usedDimStyle));

  // The tables are listed whole, so the records the database made for itself, such as layer zero,
  // go through the filter as well.
  AcDbObjectIdArray ids;
  for (AcDbObjectId table : {db.layerTableId(), db.blockTableId(), db.textStyleTableId(),
                             db.linetypeTableId(), db.dimStyleTableId()}) {
    Opened<AcDbSymbolTable> opened(table, AcDb::kForRead);
    for (const AcDbObjectId& id : opened->recordIds()) ids.append(id);
  }
  ASSERT_EQ(db.purge(ids), Acad::eOk);
  // Five names, one from each table. A record of the database's own that got through would make
  // the set larger and fail the comparison.
  std::set<std::wstring> expected{L"空层", L"车", L"黑体", L"CENTER", L"备用"};
  EXPECT_EQ(namesOf(ids), expected);

  // Each judged by itself, as a caller with one record asks.
  for (AcDbObjectId id : {usedLayer, usedBlock, nestedBlock, usedStyle, layerLinetype, usedDimStyle,
                          currentDimStyle, db.layerZero(), db.textstyle()}) {
    // The filter edits the array in place and reports success even when it takes everything out,
    // so the emptied array is the answer that the record is in use.
    AcDbObjectIdArray one{id};
    ASSERT_EQ(db.purge(one), Acad::eOk);
    EXPECT_TRUE(one.isEmpty());
  }
  // This style already passed once in the full list. It passes again, which shows that the filter
  // only picks records and does not erase them.
  AcDbObjectIdArray one{unusedDimStyle};
  ASSERT_EQ(db.purge(one), Acad::eOk);
  EXPECT_EQ(one.length(), 1);
}

TEST(PurgeFilter, RecordsOfAnotherDrawingAndErasedOnesDoNotPass) {
  AcDbDatabase db, other;
  // Nothing uses this layer in its own drawing either, so belonging to another database is the one
  // reason to turn it down.
  const AcDbObjectId foreign = addNamedRecord<AcDbLayerTableRecord>(other.layerTableId(), L"别图");
  const AcDbObjectId erased = addNamedRecord<AcDbLayerTableRecord>(db.layerTableId(), L"已删");
  {
    Opened<AcDbLayerTableRecord> layer(erased, AcDb::kForWrite);
    // The id stays valid as a value after the erase, so a caller can still hand it in.
    ASSERT_EQ(layer->erase(), Acad::eOk);
  }
  AcDbObjectIdArray ids{foreign, erased};
  ASSERT_EQ(db.purge(ids), Acad::eOk);
  EXPECT_TRUE(ids.isEmpty());
  // An empty list is no error.
  AcDbObjectIdArray none;
  EXPECT_EQ(db.purge(none), Acad::eOk);
}

}  // namespace
