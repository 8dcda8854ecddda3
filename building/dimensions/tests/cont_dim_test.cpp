// ContDim as the planner runs it: the chain along the first two points' line, U and D, cancel,
// the mark block from the library drawing, and the jig's projection.
#include <gtest/gtest.h>

#include "building/dimensions/dimension_jig.h"
#include "building/dimensions/dimensions_commands.h"
#include "building/dimensions/dimensions_memory.h"
#include "building/module_state.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

// Each test gets a fresh drawing, with system variables and remembered module state reset, so the
// decimals or snaps left by one test cannot affect the next.
class ContinuousDimension : public ::testing::Test {
 protected:
  TestRegistry registry;
  TestDrawing drawing;

  void SetUp() override {
    plandb::registerClassesOnce();
    pxaResetSysVars();
    building::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetFolders();
  }
  void TearDown() override {
    pxaResetSysVars();
    plandb::resetFolders();
  }

  // Counts only what opens as an entity in model space, read anew on each call.
  std::vector<AcDbObjectId> made() {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbEntity>(id, AcDb::kForRead)) ids.push_back(id);
    return ids;
  }
  // The one chain drawn: its points.
  std::vector<AcGePoint3d> chain() {
    const std::vector<AcDbObjectId> ids = made();
    EXPECT_EQ(ids.size(), 1u);
    // EXPECT_EQ does not stop the test, so this return keeps ids[0] from being read when nothing,
    // or too much, was drawn.
    if (ids.size() != 1) return {};
    Opened<AcdbPxaDim> dim(ids[0], AcDb::kForRead);
    EXPECT_TRUE(dim);
    if (!dim) return {};
    EXPECT_EQ(CString(dim->layerName().c_str()), M_GetLayerText(L"DM-DIM", 0));
    AcGePoint3dArray points;
    dim->getVertexs(points);
    return std::vector<AcGePoint3d>(points.begin(), points.end());
  }
};

TEST(ChainLine, TheCursorIsTakenOntoTheLineThroughTheFirstPoint) {
  const double kPi = 3.14159265358979323846;
  struct Case {
    double angle;
    AcGePoint3d cursor, expected;
  };
  // At 45 degrees the cursor (10, 0) lies about 7.07 along the line, which gives (5, 5). The first
  // case also shows that the cursor's z of 3 is dropped. The comparison needs a tolerance because
  // the cosine of kPi / 2 is not exactly zero.
  for (const Case& c : {Case{0, {20, 7, 3}, {20, 0, 0}},
                        Case{kPi / 2, {5, 9, 0}, {0, 9, 0}},
                        Case{kPi / 4, {10, 0, 0}, {5, 5, 0}},
                        Case{kPi, {-3, -4, 0}, {-3, 0, 0}}}) {
    const AcGePoint3d on = building::pointOnChainLine({0, 0, 0}, c.angle, c.cursor);
    EXPECT_TRUE(on.isEqualTo(c.expected)) << c.angle << ": " << on.x << "," << on.y;
  }
}

TEST_F(ContinuousDimension, ClicksAfterTheLinePointMakeOneChainOnTheLineOfTheFirstTwoPoints) {
  // The answers marked > leave no trace in the result: the line stays at (5, 5), not (5, 6), and
  // no vertex has x = 18. Each click loses its y by projection, as (20, 3) becomes (20, 0), and
  // the final Enter drops the moving copy of (45, 0).
  ScriptedAnswers answers{L"0,0", L"10,0", L">5,6", L"5,5", L">18,2", L"20,3", L"30,-2",
                          L"45,9", L""};
  building::ContDim();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_EQ(chain(), (std::vector<AcGePoint3d>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0},
                                               {45, 0, 0}}));
  Opened<AcdbPxaDim> dim(made()[0], AcDb::kForRead);
  AcGePoint3d line;
  dim->lnpt(line);
  EXPECT_EQ(line, AcGePoint3d(5, 5, 0));
  // The command must also have brought the mark block into this drawing.
  EXPECT_FALSE(acdbSymbolLookup(drawing.db.blockTableId(), L"尺寸线").isNull());
}

TEST_F(ContinuousDimension, EnterTwiceGivesOneDimensionWithItsLineThroughTheFirstPoint) {
  // The first Enter places the line through the first point and adds the moving vertex; the second
  // ends the drag, which removes that vertex and leaves two.
  ScriptedAnswers answers{L"0,0", L"10,0", L"", L""};
  building::ContDim();
  EXPECT_EQ(chain(), (std::vector<AcGePoint3d>{{0, 0, 0}, {10, 0, 0}}));
  Opened<AcdbPxaDim> dim(made()[0], AcDb::kForRead);
  AcGePoint3d line;
  dim->lnpt(line);
  EXPECT_EQ(line, AcGePoint3d(0, 0, 0));
}

TEST_F(ContinuousDimension, UndoDropsTheLastPointButNeverTheFirstTwo) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    std::vector<AcGePoint3d> chain;
  };
  // In the first case U turns the placed (20, 0) back into the moving vertex, which the click at
  // 25 then carries to (25, 0). In the second there are three vertices, so both undos are refused.
  // In the third there are only two, and the line still waits to be placed.
  const Case cases[] = {
      {"after the third point", {L"0,0", L"10,0", L"5,5", L"20,0", L"U", L"25,0", L""},
       {{0, 0, 0}, {10, 0, 0}, {25, 0, 0}}},
      {"with only the moving point left", {L"0,0", L"10,0", L"5,5", L"U", L"U", L""},
       {{0, 0, 0}, {10, 0, 0}}},
      {"before the line is placed", {L"0,0", L"10,0", L"U", L"", L""}, {{0, 0, 0}, {10, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedAnswers answers(c.answers);
    building::ContDim();
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_EQ(chain(), c.chain);
    // The cases share one drawing and chain() expects a single entity, so each case must erase its
    // own result.
    for (AcDbObjectId id : made()) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      entity->erase();
    }
  }
}

TEST_F(ContinuousDimension, DecimalsAreRememberedAsTypedForTheNextRun) {
  // 20 lies above the entity's limit of 16, which shows that the memory keeps the typed number and
  // not the one the entity holds. The command copies it back after the drag, whether that ended
  // with Enter or not.
  ScriptedAnswers answers{L"0,0", L"10,0", L"5,5", L"D", L"20", L""};
  building::ContDim();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_EQ(building::dimensionsMemory().decimals, 20);
  EXPECT_EQ(chain().size(), 2u);
}

TEST_F(ContinuousDimension, CancelLeavesNothingAndRestoresTheSnaps) {
  // The value 4 differs from the snaps the command sets for itself, so finding it again proves
  // that they were restored and not merely left alone.
  M_SetSysVar(L"osmode", 4);
  ScriptedAnswers answers{L"0,0", L"10,0", L"5,5", L"20,0", L"*cancel*"};
  building::ContDim();
  EXPECT_EQ(answers.remaining(), 0u);
  // By the time of the cancel a third point had been placed, but the dimension is appended only
  // after Enter, so nothing has to be erased.
  EXPECT_TRUE(made().empty());
  int osmode = 0;
  M_GetSysVar(L"osmode", osmode);
  EXPECT_EQ(osmode, 4);
}

TEST_F(ContinuousDimension, WithoutTheLibraryDrawingTheCommandEndsSilently) {
  TemporaryFolder empty{L"no-library"};
  registry.set(L"pxadir", empty.path());
  plandb::resetFolders();
  // The block is looked up before the first point is asked for, so the one answer must remain
  // unused. Asking first would consume it and fail the count below.
  ScriptedAnswers answers{L"0,0"};
  building::ContDim();
  EXPECT_EQ(answers.remaining(), 1u);
  EXPECT_TRUE(made().empty());
}

}  // namespace
