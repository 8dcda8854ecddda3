/*
 * Exercises the helpers that keep one text per application in an entity's extended data, and the
 * one that gives its handle as text. The fixture appends one mark to a test drawing for each test
 * and keeps its ads_name. Tests pass that name to the by-name helpers, or turn it into an object
 * id and open the entity for the helpers that take a pointer. Raw group lists are read beside the
 * helpers' answers, so that the stored form is tested as well as the round trip.
 */
#include "plandb/helpers/xdata.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_entity.h"

namespace {

class Xdata : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTestEntities();
    // The mark is closed as soon as it is appended, because the tests open it again, some of them
    // for write.
    auto* mark = new PlandbTestMark;
    ASSERT_EQ(M_Append(mark, name), 1);
    mark->close();
  }
  // Counts the groups in the list, the leading 1001 with the application's name included, so one
  // stored text counts as 2.
  int groupsOf(const wchar_t* application) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    ResbufChain chain(e->xData(application));
    int n = 0;
    for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) ++n;
    return n;
  }
  TestDrawing drawing;
  ads_name name = {0, 0};
};

TEST_F(Xdata, WrittenAndReadBackOneTextPerApplication) {
  EXPECT_EQ(M_AddEntXdata(name, L"RD-HXK", L"24"), 1);
  EXPECT_EQ(M_AddEntXdata(name, L"地块编号", L"A-01"), 1);
  EXPECT_EQ(M_AddEntXdata(name, L"RD-HXK", L"32.5"), 1);  // replaces its own, not the other

  CString value;
  EXPECT_EQ(M_GetEntXdata(name, L"RD-HXK", value), 1);
  EXPECT_EQ(value, L"32.5");
  EXPECT_EQ(groupsOf(L"RD-HXK"), 2);  // one 1001 and one 1000
  EXPECT_EQ(M_GetEntXdata(name, L"地块编号", value), 1);
  EXPECT_EQ(value, L"A-01");

  // Extended data is accepted only under a registered application name, so the write must have put
  // the name in this table.
  AcDbRegAppTable* apps = nullptr;
  drawing.db.getRegAppTable(apps, AcDb::kForRead);
  EXPECT_TRUE(apps->has(L"RD-HXK"));
  apps->close();

  value = L"untouched";
  EXPECT_EQ(M_GetEntXdata(name, L"OTHER", value), 0);
  EXPECT_EQ(value, L"untouched");
  EXPECT_EQ(M_GetXdata(nullptr, L"RD-HXK", value), 0);
  EXPECT_EQ(M_AddXdata(nullptr, L"RD-HXK", L"1"), 0);
}

TEST_F(Xdata, TheLastTextOfAnApplicationWins) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  {
    Opened<AcDbEntity> e(id, AcDb::kForWrite);
    // This first write also registers PXA, without which the raw setXData below would be refused.
    M_AddXdata(e.get(), L"PXA", L"first");
    // Replaces the data of PXA by two texts with an integer between them: the reader has to step
    // over the 1070 group and end on "two".
    ResbufChain chain(acutBuildList(1001, L"PXA", 1000, L"one", 1070, 5, 1000, L"two", 0));
    ASSERT_EQ(e->setXData(chain.get()), Acad::eOk);
  }
  Opened<AcDbEntity> e(id, AcDb::kForRead);
  CString value;
  EXPECT_EQ(M_GetXdata(e.get(), L"PXA", value), 1);
  EXPECT_EQ(value, L"two");
  EXPECT_EQ(M_AddXdata(e.get(), L"PXA", L"x"), 0);  // open for reading only
}

// Several applications at once: each registered, each with its one text, the entity's other
// applications kept and a repeated one replaced, in the order given.
TEST_F(Xdata, SeveralApplicationsAtOnce) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  {
    Opened<AcDbEntity> e(id, AcDb::kForWrite);
    M_AddXdata(e.get(), L"keep", L"k");
    M_AddXdata(e.get(), L"elev1", L"old");
    // One item replaces the existing elev1 text and the other brings a new application; "keep" is
    // in neither and must survive.
    const plandb::XdataItem items[] = {{L"elev1", L"8.250"}, {L"管材", L"钢管"}};
    EXPECT_EQ(plandb::addXdataItems(e.get(), items), 1);
    EXPECT_EQ(plandb::addXdataItems(e.get(), {}), 0);
  }
  Opened<AcDbEntity> e(id, AcDb::kForRead);
  ResbufChain chain(e->xData());
  std::vector<std::wstring> groups;
  // Reading rstring is valid only because the groups here are 1001 and 1000, which both hold
  // strings; a numeric group would need its own field of resval.
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) groups.emplace_back(rb->resval.rstring);
  EXPECT_EQ(groups,
            (std::vector<std::wstring>{L"keep", L"k", L"elev1", L"8.250", L"管材", L"钢管"}));
  AcDbRegAppTable* apps = nullptr;
  drawing.db.getRegAppTable(apps, AcDb::kForRead);
  EXPECT_TRUE(apps->has(L"管材"));
  apps->close();
}

TEST_F(Xdata, HandleAsText) {
  CString text;
  ASSERT_EQ(M_GetEntHandIdText(name, text), 1);
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  Opened<AcDbEntity> e(id, AcDb::kForRead);
  EXPECT_EQ(text, CString(e->handle().text()));
  EXPECT_FALSE(text.IsEmpty());
  ads_name nothing = {0, 0};
  text = L"untouched";
  EXPECT_EQ(M_GetEntHandIdText(nothing, text), 0);
  EXPECT_EQ(text, L"untouched");
}

}  // namespace
