/*
 * Checks how entities enter and leave a drawing: M_Append picks the space from the drawing's
 * modes, M_AppendToPaper ignores them, SpaceAppender holds one space open over several appends,
 * and M_DelEnt erases after a class check. After a successful append the database owns the entity,
 * but it stays open for write until the caller closes it. After a refusal the entity remains the
 * caller's. The fixture registers the test entity classes before each test.
 */
#include "plandb/helpers/entity_creation.h"

#include <gtest/gtest.h>
#include <vector>

#include "host/db/opened.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_entity.h"

namespace {

class EntityCreation : public ::testing::Test {
 protected:
  void SetUp() override { registerTestEntities(); }
  TestDrawing drawing;
};

TEST_F(EntityCreation, AppendChoosesTheSpaceByTilemodeAndViewport) {
  struct Case {
    bool tilemode;
    short cvport;
    bool paper;
  };
  // Paper space is chosen only with tilemode off and viewport 1; each other pair shown goes to
  // model space.
  for (const Case& c : std::initializer_list<Case>{
           {false, 1, true}, {false, 2, false}, {true, 1, false}, {true, 3, false}}) {
    drawing.db.setTilemode(c.tilemode);
    drawing.db.setCvport(c.cvport);
    auto* mark = new PlandbTestMark;
    AcDbObjectId id;
    ASSERT_EQ(M_Append(mark, id), 1);
    EXPECT_EQ(mark->objectId(), id);
    EXPECT_TRUE(mark->isWriteEnabled());  // still open for the caller
    EXPECT_EQ(mark->blockId(), c.paper ? drawing.db.paperSpaceId() : drawing.db.modelSpaceId())
        << c.tilemode << ' ' << c.cvport;
    mark->close();
  }
}

TEST_F(EntityCreation, PaperSpaceWhateverTheModes) {
  auto* mark = new PlandbTestMark;
  AcDbObjectId id;
  ASSERT_EQ(M_AppendToPaper(mark, id), 1);
  EXPECT_EQ(mark->blockId(), drawing.db.paperSpaceId());
  mark->close();
}

TEST_F(EntityCreation, TheAppendedEntityStaysOpenUntilTheCallerClosesIt) {
  auto* mark = new PlandbTestMark;
  ASSERT_EQ(M_Append(mark), 1);
  AcDbEntity* again = nullptr;
  // The entity is still open for write from the append, so a second open must fail until close().
  EXPECT_NE(acdbOpenAcDbEntity(again, mark->objectId(), AcDb::kForRead), Acad::eOk);
  mark->close();
  EXPECT_EQ(acdbOpenAcDbEntity(again, mark->objectId(), AcDb::kForRead), Acad::eOk);
  again->close();
}

TEST_F(EntityCreation, AppendWithANameNeverDisownsAnAppendedEntity) {
  auto* mark = new PlandbTestMark;
  // The name starts as a non-zero filler, so the check on the id proves that M_Append wrote it.
  ads_name name = {7, 7};
  ASSERT_EQ(M_Append(mark, name), 1);
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, name), Acad::eOk);
  EXPECT_EQ(id, mark->objectId());
  mark->close();

  EXPECT_EQ(M_Append(static_cast<AcDbEntity*>(nullptr), name), 0);
  auto* twice = new PlandbTestMark;
  ASSERT_EQ(M_Append(twice), 1);
  twice->close();
  AcDbEntity* opened = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(opened, twice->objectId(), AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(M_Append(opened, name), 0);  // already in the database: refused, still the caller's
  opened->close();
}

TEST_F(EntityCreation, WithoutADrawingNothingIsAppended) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // An entity on the stack works here only because the append is refused; a database would take
  // ownership and free it later.
  PlandbTestMark mark;
  AcDbObjectId id;
  EXPECT_EQ(M_Append(&mark, id), 0);
  EXPECT_TRUE(id.isNull());
  EXPECT_FALSE(mark.isDBRO());
}

// The appender keeps the space open between appends: a single append waits for close(), and the
// appender opens the space again after it. Everything lands in order.
TEST_F(EntityCreation, AnAppenderHoldsTheSpaceUntilClosed) {
  std::vector<AcDbObjectId> made;
  auto closed = [&made](AcDbEntity* e, AcDbObjectId id) {
    made.push_back(id);
    e->close();
  };
  SpaceAppender space;
  for (int i = 0; i < 2; ++i) {
    auto* mark = new PlandbTestMark;
    AcDbObjectId id;
    ASSERT_EQ(space.append(mark, id), 1);
    closed(mark, id);
  }
  // While the appender holds the space open, a single append cannot open it and is refused, so
  // this mark can also live on the stack.
  PlandbTestMark refused;
  AcDbObjectId none;
  EXPECT_EQ(M_Append(&refused, none), 0);
  space.close();
  // The single append goes first, while the space is closed; the appender then opens it again by
  // itself.
  for (bool single : {true, false}) {
    auto* mark = new PlandbTestMark;
    AcDbObjectId id;
    ASSERT_EQ(single ? M_Append(mark, id) : space.append(mark, id), 1);
    closed(mark, id);
  }
  // The appender must let go of the space before it is opened for read below.
  space.close();
  Opened<AcDbBlockTableRecord> model(drawing.db.modelSpaceId(), AcDb::kForRead);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->entityIds(), made);
}

TEST_F(EntityCreation, DeleteChecksTheClassIgnoringCase) {
  auto append = [](AcDbEntity* e) {
    AcDbObjectId id;
    M_Append(e, id);
    e->close();
    return id;
  };
  const AcDbObjectId mark = append(new PlandbTestMark);
  const AcDbObjectId other = append(new PlandbTestOther);
  // The class differs, so the entity survives and can still be erased by name at the end.
  EXPECT_EQ(M_DelEnt(other, L"plandbtestmark"), 0);
  EXPECT_EQ(M_DelEnt(mark, L"PLANDBTESTMARK"), 1);
  EXPECT_EQ(M_DelEnt(mark, L""), 0);  // erased already: it does not open
  ads_name name;
  acdbGetAdsName(name, other);
  EXPECT_EQ(M_DelEnt(name, L""), 1);
  ads_name nothing = {0, 0};
  EXPECT_EQ(M_DelEnt(nothing, L""), 0);
}

}  // namespace
