// Objects between databases: wblock of entities, a block or the whole drawing; insert of a
// database as a block or into model space; deep clones within a drawing; classes that refuse.
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/idmapping.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/table.h"
#include "host/db/tests/roundtrip.h"
#include "host/db/undo_history.h"
#include "host/rx/rxclass.h"

// A line whose class gives no copy for another drawing.
class StayingLine : public AcDbLine {
 public:
  PXA_RX_DECLARE_MEMBERS(StayingLine);
  StayingLine() = default;
  StayingLine(const AcGePoint3d& a, const AcGePoint3d& b) : AcDbLine(a, b) {}

 protected:
  Acad::ErrorStatus subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                   Adesk::Boolean) const override {
    // A null clone returned with eOk means there is nothing to copy, not that the copy failed, so
    // the clone run goes on with the other objects. The last test relies on this: four ids go in,
    // the result is eOk and three entities arrive.
    clone = nullptr;
    return Acad::eOk;
  }
};
PXA_RX_DEFINE_MEMBERS(StayingLine, AcDbLine, 0, 0, 0, L"", nullptr)

namespace {

// Returns the id of the layer, adding it if the name is new. A layer that is already there keeps
// its colour and the color argument is ignored.
AcDbObjectId layerNamed(AcDbDatabase& db, const wchar_t* name, int color) {
  Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  if (layers->getAt(name, id) == Acad::eOk) return id;
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcCmColor c;
  c.setColorIndex(static_cast<std::int16_t>(color));
  layer->setColor(c);
  // The name is set before this call because the table finds records by name. Once added, the
  // record belongs to the database, so it is closed and not deleted.
  layers->add(id, layer);
  layer->close();
  return id;
}

// Unlike layerNamed, this does not look for the name first, so call it once per name and drawing.
// The record joins the table before the circle joins the record.
AcDbObjectId blockWithCircle(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  blocks->add(id, record);
  auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2);
  record->appendAcDbEntity(circle);
  circle->close();
  record->close();
  return id;
}

struct Source {
  AcDbDatabase db;
  AcDbObjectId line, reference, table, other;
  Source() {
    auto* road = new AcDbLine({0, 0, 0}, {100, 0, 0});
    road->setLayer(layerNamed(db, L"道路", 3));
    line = appendToModelSpace(db, road);
    reference =
        appendToModelSpace(db, new AcDbBlockReference({50, 20, 0}, blockWithCircle(db, L"门")));
    auto* t = new AcDbTable;
    t->setSize(2, 2);
    t->setTextString(0, 0, L"指标");
    table = appendToModelSpace(db, t);
    // Left out of picked(), so that a copy of the picked entities counts 3 and a copy of the whole
    // drawing counts 4.
    other = appendToModelSpace(db, new AcDbLine({0, 50, 0}, {10, 50, 0}));
  }
  // The order matters: the wblock test opens the copies by position, as line, reference and table.
  AcDbObjectIdArray picked() const {
    AcDbObjectIdArray ids;
    for (AcDbObjectId id : {line, reference, table}) ids.append(id);
    return ids;
  }
};

std::vector<AcDbObjectId> modelEntities(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  return model->entityIds();
}

TEST(Clone, WblockOfEntitiesBringsTheirLayersAndBlocksAndKeepsTheBasePoint) {
  Source source;
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(source.db.wblock(out, source.picked(), {10, 10, 0}), Acad::eOk);
  // The caller owns the database that wblock makes.
  std::unique_ptr<AcDbDatabase> output(out);
  EXPECT_TRUE(output->insbase().isEqualTo({10, 10, 0}));
  std::vector<AcDbObjectId> ids = modelEntities(*output);
  ASSERT_EQ(ids.size(), 3u);
  {
    // These checks sit in scopes of their own, so that the objects are closed again before the
    // output is written and read back.
    Opened<AcDbLine> line(ids[0], AcDb::kForRead);
    ASSERT_TRUE(line);
    Opened<AcDbLayerTableRecord> layer(line->layerId(), AcDb::kForRead);
    ASSERT_TRUE(layer);
    // The copied line must point at a layer inside the output; an id that still led into the
    // source would fail here.
    EXPECT_EQ(layer->database(), output.get());
    std::wstring name;
    layer->getName(name);
    EXPECT_EQ(name, L"道路");
    EXPECT_EQ(layer->color().colorIndex(), 3);
  }
  {
    Opened<AcDbBlockReference> reference(ids[1], AcDb::kForRead);
    ASSERT_TRUE(reference);
    Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->database(), output.get());
    EXPECT_EQ(block->nameRef(), L"门");
    EXPECT_EQ(block->entityIds().size(), 1u);
  }
  {
    Opened<AcDbTable> table(ids[2], AcDb::kForRead);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->textString(0, 0), L"指标");
    EXPECT_EQ(table->blockTableRecord().database(), output.get()) << "a block of its own";
  }
  // Built with false, the database starts without the default contents, since the round trip fills
  // it.
  AcDbDatabase reread(false);
  ASSERT_EQ(drawingRoundTrip(*output, reread), Acad::eOk);
  EXPECT_EQ(modelEntities(reread).size(), 3u);
}

TEST(Clone, WblockOfABlockOrTheWholeDrawing) {
  Source source;
  AcDbObjectId door;
  {
    Opened<AcDbBlockReference> reference(source.reference, AcDb::kForRead);
    door = reference->blockTableRecord();
  }
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(source.db.wblock(out, door), Acad::eOk);
  std::unique_ptr<AcDbDatabase> block(out);
  // The contents of the block become the model space of the new drawing: one circle.
  ASSERT_EQ(modelEntities(*block).size(), 1u);
  EXPECT_TRUE(Opened<AcDbCircle>(modelEntities(*block)[0], AcDb::kForRead));
  // The pointer can be used again because the first database is already held by its own
  // unique_ptr.
  ASSERT_EQ(source.db.wblock(out), Acad::eOk);
  std::unique_ptr<AcDbDatabase> whole(out);
  EXPECT_EQ(modelEntities(*whole).size(), 4u);
}

TEST(Clone, InsertDefinesABlockAgainAndMatchesRecordsByName) {
  Source source;
  source.db.setInsbase({5, 5, 0});
  AcDbDatabase target;
  // The same layer name with colour 1 here and 3 in the source, so the colour found at the end
  // tells which record won.
  layerNamed(target, L"道路", 1);
  AcDbObjectId block;
  ASSERT_EQ(target.insert(block, L"平面", &source.db), Acad::eOk);
  ASSERT_EQ(target.insert(block, L"平面", &source.db), Acad::eOk)
      << "a second insert defines it again";
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->origin().isEqualTo({5, 5, 0}));
  int live = 0;
  // Erased ids are skipped, so the count is the 4 entities of one definition, not 8 from two
  // inserts.
  for (AcDbObjectId id : record->entityIds()) live += id.isErased() ? 0 : 1;
  EXPECT_EQ(live, 4);
  Opened<AcDbLayerTable> layers(target.layerTableId(), AcDb::kForRead);
  AcDbObjectId road;
  ASSERT_EQ(layers->getAt(L"道路", road), Acad::eOk);
  EXPECT_EQ(Opened<AcDbLayerTableRecord>(road, AcDb::kForRead)->color().colorIndex(), 1)
      << "the target's record stays";
  EXPECT_EQ(target.insert(block, L"self", &target), Acad::eSelfReference);
}

TEST(Clone, InsertIntoModelSpaceTransformsTheCopies) {
  Source source;
  AcDbDatabase target;
  ASSERT_EQ(target.insert(AcGeMatrix3d::translation({0, 100, 0}), &source.db), Acad::eOk);
  std::vector<AcDbObjectId> ids = modelEntities(target);
  ASSERT_EQ(ids.size(), 4u);
  Opened<AcDbLine> line(ids[0], AcDb::kForRead);
  // The source line starts at the origin, so the translation by 100 along y puts its copy at (0,
  // 100, 0).
  EXPECT_TRUE(line->startPoint().isEqualTo({0, 100, 0}));
}

TEST(Clone, DeepCloneWithinADrawingMapsEachObjectToItsCopy) {
  Source source;
  {
    // The line gets a dictionary so that the copy can be checked for not sharing it. The scope
    // closes the line before the clone has to read it.
    Opened<AcDbLine> line(source.line, AcDb::kForWrite);
    ASSERT_EQ(line->createExtensionDictionary(), Acad::eOk);
  }
  AcDbIdMapping map;
  ASSERT_EQ(source.db.deepCloneObjects(source.picked(), source.db.modelSpaceId(), map), Acad::eOk);
  // Copies land in the same space as their originals: 4 entities plus 3 copies.
  EXPECT_EQ(modelEntities(source.db).size(), 7u);
  // Only the key is filled in; compute looks it up and supplies the copy's id and the flags.
  // Primary means the object was in the list passed in, not reached through a reference.
  AcDbIdPair pair(source.line, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pair));
  EXPECT_TRUE(pair.isCloned());
  EXPECT_TRUE(pair.isPrimary());
  Opened<AcDbLine> copy(pair.value(), AcDb::kForRead);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->extensionDictionary().isNull()) << "the copy does not share the dictionary";
  EXPECT_EQ(copy->layerId(), Opened<AcDbLine>(source.line, AcDb::kForRead)->layerId());
}

TEST(Clone, AClassThatGivesNoCloneIsLeftOut) {
  // Registers the class at run time, which has to happen before an object of it is used.
  StayingLine::rxInit();
  Source source;
  AcDbObjectIdArray ids = source.picked();
  ids.append(appendToModelSpace(source.db, new StayingLine({0, 0, 0}, {1, 1, 0})));
  AcDbDatabase target;
  AcDbIdMapping map;
  EXPECT_EQ(source.db.wblockCloneObjects(ids, target.modelSpaceId(), map), Acad::eOk);
  EXPECT_EQ(modelEntities(target).size(), 3u);
  EXPECT_EQ(map.destDb(), &target);
  EXPECT_EQ(map.deepCloneContext(), AcDb::kDcWblkObjects);
}

}  // namespace
