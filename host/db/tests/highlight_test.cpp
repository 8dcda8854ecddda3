// Highlighted paths: an entity alone, or a piece reached through the references that hold it.
#include "host/db/highlight.h"

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"

namespace {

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
  pxaHighlightPath(*line.get(), kNullSubent);
  pxaHighlightPath(*line.get(), nested);
  pxaHighlightPath(*line.get(), nested);
  ASSERT_EQ(pxaHighlightedPaths().size(), 2u);
  EXPECT_EQ(pxaHighlightedPaths()[0].objectIds(), AcDbObjectIdArray{container});
  EXPECT_EQ(pxaHighlightedPaths()[1], nested);
  pxaUnhighlightPath(*line.get(), kNullSubent);
  ASSERT_EQ(pxaHighlightedPaths().size(), 1u);
  EXPECT_EQ(pxaHighlightedPaths()[0].subentId().index(), 1001);
  pxaClearHighlights();
}

}  // namespace
