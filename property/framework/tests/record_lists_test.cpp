// The record and material choice lists: what they hold, the positions they give and the ids
// they look up.
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/material.h"
#include "host/db/symbolrecords.h"
#include "property/framework/record_lists.h"
#include "property/framework/tests/property_fixture.h"

namespace {

using namespace proptest;
using namespace property;

AcDbDatabase* drawing() { return acdbHostApplicationServices()->workingDatabase(); }

// Renames the record in the drawing alone; a list filled earlier keeps the old name until it is
// filled again.
void renameRecord(AcDbObjectId id, const wchar_t* name) {
  Opened<AcDbSymbolTableRecord> record(id, AcDb::kForWrite);
  record->setName(name);
}

NameList nameList(std::initializer_list<const wchar_t*> list) { return NameList(list.begin(), list.end()); }

TEST_F(PropertyTest, TheCachedBlockListIsBuiltOnceWithoutStarNamesOrErasedBlocks) {
  const AcDbObjectId a = addBlock(L"甲");
  const AcDbObjectId gone = addBlock(L"废");
  const AcDbObjectId b = addBlock(L"乙");
  const AcDbObjectId c = addBlock(L"丙");
  eraseObject(gone);
  NameList list;
  // This lookup answers 0 for anything it can't find, which is also the position of the first
  // name, so 0 alone doesn't prove a match.
  EXPECT_EQ(cachedRecordPosition(c, kBlocks, list), 0);  // before the list is asked for
  fillCachedRecordNames(kBlocks, list);
  EXPECT_EQ(list, nameList({L"甲", L"乙", L"丙"}));
  EXPECT_EQ(cachedRecordPosition(c, kBlocks, list), 2);
  // Model space has a name starting with a star, so it is not in the list and gets 0, as the line
  // does.
  EXPECT_EQ(cachedRecordPosition(drawing()->modelSpaceId(), kBlocks, list), 0);
  EXPECT_EQ(cachedRecordPosition(addLine(), kBlocks, list), 0);
  addBlock(L"丁");
  // The list is already filled, so this call leaves it alone and the block just added stays out:
  // three names, not four.
  fillCachedRecordNames(kBlocks, list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(recordIdAt(drawing(), kBlocks, list, 1), b);
  for (int outside : {-1, 3}) EXPECT_TRUE(recordIdAt(drawing(), kBlocks, list, outside).isNull());
  EXPECT_TRUE(recordIdAt(nullptr, kBlocks, list, 0).isNull());
  EXPECT_TRUE(recordIdAt(drawing(), 4, list, 0).isNull());
  // Ids are looked up by name. Position 0 still says 甲, which no block is called any more, so the
  // id is null.
  renameRecord(a, L"戊");
  EXPECT_TRUE(recordIdAt(drawing(), kBlocks, list, 0).isNull());
}

TEST_F(PropertyTest, TheRecordChoiceListIsRebuiltAtEveryCountAndKeepsStarNames) {
  NameList list;
  const AcDbObjectId a = addBlock(L"甲");
  // Unlike the cached list, this one answers -1 for a record it doesn't hold.
  EXPECT_EQ(FindRecordIndex(a, kBlocks, list), -1);  // before a count
  const int count = FillRecordNames(kBlocks, list);
  EXPECT_EQ(count, int(list.size()));
  EXPECT_EQ(list.front().Left(1), L"*");
  const int position = FindRecordIndex(a, kBlocks, list);
  ASSERT_GE(position, 0);
  EXPECT_EQ(list[position], L"甲");
  renameRecord(a, L"乙");
  const AcDbObjectId added = addBlock(L"丙");
  // The new block is unknown until the next fill, as the list still holds the records of the last
  // count.
  EXPECT_EQ(FindRecordIndex(added, kBlocks, list), -1);
  FillRecordNames(kBlocks, list);
  // A rename keeps the record's position and the new block goes to the end, so the earlier
  // position still leads to the same id.
  EXPECT_EQ(list[position], L"乙");
  EXPECT_EQ(list.back(), L"丙");
  EXPECT_EQ(FindRecordIndex(added, kBlocks, list), int(list.size()) - 1);
  EXPECT_EQ(recordIdAt(drawing(), kBlocks, list, position), a);
  EXPECT_EQ(FindRecordIndex(a, kLayers, list), -1);  // a block is no layer
}

TEST_F(PropertyTest, TheMaterialListFollowsTheDictionaryAtEachCount) {
  NameList list;
  const AcDbObjectId brick = addMaterial(L"砖");
  EXPECT_EQ(FindMaterialIndex(brick, list), -1);  // before a count
  const int count = FillMaterialNames(list);
  EXPECT_EQ(count, int(list.size()));
  const int position = FindMaterialIndex(brick, list);
  ASSERT_GE(position, 0);
  EXPECT_EQ(GetMaterialIdAt(drawing(), list, position), brick);
  const AcDbObjectId stone = addMaterial(L"石");
  // A material added after a count is not found until the list is filled again, and then stands
  // last.
  EXPECT_EQ(FindMaterialIndex(stone, list), -1);
  FillMaterialNames(list);
  EXPECT_EQ(list.back(), L"石");
  EXPECT_EQ(GetMaterialIdAt(drawing(), list, int(list.size()) - 1), stone);
  // Just below the first position and just past the last one, the answer is a null id.
  for (int outside : {-1, int(list.size())})
    EXPECT_TRUE(GetMaterialIdAt(drawing(), list, outside).isNull());
  EXPECT_EQ(FindMaterialIndex(addLine(), list), -1);
  EXPECT_EQ(FindMaterialIndex(AcDbObjectId::kNull, list), -1);
}

}  // namespace
