/*
 * Checks the text two formatters make from a number and a kind, using tables of literal
 * expectations. A failed row prints its value and the remaining rows still run.
 */
#include <gtest/gtest.h>

#include "pxa/sunlight/sun_model/sun_format.h"

namespace pxa {
namespace {

// Degrees cut their seconds while hours round them: -9.31434° has 51.6 seconds and shows 51, but
// 11.768 h has 4.8 seconds and shows 05.
TEST(FormatSunValue, EveryKind) {
  const struct {
    double value;
    int kind;
    const wchar_t* expected;
  } cases[] = {
      {23.44, kSunDegrees, L"标：23°26'24\"\r\n"},
      {-9.31434, kSunDegrees, L"标：-9°18'51\"\r\n"},
      {-0.5, kSunDegrees, L"标：-00°30'00\"\r\n"},  // the sign of a zero whole part kept
      {75.5, kSunMinutes, L"标：01:15:30\r\n"},
      {14.2, kSunMinutes, L"标：00:14:12\r\n"},
      {-14.2, kSunMinutes, L"标：-00:14:11\r\n"},
      {-75.5, kSunMinutes, L"标：-1:15:29\r\n"},
      {1.256, kSunFixed2, L"标：1.26\r\n"},
      {0.996542, kSunDistance, L"标：0.99654 AU\r\n"},
      {11.768, kSunHours, L"标：11:46:05\r\n"},
      {-0.25, kSunHours, L"标：-00:15:00\r\n"},
      {1.23456, kSunFixed4, L"标：1.2346\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatSunValue(L"标", c.value, c.kind), CString(c.expected)) << c.value;
}

// The same kinds without label or line end. Minutes differ in form too: 14.2 reads 0:14:11 here
// and 00:14:12 above.
TEST(FormatClendValue, EveryKind) {
  const struct {
    double value;
    int kind;
    const wchar_t* expected;
  } cases[] = {
      {23.44, kSunDegrees, L"23°26'24\""},
      {-0.5, kSunDegrees, L"-00°30'00\""},
      {-14.5, kSunMinutes, L"-0:14:30"},
      {14.2, kSunMinutes, L"0:14:11"},  // seconds truncated, not rounded
      {-0.5, kSunMinutes, L"-0:0:30"},
      {1.256, kSunFixed2, L"1.26"},
      {0.996542, kSunDistance, L"0.99654 AU"},
      {6.2119, kSunHours, L"06:12:43"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatClendValue(c.value, c.kind), CString(c.expected)) << c.value;
}

}  // namespace
}  // namespace pxa
