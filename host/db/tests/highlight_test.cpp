// Highlighted paths: an entity alone, or a piece reached through the references that hold it.
#include "host/db/highlight.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"

namespace {

// A line that is never shown highlighted, as some classes refuse.
class UnlitLine : public AcDbLine {
 public:
  using AcDbLine::AcDbLine;

 protected:
  // Reports success without recording anything, so callers cannot tell from the status that no
  // path was added.
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath&, bool) const override {
    return Acad::eOk;
  }
};

TEST(Highlight, AnEntityIsHighlightedThroughItsClassAndEachChangeIsCounted) {
  AcDbDatabase db;
  AcDbObjectId ids[2];
  AcDbEntity* entities[2] = {new AcDbLine({0, 0, 0}, {1, 0, 0}),
                             new UnlitLine({0, 1, 0}, {1, 1, 0})};
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < 2; ++i) {
      space->appendAcDbEntity(ids[i], entities[i]);
      // Closed here because an entity stays open after the append, and the read opens below need
      // it free.
      entities[i]->close();
    }
  }
  // The record takes no database and outlives a test, so it is emptied first, and the change count
  // is compared by difference.
  pxaClearHighlights();
  const std::uint64_t before = pxaHighlightChanges();
  Opened<AcDbEntity> line(ids[0], AcDb::kForRead), unlit(ids[1], AcDb::kForRead);
  EXPECT_EQ(line->highlight(), Acad::eOk);
  EXPECT_EQ(line->highlight(), Acad::eOk);  // once
  EXPECT_EQ(unlit->highlight(), Acad::eOk);
  ASSERT_EQ(pxaHighlightedPaths().size(), 1u);
  EXPECT_EQ(pxaHighlightedPaths()[0].objectIds(), AcDbObjectIdArray{ids[0]});
  // Three calls make one change: the repeat finds its path already recorded, and the unlit line
  // records none.
  EXPECT_EQ(pxaHighlightChanges(), before + 1);
  // The piece of a path goes alone; unhighlighting the whole leaves it.
  const AcDbFullSubentPath piece(AcDbObjectIdArray{ids[0], ids[1]}, AcDbSubentId());
  line->highlight(piece);
  line->unhighlight();
  ASSERT_EQ(pxaHighlightedPaths().size(), 1u);
  EXPECT_EQ(pxaHighlightedPaths()[0], piece);
  line->unhighlight();  // nothing changes
  // The three changes are the line going in, the piece going in and the line coming out.
  EXPECT_EQ(pxaHighlightChanges(), before + 3);
  pxaClearHighlights();
}

TEST(Highlight, PathsAreRecordedOnceAndTakenOutAgain) {
  AcDbDatabase db;
  auto add = [&](AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  };
  const AcDbObjectId container = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId inner = add(new AcDbLine({0, 1, 0}, {1, 1, 0}));
  pxaClearHighlights();
  Opened<AcDbEntity> line(container, AcDb::kForRead);
  const AcDbFullSubentPath nested(AcDbObjectIdArray{container, inner},
                                  AcDbSubentId(AcDb::kClassSubentType, 1001));
  // The null subentity stands for the entity as a whole and is recorded as the one-id path checked
  // below.
  pxaHighlightPath(*line.get(), kNullSubent);
  pxaHighlightPath(*line.get(), nested);
  // The same path again is a duplicate and leaves two records, not three.
  pxaHighlightPath(*line.get(), nested);
  ASSERT_EQ(pxaHighlightedPaths().size(), 2u);
  EXPECT_EQ(pxaHighlightedPaths()[0].objectIds(), AcDbObjectIdArray{container});
  EXPECT_EQ(pxaHighlightedPaths()[1], nested);
  pxaUnhighlightPath(*line.get(), kNullSubent);
  ASSERT_EQ(pxaHighlightedPaths().size(), 1u);
  // Index 1001 belongs to the nested path, so removing the container's own path left the longer
  // one alone.
  EXPECT_EQ(pxaHighlightedPaths()[0].subentId().index(), 1001);
  pxaClearHighlights();
}

}  // namespace
