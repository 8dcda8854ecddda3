// MyBlkOrder: the automatic order, the sub-entity and layer options, removal, and the order kept
// with the drawing, read through the reference's filtered block ids.
#include <gtest/gtest.h>
#include <filesystem>

#include "building/common/tests/buildings_fixture.h"
#include "building/draworder/block_draw_order.h"
#include "building/draworder/draworder_commands.h"
#include "host/db/blockreference.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/rasterimage.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/text.h"
#include "host/db/attribute.h"
#include "host/db/wipeout.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/block_order.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace buildingtest;

// Ten units long, so a reference at x 100 shows it from 100 to 110 at height y. The object is new
// and in no database until appendToBlock files it.
AcDbEntity* lineAt(double y) { return new AcDbLine({0, y, 0}, {10, y, 0}); }
// An empty layer name leaves the text on its default layer, where the automatic order may move it.
AcDbEntity* textOn(const CString& layer) {
  auto* text = new AcDbText({0, 5, 0}, L"A", AcDbObjectId::kNull, 1.0, 0);
  if (!layer.IsEmpty()) text->setLayer(layer.GetString());
  return text;
}

// Each test starts with block B of ten entities and one reference to it; orders are then written
// as places 0 to 9 in the entities list, which is filled in block order.
class DrawOrder : public BuildingModuleTest {
 protected:
  DrawOrder() {
    const CString kept = M_GetLayerText(L"DX-DIX", 1);
    block = addBlock(drawing.db, L"B");
    AcDbEntity* made[] = {lineAt(0),          new AcDbHatch,      textOn(L""),
                          new AcDbRasterImage, lineAt(20),         new AcDbHatch,
                          textOn(kept),        new AcDbAttributeDefinition({0, 8, 0}, L"v", L"TAG", L"?"),
                          new AcDbWipeout};
    for (AcDbEntity* e : made) entities.push_back(appendToBlock(block, e));
    const AcDbObjectId inner = addBlock(drawing.db, L"IN");
    appendToBlock(inner, new AcDbLine({0, 0, 0}, {4, 0, 0}));
    entities.push_back(appendToBlock(block, new AcDbBlockReference({0, 40, 0}, inner)));
    // At x 100, so the line at place 4, drawn at y 20 in the block, is picked at 105,20.
    reference = insert(block, 100);
  }

  AcDbObjectId insert(AcDbObjectId of, double x) {
    return appendToBlock(drawing.db.modelSpaceId(), new AcDbBlockReference({x, 0, 0}, of));
  }

  // The block's entities as the reference draws them, by their place in the block.
  std::vector<int> order(AcDbObjectId ref) const {
    Opened<AcDbBlockReference> r(ref, AcDb::kForRead);
    AcDbObjectIdArray ids;
    // With no filtered list the reference draws in plain block order, which is the order of
    // entities.
    if (!AcDbIndexFilterManager::filteredBlockIds(r.get(), ids))
      for (AcDbObjectId id : entities) ids.append(id);
    std::vector<int> places;
    for (AcDbObjectId id : ids)
      places.push_back(int(std::find(entities.begin(), entities.end(), id) - entities.begin()));
    return places;
  }
  AcDbObjectIdArray idsOf(std::initializer_list<int> places) const {
    AcDbObjectIdArray ids;
    for (int p : places) ids.append(entities[p]);
    return ids;
  }
  int filters(AcDbObjectId ref) const {
    Opened<AcDbBlockReference> r(ref, AcDb::kForRead);
    return AcDbIndexFilterManager::numFilters(r.get());
  }
  int indexes() const {
    Opened<AcDbBlockTableRecord> b(block, AcDb::kForRead);
    return AcDbIndexFilterManager::numIndexes(b.get());
  }
  std::wstring run(std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers script(answers);
    building::MyBlkOrder();
    // Answers left over mean the command asked fewer questions than the script expected.
    EXPECT_EQ(script.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }

  AcDbObjectId block, reference;
  std::vector<AcDbObjectId> entities;
  const std::vector<int> kBlockOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Hatches back to front, images and wipeouts, the rest, then the texts but the kept one.
  const std::vector<int> kAutomatic{5, 1, 8, 3, 0, 4, 6, 9, 2, 7};
};

TEST_F(DrawOrder, TheAutomaticOrderSendsHatchesAndImagesBackAndTextsFront) {
  const std::wstring printed = run({L"0", handleOf(reference), L""});
  EXPECT_EQ(printed.rfind(L"\n选择[自动(0)/选子实体(1)/按图层(2)/删除顺序(3)]<0>:0\n选择图块对象:", 0),
            0u)
      << wideToUtf8(printed);
  // Images go back first, 3 and then 8 behind it, and the hatches behind both, 1 and then 5, which
  // gives 5, 1, 8, 3.
  EXPECT_EQ(order(reference), kAutomatic);
  // Enter takes the menu's default 0. A second run must give the same order and leave one index
  // and one filter, not two.
  run({L"", handleOf(reference), L""});
  EXPECT_EQ(order(reference), kAutomatic);
  EXPECT_EQ(filters(reference), 1);
  EXPECT_EQ(indexes(), 1);
  {
    Opened<AcDbBlockTableRecord> b(block, AcDb::kForRead);
    AcDbIndex* index = nullptr;
    ASSERT_EQ(AcDbIndexFilterManager::getIndex(b.get(), AcdbPxaBlkOrdInd::desc(), AcDb::kForRead,
                                               index),
              Acad::eOk);
    EXPECT_EQ(index->lastUpdatedAtU(), drawing.db.tduupdate());
    // getIndex hands the index over open, so it has to be closed by hand.
    index->close();
  }

  // A block of lines alone gets neither index nor filter.
  const AcDbObjectId plain = addBlock(drawing.db, L"PLAIN");
  appendToBlock(plain, lineAt(0));
  const AcDbObjectId plainRef = insert(plain, 300);
  EXPECT_EQ(building::AutoBlockDrawOrder(plainRef), 0);
  EXPECT_EQ(filters(plainRef), 0);
  Opened<AcDbBlockTableRecord> b(plain, AcDb::kForRead);
  EXPECT_EQ(AcDbIndexFilterManager::numIndexes(b.get()), 0);
}

TEST_F(DrawOrder, MovesStackInTheOrderTheyWereMade) {
  // Each case makes its moves one after another. In the first, 4 goes to the back giving 4, 0, 1
  // and so on, then 0 goes behind it, giving 0, 4, 1. lastAnswer is what the final call returns.
  struct Case {
    const char* what;
    std::vector<std::pair<std::initializer_list<int>, int>> moves;
    std::vector<int> order;
    int lastAnswer;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"back A then back B", {{{4}, 1}, {{0}, 1}}, {0, 4, 1, 2, 3, 5, 6, 7, 8, 9}, 1},
           {"front from the bottom list", {{{4}, 1}, {{4}, 0}}, {0, 1, 2, 3, 5, 6, 7, 8, 9, 4}, 1},
           {"front in list order", {{{1, 0}, 0}}, {2, 3, 4, 5, 6, 7, 8, 9, 1, 0}, 1},
           {"a mode that moves nothing", {{{4}, 2}}, kBlockOrder, 0},
           {"an empty list", {{{}, 0}}, kBlockOrder, 0},
       }) {
    const AcDbObjectId ref = insert(block, 500);
    int answer = 0;
    for (const auto& [places, mode] : c.moves)
      answer = building::SetBlockDrawOrder(ref, idsOf(places), mode);
    EXPECT_EQ(answer, c.lastAnswer) << c.what;
    EXPECT_EQ(order(ref), c.order) << c.what;
    // The index belongs to the block, which all the cases share; without this removal the next
    // reference would start from a block that still has one.
    building::RemoveBlockDrawOrder(ref);
  }
}

TEST_F(DrawOrder, RemovalTakesTheIndexFromEveryReferenceAndPrintsNothing) {
  const AcDbObjectId other = insert(block, 200);
  EXPECT_EQ(run({L"3", handleOf(reference), L""}).find(L"成功"), std::wstring::npos);
  EXPECT_EQ(building::RemoveBlockDrawOrder(reference), 0);
  EXPECT_EQ(filters(reference), 0);

  run({L"0", L"all", L""});
  EXPECT_EQ(order(other), kAutomatic);
  const std::wstring printed = run({L"3", handleOf(reference), L""});
  EXPECT_EQ(printed.find(L"成功"), std::wstring::npos);
  EXPECT_EQ(indexes(), 0);
  EXPECT_EQ(filters(reference), 0);
  // The other reference keeps its own filter, but with the block's index gone it draws in block
  // order again.
  EXPECT_EQ(filters(other), 1);
  EXPECT_EQ(order(other), kBlockOrder);
}

TEST_F(DrawOrder, TheSubEntityOptionTakesTheEntityOrTheNestedBlockOfTheChosenReference) {
  const AcDbObjectId other = insert(addBlock(drawing.db, L"C"), 200);
  // Drawn at y 0 in a block placed at x 200, so 205,0 hits it: a real pick, but in the wrong
  // reference.
  appendToBlock(Opened<AcDbBlockReference>(other, AcDb::kForRead)->blockTableRecord(), lineAt(0));
  // A pick in another block repeats; the pick in the chosen one goes to the back.
  std::wstring printed = run({L"1", handleOf(reference), L"205,0", L"105,20", L"1"});
  EXPECT_NE(printed.find(L"\n选择[前置(0)/后置(1)]<0>:1\n成功!"), std::wstring::npos)
      << wideToUtf8(printed);
  EXPECT_EQ(order(reference), (std::vector<int>{4, 0, 1, 2, 3, 5, 6, 7, 8, 9}));

  // Inside the nested block: the nested reference is ordered whole.
  run({L"1", handleOf(reference), L"102,40", L"0"});
  // 102,40 lies on the line of block IN, four units long, inside the nested reference at place 9.
  // That reference is already at the front, so sending it there changes nothing.
  EXPECT_EQ(order(reference), (std::vector<int>{4, 0, 1, 2, 3, 5, 6, 7, 8, 9}));
  run({L"1", handleOf(reference), L"102,40", L"1"});
  EXPECT_EQ(order(reference).front(), 9);

  // 2 moves nothing, prints nothing, and is the next default.
  printed = run({L"1", handleOf(reference), L"105,0", L"2"});
  EXPECT_EQ(printed.find(L"成功"), std::wstring::npos);
  printed = run({L"1", handleOf(reference), L"105,0", L"*cancel*"});
  // The cancel comes after the prompt is printed, so the remembered 2 shows without being used.
  EXPECT_NE(printed.find(L"\n选择[前置(0)/后置(1)]<2>:"), std::wstring::npos);

  // A first pick that is no block reference: the nested pick repeats until a miss.
  const AcDbObjectId line = appendToBlock(drawing.db.modelSpaceId(), lineAt(-50));
  // Both picks at x 105 hit entities of block B, which is not the chosen line, so each is refused;
  // 900,900 hits nothing and ends the loop.
  printed = run({L"1", handleOf(line), L"105,20", L"105,0", L"900,900"});
  EXPECT_EQ(printed.find(L"成功"), std::wstring::npos);
}

TEST_F(DrawOrder, TheLayerOptionOrdersTheEntitiesOfTheChosenLayer) {
  const std::wstring set = L"set 1022 " + std::wstring(M_GetLayerText(L"DX-DIX", 0).GetString());
  // 1044 is the back button. Of the ten entities only the text at place 6 is on the layer, so it
  // alone moves.
  play({set.c_str(), L"click 1044", L"click ok"});
  EXPECT_EQ(run({L"2", handleOf(reference), L""}).find(L"成功"), std::wstring::npos);
  EXPECT_EQ(order(reference), (std::vector<int>{6, 0, 1, 2, 3, 4, 5, 7, 8, 9}));
  play({L"click cancel"});
  run({L"2", handleOf(reference), L""});
  EXPECT_EQ(order(reference).front(), 6);
}

TEST_F(DrawOrder, TheOrderIsFiledWithTheDrawing) {
  building::AutoBlockDrawOrder(reference);
  TempFolder folder;
  const std::wstring path = (folder.path / "order.dwg").wstring();
  ASSERT_EQ(drawing.db.saveAs(path.c_str()), Acad::eOk);
  // Built empty and without a document, as readDwgFile needs for a drawing read on the side.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
  AcDbObjectId ref;
  Opened<AcDbBlockTableRecord> space(reopened.modelSpaceId(), AcDb::kForRead);
  // The loop ends on the last entity of model space, the reference the fixture appended.
  for (AcDbObjectId id : space->entityIds()) ref = id;
  Opened<AcDbBlockReference> r(ref, AcDb::kForRead);
  AcDbObjectIdArray ids;
  ASSERT_TRUE(AcDbIndexFilterManager::filteredBlockIds(r.get(), ids));
  // Ids differ between two databases while handles are kept in the file, so the orders are
  // compared by handle.
  std::vector<std::wstring> handles;
  for (AcDbObjectId id : ids) handles.push_back(id.handle().text());
  std::vector<std::wstring> expected;
  for (int p : kAutomatic) expected.push_back(entities[p].handle().text());
  EXPECT_EQ(handles, expected);
}

}  // namespace
