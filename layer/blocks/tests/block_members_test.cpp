// Block members added, erased, moved, taken out and listed through a reference; a reference
// of another class whose block holds the edited one is refused.
#include "layer/blocks/block_members.h"

#include <gtest/gtest.h>
#include <numbers>

#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "layer/tests/support/command_runs.h"
#include "host/rx/rxclass.h"
#include "layer/blocks/blocks_commands.h"
#include "plandb/helpers/tests/test_drawing.h"

// A reference of a class derived from the block reference, as a multiple insert is.
class LayerTestMultiInsert : public AcDbBlockReference {
 public:
  PXA_RX_DECLARE_MEMBERS(LayerTestMultiInsert);
  using AcDbBlockReference::AcDbBlockReference;
};
PXA_RX_DEFINE_MEMBERS(LayerTestMultiInsert, AcDbBlockReference, 0, 0, 0, L"LAYER_TEST_MINSERT",
                      L"LAYER_TESTS")

namespace {

// B1 holds a line from (0,0) to (10,0) and a circle; its reference stands at (100,100), a
// quarter turn and doubled.
class BlockMembers : public ::testing::Test {
 protected:
  TestDrawing drawing;
  AcDbObjectId block, line, circle, reference;

  static void SetUpTestSuite() {
    LayerTestMultiInsert::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    block = addBlock(drawing.db, L"B1");
    line = appendToBlock(block, new AcDbLine({0, 0, 0}, {10, 0, 0}));
    circle = appendToBlock(block, new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 1));
    auto* ref = new AcDbBlockReference({100, 100, 0}, block);
    ref->setRotation(std::numbers::pi / 2);
    ref->setScaleFactors(AcGeScale3d(2, 2, 2));
    reference = appendToBlock(drawing.db.modelSpaceId(), ref);
  }
  std::vector<AcDbObjectId> members(AcDbObjectId of) {
    Opened<AcDbBlockTableRecord> record(of, AcDb::kForRead);
    return record->entityIds();
  }
  static bool erased(AcDbObjectId id) { return layer_test::isErased(id); }
  static AcGePoint3d startOf(AcDbObjectId id) {
    Opened<AcDbLine> l(id, AcDb::kForRead);
    return l->startPoint();
  }
  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    return layer_test::runCommand(command, answers);
  }
  static std::wstring handleOf(AcDbObjectId id) { return layer_test::handleOf(id); }
};

// A line goes in, in the block's own axes; a plain reference and a derived one whose block
// holds B1 stay in the drawing.
TEST_F(BlockMembers, AddMovesEntitiesInButNoReferenceThatWouldHoldTheBlock) {
  const AcDbObjectId outer = addBlock(drawing.db, L"OUTER");
  appendToBlock(outer, new AcDbBlockReference({0, 0, 0}, block));
  const AcDbObjectId other = addBlock(drawing.db, L"OTHER");
  const AcDbObjectId drawn =
      appendToBlock(drawing.db.modelSpaceId(), new AcDbLine({100, 100, 0}, {100, 120, 0}));
  const AcDbObjectId plain =
      appendToBlock(drawing.db.modelSpaceId(), new AcDbBlockReference({0, 0, 0}, other));
  const AcDbObjectId multiple =
      appendToBlock(drawing.db.modelSpaceId(), new LayerTestMultiInsert({0, 0, 0}, outer));
  const AcDbObjectId self =
      appendToBlock(drawing.db.modelSpaceId(), new LayerTestMultiInsert({5, 5, 0}, block));
  run(&layer::BlkAddEntCmd, {handleOf(reference), handleOf(drawn), handleOf(plain),
                             handleOf(multiple), handleOf(self), L""});
  EXPECT_TRUE(erased(drawn));
  EXPECT_FALSE(erased(plain) || erased(multiple) || erased(self));
  const std::vector<AcDbObjectId> now = members(block);
  ASSERT_EQ(now.size(), 3u);
  const AcGePoint3d start = startOf(now.back());  // (100,100) in the block is (0,0)...
  EXPECT_NEAR(start.x, 0, 1e-9);
  Opened<AcDbLine> added(now.back(), AcDb::kForRead);
  EXPECT_NEAR(added->endPoint().x, 10, 1e-9);  // ...and 20 up is 10 along its x axis
  EXPECT_NEAR(added->endPoint().y, 0, 1e-9);
}

// A derived reference picked as the block to edit: nothing happens.
TEST_F(BlockMembers, AddOnADerivedReferenceDoesNothing) {
  const AcDbObjectId derived =
      appendToBlock(drawing.db.modelSpaceId(), new LayerTestMultiInsert({0, 0, 0}, block));
  const AcDbObjectId drawn =
      appendToBlock(drawing.db.modelSpaceId(), new AcDbLine({0, 0, 0}, {1, 0, 0}));
  run(&layer::BlkAddEntCmd, {handleOf(derived)});
  EXPECT_FALSE(erased(drawn));
  EXPECT_EQ(members(block).size(), 2u);
}

// The line runs in the drawing from (100,100) to (100,120).
TEST_F(BlockMembers, MoveGoesByTheDisplacementAsDrawn) {
  run(&layer::BlkMovEntCmd, {L"100,110", L"0,0", L"5,0"});
  const AcGePoint3d start = startOf(line);  // 5 to the right is 2.5 down the block's y axis
  EXPECT_NEAR(start.x, 0, 1e-9);
  EXPECT_NEAR(start.y, -2.5, 1e-9);
}

TEST_F(BlockMembers, TakeOutCopiesAtTheReferencesScaleAndErasesTheMember) {
  run(&layer::BlkOutEntCmd, {L"100,110"});
  EXPECT_TRUE(erased(line));
  const std::vector<AcDbObjectId> drawn = members(drawing.db.modelSpaceId());
  Opened<AcDbLine> copy(drawn.back(), AcDb::kForRead);
  ASSERT_TRUE(copy);
  EXPECT_NEAR(copy->startPoint().distanceTo(copy->endPoint()), 20, 1e-9);
  EXPECT_NE(run(&layer::BlkOutEntCmd, {L"500,500"}).find(L"\n没有选择上!"), std::wstring::npos);
}

// In a nested block the whole nested reference is the member: erased, and not taken out.
TEST_F(BlockMembers, NestedPicksEraseTheNestedReference) {
  const AcDbObjectId inner = addBlock(drawing.db, L"INNER");
  appendToBlock(inner, new AcDbLine({0, 0, 0}, {0, 5, 0}));
  const AcDbObjectId nested = appendToBlock(block, new AcDbBlockReference({20, 0, 0}, inner));
  // INNER's line lies in the drawing from (100,140) to (90,140).
  EXPECT_NE(run(&layer::BlkOutEntCmd, {L"95,140"}).find(L"\n不能取出图块实体!"),
            std::wstring::npos);
  run(&layer::BlkDelEntCmd, {L"95,140"});
  EXPECT_TRUE(erased(nested));
  EXPECT_FALSE(erased(line));
  const AcDbObjectId loose =
      appendToBlock(drawing.db.modelSpaceId(), new AcDbLine({0, 50, 0}, {10, 50, 0}));
  EXPECT_NE(run(&layer::BlkDelEntCmd, {L"5,50"}).find(L"\n不在图块中!"), std::wstring::npos);
  EXPECT_FALSE(erased(loose));
}

TEST_F(BlockMembers, ListPrintsEachMemberOnOneLine) {
  const std::wstring said = run(&layer::ListBlkCmd, {handleOf(reference)});
  const std::wstring list = L"LINE[" + handleOf(line) + L"] CIRCLE[" + handleOf(circle) + L"] ";
  ASSERT_GE(said.size(), list.size());
  EXPECT_EQ(said.substr(said.size() - list.size()), list);
}

}  // namespace
