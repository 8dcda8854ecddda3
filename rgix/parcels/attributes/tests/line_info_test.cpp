// The current-state sheet: the page showing at OK, the population density and the land-use
// chooser.
#include "rgix/parcels/attributes/dialogs/line_info.h"

#include <gtest/gtest.h>

#include "host/win/controls_list.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using rgix::CLineInfo;

class LineInfo : public RunnerTest {
 protected:
  CLineInfo sheet{L"现状用地信息设置"};

  INT_PTR run(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    return sheet.DoModal();
  }
};

TEST_F(LineInfo, ThePageShowingAtOkIsTheRecord) {
  sheet.m_page1.m_area = sheet.m_page2.m_area = sheet.m_page3.m_area = L"1200.00";
  // Page numbers count from 0. The script fills the first page, then the third, and ends on the
  // second, so the record is page 1 although other pages hold text as well.
  ASSERT_EQ(run({L"set 183 一中", L"page 2", L"set 348 东村", L"page 1", L"set 314 新校区",
                 L"set 305 2020-05", L"click ok"}),
            IDOK)
      << transcript();
  EXPECT_EQ(sheet.m_activePage, 1);
  EXPECT_EQ(sheet.m_page2.m_project, CString(L"新校区"));
  EXPECT_EQ(sheet.m_page2.m_date, CString(L"2020-05"));
  EXPECT_EQ(sheet.m_page2.m_area, CString(L"1200.00"));
  // Text typed on a page that was left is still stored; only m_activePage tells which page counts.
  EXPECT_EQ(sheet.m_page1.m_unitName, CString(L"一中"));
}

TEST_F(LineInfo, DensityIsPersonsPerHectareWhenThePopulationIsLeft) {
  struct Case {
    const wchar_t* area;
    const wchar_t* population;
    double density;
  };
  // With the area in square metres, 500 persons on 2500.00 give 500 * 10000 / 2500 = 2000 per
  // hectare. In the last case the product is 3,000,000,000, more than a signed 32-bit integer
  // holds.
  for (const Case& c : std::initializer_list<Case>{
           {L"2500.00", L"500", 2000},
           {L"0.00", L"500", 7},              // no area: the density typed stays
           {L"10000.00", L"300000", 300000},  // beyond what 32 bits hold times 10000
       }) {
    SCOPED_TRACE(testing::Message() << CString(c.population));
    CLineInfo one(L"现状用地信息设置");
    one.m_page3.m_area = c.area;
    // Moving the focus from 277 to 274 is what triggers the calculation. The 7 is typed first so
    // that a density left alone differs from the initial 0.
    actions.lines.insert(actions.lines.end(),
                         {L"page 2", L"set 352 7", L"focus 277",
                          CString(L"set 277 ") + c.population, L"focus 274", L"click ok"});
    ASSERT_EQ(one.DoModal(), IDOK) << transcript();
    EXPECT_EQ(one.m_activePage, 2);
    EXPECT_DOUBLE_EQ(one.m_page3.m_density, c.density);
    EXPECT_EQ(one.m_page3.m_population, std::wcstol(c.population, nullptr, 10));
  }
}

TEST_F(LineInfo, ACodeChosenInTheTreeIsAddedToTheComboOnce) {
  TestDist dist;
  const std::vector<plandb::LandCodeNode> codes = {
      {{L"A", L"公共管理与公共服务用地"}, true, {{{L"A33", L"中小学用地"}, false, {}}}},
      {{L"R2", L"二类居住用地"}, false, {}}};
  dist.write(L"data/Code2011/LandCode.dat", plandb::landCodeBytes(codes, 19));
  size_t entries = 0;
  actions.beforeAnswer = [&](size_t i) {
    if (i == 5)
      entries = size_t(static_cast<CComboBox*>(sheet.m_page1.GetDlgItem(333))->GetCount());
  };
  ASSERT_EQ(run({L"click 335", L"choose 282 A_公共管理与公共服务用地/A33_中小学用地", L"click ok",
                 L"click 335", L"click ok", L"click ok"}),
            IDOK)
      << transcript();
  EXPECT_EQ(sheet.m_page1.m_landUse, CString(L"A33"));
  // The second chooser is confirmed with A33 as its preset; adding it again would give 132.
  EXPECT_EQ(entries, 131u);
}

}  // namespace
