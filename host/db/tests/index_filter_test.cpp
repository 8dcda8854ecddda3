// Filters on block references, indexes on blocks, and block references drawn through them.
#include "host/db/index_filter.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <unistd.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"

namespace {

// An index that hands out the block's entities backwards (or, composed, the buffer backwards).
class ReverseIndex : public AcDbIndex {
 public:
  PXA_RX_DECLARE_MEMBERS(ReverseIndex);
  // Static, so it runs on across tests and databases; compare differences, not totals.
  static inline int rebuilds = 0;
  AcDbFilteredBlockIterator* newIterator(const AcDbFilter* filter) const override;
  Acad::ErrorStatus rebuildFull() override {
    ++rebuilds;
    return assertWriteEnabled();
  }
  Acad::ErrorStatus rebuildModified() override { return assertWriteEnabled(); }
};

class ReverseFilter : public AcDbFilter {
 public:
  PXA_RX_DECLARE_MEMBERS(ReverseFilter);
  // Names the index class to look for on the block; without such an index there the filter has no
  // effect on drawing.
  AcRxClass* indexClass() const override { return ReverseIndex::desc(); }
};

// A second filter of the same kind, so that a reference can carry two.
class SecondReverseFilter : public ReverseFilter {
 public:
  PXA_RX_DECLARE_MEMBERS(SecondReverseFilter);
};

// A filter that the reverse index does not serve.
class ForeignFilter : public AcDbFilter {
 public:
  PXA_RX_DECLARE_MEMBERS(ForeignFilter);
  // Points at the same index class as ReverseFilter without deriving from it, so an index is found
  // but its newIterator() returns null and the block is drawn in its stored order.
  AcRxClass* indexClass() const override { return ReverseIndex::desc(); }
};

// The second argument of each definition is the parent class that casts follow.
// SecondReverseFilter names ReverseFilter, which is why the cast in newIterator() lets it through.
PXA_RX_DEFINE_MEMBERS(ReverseIndex, AcDbIndex, 29, 63, 0, L"TEST_REVERSE_INDEX", L"TESTAPP")
PXA_RX_DEFINE_MEMBERS(ReverseFilter, AcDbFilter, 29, 63, 0, L"TEST_REVERSE_FILTER", L"TESTAPP")
PXA_RX_DEFINE_MEMBERS(SecondReverseFilter, ReverseFilter, 29, 63, 0, L"TEST_REVERSE_FILTER2",
                      L"TESTAPP")
PXA_RX_DEFINE_MEMBERS(ForeignFilter, AcDbFilter, 29, 63, 0, L"TEST_FOREIGN_FILTER", L"TESTAPP")

class ReverseIterator : public AcDbFilteredBlockIterator {
 public:
  explicit ReverseIterator(AcDbObjectId block) : block_(block) {}
  // Reads the block's ids unless a buffer was asked for, then reverses whatever is held. The
  // reversal waits until here because a buffer is filled before the start: ids 0 1 2 3 come out as
  // 3 2 1 0.
  Acad::ErrorStatus start() override {
    if (!buffered_) {
      Opened<AcDbBlockTableRecord> block(block_, AcDb::kForRead);
      if (block)
        for (AcDbObjectId id : block->entityIds()) ids_.append(id);
    }
    ids_.reverse();
    return Acad::eOk;
  }
  // Hands out the current id and steps on; a null id marks the end, and further calls keep
  // returning it.
  AcDbObjectId next() override { return pos_ < ids_.length() ? ids_[pos_++] : AcDbObjectId::kNull; }
  // Looks at the id that next() would give, without moving.
  AcDbObjectId id() const override {
    return pos_ < ids_.length() ? ids_[pos_] : AcDbObjectId::kNull;
  }
  Acad::ErrorStatus seek(AcDbObjectId) override { return Acad::eNotApplicable; }
  double estimatedHitFraction() const override { return 1.0; }
  Acad::ErrorStatus accepts(AcDbObjectId, bool&) const override { return Acad::eNotApplicable; }
  // The assignment is also the answer, so this agrees to buffer and at the same time makes start()
  // skip the block. It has to be called before start() to have that effect.
  bool buffersForComposition() override { return buffered_ = true; }
  Acad::ErrorStatus addToBuffer(AcDbObjectId id) override {
    ids_.append(id);
    return Acad::eOk;
  }

 private:
  AcDbObjectId block_;
  AcDbObjectIdArray ids_;
  int pos_ = 0;
  bool buffered_ = false;
};

// Refuses, with a null pointer, a filter that is not a ReverseFilter or derived from one.
// Otherwise the new iterator is not kept here, so it belongs to the caller.
AcDbFilteredBlockIterator* ReverseIndex::newIterator(const AcDbFilter* filter) const {
  if (!ReverseFilter::cast(filter)) return nullptr;
  return new ReverseIterator(objectBeingIndexedId());
}

// Runs before each test but registers once per process. A parent class goes before its child, and
// the hierarchy is built last because the casts and descriptors depend on it.
void registerClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  ReverseIndex::rxInit();
  ReverseFilter::rxInit();
  SecondReverseFilter::rxInit();
  ForeignFilter::rxInit();
  acrxBuildClassHierarchy();
}

// A block of four lines starting at x = 0, 1, 2, 3, and one reference to it in model space.
class IndexFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    registerClasses();
    fill(db);
  }

  // Takes the database as a parameter so that a test can fill further drawings beside the
  // fixture's own. The order of the appends is the order in which an unfiltered reference draws.
  static void fill(AcDbDatabase& db) {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"ROW");
    AcDbObjectId blockId;
    // Put in the table before it gets its lines, which gives the block its id and lets the lines
    // join the database as they are appended.
    blocks->add(blockId, block);
    for (int x = 0; x < 4; ++x) {
      auto* line = new AcDbLine({double(x), 0, 0}, {double(x), 1, 0});
      block->appendAcDbEntity(line);
      line->close();
    }
    block->close();
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* ref = new AcDbBlockReference({0, 0, 0}, blockId);
    space->appendAcDbEntity(ref);
    ref->close();
  }

  // Relies on fill() having put the reference in as the first entity of model space; an empty
  // space has no front().
  static AcDbObjectId referenceIn(AcDbDatabase& db) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    return space->entityIds().front();
  }

  static AcDbObjectId blockIn(AcDbDatabase& db) {
    Opened<AcDbBlockReference> ref(referenceIn(db), AcDb::kForRead);
    return ref->blockTableRecord();
  }

  // A failed assertion leaves this helper, not the calling test. After a successful add the
  // database holds the filter, so it is closed and not deleted.
  static void attach(AcDbDatabase& db, AcDbFilter* filter) {
    Opened<AcDbBlockReference> ref(referenceIn(db), AcDb::kForWrite);
    ASSERT_EQ(AcDbIndexFilterManager::addFilter(ref.get(), filter), Acad::eOk);
    filter->close();
  }

  static void index(AcDbDatabase& db) {
    Opened<AcDbBlockTableRecord> block(blockIn(db), AcDb::kForWrite);
    auto* made = new ReverseIndex;
    ASSERT_EQ(AcDbIndexFilterManager::addIndex(block.get(), made), Acad::eOk);
    made->close();
  }

  // The x of each line as the reference draws them.
  static std::vector<int> drawnOrder(AcDbDatabase& db) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    Opened<AcDbBlockReference> ref(referenceIn(db), AcDb::kForRead);
    capture.draw(ref.get());
    std::vector<int> xs;
    // Primitives stand in the list in drawing order, so the x values show the order of the
    // iterator. The cast to int loses nothing, as the lines start at whole numbers.
    for (const AcGiPrimitive& p : list.primitives)
      if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape))
        xs.push_back(int(line->points[0].x));
    return xs;
  }

  AcDbDatabase db;
};

TEST_F(IndexFilter, ReferenceDrawsThroughItsFilterOnlyWhenTheBlockHasAServingIndex) {
  struct Case {
    const char* what;
    bool filter, foreign, index;
    std::vector<int> order;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"nothing attached", false, false, false, {0, 1, 2, 3}},
           {"filter without index", true, false, false, {0, 1, 2, 3}},
           {"index without filter", false, false, true, {0, 1, 2, 3}},
           {"filter and index", true, false, true, {3, 2, 1, 0}},
           {"filter the index refuses", false, true, true, {0, 1, 2, 3}},
       }) {
    // Each row gets its own drawing, since an attached filter or index would otherwise carry over
    // into the next row.
    AcDbDatabase fresh;
    fill(fresh);
    if (c.filter) attach(fresh, new ReverseFilter);
    if (c.foreign) attach(fresh, new ForeignFilter);
    if (c.index) index(fresh);
    EXPECT_EQ(drawnOrder(fresh), c.order) << c.what;
  }
}

TEST_F(IndexFilter, ALaterFilterTakesTheEarlierResultThroughItsBuffer) {
  attach(db, new ReverseFilter);
  attach(db, new SecondReverseFilter);
  index(db);
  // The first iterator gives 3 2 1 0, which fills the buffer of the second, and its reversal gives
  // 0 1 2 3. Had the second read the block itself, the result would be 3 2 1 0.
  EXPECT_EQ(drawnOrder(db), (std::vector<int>{0, 1, 2, 3}));  // reversed twice
  {
    Opened<AcDbBlockReference> ref(referenceIn(db), AcDb::kForWrite);
    EXPECT_EQ(AcDbIndexFilterManager::removeFilter(ref.get(), SecondReverseFilter::desc()),
              Acad::eOk);
  }
  EXPECT_EQ(drawnOrder(db), (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(IndexFilter, FiltersAreFiledByClassAndReplacedRemovedAndErased) {
  attach(db, new ReverseFilter);
  AcDbObjectId second;
  {
    auto* again = new ReverseFilter;
    attach(db, again);
    second = again->objectId();
  }
  Opened<AcDbBlockReference> ref(referenceIn(db), AcDb::kForWrite);
  // The second filter has the same class and so took the place of the first.
  EXPECT_EQ(AcDbIndexFilterManager::numFilters(ref.get()), 1);
  AcDbFilter* found = nullptr;
  ASSERT_EQ(
      AcDbIndexFilterManager::getFilter(ref.get(), ReverseFilter::desc(), AcDb::kForRead, found),
      Acad::eOk);
  EXPECT_EQ(found->objectId(), second);
  found->close();
  // The pointer still holds the filter found before, so the null check below shows that a failed
  // lookup clears it.
  EXPECT_EQ(
      AcDbIndexFilterManager::getFilter(ref.get(), ForeignFilter::desc(), AcDb::kForRead, found),
      Acad::eKeyNotFound);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(AcDbIndexFilterManager::removeFilter(ref.get(), ReverseFilter::desc()), Acad::eOk);
  EXPECT_EQ(AcDbIndexFilterManager::numFilters(ref.get()), 0);
  // Removal erases the filter object itself and does not merely unlink it from the reference.
  EXPECT_TRUE(second.isErased());
  EXPECT_EQ(AcDbIndexFilterManager::removeFilter(ref.get(), ReverseFilter::desc()),
            Acad::eKeyNotFound);
}

TEST_F(IndexFilter, IndexKnowsItsBlockAndIsRebuiltByUpdateIndexes) {
  index(db);
  Opened<AcDbBlockTableRecord> block(blockIn(db), AcDb::kForRead);
  EXPECT_EQ(AcDbIndexFilterManager::numIndexes(block.get()), 1);
  AcDbIndex* found = nullptr;
  ASSERT_EQ(
      AcDbIndexFilterManager::getIndex(block.get(), ReverseIndex::desc(), AcDb::kForRead, found),
      Acad::eOk);
  EXPECT_EQ(found->objectBeingIndexedId(), blockIn(db));
  found->close();
  // Closed before the update, which has to open the block's index for writing.
  block.close();
  // An index that was not added to a block has no block to report, hence the null id.
  ReverseIndex loose;
  EXPECT_TRUE(loose.objectBeingIndexedId().isNull());

  const int before = ReverseIndex::rebuilds;
  EXPECT_EQ(AcDbIndexFilterManager::updateIndexes(&db), Acad::eOk);
  EXPECT_EQ(ReverseIndex::rebuilds, before + 1);
}

TEST_F(IndexFilter, TheIndexKeepsWhenItWasUpdatedAndTheDrawingWhenItWasSaved) {
  const AcDbDate made = db.tduupdate();
  EXPECT_GT(made.julianDay(), 2460000);  // after 2023
  index(db);
  Opened<AcDbBlockTableRecord> block(blockIn(db), AcDb::kForRead);
  AcDbIndex* found = nullptr;
  ASSERT_EQ(
      AcDbIndexFilterManager::getIndex(block.get(), ReverseIndex::desc(), AcDb::kForWrite, found),
      Acad::eOk);
  EXPECT_EQ(found->lastUpdatedAtU(), AcDbDate());
  found->setLastUpdatedAtU(made);
  EXPECT_EQ(found->lastUpdatedAtU(), made);
  found->close();
  block.close();

  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("pxa_tdu_" + std::to_string(::getpid()) + ".dwg");
  ::usleep(2000);
  ASSERT_EQ(db.saveAs(path.wstring().c_str()), Acad::eOk);
  // The short wait before the save keeps the two times apart, so the strict comparison does not
  // depend on clock resolution.
  EXPECT_LT(made, db.tduupdate());
  EXPECT_EQ(db.saveAs(L""), Acad::eInvalidInput);
  const AcDbDate saved = db.tduupdate();
  // The path is now a regular file, so nothing can be created beneath it and the save must fail;
  // the time of the last good save has to stay.
  EXPECT_NE(db.saveAs((path / "no" / "x.dwg").wstring().c_str()), Acad::eOk);
  EXPECT_EQ(db.tduupdate(), saved);
  std::filesystem::remove(path);
}

TEST_F(IndexFilter, AddingToAReferenceOpenForReadWithoutExtensionDictionaryFails) {
  Opened<AcDbBlockReference> ref(referenceIn(db), AcDb::kForRead);
  // Lives on the stack, which works because the refused add leaves it outside the database and in
  // the test's hands.
  ReverseFilter filter;
  EXPECT_NE(AcDbIndexFilterManager::addFilter(ref.get(), &filter), Acad::eOk);
  EXPECT_FALSE(filter.isDBRO());
}

TEST_F(IndexFilter, FilterAndIndexSurviveADrawingFile) {
  attach(db, new ReverseFilter);
  index(db);
  const auto dir =
      std::filesystem::temp_directory_path() / ("pxa_index_filter_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = (dir / "ordered.dwg").wstring();
  ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);
  // False asks for a database without default contents, as reading a file into it requires.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(file.c_str()), Acad::eOk);
  // The reversed order needs both objects back and still attached: losing either one would give 0
  // 1 2 3.
  EXPECT_EQ(drawnOrder(loaded), (std::vector<int>{3, 2, 1, 0}));
  std::filesystem::remove_all(dir);
}

}  // namespace
