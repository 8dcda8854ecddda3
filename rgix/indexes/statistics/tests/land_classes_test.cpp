// The land-use class table and the class sums: added codes placed after their alphabetical
// neighbour, shares of the city construction land or of the total land, classes without area
// left out.
#include "rgix/indexes/statistics/land_classes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"

namespace {

// "CODE NAME AREA SHARE" per class row.
std::vector<std::string> classRowLines(const std::vector<CString>& inputCodes,
                                       const std::vector<double>& areas) {
  CStringArray codes, names, areaTexts, shares;
  rgix::M_SumLandByClass(inputCodes, areas, codes, names, areaTexts, shares);
  std::vector<std::string> rows;
  for (int i = 0; i < codes.GetSize(); ++i)
    rows.push_back(wideToUtf8(
        (codes[i] + L" " + names[i] + L" " + areaTexts[i] + L" " + shares[i]).GetString()));
  return rows;
}

using Rows = std::vector<std::string>;

TEST(LandClasses, SumsGoToEveryClassOfTheCodeWithTheirShares) {
  struct Case {
    const char* what;
    std::vector<CString> codes;
    std::vector<double> areas;
    Rows rows;
  };
  const Case cases[] = {
      {"two small classes",
       {L"R21", L"R22"},
       {300, 700},
       {"ZZ 总用地 0.10 100.00", "ZC 城市建设用地 0.10 100.00", "R 居住用地 0.10 100.00",
        "R2 二类居住用地 0.10 100.00", "R21 住宅用地 0.03 30.00", "R22 中小学托幼 0.07 70.00"}},
      {"lower case and other land: E shares are of the total land",
       {L"r21", L"e21", L"G"},
       {6000, 2000, 2000},
       {"ZZ 总用地 1.00 100.00", "ZC 城市建设用地 0.80 100.00", "R 居住用地 0.60 75.00",
        "R2 二类居住用地 0.60 75.00", "R21 住宅用地 0.60 75.00", "G 绿地 0.20 25.00",
        "E 水域和其它用地 0.20 20.00", "E2 耕地 0.20 20.00", "E21 菜地 0.20 20.00"}},
      {"a code the table lacks follows its alphabetical neighbour",
       {L"X1", L"W3"},
       {100, 100},
       {"ZZ 总用地 0.02 100.00", "ZC 城市建设用地 0.02 100.00", "W 仓储用地 0.01 50.00",
        "W3 堆场用地 0.01 50.00", "X X用地 0.01 50.00", "X1 X1用地 0.01 50.00"}},
      {"one alphabetically first goes to the end",
       {L"A1", L"D"},
       {100, 300},
       {"ZZ 总用地 0.04 100.00", "ZC 城市建设用地 0.04 100.00", "D 特殊用地 0.03 75.00",
        "A A用地 0.01 25.00", "A1 A1用地 0.01 25.00"}},
      {"unequal lists", {L"R"}, {1, 2}, {}},
      {"no code", {}, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(classRowLines(c.codes, c.areas), c.rows) << c.what;
}

TEST(LandClasses, TheTableKeepsTotalsFirstAndAddsEachCodeOnce) {
  std::vector<CString> codes, names;
  std::vector<double> sums;
  EXPECT_EQ(rgix::M_BuildLandClassTable({}, codes, names, sums), 0);
  ASSERT_EQ(rgix::M_BuildLandClassTable({L"ZZA1", L"zza1", L"B12"}, codes, names, sums), 1);
  // Z (of ZZA1) after W3; B, B1 and B12, alphabetically first, at the end, then ZZA1, which
  // sorts after ZZ.
  ASSERT_EQ(codes.size(), 132u + 5u);
  EXPECT_EQ(codes[0], L"ZZ");
  EXPECT_EQ(codes[1], L"ZC");
  EXPECT_EQ(codes[2], L"R");
  const auto w3 = std::find(codes.begin(), codes.end(), CString(L"W3"));
  ASSERT_NE(w3, codes.end());
  EXPECT_EQ(*(w3 + 1), L"Z");
  EXPECT_EQ(names[std::size_t(w3 + 1 - codes.begin())], L"Z用地");
  EXPECT_EQ(std::vector<CString>(codes.end() - 4, codes.end()),
            (std::vector<CString>{L"B", L"B1", L"B12", L"ZZA1"}));
  EXPECT_EQ(sums, std::vector<double>(137, 0.0));
}

}  // namespace
