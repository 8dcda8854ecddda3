// Cell references within the largest sheet, and numbers as their shortest exact text.
#include "host/office/cells.h"

#include <gtest/gtest.h>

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

}  // namespace
