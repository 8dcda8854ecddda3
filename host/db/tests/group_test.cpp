// Groups: anonymous ones named by the host under "*", description, selectable, the entities in
// order, and all of it through the drawing file and DXF.
#include "host/db/group.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"

namespace {

// Checks that groups keep their name, description, selectable flag and member order, and that
// groups filed under "*" get a numbered name. The fixture draws three lines; file puts a group of
// some of them into the group dictionary, and describe turns every group of a database into one
// string. Round trips compare those strings before and after. The numbering test uses its own
// fresh databases, so names from one case cannot affect the next.
class Groups : public ::testing::Test {
 protected:
  Groups() {
    for (int i = 0; i < 3; ++i)
      lines.push_back(appendToModelSpace(db, new AcDbLine({0, double(i), 0}, {5, double(i), 0})));
  }
  // Files a group of the entities under the key; its id.
  AcDbObjectId file(const wchar_t* key, const wchar_t* description, bool selectable,
                    std::initializer_list<int> members) {
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbGetGroupDictionary(&db, dict, AcDb::kForWrite), Acad::eOk);
    // Closes the dictionary when file returns, so the next call can open it for write again.
    Opened<AcDbDictionary> guard(dict);
    auto* group = new AcDbGroup(description, selectable);
    for (int m : members) EXPECT_EQ(group->append(lines[m]), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(dict->setAt(key, group, id), Acad::eOk);
    group->close();
    return id;
  }
  // "name|description|selectable|anonymous|member handles" of every group, in filing order.
  static std::vector<std::string> describe(AcDbDatabase& of) {
    std::vector<std::string> all;
    AcDbDictionary* dict = nullptr;
    if (acdbGetGroupDictionary(&of, dict, AcDb::kForRead) != Acad::eOk) return all;
    Opened<AcDbDictionary> guard(dict);
    std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
    for (; !it->done(); it->next()) {
      Opened<AcDbGroup> g(it->objectId(), AcDb::kForRead);
      std::wstring text = g->name() + L"|" + g->description() + L"|" +
                          (g->isSelectable() ? L"1" : L"0") + L"|" +
                          (g->isAnonymous() ? L"1" : L"0") + L"|";
      // Member handles go into the text in order, so equal strings across databases mean that
      // handles and order were both kept.
      AcDbObjectIdArray ids;
      g->allEntityIds(ids);
      for (AcDbObjectId id : ids) text += id.handle().text() + L" ";
      all.push_back(std::string(text.begin(), text.end()));
    }
    return all;
  }

  AcDbDatabase db;
  std::vector<AcDbObjectId> lines;
};

TEST_F(Groups, AnonymousGroupsAreNamedByTheHostAndKeepTheirEntitiesInOrder) {
  const AcDbObjectId first = file(L"*", L"PXA_GROUP", true, {2, 0});
  file(L"*", L"PXA_GROUP", true, {1});
  file(L"NAMED", L"", false, {0, 1});
  {
    Opened<AcDbGroup> g(first, AcDb::kForWrite);
    EXPECT_EQ(g->name(), L"*A1");
    EXPECT_TRUE(g->isAnonymous());
    // The line is already a member, so the second append is refused and the count stays at 2.
    EXPECT_EQ(g->append(lines[0]), Acad::eDuplicateKey);
    EXPECT_EQ(g->numEntities(), 2u);
  }
  EXPECT_EQ(acdbGroupsOf(&db, lines[0]).length(), 2);
  // The temporary closes at the end of the statement. The erased line then drops out of the
  // group's ids without being removed from the group by hand.
  Opened<AcDbEntity>(lines[2], AcDb::kForWrite)->erase();
  Opened<AcDbGroup> g(first, AcDb::kForRead);
  AcDbObjectIdArray ids;
  EXPECT_EQ(g->allEntityIds(ids), 1u);
  EXPECT_EQ(ids[0], lines[0]);
  g.close();
  const std::vector<std::string> groups = describe(db);
  ASSERT_EQ(groups.size(), 3u);
  // The compared part ends before the member handles, which the test does not fix.
  EXPECT_EQ(groups[1].substr(0, 16), "*A2|PXA_GROUP|1|");
  EXPECT_EQ(groups[2].substr(0, 11), "NAMED||0|0|");
}

TEST_F(Groups, GroupsSurviveTheDrawingFileAndDxf) {
  file(L"*", L"PXA_GROUP", true, {2, 0});
  file(L"NAMED", L"说明", false, {1});
  const std::vector<std::string> before = describe(db);
  AcDbDatabase loaded(false, true);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  EXPECT_EQ(describe(loaded), before);
  AcDbDatabase fromDxf;
  ASSERT_EQ(dxfDrawingRoundTrip(db, fromDxf), Acad::eOk);
  EXPECT_EQ(describe(fromDxf), before);
}

// An anonymous group takes the first number that no live entry named "*An" holds, whatever the
// case of the name; other names and erased groups leave their numbers free.
TEST_F(Groups, AnAnonymousGroupTakesTheFirstFreeNumber) {
  struct Case {
    std::initializer_list<const wchar_t*> keys;  // filed first
    int erase;                                   // which of them is erased then (-1: none)
    std::wstring name;                           // of the next anonymous group
  };
  // In the fourth row "*a1" holds 1 despite its small letter, so 2 is free. In the last row none
  // of the keys counts as holding 1: a leading zero, letters, no digits, no star, and a number far
  // too long.
  const Case cases[] = {
      {{}, -1, L"*A1"},
      {{L"*", L"*", L"*"}, -1, L"*A4"},
      {{L"*", L"*", L"*"}, 1, L"*A2"},
      {{L"*a1", L"*A3"}, -1, L"*A2"},
      {{L"*A01", L"*AB", L"*A", L"A1", L"*A99999999999999999999"}, -1, L"*A1"},
  };
  for (const Case& c : cases) {
    AcDbDatabase fresh;
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbGetGroupDictionary(&fresh, dict, AcDb::kForWrite), Acad::eOk);
    Opened<AcDbDictionary> guard(dict);
    std::vector<AcDbObjectId> filed;
    for (const wchar_t* key : c.keys) {
      auto* group = new AcDbGroup;
      AcDbObjectId id;
      ASSERT_EQ(dict->setAt(key, group, id), Acad::eOk);
      group->close();
      filed.push_back(id);
    }
    // The group is erased through its own id and not removed from the dictionary, so the search
    // for a number must pass over erased entries. With index 1 erased, "*A2" is free again.
    if (c.erase >= 0) Opened<AcDbGroup>(filed[size_t(c.erase)], AcDb::kForWrite)->erase();
    auto* next = new AcDbGroup;
    AcDbObjectId id;
    ASSERT_EQ(dict->setAt(L"*", next, id), Acad::eOk);
    next->close();
    // The dictionary is closed before the new group is reopened to read the name it was given.
    guard.close();
    EXPECT_EQ(Opened<AcDbGroup>(id, AcDb::kForRead)->name(), c.name);
  }
}

}  // namespace
