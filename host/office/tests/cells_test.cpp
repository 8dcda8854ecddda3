// Cell references within the largest sheet, numbers as their shortest exact text or with their
// decimals, and the texts a sheet takes as numbers when typed in.
#include "host/office/cells.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"

namespace {

TEST(Cells, ReferencesWithinTheLargestSheetParse) {
  struct Case {
    const char* reference;
    bool ok;
    CellPosition at;
  };
  for (const Case& c : {Case{"A1", true, {0, 0}}, Case{"iv65536", true, {65535, 255}},
                        Case{"XFD1048576", true, {1048575, 16383}}, Case{"XFE1", false, {}},
                        Case{"A1048577", false, {}}, Case{"A0", false, {}}, Case{"A01", false, {}},
                        Case{"1A", false, {}}, Case{"A", false, {}}, Case{"", false, {}},
                        Case{"A1 ", false, {}}, Case{"AAAA1", false, {}}}) {
    CellPosition at{-1, -1};
    EXPECT_EQ(parseCellReference(c.reference, at), c.ok) << c.reference;
    if (c.ok) { EXPECT_EQ(at, c.at) << c.reference; }
  }
  EXPECT_EQ(cellReference({65535, 255}), "IV65536");
  EXPECT_EQ(cellReference({0, 26}), "AA1");
}

TEST(Cells, NumbersTakeTheirShortestExactText) {
  struct Case {
    double number;
    const wchar_t* text;
  };
  for (const Case& c :
       {Case{0.1, L"0.1"}, Case{12, L"12"}, Case{-2500, L"-2500"}, Case{1e100, L"1e+100"},
        Case{1.0 / 3, L"0.3333333333333333"}, Case{512345.25, L"512345.25"}}) {
    EXPECT_EQ(numberText(c.number), c.text);
    double back = 0;
    std::string narrow(c.text, c.text + std::wcslen(c.text));
    EXPECT_TRUE(parseNumber(narrow, back));
    EXPECT_EQ(back, c.number);
  }
  double n = 7;
  for (const char* bad : {"", "+", "++1", " 1", "1 ", "0x10", "inf", "nan", "1e999", "1,5", "--1"})
    EXPECT_FALSE(parseNumber(bad, n)) << bad;
  EXPECT_EQ(n, 7);
  EXPECT_EQ(CellValue::ofBoolean(true).displayText(), L"TRUE");
}

TEST(Cells, NumbersShowTheirDecimalsWhenThatIsExact) {
  struct Case {
    double number;
    int decimals;
    const wchar_t* text;
  };
  for (const Case& c : {Case{12.5, 2, L"12.50"}, Case{3, 0, L"3"}, Case{-0.5, 3, L"-0.500"},
                        Case{1.2345, 2, L"1.2345"}, Case{0.1, -1, L"0.1"}, Case{2.5, 0, L"2.5"}}) {
    EXPECT_EQ(shownNumberText(c.number, c.decimals), c.text) << c.number << " " << c.decimals;
    EXPECT_EQ(CellValue::ofNumber(c.number, c.decimals).displayText(), c.text);
  }
  EXPECT_EQ(CellValue::ofNumber(12.5, 2), CellValue::ofNumber(12.5));
}

TEST(Cells, PlainNumbersTypedInBecomeNumbersAndCodesStayTexts) {
  struct Case {
    const wchar_t* text;
    double value;
    int decimals;
  };
  for (const Case& c :
       {Case{L"12", 12, 0}, Case{L"-0.5", -0.5, 1}, Case{L"1234.50", 1234.5, 2}, Case{L"0", 0, 0},
        Case{L"0.05", 0.05, 2}, Case{L"123456789012345", 123456789012345.0, 0}}) {
    SCOPED_TRACE(wideToUtf8(c.text));
    const CellValue entered = enteredValue(c.text);
    EXPECT_EQ(entered.kind, CellKind::Number);
    EXPECT_EQ(entered.number, c.value);
    EXPECT_EQ(entered.decimals, c.decimals);
    EXPECT_EQ(entered.displayText(), c.text);
  }
  for (const wchar_t* text :
       {L"0101", L"R2", L"A-01", L"-012", L"1e5", L" 12", L"12 ", L"1,000", L"+5", L"5.", L".5",
        L"-", L"", L"1.2.3", L"１２", L"1234567890123456", L"12%"})
    EXPECT_EQ(enteredValue(text), CellValue::ofText(text)) << wideToUtf8(text);
}

}  // namespace
