/*
 * Runs BLOCK, INSERT and MINSERT through the command line with queued answers and checks what they
 * leave in the drawing. BLOCK erases the objects it takes from model space, so a later definition
 * needs fresh geometry from add or a reference placed meanwhile. Placements are judged by the
 * extents of the finished reference, which take in base point, scale and rotation together. Blocks
 * and references pile up within a test, so the order of its runs matters and the newest reference
 * is read from the end of the list.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "host/commands/drawing/tests/part_drawing.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/minsert_block.h"
#include "host/db/objectiterator.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/gi/utf8.h"
#include "host/rx/print.h"

namespace {

class BlockCommands : public SelectionDrawing {
 protected:
  // The queue has to outlive the command, which draws its answers from it. An answer left over
  // fails the test even when the command succeeds, so each list must match the questions exactly.
  // The command's own result is returned rather than checked, because some tests expect a refusal.
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers queue(answers);
    bool ok = pxaRunCommandLine(command);
    EXPECT_EQ(queue.remaining(), 0u) << command;
    return ok;
  }
  // The database owns the entity once it is appended, so it is closed here and not deleted.
  // Callers keep only the id, which stays usable for asking whether a command has erased the
  // object.
  AcDbObjectId add(AcDbDatabase* to, AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(to->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
  }
  // The lookup's status is not needed: the id stays null when no record has the name, and the
  // tests for refused blocks rely on that.
  AcDbObjectId block(const wchar_t* name) {
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
    AcDbObjectId id;
    blocks->getAt(name, id);
    return id;
  }
  // A record goes on listing the ids of erased entities, so a plain count after a redefinition
  // would include the old contents.
  std::vector<AcDbObjectId> liveEntities(AcDbObjectId blockId) {
    Opened<AcDbBlockTableRecord> record(blockId, AcDb::kForRead);
    std::vector<AcDbObjectId> live;
    for (AcDbObjectId id : record->entityIds())
      if (!id.isErased()) live.push_back(id);
    return live;
  }
  AcDbExtents extentsOf(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents ext;
    entity->getGeomExtents(ext);
    return ext;
  }
};

// The tolerance absorbs the rounding that a rotation brings in; z is not compared.
void expectPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST_F(BlockCommands, BlockTakesTheObjectsAndInsertPlacesThemScaledAndTurned) {
  AcDbObjectId a = add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  AcDbObjectId b = add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)));
  CapturedOutput out;
  // The answers are name, base point, window selection and an empty one that ends the selecting.
  // With the base at 5,5 the two lines reach from -5 to 5 about the insertion point in both
  // directions.
  ASSERT_TRUE(run(L"BLOCK", {L"TREE", L"5,5", L"w -1,-1 11,11", L""}));
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
  AcDbObjectId tree = block(L"TREE");
  ASSERT_EQ(liveEntities(tree).size(), 2u);
  // The empty answer makes the Y scale follow X. Scaled by 2 the contents reach 10 to each side of
  // 20,20, and a quarter turn leaves that square where it is: 10,10 to 30,30.
  ASSERT_TRUE(run(L"INSERT", {L"TREE", L"20,20", L"2", L"", L"90"}));
  AcDbObjectIdArray refs = all(L"INSERT");
  ASSERT_EQ(refs.length(), 1);
  AcDbExtents ext = extentsOf(refs[0]);
  expectPoint(ext.minPoint(), 10, 10);
  expectPoint(ext.maxPoint(), 30, 30);

  // Redefined: the references show the new contents. Scale and rotation given first, as the
  // system answers it.
  add(db.get(), new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  // The name is matched without regard to case, so this refills the record of TREE and the id
  // taken above stays good. The crossing box picks up only the new circle, as the reference placed
  // earlier begins at 10,10.
  ASSERT_TRUE(run(L"BLOCK", {L"tree", L"Y", L"0,0", L"c -2,-2 2,2", L""}));
  EXPECT_EQ(liveEntities(tree).size(), 1u);
  // The empty name accepts the one offered in the prompt. With scale and rotation already given,
  // the point is the last question; the circle of radius 1 grows to 3 about 100,0, hence 97 to
  // 103.
  ASSERT_TRUE(run(L"_.INSERT", {L"", L"Scale", L"3", L"Rotate", L"0", L"100,0"}));
  refs = all(L"INSERT");
  ASSERT_EQ(refs.length(), 2);
  ext = extentsOf(refs[1]);
  expectPoint(ext.minPoint(), 97, -3);
  expectPoint(ext.maxPoint(), 103, 3);
  EXPECT_NE(out.text().find(L"Block \"tree\" already exists. Redefine it? [Yes/No] <N>: Y"),
            std::wstring::npos);
  EXPECT_NE(out.text().find(L"Enter block name <TREE>: "), std::wstring::npos);
}

TEST_F(BlockCommands, BlockKeepsTheDefinitionWhenRedefiningIsRefusedOrItWouldContainItself) {
  add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ASSERT_TRUE(run(L"BLOCK", {L"B", L"0,0", L"all", L""}));
  ASSERT_TRUE(run(L"INSERT", {L"B", L"0,0", L"", L"", L""}));
  // Declining the redefinition ends the command at once and still counts as success, so no further
  // answers are queued.
  ASSERT_TRUE(run(L"BLOCK", {L"B", L"N"}));
  CapturedOutput out;
  // The line went into B, so "all" finds nothing but the reference to B. Taking it would nest B in
  // itself; the command reports that, keeps the old line and leaves the reference in the drawing.
  ASSERT_TRUE(run(L"BLOCK", {L"B", L"Y", L"0,0", L"all", L""}));
  EXPECT_NE(out.text().find(L"Block references itself."), std::wstring::npos);
  EXPECT_EQ(liveEntities(block(L"B")).size(), 1u);
  EXPECT_FALSE(all(L"INSERT")[0].isErased());
}

TEST_F(BlockCommands, BlockRefusesAReferenceThatHoldsTheBlockThroughAnother) {
  add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ASSERT_TRUE(run(L"BLOCK", {L"B", L"0,0", L"all", L""}));
  ASSERT_TRUE(run(L"INSERT", {L"B", L"0,0", L"", L"", L""}));
  // OUTER swallows the reference to B, which leaves the reference to OUTER as the only object for
  // "all" below. The loop is then B to OUTER to B, found only by looking into nested blocks and
  // not just at the name of the selected reference.
  ASSERT_TRUE(run(L"BLOCK", {L"OUTER", L"0,0", L"all", L""}));
  ASSERT_TRUE(run(L"INSERT", {L"OUTER", L"5,5", L"", L"", L""}));
  CapturedOutput out;
  ASSERT_TRUE(run(L"BLOCK", {L"B", L"Y", L"0,0", L"all", L""}));
  EXPECT_NE(out.text().find(L"Block references itself."), std::wstring::npos) << out.text();
  ASSERT_EQ(liveEntities(block(L"B")).size(), 1u);
  Opened<AcDbLine> line(liveEntities(block(L"B"))[0], AcDb::kForRead);
  EXPECT_TRUE(line);  // still the line, not the reference that would hold B in itself
  EXPECT_EQ(all(L"INSERT").length(), 1);
}

TEST_F(BlockCommands, ABlockCancelledOrRefusedLeavesNoRecordBehind) {
  add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  CapturedOutput out;
  struct Case {
    std::initializer_list<std::wstring> answers;
    bool succeeds;
  };
  // Cancelling at either question, or selecting nothing, counts as a success without a result.
  // Only the name with a leading asterisk is a failure, and it is refused before a base point is
  // asked.
  const Case cases[] = {
      {{L"NEW", L"*cancel*"}, true},
      {{L"NEW", L"0,0", L"*cancel*"}, true},
      {{L"NEW", L"0,0", L"w 10,10 20,20", L""}, true},  // nothing selected
      {{L"*NEW"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(L"BLOCK", c.answers), c.succeeds) << *c.answers.begin();
    EXPECT_TRUE(block(L"NEW").isNull());
    EXPECT_TRUE(block(L"*NEW").isNull());
  }
  // The name is still free and the line still live after the abandoned runs, so the same
  // definition now goes through without a question about redefining.
  ASSERT_TRUE(run(L"BLOCK", {L"NEW", L"0,0", L"all", L""}));
  EXPECT_EQ(liveEntities(block(L"NEW")).size(), 1u);
}

// Basepoint: a point of the block, in its own coordinates, lands on the insertion point, scaled
// and turned with the block.
TEST_F(BlockCommands, InsertBasepointPlacesTheBlockByAnotherPointOfIt) {
  add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  ASSERT_TRUE(run(L"BLOCK", {L"ROW", L"0,0", L"all", L""}));
  add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  ASSERT_TRUE(run(L"BLOCK", {L"SHIFTED", L"5,0", L"all", L""}));
  struct Case {
    std::initializer_list<std::wstring> answers;
    double x0, y0, x1, y1;  // the extents of the reference
  };
  // In the third case the line lies 10 to 0 left of its base point 10,0; doubled that is 20 to 0,
  // and turned by 90 degrees it hangs below 20,20, from y 0 to 20. SHIFTED gives the same result
  // as ROW because the base point is counted in the coordinates the block was drawn in. Counted
  // from its base at 5,0, the line would land at x 5 to 15.
  const Case cases[] = {
      {{L"ROW", L"20,20", L"", L"", L""}, 20, 20, 30, 20},
      {{L"ROW", L"B", L"10,0", L"20,20", L"", L"", L""}, 10, 20, 20, 20},
      {{L"ROW", L"B", L"10,0", L"S", L"2", L"R", L"90", L"20,20"}, 20, 0, 20, 20},
      {{L"SHIFTED", L"B", L"10,0", L"20,20", L"", L"", L""}, 10, 20, 20, 20},
  };
  CapturedOutput out;
  for (const Case& c : cases) {
    ASSERT_TRUE(run(L"INSERT", c.answers));
    AcDbObjectIdArray refs = all(L"INSERT");
    AcDbExtents ext = extentsOf(refs[refs.length() - 1]);
    expectPoint(ext.minPoint(), c.x0, c.y0);
    expectPoint(ext.maxPoint(), c.x1, c.y1);
  }
  EXPECT_NE(
      out.text().find(
          L"Specify insertion point or [Basepoint/Scale/X/Y/Rotate]: B\nSpecify base point: 10,0"),
      std::wstring::npos)
      << out.text();
}

TEST_F(BlockCommands, InsertBringsADrawingFileWithItsLayersAsABlock) {
  // The seed and the fixture's address go into the folder name to keep test runs that share the
  // temporary directory apart.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("pxa_insert_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(folder);
  std::filesystem::path file = folder / "路灯.dwg";
  ASSERT_EQ(
      savePartDrawing(acgiFromUtf8(file.string()), AcGePoint3d(4, 0, 0), AcGePoint3d(2, 0, 0)),
      Acad::eOk);
  // The name is given without its extension, so INSERT has to find the .dwg itself; the block is
  // then named after the file alone, without the folder.
  std::wstring name = acgiFromUtf8((folder / "路灯").string());
  ASSERT_TRUE(run(L"INSERT", {name, L"10,10", L"", L"", L""}));
  AcDbObjectId lamp = block(L"路灯");
  ASSERT_FALSE(lamp.isNull());
  std::vector<AcDbObjectId> inside = liveEntities(lamp);
  ASSERT_EQ(inside.size(), 1u);
  {
    Opened<AcDbEntity> line(inside[0], AcDb::kForRead);
    EXPECT_EQ(line->layerName(), L"ROAD");
    // The layer must be a record of this drawing. An id still pointing into the database read from
    // the file would name a layer this drawing does not hold.
    EXPECT_EQ(line->layerId().database(), db.get());
    Opened<AcDbLayerTableRecord> layer(line->layerId(), AcDb::kForRead);
    EXPECT_EQ(layer->color().colorIndex(), 1);
  }
  AcDbExtents ext = extentsOf(all(L"INSERT")[0]);
  // The line is 4 long and lies 2 to either side of the insertion point's x of 10.
  expectPoint(ext.minPoint(), 8, 10);
  expectPoint(ext.maxPoint(), 12, 10);

  CapturedOutput out;
  // The name is the only answer queued, since a block that cannot be found must end the command
  // before a point is asked.
  EXPECT_FALSE(run(L"INSERT", {acgiFromUtf8((folder / "missing").string())}));
  EXPECT_NE(out.text().find(L"Cannot find block or file"), std::wstring::npos);
  // A file that is no drawing is told as OPEN tells it: the file and the reason.
  std::ofstream(folder / "notes.dwg") << "not a drawing";
  const std::wstring notes = acgiFromUtf8((folder / "notes.dwg").string());
  EXPECT_FALSE(run(L"INSERT", {notes}));
  EXPECT_NE(out.text().find(L"\nCannot insert " + notes + L": The file is not a drawing.\n"),
            std::wstring::npos)
      << out.text();
  // The failed reading must not leave an empty block under the file's name.
  EXPECT_TRUE(block(L"notes").isNull());
  std::filesystem::remove_all(folder);
}

TEST_F(BlockCommands, InsertAsksTheAttributeValuesOfTheBlock) {
  add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  add(db.get(),
      new AcDbAttributeDefinition(AcGePoint3d(0, 1, 0), L"A-1", L"地块编号", L"输入地块编号"));
  ASSERT_TRUE(run(L"BLOCK", {L"KZB", L"0,0", L"all", L""}));
  CapturedOutput out;
  // The attribute's value is asked last, after the rotation. The second insert answers it with
  // Enter and so gets the definition's default, A-1.
  ASSERT_TRUE(run(L"INSERT", {L"KZB", L"10,0", L"", L"", L"", L"B-2"}));
  ASSERT_TRUE(run(L"INSERT", {L"KZB", L"20,0", L"", L"", L"", L""}));
  AcDbObjectIdArray refs = all(L"INSERT");
  ASSERT_EQ(refs.length(), 2);
  const wchar_t* expected[] = {L"B-2", L"A-1"};
  for (int i = 0; i < 2; ++i) {
    Opened<AcDbBlockReference> ref(refs[i], AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
    ASSERT_FALSE(it->done());
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    EXPECT_STREQ(attribute->textStringConst(), expected[i]);
    EXPECT_STREQ(attribute->tagConst(), L"地块编号");
    // The definition stands at x 0 in the block, so each attribute must have moved with its
    // reference, to 10 and 20.
    EXPECT_NEAR(attribute->position().x, 10.0 * (i + 1), 1e-9);
  }
  EXPECT_NE(out.text().find(L"Enter attribute values\n输入地块编号 <A-1>: B-2"), std::wstring::npos)
      << out.text();
}

// MINSERT: one multiple insert with its attributes; Enter keeps one row or column, a count of 0
// is asked again, a spacing is asked only for more than one; a cancel leaves nothing.
TEST_F(BlockCommands, MinsertMakesOneMultipleInsertOfRowsAndColumnsWithItsAttributes) {
  add(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  add(db.get(),
      new AcDbAttributeDefinition(AcGePoint3d(0, 1, 0), L"A-1", L"地块编号", L"输入地块编号"));
  ASSERT_TRUE(run(L"BLOCK", {L"KZB", L"0,0", L"all", L""}));
  // After the rotation come rows, columns, the spacings that apply and the attribute value. In the
  // second case Enter gives one row, so 5 answers the column spacing and the row spacing stays 0.
  // In the third the 0 is turned down, 1 answers the repeated question, Enter gives one column and
  // no spacing is asked.
  const struct {
    std::initializer_list<std::wstring> answers;
    int rows, columns;
    double rowSpacing, columnSpacing;
  } cases[] = {
      {{L"KZB", L"10,0", L"", L"", L"", L"2", L"3", L"20", L"30", L"B-2"}, 2, 3, 20, 30},
      {{L"KZB", L"10,0", L"", L"", L"", L"", L"4", L"5", L""}, 1, 4, 0, 5},
      {{L"KZB", L"10,0", L"", L"", L"", L"0", L"1", L"", L""}, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(run(L"MINSERT", c.answers));
    AcDbObjectIdArray refs = all(L"INSERT");
    // Opening as the multiple insert's own class proves its kind, since the INSERT filter alone
    // does not tell it from a plain reference.
    Opened<AcDbMInsertBlock> multiple(refs[refs.length() - 1], AcDb::kForRead);
    ASSERT_TRUE(multiple);
    EXPECT_EQ(multiple->rows(), c.rows);
    EXPECT_EQ(multiple->columns(), c.columns);
    EXPECT_DOUBLE_EQ(multiple->rowSpacing(), c.rowSpacing);
    EXPECT_DOUBLE_EQ(multiple->columnSpacing(), c.columnSpacing);
    EXPECT_TRUE(multiple->hasAttributes());
  }
  // The cancel comes at the question for rows, when the placement is already known. Three
  // references are the ones from the cases above.
  run(L"MINSERT", {L"KZB", L"10,0", L"", L"", L"", L"*cancel*"});
  EXPECT_EQ(all(L"INSERT").length(), 3);
}

}  // namespace
