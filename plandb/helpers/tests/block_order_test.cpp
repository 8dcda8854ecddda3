// Draw order of a block's entities for one block reference.
#include "plandb/helpers/block_order.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/class_table.h"

// A filter of another kind, which the draw-order index does not serve.
class PlandbTestOtherFilter : public AcDbFilter {
 public:
  PXA_RX_DECLARE_MEMBERS(PlandbTestOtherFilter);
  // Names the draw-order index although this filter is not a draw-order one, so an index that
  // refuses it must be going by the filter's own class.
  AcRxClass* indexClass() const override { return AcdbPxaBlkOrdInd::desc(); }
};
PXA_RX_DEFINE_MEMBERS(PlandbTestOtherFilter, AcDbFilter, 0, 0, 0, L"PLANDB_TEST_FILTER",
                      L"PLANDB_TESTS")

namespace {

using T = AcDbDwgItemType;

// Block "ROW" with the lines A, B, C, D (at x = 0, 1, 2, 3) and a reference to it carrying a
// draw-order filter, the block carrying the draw-order index.
class BlockOrder : public ::testing::Test {
 protected:
  // The classes are registered before the hierarchy is built, because building it links the
  // classes known by then. The block is filled last, since it creates objects of those classes.
  void SetUp() override {
    plandb::registerClasses(plandb::classTable());
    PlandbTestOtherFilter::rxInit();
    acrxBuildClassHierarchy();
    fill(db, lines);
    reference = referenceIn(db);
  }

  // Static, with the database and the id array passed in, so a test can build a second drawing
  // like the fixture's.
  static void fill(AcDbDatabase& db, AcDbObjectId (&lines)[4]) {
    AcDbObjectId blockId;
    {
      Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
      auto* block = new AcDbBlockTableRecord;
      block->setName(L"ROW");
      blocks->add(blockId, block);
      for (int x = 0; x < 4; ++x) {
        auto* line = new AcDbLine({double(x), 0, 0}, {double(x), 1, 0});
        block->appendAcDbEntity(lines[x], line);
        line->close();
      }
      // The index goes on the block definition and the filter on the reference. Each new object is
      // closed here after it is attached.
      auto* index = new AcdbPxaBlkOrdInd;
      EXPECT_EQ(AcDbIndexFilterManager::addIndex(block, index), Acad::eOk);
      index->close();
      block->close();
    }
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* ref = new AcDbBlockReference({0, 0, 0}, blockId);
    space->appendAcDbEntity(ref);
    auto* filter = new AcdbPxaBlkOrdFlt;
    EXPECT_EQ(AcDbIndexFilterManager::addFilter(ref, filter), Acad::eOk);
    filter->close();
    ref->close();
  }

  static AcDbObjectId referenceIn(AcDbDatabase& db) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    // The front entity is the reference because fill puts nothing else into model space.
    return space->entityIds().front();
  }

  // Runs `change` on the reference's filter open for write.
  template <class Change>
  void withFilter(Change change) {
    // Read access to the reference is enough, as only the filter itself is opened for write.
    Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
    AcDbFilter* filter = nullptr;
    ASSERT_EQ(AcDbIndexFilterManager::getFilter(ref.get(), AcdbPxaBlkOrdFlt::desc(),
                                                AcDb::kForWrite, filter),
              Acad::eOk);
    change(*AcdbPxaBlkOrdFlt::cast(filter));
    filter->close();
  }

  // A new iterator of the block's index for the reference's filter, which stays open for read
  // while the iterator lives.
  struct Traversal {
    AcDbFilter* filter = nullptr;
    std::unique_ptr<AcDbFilteredBlockIterator> it;
    ~Traversal() {
      // The iterator goes first because it was made from the filter, which must still be open
      // until then.
      it.reset();
      if (filter) filter->close();
    }
  };
  std::unique_ptr<Traversal> traversal() {
    auto t = std::make_unique<Traversal>();
    Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
    AcDbIndexFilterManager::getFilter(ref.get(), AcdbPxaBlkOrdFlt::desc(), AcDb::kForRead,
                                      t->filter);
    Opened<AcDbBlockTableRecord> block(ref->blockTableRecord(), AcDb::kForRead);
    AcDbIndex* index = nullptr;
    AcDbIndexFilterManager::getIndex(block.get(), AcdbPxaBlkOrdInd::desc(), AcDb::kForRead, index);
    // The iterator stays null when either the filter or the index is not found, which the tests
    // can check for.
    if (t->filter && index) t->it.reset(index->newIterator(t->filter));
    // The index is closed at once, while the iterator lives on with the open filter.
    if (index) index->close();
    return t;
  }

  // Letters of the ids an iterator hands out after start.
  std::string letters(AcDbFilteredBlockIterator& it) {
    std::string out;
    // A null id marks the end of the traversal.
    for (AcDbObjectId id = it.next(); !id.isNull(); id = it.next()) out += letter(id);
    return out;
  }
  char letter(AcDbObjectId id) const {
    for (int i = 0; i < 4; ++i)
      if (lines[i] == id) return char('A' + i);
    return '?';
  }

  // Letters of the lines in the order the reference draws them.
  static std::string drawn(AcDbDatabase& db) {
    // Captures what drawing the reference gives out and names each line by the x of its first
    // point, 0 to 3 for A to D. No stored ids are needed, so it also works on a drawing read from
    // a file.
    AcGiDisplayList list;
    AcGiCapture capture(list);
    Opened<AcDbBlockReference> ref(referenceIn(db), AcDb::kForRead);
    capture.draw(ref.get());
    std::string out;
    for (const AcGiPrimitive& p : list.primitives)
      if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape))
        out += char('A' + int(line->points[0].x));
    return out;
  }

  AcDbDatabase db;
  AcDbObjectId lines[4];
  AcDbObjectId reference;
};

TEST_F(BlockOrder, MovesGiveTheOrderOfTheTraversal) {
  // Moves: 't' to top, 'b' to bottom, 'e' erase the entity.
  struct Case {
    const char* moves;
    const char* order;
  };
  // In "bC bD tA" the later move to the bottom goes lowest, so D and C come first, then the
  // unmoved B, then A on top. In "tB tA tB" the second move of B takes it out of the top list and
  // puts it back after A, giving CDAB.
  for (const Case& c : std::initializer_list<Case>{
           {"", "ABCD"},
           {"bC bD tA", "DCBA"},
           {"bA tA", "BCDA"},  // from the bottom list to the end of the top list
           {"tB tB", "ACDB"},  // once in the top list, at its end
           {"tB tA tB", "CDAB"},
           {"bB bC tA eC", "BDA"},  // an erased bottom entry is passed over
           {"tD bA", "ABCD"},
       }) {
    SCOPED_TRACE(c.moves);
    AcDbDatabase fresh;
    // Overwrites the ids in lines with those of the fresh drawing. The reference must follow,
    // because withFilter and traversal work through it.
    fill(fresh, lines);
    reference = referenceIn(fresh);
    const std::string moves = c.moves;
    // A move is two characters and a space, hence the step of 3. The bound makes the empty string
    // run no move.
    for (size_t i = 0; i + 1 < moves.size(); i += 3) {
      AcDbObjectId id = lines[moves[i + 1] - 'A'];
      if (moves[i] == 'e') {
        Opened<AcDbEntity> entity(id, AcDb::kForWrite);
        entity->erase();
        continue;
      }
      withFilter([&](AcdbPxaBlkOrdFlt& f) {
        EXPECT_EQ(moves[i] == 't' ? f.moveToTop(id) : f.moveToBottom(id), Acad::eOk);
      });
    }
    auto t = traversal();
    ASSERT_NE(t->it, nullptr);
    ASSERT_EQ(t->it->start(), Acad::eOk);
    EXPECT_EQ(letters(*t->it), c.order);
    // The drawn picture must agree with the iterator's order, so the index is tested both directly
    // and through drawing.
    EXPECT_EQ(drawn(fresh), c.order);
  }
}

TEST_F(BlockOrder, FilterListsKeepTheOrderOfTheMoves) {
  withFilter([&](AcdbPxaBlkOrdFlt& f) {
    f.moveToTop(lines[1]);
    f.moveToBottom(lines[2]);
    f.moveToTop(lines[0]);
    // C was sent to the bottom before. Moving it to the top must take it out of the bottom list,
    // which is then empty.
    f.moveToTop(lines[2]);
    EXPECT_EQ(f.sentToTop(), (AcDbObjectIdArray{lines[1], lines[0], lines[2]}));
    EXPECT_TRUE(f.sentToBottom().isEmpty());
  });
  // A filter open for read refuses a move.
  Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
  AcDbFilter* filter = nullptr;
  AcDbIndexFilterManager::getFilter(ref.get(), AcdbPxaBlkOrdFlt::desc(), AcDb::kForRead, filter);
  // Checks the error as well as the list, so a refused move must leave no trace.
  EXPECT_EQ(AcdbPxaBlkOrdFlt::cast(filter)->moveToBottom(lines[3]), Acad::eNotOpenForWrite);
  EXPECT_TRUE(AcdbPxaBlkOrdFlt::cast(filter)->sentToBottom().isEmpty());
  filter->close();
}

// With D at the bottom the order is D, A, B, C. The id call shows the current entry without moving
// on, while next returns it and then advances: after seeking B, next gives B and id gives C.
TEST_F(BlockOrder, IteratorPositionsAndAnswers) {
  withFilter([&](AcdbPxaBlkOrdFlt& f) { f.moveToBottom(lines[3]); });
  auto t = traversal();
  AcDbFilteredBlockIterator& it = *t->it;
  ASSERT_EQ(it.start(), Acad::eOk);
  EXPECT_EQ(it.id(), lines[3]);
  EXPECT_EQ(it.seek(lines[1]), Acad::eOk);
  EXPECT_EQ(it.next(), lines[1]);
  EXPECT_EQ(it.id(), lines[2]);
  // The reference is not an entity of the block, so the seek fails and the position stays at C.
  EXPECT_EQ(it.seek(reference), Acad::eKeyNotFound);
  EXPECT_EQ(it.id(), lines[2]);
  it.next();
  EXPECT_TRUE(it.next().isNull());  // past the end
  EXPECT_TRUE(it.id().isNull());
  EXPECT_TRUE(it.next().isNull());
  EXPECT_EQ(it.estimatedHitFraction(), 1.0);
  bool passes = true;
  EXPECT_EQ(it.accepts(lines[0], passes), Acad::eNotApplicable);
  // The flag keeps the value it had before the call.
  EXPECT_TRUE(passes);
  ASSERT_EQ(it.start(), Acad::eOk);  // a second start orders the same way
  EXPECT_EQ(letters(it), "DABC");
}

// The buffer gets A, C, B. D is never buffered, so its place at the bottom brings it no entry. C
// and B have no move and keep the buffer's order, and A goes on top: CBA.
TEST_F(BlockOrder, ComposedIteratorOrdersOnlyTheBufferedIds) {
  withFilter([&](AcdbPxaBlkOrdFlt& f) {
    f.moveToTop(lines[0]);
    f.moveToBottom(lines[3]);
  });
  auto t = traversal();
  EXPECT_TRUE(t->it->buffersForComposition());
  for (int i : {0, 2, 1}) EXPECT_EQ(t->it->addToBuffer(lines[i]), Acad::eOk);
  ASSERT_EQ(t->it->start(), Acad::eOk);
  EXPECT_EQ(letters(*t->it), "CBA");
}

TEST_F(BlockOrder, IndexServesOnlyDrawOrderFilters) {
  AcdbPxaBlkOrdInd index;
  PlandbTestOtherFilter other;
  AcdbPxaBlkOrdFlt order;
  EXPECT_EQ(index.newIterator(&other), nullptr);
  EXPECT_EQ(index.newIterator(nullptr), nullptr);
  // A draw-order filter is accepted even when neither it nor the index belongs to a block.
  std::unique_ptr<AcDbFilteredBlockIterator> it(index.newIterator(&order));
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->start(), Acad::eOk);  // no block: nothing to hand out
  EXPECT_TRUE(it->next().isNull());
  EXPECT_EQ(order.indexClass(), AcdbPxaBlkOrdInd::desc());
  EXPECT_EQ(index.rebuildFull(), Acad::eOk);  // a new object counts as open for write
  EXPECT_EQ(index.rebuildModified(), Acad::eOk);
}

TEST_F(BlockOrder, FilterRecordItemsAndRoundTrip) {
  AcdbPxaBlkOrdFlt filter;
  filter.moveToTop(lines[2]);
  filter.moveToTop(lines[0]);
  RecordingDwgFiler base(&db), written(&db);
  // The qualified call writes only the base class's fields. Their count is then cut from the front
  // of the full record, leaving the filter's own items.
  filter.AcDbObject::dwgOutFields(&base);
  ASSERT_EQ(filter.dwgOutFields(&written), Acad::eOk);
  std::vector<T> items = written.itemTypes();
  items.erase(items.begin(), items.begin() + static_cast<long>(base.itemTypes().size()));
  // What remains is the version, the top count with its two ids, and the bottom count, which has
  // no ids after it.
  EXPECT_EQ(items, (std::vector<T>{T::kInt16, T::kUInt32, T::kSoftPointerId, T::kSoftPointerId,
                                   T::kUInt32}));

  AcdbPxaBlkOrdFlt copy;
  copy.moveToBottom(lines[1]);  // replaced by what is read
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(copy.dwgInFields(&reader), Acad::eOk);
  EXPECT_EQ(copy.sentToTop(), filter.sentToTop());
  EXPECT_TRUE(copy.sentToBottom().isEmpty());
}

// The record is written by hand so that it can hold a null id and other version numbers. The list
// read starts with D in it, which tells a replaced list from an untouched one.
TEST_F(BlockOrder, NullIdsAreDroppedAndNewerVersionsAnswer301) {
  struct Case {
    Adesk::Int16 version;
    Acad::ErrorStatus status;
    AcDbObjectIdArray top;
  };
  for (const Case& c : std::initializer_list<Case>{
           {401, Acad::eOk, {lines[0]}},
           {400, Acad::eOk, {lines[0]}},
           {402, Acad::eMakeMeProxy, {lines[3]}},  // left as it was
       }) {
    AcdbPxaBlkOrdFlt filter;
    RecordingDwgFiler written(&db);
    // The base fields come first because dwgInFields reads them before the filter's own.
    filter.AcDbObject::dwgOutFields(&written);
    written.writeInt16(c.version);
    // The count of 2 includes the null id, so reading must consume both entries and keep one.
    written.writeUInt32(2);
    written.writeSoftPointerId(lines[0]);
    written.writeSoftPointerId(AcDbObjectId::kNull);
    written.writeUInt32(0);
    AcdbPxaBlkOrdFlt read;
    read.moveToTop(lines[3]);
    AcDbBufferFiler reader = written.reader();
    EXPECT_EQ(read.dwgInFields(&reader), c.status) << c.version;
    EXPECT_EQ(read.sentToTop(), c.top) << c.version;

    // The index checks its version by the same limit: 400 and 401 are read, 402 is refused.
    AcdbPxaBlkOrdInd index;
    RecordingDwgFiler indexWritten(&db);
    index.AcDbObject::dwgOutFields(&indexWritten);
    indexWritten.writeInt16(c.version);
    AcDbBufferFiler indexReader = indexWritten.reader();
    EXPECT_EQ(AcdbPxaBlkOrdInd().dwgInFields(&indexReader), c.status) << c.version;
  }
}

TEST_F(BlockOrder, OrderSurvivesTheDrawingFile) {
  withFilter([&](AcdbPxaBlkOrdFlt& f) {
    f.moveToTop(lines[0]);
    f.moveToBottom(lines[2]);
  });
  // The process id in the folder name keeps test runs at the same time apart.
  const auto dir =
      std::filesystem::temp_directory_path() / ("pxa_block_order_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = (dir / "ordered.dwg").wstring();
  ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);
  // Built without the default contents, as a database must be before a drawing is read into it.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(file.c_str()), Acad::eOk);
  // C at the bottom, the unmoved B and D in block order, then A on top. The loaded drawing can
  // give this only if index, filter and their ids all came back.
  EXPECT_EQ(drawn(loaded), "CBDA");
  std::filesystem::remove_all(dir);
}

}  // namespace
