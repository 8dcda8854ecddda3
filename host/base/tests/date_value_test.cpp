// The framework's date value: parsing the accepted forms and writing the value back.
#include <gtest/gtest.h>

#include "host/base/date_value.h"

namespace {

// A text and the value it should give, in days since 30 December 1899 with the time of day as the
// fraction: noon on 1 January 1900 is 2.5.
struct DateCase {
  const wchar_t* text;
  bool parses;
  double days;
};

TEST(DateValue, ParsesTheAcceptedFormsAndRefusesOthers) {
  // 2000 is a leap year and 2001 is not, so 29 February parses only in the first. The date may use
  // any of three separators, but not two different ones together.
  const DateCase cases[] = {
      {L"1899-12-30 00:00:00", true, 0},
      {L"1899-12-31", true, 1},
      {L"1900-01-01 12:00:00", true, 2.5},
      {L"2000-02-29 06:00", true, 36585.25},
      {L"  2000/02/29  ", true, 36585},
      {L"2000.02.29 18:00:00", true, 36585.75},
      {L"2001-02-29", false, 0},
      {L"2001-13-01", false, 0},
      {L"2001-01-01 24:00:00", false, 0},
      {L"2001-01/01", false, 0},
      {L"2001-01-01 soon", false, 0},
      {L"", false, 0},
      {L"abc", false, 0},
  };
  for (const DateCase& c : cases) {
    // The start value shows that a refused text leaves the output untouched: it must still be -1
    // afterwards.
    double days = -1;
    EXPECT_EQ(parseDateValue(c.text, days), c.parses) << CString(c.text);
    EXPECT_DOUBLE_EQ(days, c.parses ? c.days : -1) << CString(c.text);
  }
}

TEST(DateValue, WritesTheValueBackToTheSecond) {
  double days = 0;
  // Nine seconds past the minute is no exact binary fraction of a day, so the value may lie
  // slightly below the true one. Cutting it off instead of rounding could then show the second
  // before.
  ASSERT_TRUE(parseDateValue(L"2026-12-17 17:45:09", days));
  EXPECT_STREQ(formatDateValue(days), L"2026-12-17 17:45:09");
  EXPECT_STREQ(formatDateValue(0), L"1899-12-30 00:00:00");
}

}  // namespace
