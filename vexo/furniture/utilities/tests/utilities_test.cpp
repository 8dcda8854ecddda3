// The drawing utilities: a folder's drawings as blocks, the coordinate system along a line, and
// purging.
#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "vexo/commands.h"
#include "vexo/furniture/utilities/folder_drawings.h"
#include "vexo/furniture/utilities/utilities_commands.h"
#include "vexo/module_state.h"

namespace {

// Registers the module's commands around each test, so that a test can run them by name on the
// test drawing. Module state is reset first, so that nothing remembered from an earlier test
// carries over.
class Utilities : public RunnerTest {
 protected:
  TestDrawing drawing;
  CapturedOutput out;
  TemporaryFolder folder{L"vexo-utilities"};

  void SetUp() override {
    plandb::registerClassesOnce();
    vexo::resetModuleState();
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
  }
  void TearDown() override { pxaRemoveCommandGroup(vexo::kCommandGroup); }

  // A drawing file holding one line.
  void writeDrawing(const CString& path) {
    // A default-constructed database comes with a model space, which the line needs as its owner.
    AcDbDatabase source;
    {
      Opened<AcDbBlockTableRecord> space(source.modelSpaceId(), AcDb::kForWrite);
      auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
      ASSERT_EQ(space->appendAcDbEntity(line.get()), Acad::eOk);
      // After the append the database owns the line, so it is released and closed, not deleted.
      line.release()->close();
    }
    ASSERT_EQ(source.saveAs(path), Acad::eOk) << path.GetString();
  }
  // The folder of the examples: plan.dwg, road.DWG, .hidden.dwg, notes.txt, old/site.dwg and
  // old/older/deep.dwg.
  void writeFolder() {
    makeFolders((folder.path() + L"/old/older").GetString());
    for (const wchar_t* name :
         {L"/plan.dwg", L"/road.DWG", L"/.hidden.dwg", L"/old/site.dwg", L"/old/older/deep.dwg"})
      writeDrawing(folder.path() + name);
    // This is a full drawing under another extension, so a block named after it would show that
    // the file mask was not applied.
    writeDrawing(folder.path() + L"/notes.txt");
  }
  std::set<CString> blocks() const {
    std::set<CString> names;
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
      std::wstring name;
      if (!record || record->getName(name) != Acad::eOk) continue;
      // Layout blocks such as *Model_Space and anonymous blocks begin with an asterisk; leaving
      // them out keeps the result to the named blocks.
      if (name[0] != L'*') names.insert(CString(name.c_str()));
    }
    return names;
  }
  // Counts the block references in model space and checks on the way that each stands at the
  // origin; entities of other kinds do not open as a reference and are passed over.
  int references() const {
    int count = 0;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbBlockReference> r(id, AcDb::kForRead); r) {
        EXPECT_TRUE(r->position().isEqualTo(AcGePoint3d::kOrigin));
        ++count;
      }
    return count;
  }
  // Hands the entity to the drawing and closes it, so that a command can open it by the returned
  // id. The caller gives up ownership with the call.
  AcDbObjectId append(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    entity->close();
    return id;
  }
  static AcGeVector3d ucsX() {
    resbuf rb{};
    // UCSXDIR is the X axis of the current coordinate system in world coordinates, returned as a
    // point in the resbuf.
    acedGetVar(L"UCSXDIR", &rb);
    return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]};
  }
};

TEST_F(Utilities, AFolderDefinesItsDrawingsAndOnlyRecursionOneTakesTheSubfolders) {
  writeFolder();
  struct Case {
    int recurse, show;
    std::set<CString> blocks;
    int references;
  } cases[] = {
      {0, 0, {L"plan", L"road"}, 0},
      {2, 2, {L"plan", L"road"}, 2},  // only 1 recurses; anything but 0 shows
      {1, 0, {L"plan", L"road", L"site", L"deep"}, 0},
      {1, 1, {L"plan", L"road", L"site", L"deep"}, 4},
  };
  for (const Case& c : cases) {
    // A new drawing for each case keeps the blocks and references of earlier cases out of the
    // counts. It has to be the working database, since that is where the insert writes.
    TestDrawing fresh;
    AcDbDatabase& db = fresh.db;
    vexo::InsertFolderDrawings(folder.path(), c.recurse, c.show);
    std::set<CString> names;
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
      std::wstring name;
      if (!record || record->getName(name) != Acad::eOk) continue;
      if (name[0] != L'*') names.insert(CString(name.c_str()));
    }
    EXPECT_EQ(names, c.blocks) << c.recurse << " " << c.show;
    int placed = 0;
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbBlockReference> r(id, AcDb::kForRead); r) ++placed;
    EXPECT_EQ(placed, c.references) << c.recurse << " " << c.show;
  }
}

TEST_F(Utilities, InallAsksForTheFolderAndBothFlags) {
  writeFolder();
  const std::wstring chosen = L"folder " + std::wstring(folder.path().GetString());
  play({chosen.c_str()});
  // The answers are recursion 0, then show 1. Swapped, they would give four blocks and no
  // reference, so two blocks with two references also prove the order of the questions.
  ScriptedAnswers scripted({L"0", L"1"});
  pxaRunCommandLine(L"inall");
  EXPECT_EQ(blocks(), (std::set<CString>{L"plan", L"road"})) << transcript();
  EXPECT_EQ(references(), 2);
}

TEST_F(Utilities, TheLineDirectionGoesFromStartToEndAndIsZeroForOtherKinds) {
  // The polyline runs along the same diagonal as the first line, so its 0 comes from its kind and
  // not from its geometry.
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->addVertexAt(0, AcGePoint2d(0, 0));
  polyline->addVertexAt(1, AcGePoint2d(10, 10));
  struct Case {
    AcDbObjectId id;
    double degrees;
  } cases[] = {
      {append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0))), 45},
      {append(new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(0, 0, 0))), 225},
      {append(polyline.release()), 0},
      {AcDbObjectId(), 0},
  };
  // The second line runs from 10,10 to 0,0, a vector of -10,-10, which lies at 180 + 45 = 225
  // degrees.
  for (const Case& c : cases) EXPECT_NEAR(vexo::LineDirection(c.id), c.degrees, 1e-9);
}

TEST_F(Utilities, ChgucsTurnsTheSystemAlongThePickedLineFromTheWorld) {
  pxaResetSysVars();
  append(new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(0, 0, 0)));
  {
    ScriptedAnswers scripted({L"5,5"});
    pxaRunCommandLine(L"chgucs");
  }
  const double a = 225 * M_PI / 180;
  EXPECT_TRUE(ucsX().isEqualTo(AcGeVector3d(std::cos(a), std::sin(a), 0))) << out.text();
  {
    // Turning from the already turned system would add up to 450 degrees, an X axis of (0, 1, 0);
    // an unchanged 225 degrees shows that the turn starts from the world.
    ScriptedAnswers scripted({L"0,0"});  // the line's start: the turn is from the world again
    pxaRunCommandLine(L"chgucs");
  }
  EXPECT_TRUE(ucsX().isEqualTo(AcGeVector3d(std::cos(a), std::sin(a), 0))) << out.text();
  {
    ScriptedAnswers scripted({L"500,500"});  // nothing picked: the command ends
    pxaRunCommandLine(L"chgucs");
  }
  EXPECT_TRUE(ucsX().isEqualTo(AcGeVector3d(std::cos(a), std::sin(a), 0))) << out.text();
  // The turned system lives in the system variables, so it is reset for the tests that follow.
  pxaResetSysVars();
}

TEST_F(Utilities, MypurgePurgesWhatPurgingLeftUnusedToo) {
  // A block whose only line lies on a layer nothing else uses: the layer goes on the second pass.
  {
    Opened<AcDbLayerTable> layers(drawing.db.layerTableId(), AcDb::kForWrite);
    auto layer = std::make_unique<AcDbLayerTableRecord>();
    layer->setName(L"only-in-block");
    ASSERT_EQ(layers->add(layer.get()), Acad::eOk);
    // The layer is in the table and closed before the line names it, since setLayer looks the name
    // up there.
    layer.release()->close();
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto block = std::make_unique<AcDbBlockTableRecord>();
    block->setName(L"unused");
    AcDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block.get()), Acad::eOk);
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setLayer(L"only-in-block");
    ASSERT_EQ(block->appendAcDbEntity(line.get()), Acad::eOk);
    line.release()->close();
    block.release()->close();
  }
  ScriptedAnswers scripted({});
  pxaRunCommandLine(L"mypurge");
  EXPECT_EQ(blocks().count(L"unused"), 0u) << out.text();
  Opened<AcDbLayerTable> layers(drawing.db.layerTableId(), AcDb::kForRead);
  EXPECT_FALSE(layers->has(L"only-in-block")) << out.text();
}

}  // namespace
