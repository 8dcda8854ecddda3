// Property sheets: pages made when first shown, checks on leaving a page, OK to every page.
#include "host/win/property_sheet.h"

#include "host/win/data_exchange.h"
#include "host/win/tests/runner_fixture.h"

namespace {

// A template gives the page's number, its title and its controls; the second edit is read-only
// through its style.
const DialogTemplate kUnitPage{
    139, L"现状单位用地", {{183, ControlKind::Edit}, {334, ControlKind::Edit, L"", ES_READONLY}}};
const DialogTemplate kPeoplePage{
    141, L"现状人口", {{277, ControlKind::Edit}, {352, ControlKind::Edit}}};

// Records what the sheet calls: active stays -1 until the page is first shown, and okCount counts
// the OK calls.
class UnitPage : public CPropertyPage {
 public:
  UnitPage() : CPropertyPage(kUnitPage) {}
  CString unit, area = L"12.5";
  int okCount = 0;
  // The same function fills the edits from the members and, on leaving or OK, the members from the
  // edits.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 183, unit);
    DDX_Text(pDX, 334, area);
  }
  BOOL OnSetActive() override {
    active = 0;
    return TRUE;
  }
  void OnOK() override { ++okCount; }
  int active = -1;
};

class PeoplePage : public CPropertyPage {
 public:
  PeoplePage() : CPropertyPage(kPeoplePage) {}
  int people = 0;
  double density = 0;
  int okCount = 0;
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 277, people);
    // The range check applies to the field exchanged just before it, so it must directly follow
    // its DDX_Text. Both limits are allowed.
    DDV_MinMaxInt(pDX, people, 0, 1000000);
    DDX_Text(pDX, 352, density);
  }
  void OnOK() override { ++okCount; }
};

class PropertySheetTest : public RunnerTest {
 protected:
  UnitPage unit;
  PeoplePage people;
  CPropertySheet sheet{L"现状用地信息设置"};
  void SetUp() override {
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The order of adding gives the page numbers used in the scripts: 0 for unit, 1 for people.
    // The sheet refers to the pages, which are declared before it and so outlive it.
    sheet.AddPage(&unit);
    sheet.AddPage(&people);
  }
};

TEST_F(PropertySheetTest, OkTakesTheShownPageAndEveryPageOpened) {
  play({L"set 183 规划局", L"page 1", L"set 277 350", L"click ok"});
  ASSERT_EQ(sheet.DoModal(), IDOK) << transcript();
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(unit.unit, L"规划局");
  EXPECT_EQ(people.people, 350);
  // This page was not in front when OK was clicked, yet it gets its call because it had been
  // opened.
  EXPECT_EQ(unit.okCount, 1);
  EXPECT_EQ(people.okCount, 1);
  EXPECT_FALSE(unit.isOpen());
}

TEST_F(PropertySheetTest, APageWithABadFieldCannotBeLeft) {
  // Counted from 0, answers 2 and 3 try to change the page and to press OK while the field holds
  // -3, and both are refused. Answer 4 corrects the field, so answer 5 can leave the page.
  play({L"page 1", L"set 277 -3", L"page 0", L"click ok", L"set 277 3", L"page 0", L"set 183 x",
        L"click cancel"});
  std::vector<int> activeBefore;
  // Notes the page in front before an answer is carried out, so entry 4 shows the effect of
  // answers 0 to 3.
  actions.beforeAnswer = [&](size_t) { activeBefore.push_back(sheet.GetActiveIndex()); };
  EXPECT_EQ(sheet.DoModal(), IDCANCEL) << transcript();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"请输入一个介于 0 和 1000000 之间的整数。\" ok"))
      << transcript();
  EXPECT_EQ(activeBefore[4], 1) << "the people page stayed in front";
  EXPECT_EQ(activeBefore[6], 0);
  EXPECT_EQ(unit.active, 0);
  EXPECT_EQ(unit.unit, L"") << "Cancel takes nothing";
}

TEST_F(PropertySheetTest, OnlyThePageShownAnswers) {
  // Control 277 is on page 1 while the sheet opens on page 0. The failed command ends the sheet
  // with -1, and no page gets an OK.
  play({L"set 277 5"});
  EXPECT_EQ(sheet.DoModal(), -1);
  EXPECT_EQ(runner.firstError(), L"dialog 0 \"现状用地信息设置\" has no control 277");
  EXPECT_EQ(people.okCount, 0);
}

TEST_F(PropertySheetTest, ReadOnlyFieldsRefuseTyping) {
  play({L"set 334 99"});
  EXPECT_EQ(sheet.DoModal(), -1);
  EXPECT_EQ(runner.firstError(), L"edit 334 is read-only");
}

}  // namespace
