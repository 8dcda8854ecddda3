// The land-use balance: groups, rows, the list with its remarks, and the findings.
#include "vexo/checks/review/balance_review.h"

#include "plandb/helpers/land_codes/balance_classes.h"
#include "vexo/checks/review/index_blocks.h"
#include "vexo/checks/review/tests/review_fixture.h"

namespace {

using reviewtest::Review;

// Turns the groups into plain pairs, so that one comparison covers codes, areas and order.
std::vector<std::pair<std::wstring, double>> groupsAt(int level) {
  std::vector<vexo::LandUseGroup> groups;
  vexo::CollectLandUseGroups(level, groups);
  std::vector<std::pair<std::wstring, double>> found;
  for (const vexo::LandUseGroup& g : groups) found.emplace_back(g.code.GetString(), g.area);
  return found;
}

// Pins a few positions of the class table, among them its last checked entry at 131; a row
// inserted or removed before one of them shows up here.
TEST(BalanceTable, TheTotalsFirstAndTheClassesInTheirOrder) {
  EXPECT_STREQ(plandb::BalanceClassTable[0].code, L"ZZ");
  EXPECT_STREQ(plandb::BalanceClassTable[1].name, L"城市建设用地");
  EXPECT_STREQ(plandb::BalanceClassTable[56].code, L"CR");
  EXPECT_STREQ(plandb::BalanceClassTable[131].name, L"露天矿用地");
}

TEST_F(Review, IndexBlocksAreReadByTheirFieldNames) {
  const AcDbObjectId id =
      indexBlock({{L"地块编码", L"A-1"}, {L"用地面积", L"20000"}, {L"其它", L"x"}});
  indexBlock({{L"地块编码", L"B"}}, L"杂项");  // another layer: no index block
  ASSERT_EQ(vexo::IndexBlockIds().length(), 1);
  CString values[plandb::kAttributeSlots];
  // Slot 40 lies beyond the 33 names, so no attribute can overwrite it; it ends up empty only if
  // ReadIndexBlock clears the whole array first.
  values[40] = L"left over";
  EXPECT_EQ(vexo::ReadIndexBlock(id, values), 1);
  EXPECT_EQ(values[vexo::kParcelCode], L"A-1");
  EXPECT_EQ(values[vexo::kLandArea], L"20000");
  // Slot 32 is the last field name and has no IndexField constant, hence the bare number.
  EXPECT_EQ(values[32], L"x");
  EXPECT_TRUE(values[40].IsEmpty());
  CString names[plandb::kAttributeSlots];
  vexo::GetIndexFieldNames(names);
  EXPECT_EQ(names[24], L"自行车位参数");
  EXPECT_TRUE(names[33].IsEmpty());
}

TEST_F(Review, GroupsByLevelWithRoadAndGreenAreasAlwaysCollected) {
  // Without blocks even the road and green groups are missing.
  EXPECT_TRUE(groupsAt(2).empty());
  indexBlock({{L"用地性质", L"R21"},
              {L"用地面积", L"20000"},
              {L"道路面积", L"100"},
              {L"绿地面积", L"50"}});
  // The area with a leading blank counts as 10000, while the road area "x" adds nothing, so the
  // road group stays at 100.
  indexBlock({{L"用地性质", L"R22"}, {L"用地面积", L" 10000"}, {L"道路面积", L"x"}});
  indexBlock({{L"用地性质", L"R2"}, {L"用地面积", L"300"}});
  // The lower-case code joins the R2 group made by the block before: 300 + 200 = 500 at level 2.
  indexBlock({{L"用地性质", L"r2"}, {L"用地面积", L"200"}});
  indexBlock({{L"用地性质", L"C21"}, {L"用地面积", L"3000"}});
  using Groups = std::vector<std::pair<std::wstring, double>>;
  // One character puts the R codes together: 20000 + 10000 + 300 + 200 = 30500. The road and green
  // groups come first, then the codes in the order in which they were met.
  EXPECT_EQ(groupsAt(0), (Groups{{L"S", 100}, {L"G", 50}, {L"R", 30500}, {L"C", 3000}}));
  EXPECT_EQ(groupsAt(1), (Groups{{L"S1", 100}, {L"G2", 50}, {L"R2", 30500}, {L"C2", 3000}}));
  // With whole codes R2 is a group beside R21 and R22 and does not include them.
  EXPECT_EQ(groupsAt(2), (Groups{{L"S1", 100},
                                 {L"G2", 50},
                                 {L"R21", 20000},
                                 {L"R22", 10000},
                                 {L"R2", 500},
                                 {L"C21", 3000}}));
}

using Row = std::wstring;  // code|name|area|share
// Joins the four texts of a row with bars, so a failure prints readable rows.
std::vector<Row> rowsOf(const std::vector<vexo::LandUseGroup>& groups) {
  std::vector<vexo::BalanceRow> rows;
  vexo::BuildBalanceRows(groups, rows);
  std::vector<Row> found;
  for (const vexo::BalanceRow& r : rows)
    found.push_back((r.code + L"|" + r.name + L"|" + r.areaText + L"|" + r.shareText).GetString());
  return found;
}

TEST(BalanceRows, ClassesSumTheirGroupsWithSharesOfTheirBase) {
  // The road and green groups are passed in even when their area is 0; such groups alone must give
  // no rows.
  EXPECT_EQ(rowsOf({{L"S1", 0}, {L"G2", 0}}), std::vector<Row>{});
  const std::vector<Row> rows = rowsOf({{L"S1", 5000},
                                        {L"G2", 5000},
                                        {L"R21", 20000},
                                        {L"r22", 10000},
                                        {L"CR", 5000},
                                        {L"E1", 5000},
                                        {L"X9", 5000},
                                        {L"", 5000}});
  // All areas add up to 60000 square metres, 6.00 hectares; without E1 the built-up land is 5.50.
  // Class R therefore has 3.00 / 5.50 = 54.55 percent, whereas E is measured against all land:
  // 0.50 / 6.00 = 8.33. The group r22 counts as R22. X9 and the empty code are not in the class
  // table, so they follow at the end without a name.
  EXPECT_EQ(rows, (std::vector<Row>{
                      L"ZZ|总用地|6.00|100.00",
                      L"ZC|城市建设用地|5.50|100.00",
                      L"R|居住用地|3.00|54.55",
                      L"R2|二类居住用地|3.00|54.55",
                      L"R21|住宅用地|2.00|36.36",
                      L"R22|中小学托幼|1.00|18.18",
                      L"C|公共设施用地|0.50|9.09",
                      L"CR|综合商住用地|0.50|9.09",
                      L"S|道路广场用地|0.50|9.09",
                      L"S1|道路用地|0.50|9.09",
                      L"G|绿地|0.50|9.09",
                      L"G2|生产防护绿地|0.50|9.09",
                      L"E|水域和其它用地|0.50|8.33",
                      L"E1|水域|0.50|8.33",
                      L"X9||0.50|9.09",
                      L"||0.50|9.09",
                  }));
}

TEST(BalanceList, NumbersAndIdeographicIndents) {
  std::vector<vexo::BalanceRow> rows;
  vexo::BuildBalanceRows(
      {{L"S1", 0}, {L"G2", 0}, {L"R21", 20000}, {L"R22", 10000}, {L"E1", 5000}, {L"E11", 1000}},
      rows);
  // A population of 0 must not be divided by; the per-capita column shows 0.00 instead.
  const std::vector<vexo::ReviewRow> list = vexo::FillBalanceList(rows, 0);
  std::vector<std::wstring> shown;
  for (const vexo::ReviewRow& r : list)
    shown.push_back(
        (r[0] + L"|" + r[1] + L"|" + r[2] + L"|" + r[3] + L"|" + r[4] + L"|" + r[5]).GetString());
  // The list has two parts with a blank row between them, and the numbers start again at 1 in the
  // second. Only main classes and totals are numbered. Sub-classes are indented by two ideographic
  // spaces for a two-character code and four for a three-character one.
  EXPECT_EQ(shown, (std::vector<std::wstring>{
                       L"1|总用地||3.60|100.00|0.00",
                       L"2|城市建设用地||3.00|100.00|0.00",
                       L"3|水域和其它用地|E|0.50|13.89|0.00",
                       L"|\u3000\u3000水域|E1|0.50|13.89|0.00",
                       L"|||||",
                       L"1|居住用地|R|3.00|100.00|0.00",
                       L"|\u3000\u3000二类居住用地|R2|3.00|100.00|0.00",
                       L"|\u3000\u3000\u3000\u3000住宅用地|R21|2.00|66.67|0.00",
                       L"|\u3000\u3000\u3000\u3000中小学托幼|R22|1.00|33.33|0.00",
                       L"2|总计||3.00|100.00|0.00",
                   }));
  // No balance rows give no list at all, not even the blank row or the closing total.
  EXPECT_TRUE(vexo::FillBalanceList({}, 1).empty());
}

// Checks the remarks at and just beyond the bounds. With a population of 1, that is 10,000
// persons, an area in hectares equals the square metres per person, so the area column can be read
// as the per-capita value. Green land at 9.00 and 8.00 percent passes, while 8.99 and 7.99 bring
// both remarks.
TEST(BalanceList, EveryBoundIsStrict) {
  struct Case {
    const wchar_t *code, *area, *share;
    double population;
    const wchar_t* remark;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"G", L"9.00", L"8.00", 1, L""},
           {L"G", L"8.99", L"7.99", 1, L"人均绿地指标偏低，绿地比例偏低"},
           {L"G", L"100.00", L"15.01", 1, L"绿地比例偏高"},
           {L"G1", L"6.99", L"0.00", 1, L"人均公共绿地指标偏低"},
           {L"R", L"17.00", L"19.00", 1, L"人均居住用地指标偏低，居住用地比例偏低"},
           {L"R", L"28.01", L"32.01", 1, L"人均居住用地指标偏高，居住用地比例偏高"},
           {L"R", L"28.00", L"32.00", 1, L""},
           {L"R", L"5.00", L"25.00", 0, L""},  // no population: no per-capita remark
           {L"S", L"6.00", L"16.00", 1, L"人均道路广场用地指标偏低，道路广场用地比例偏高"},
           {L"S", L"15.50", L"7.00", 1, L"人均道路广场用地指标偏高，道路广场用地比例偏低"},
           {L"S1", L"13.60", L"1.00", 1, L"人均道路用地面积指标偏高"},
           {L"S2", L"0.10", L"1.00", 1, L"人均广场面积指标偏低"},
           {L"S2", L"0.60", L"1.00", 1, L"人均广场面积指标偏高"},
           {L"S3", L"0.70", L"1.00", 1, L"人均公共停车场面积指标偏低"},
           {L"S3", L"1.10", L"1.00", 1, L"人均公共停车场面积指标偏高"},
           {L"M", L"9.00", L"14.00", 1, L"人均工业用地指标偏低，工业用地比例偏低"},
           {L"M", L"26.00", L"26.00", 1, L"人均工业用地指标偏高，工业用地比例偏高"},
           {L"m", L"1.00", L"1.00", 1, L""},  // codes compared exactly
           {L"C", L"1.00", L"1.00", 1, L""},
       }) {
    const vexo::ReviewRow row =
        vexo::AddBalanceRow(L"", L"", c.code, c.area, c.share, c.population);
    // Only the remark is compared; the code, area and share are printed to tell which case failed.
    EXPECT_EQ(row[vexo::kBalanceRemark], c.remark) << c.code << " " << c.area << " " << c.share;
  }
  const vexo::ReviewRow row = vexo::AddBalanceRow(L"1", L"居住用地", L"R", L"20.00", L"25.00", 0.8);
  // 20.00 hectares for 8,000 persons are 200000 / 8000 = 25.00 square metres each.
  EXPECT_EQ(row[vexo::kBalancePerCapita], L"25.00");
  // An empty area text, as in the blank row between the two parts of the list, gives an empty
  // per-capita text and not 0.00.
  EXPECT_TRUE(vexo::AddBalanceRow(L"", L"", L"", L"", L"", 1)[vexo::kBalancePerCapita].IsEmpty());
}

TEST(BalanceFindings, RemarksNumberedAndTheFourClassLine) {
  // Fills only the cells that the findings depend on: code, share and remark. The others stay
  // empty.
  auto row = [](const wchar_t* code, const wchar_t* share, const wchar_t* remark) {
    return vexo::ReviewRow{L"", L"", code, L"", share, L"", remark};
  };
  // The shares of an empty list add up to 0, which is below 60, so the line of the four classes
  // appears even without rows.
  EXPECT_EQ(vexo::BalanceFindings({}),
            L"\n\u3000\u30001) 居住、工业、道路广场和绿地四大类用地总和占总用地比例超标。");
  // R, M, S and G add up to 30 + 15 + 10 + 5 = 60, which lies on the bound and brings no line. S1
  // with 90 is left out of the sum, since only the main classes count. The two remarks are
  // numbered by themselves: rows without a remark use up no number.
  EXPECT_EQ(vexo::BalanceFindings({row(L"R", L"30.00", L""), row(L"M", L"15.00", L""),
                                   row(L"S", L"10.00", L"道路广场用地比例偏低"),
                                   row(L"S1", L"90.00", L""), row(L"G", L"5.00", L"绿地比例偏低")}),
            L"\n\u3000\u30001) 道路广场用地比例偏低。\n\u3000\u30002) 绿地比例偏低。");
  // One class alone can pass the upper bound: 75.01 is just above 75. The wording is the same as
  // for a sum that is too low.
  EXPECT_EQ(vexo::BalanceFindings({row(L"R", L"75.01", L"")}),
            L"\n\u3000\u30001) 居住、工业、道路广场和绿地四大类用地总和占总用地比例超标。");
}

}  // namespace
