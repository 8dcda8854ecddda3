// The draw order of a block's entities: moves, what a reference draws, filing.
#include "host/db/sortentstable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

// Four lines a, b, c, d (colours 1 to 4) in model space, in that order.
class DrawOrder : public ::testing::Test {
 protected:
  // Line i lies at y = i with colour i + 1, and its id goes to lines[i]. The letters in these
  // tests are indices into that array, 'a' being 0.
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0));
      line->setColorIndex(static_cast<Adesk::UInt16>(i + 1));
      lines.append(appendToModelSpace(db, line));
    }
  }

  // The table of model space, made when missing, with its id.
  AcDbObjectId table() {
    // The block is opened for write because the call may have to create the table for it.
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbSortentsTable* made = nullptr;
    EXPECT_EQ(acdbGetSortentsTable(space.get(), made, AcDb::kForRead, true), Acad::eOk);
    // EXPECT does not end the function, so a missing table has to be caught here; the caller then
    // gets a null id.
    if (!made) return {};
    AcDbObjectId id = made->objectId();
    // The table is closed before its id is returned, so that the caller can open it again for
    // write.
    made->close();
    return id;
  }

  // The order of model space as letters ("bcda"); '?' for an entity that is none of the lines.
  static std::string lettersOf(AcDbDatabase& in, const AcDbObjectIdArray& known) {
    // A letter is the entity's place in known, not its place in the block. Passing the array in
    // lets the same check serve another database, whose ids differ.
    AcDbObjectIdArray order;
    Opened<AcDbBlockTableRecord> space(in.modelSpaceId(), AcDb::kForRead);
    pxaDrawOrderOf(space.get(), order);
    std::string letters;
    for (AcDbObjectId id : order)
      letters += known.contains(id) ? static_cast<char>('a' + known.find(id)) : '?';
    return letters;
  }

  // Keeps the order of the letters as given, so a test can pass a selection in an order other than
  // the block's.
  AcDbObjectIdArray pick(const std::string& letters) {
    AcDbObjectIdArray ids;
    for (char c : letters) ids.append(lines[c - 'a']);
    return ids;
  }

  AcDbDatabase db;
  AcDbObjectIdArray lines;
};

TEST_F(DrawOrder, MovesPutTheEntitiesOnTopUnderAboveOrBelowKeepingTheirOwnOrder) {
  // The order of the values matters: kAbove and kBelow come last, so that move >= kAbove picks out
  // the moves that have a target.
  enum Move { kTop, kBottom, kAbove, kBelow };
  struct Case {
    std::vector<std::pair<Move, std::string>>
        moves;  // the entities moved; for above/below the last is the target
    std::string order;
  };
  // In the third case "ca" lands on top as a, then c: the moved entities keep the order they had
  // in the block, not that of the list. The last case runs abcd, cdab, cdba, dbac.
  const Case cases[] = {
      {{{kTop, "a"}}, "bcda"},
      {{{kBottom, "d"}}, "dabc"},
      {{{kTop, "ca"}}, "bdac"},
      {{{kAbove, "abc"}}, "cabd"},
      {{{kBelow, "db"}}, "adbc"},
      {{{kAbove, "da"}}, "adbc"},
      {{{kTop, "a"}, {kBelow, "ab"}}, "abcd"},  // back where it was: no table entry needed
      {{{kBottom, "cd"}, {kAbove, "ab"}, {kTop, "c"}}, "dbac"},
  };
  for (const Case& c : cases) {
    {
      // The inner scope closes the table before lettersOf works out the order.
      Opened<AcDbSortentsTable> sorter(table(), AcDb::kForWrite);
      ASSERT_TRUE(sorter);
      // All cases share one database, so each first restores abcd: sending a, b, c and d to the
      // top in turn gives that order whatever the last case left.
      for (const char* letter : {"a", "b", "c", "d"})
        ASSERT_EQ(sorter->moveToTop(pick(letter)), Acad::eOk);
      for (const auto& [move, letters] : c.moves) {
        // For above and below the last letter is the target and is cut off the selection; "abc"
        // moves a and b, with c as target. For top and bottom the target is worked out too but not
        // used.
        AcDbObjectIdArray ids =
            pick(letters.substr(0, move >= kAbove ? letters.size() - 1 : letters.size()));
        AcDbObjectId target = lines[letters.back() - 'a'];
        Acad::ErrorStatus es = move == kTop      ? sorter->moveToTop(ids)
                               : move == kBottom ? sorter->moveToBottom(ids)
                               : move == kAbove  ? sorter->moveAbove(ids, target)
                                                 : sorter->moveBelow(ids, target);
        EXPECT_EQ(es, Acad::eOk) << c.order;
      }
    }
    EXPECT_EQ(lettersOf(db, lines), c.order);
  }
}

TEST_F(DrawOrder, AMoveOfWhatIsNotInTheBlockOrOntoItselfIsRefusedAndChangesNothing) {
  AcDbObjectId elsewhere;
  {
    // This line is a valid entity of the same database, so only its being in another block can
    // make the table refuse it.
    AcDbBlockTableRecord* record = new AcDbBlockTableRecord;
    record->setName(L"OTHER");
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    AcDbObjectId blockId;
    ASSERT_EQ(blocks->add(blockId, record), Acad::eOk);
    AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(record->appendAcDbEntity(elsewhere, line), Acad::eOk);
    line->close();
    record->close();
  }
  Opened<AcDbSortentsTable> sorter(table(), AcDb::kForWrite);
  ASSERT_TRUE(sorter);
  // One move that succeeds comes first, so the order differs from the default, and a refused call
  // that reset or altered the table would show up in the last check.
  ASSERT_EQ(sorter->moveToTop(pick("a")), Acad::eOk);
  EXPECT_EQ(sorter->moveToTop({elsewhere}), Acad::eInvalidInput);
  // lines[1] is b, which is itself among the entities moved and so cannot be the target.
  EXPECT_EQ(sorter->moveAbove(pick("bc"), lines[1]), Acad::eInvalidInput);
  EXPECT_EQ(sorter->moveBelow(pick("b"), elsewhere), Acad::eInvalidInput);
  EXPECT_EQ(sorter->moveAbove(pick("b"), AcDbObjectId::kNull), Acad::eNullObjectId);
  // Closed by hand because the order is read while sorter is still in scope.
  sorter.close();
  EXPECT_EQ(lettersOf(db, lines), "bcda");
}

// The whole order at once; a list that is not every entity once is refused.
TEST_F(DrawOrder, AnAbsoluteOrderTakesEveryEntityOnce) {
  Opened<AcDbSortentsTable> sorter(table(), AcDb::kForWrite);
  ASSERT_TRUE(sorter);
  EXPECT_EQ(sorter->setAbsoluteDrawOrder(pick("dbca")), Acad::eOk);
  // The two refused lists fail for different reasons: this one leaves out a, the next names it
  // twice. The final check shows that neither replaced the order set before them.
  EXPECT_EQ(sorter->setAbsoluteDrawOrder(pick("dbc")), Acad::eInvalidInput);
  EXPECT_EQ(sorter->setAbsoluteDrawOrder(pick("dbcaa")), Acad::eInvalidInput);
  sorter.close();
  EXPECT_EQ(lettersOf(db, lines), "dbca");
}

TEST_F(DrawOrder, ANewEntityDrawsOnTopAndAnErasedOneIsLeftOut) {
  {
    Opened<AcDbSortentsTable> sorter(table(), AcDb::kForWrite);
    // This gives cdab. The new line then goes on top as e, and erasing c leaves dabe.
    ASSERT_EQ(sorter->moveToTop(pick("ab")), Acad::eOk);
  }
  AcDbObjectId added =
      appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 9, 0), AcGePoint3d(1, 9, 0)));
  {
    Opened<AcDbLine> erased(lines[2], AcDb::kForWrite);
    erased->erase();
  }
  AcDbObjectIdArray known = lines;
  // Makes the new line the fifth known entity, so it reads as 'e' instead of '?'.
  known.append(added);
  EXPECT_EQ(lettersOf(db, known), "dabe");
}

TEST_F(DrawOrder, ABlockReferenceDrawsTheBlockInItsDrawOrder) {
  AcDbObjectId blockId;
  {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"B");
    ASSERT_EQ(blocks->add(blockId, record), Acad::eOk);
    AcDbObjectIdArray inBlock;
    for (int i = 0; i < 3; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0));
      line->setColorIndex(static_cast<Adesk::UInt16>(i + 1));
      AcDbObjectId id;
      ASSERT_EQ(record->appendAcDbEntity(id, line), Acad::eOk);
      line->close();
      inBlock.append(id);
    }
    AcDbSortentsTable* sorter = nullptr;
    ASSERT_EQ(acdbGetSortentsTable(record, sorter, AcDb::kForWrite, true), Acad::eOk);
    record->close();
    // The colours start as 1, 2, 3. Sending the third line to the bottom gives 3, 1, 2, and
    // putting the first above the second gives 3, 2, 1.
    EXPECT_EQ(sorter->moveToBottom({inBlock[2]}), Acad::eOk);
    EXPECT_EQ(sorter->moveAbove({inBlock[0]}, inBlock[1]), Acad::eOk);
    sorter->close();
  }
  auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), blockId);
  AcDbObjectId refId = appendToModelSpace(db, reference);
  Opened<AcDbBlockReference> ref(refId, AcDb::kForRead);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(&db);
  capture.draw(ref.get());
  std::vector<int> colours;
  // Colours stand in for the lines here, since each line of the block has its own and the captured
  // primitives come in drawing order.
  for (const AcGiPrimitive& p : list.primitives) colours.push_back(p.traits->color.colorIndex());
  EXPECT_EQ(colours, (std::vector<int>{3, 2, 1}));
}

TEST_F(DrawOrder, TheOrderSurvivesSavingAndLoadingAndDxf) {
  AcDbObjectId tableId = table();
  {
    Opened<AcDbSortentsTable> sorter(tableId, AcDb::kForWrite);
    // Moving b to the top gives acdb, and d to the bottom then gives dacb.
    ASSERT_EQ(sorter->moveToTop(pick("b")), Acad::eOk);
    ASSERT_EQ(sorter->moveToBottom(pick("d")), Acad::eOk);
  }
  ASSERT_EQ(lettersOf(db, lines), "dacb");

  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbObjectIdArray same;  // the lines of the loaded drawing, by their handles
  // Object ids belong to one database, while handles are kept in the file, so each line's
  // counterpart is looked up by handle.
  for (AcDbObjectId id : lines) {
    AcDbObjectId there;
    ASSERT_EQ(loaded.getAcDbObjectId(there, false, id.handle()), Acad::eOk);
    same.append(there);
  }
  EXPECT_EQ(lettersOf(loaded, same), "dacb");

  // DXF names the block and each entity out of place with its sort handle.
  Opened<AcDbSortentsTable> sorter(tableId, AcDb::kForRead);
  // The copy is in no database, so db is passed to the round trip to turn the handles in the text
  // back into ids of the same drawing.
  auto copy = std::make_unique<AcDbSortentsTable>();
  std::string text;
  ASSERT_EQ(dxfRoundTrip(sorter.get(), copy.get(), &db, text), Acad::eOk);
  EXPECT_NE(text.find("AcDbSortentsTable"), std::string::npos) << text;
  EXPECT_NE(text.find("331\n"), std::string::npos) << text;
  EXPECT_EQ(copy->blockId(), db.modelSpaceId());
  for (AcDbObjectId id : lines) EXPECT_EQ(copy->sortHandleOf(id), sorter->sortHandleOf(id));
}

}  // namespace
