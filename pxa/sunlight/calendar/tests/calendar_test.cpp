// The sun calendar's lists, title and real-time mode, and the solar-term dialog's instants.
#include <gtest/gtest.h>

#include "host/base/clock.h"
#include "host/win/controls_list.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/tests/test_dist.h"
#include "pxa/sunlight/calendar/calendar_dialogs.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

class SunCalendar : public ::testing::Test {
 protected:
  // The clock is fixed before any test calls Create, because opening the dialog already reads it.
  SunCalendar() {
    const PxaLocalTime now{2020, 12, 21, 12, 0, 0};
    pxaFixLocalTime(&now);
    calendar.m_jd = 113.0;
    calendar.m_wd = 28.2;
    calendar.m_hgt = 35;
    calendar.m_press = 1013;
    calendar.m_temp = 10;
  }
  ~SunCalendar() override {
    // The dialog closes while the clock is still fixed; only then does the real time return for
    // other tests.
    if (calendar.isOpen()) calendar.DestroyWindow();
    pxaFixLocalTime(nullptr);
  }
  CComboBox& list(int id) { return *static_cast<CComboBox*>(calendar.GetDlgItem(id)); }
  CString title() {
    CString text;
    calendar.GetWindowText(text);
    return text;
  }
  // Setting a selection from code sends no notification, so the close-up that a user's choice
  // would cause is sent by hand.
  void choose(int id, int index) {
    list(id).SetCurSel(index);
    Notification closeUp(Event::CloseUp, id);
    calendar.notify(closeUp);
  }

  TestDist dist;
  CRizhaoClend calendar;
};

TEST_F(SunCalendar, OpensOnTheClockWithEveryYear) {
  ASSERT_TRUE(calendar.Create());
  CComboBox& years = list(206);
  // From -2000 to 6000 with both ends: 6000 + 2000 + 1 = 8001.
  EXPECT_EQ(years.GetCount(), 8001);
  CString first, last;
  years.GetLBText(0, first);
  years.GetLBText(8000, last);
  EXPECT_EQ(first, CString(L"-2000"));
  EXPECT_EQ(last, CString(L"6000"));
  EXPECT_EQ(title(), CString(L"太阳位置(公元2020年12月21日)"));
  EXPECT_EQ(calendar.m_texts[9], CString(L"12:26:09"));
  EXPECT_EQ(calendar.runningTimers(), std::vector<UINT_PTR>{kCalendarTimer});
}

TEST_F(SunCalendar, FebruaryFollowsTheGregorianRule) {
  ASSERT_TRUE(calendar.Create());
  const struct {
    int year, days;
  } cases[] = {{2000, 29}, {1900, 28}, {1500, 28}};
  for (const auto& c : cases) {
    // The year changes silently; the month's close-up then makes FillDays read it.
    list(206).SetCurSel(c.year + 2000);
    choose(217, 1);
    EXPECT_EQ(list(219).GetCount(), c.days) << c.year;
  }
}

TEST_F(SunCalendar, AListChoiceLeavesRealTimeAndRefreshesOnce) {
  ASSERT_TRUE(calendar.Create());
  choose(227, 30);
  EXPECT_EQ(calendar.m_bRealTime, 0);
  EXPECT_EQ(calendar.IsDlgButtonChecked(204), 0u);
  // Index 1999 is the year -1, shown as 公元前2年. It is set after the close-up, so the title proves
  // that the lists are read when the timer fires.
  list(206).SetCurSel(-1 + 2000);
  ASSERT_TRUE(calendar.fireTimer(kCalendarTimer));
  EXPECT_EQ(title(), CString(L"太阳位置(公元前2年12月21日)"));
  EXPECT_TRUE(calendar.runningTimers().empty()) << "one refresh, then the timer stops";
  // The fixed clock stands at second 0, so 30 shows that the choice was not overwritten.
  EXPECT_EQ(calendar.m_secondIdx, 30);
}

TEST_F(SunCalendar, ARefusedDateEmptiesTheTexts) {
  // This value makes CalcSunPos refuse the record, which empties the texts but leaves the title.
  calendar.m_wd = 95;
  ASSERT_TRUE(calendar.Create());
  for (const CString& text : calendar.m_texts) EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(title(), CString(L"太阳位置(公元2020年12月21日)"));
}

TEST_F(SunCalendar, NoSunriseShowsNoTimes) {
  // Here the calculation succeeds, otherwise the texts would be empty, but it yields no hours for
  // sunrise, sunset or noon.
  calendar.m_wd = 80;
  ASSERT_TRUE(calendar.Create());
  for (int i : {7, 8, 9}) EXPECT_EQ(calendar.m_texts[i], CString(L"--:--:--")) << i;
}

TEST(SolarTermDialog, FindsTheInstantToTheSecond) {
  TestDist dist;
  const struct {
    int year, term;
    // Terms count from 春分 as 0, which puts 冬至 at 18.
    const wchar_t *day, *moment;
  } cases[] = {
      {2020, 18, L"冬至：公元2020年12月21日", L"18时02分23秒交节"},
      {2021, 0, L"春分：公元2021年03月20日", L"17时37分31秒交节"},
  };
  for (const auto& c : cases) {
    CSolarTerm terms({std::begin(kSolarTermNames), std::end(kSolarTermNames)});
    terms.m_jd = 113.0;
    terms.m_wd = 28.2;
    terms.m_hgt = 35;
    terms.m_press = 1013;
    terms.m_temp = 10;
    terms.m_year = c.year;
    ASSERT_TRUE(terms.Create());
    // Called directly, so the year comes from m_year without OnOK's read and range check.
    terms.FindInstant(c.term);
    CString day, moment;
    terms.GetDlgItemText(148, day);
    terms.GetDlgItemText(162, moment);
    EXPECT_EQ(day, CString(c.day));
    EXPECT_EQ(moment, CString(c.moment));
    terms.DestroyWindow();
  }
}

}  // namespace
}  // namespace pxa
