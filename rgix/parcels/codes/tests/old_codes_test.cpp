// The old-to-new code map and the dialog that lists it.
#include <gtest/gtest.h>

#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/parcels/codes/dialogs/old_code_dlg.h"
#include "rgix/parcels/codes/old_code_map.h"

namespace {

// The map's row whose old code is `code`: old code, old name, new code; empty when none.
std::vector<CString> mapRow(const CStringArray& map, const wchar_t* code) {
  // Steps by whole triples; the bound on i + 2 keeps an incomplete last triple, or an empty map,
  // from being read past its end.
  for (int i = 0; i + 2 < map.GetSize(); i += 3)
    if (map[i] == code) return {map[i], map[i + 1], map[i + 2]};
  return {};
}

TEST(OldCodeMap, HoldsItsRowsInOrderWhateverTheArrayHeld) {
  CStringArray map;
  // The entry put in beforehand must be gone afterwards. If the map were merely appended, the size
  // would be 391 and each index below would be off by one.
  map.Add(L"caller's");
  rgix::GetOldCodeMap(map);
  ASSERT_EQ(map.GetSize(), 390);
  EXPECT_EQ(map[0], L"R");
  EXPECT_EQ(map[1], L"居住用地");
  EXPECT_EQ(map[2], L"R");
  EXPECT_EQ(map[387], L"E8");
  EXPECT_EQ(map[388], L"露天矿用地");
  EXPECT_EQ(map[389], L"H5");
  struct Case {
    const wchar_t* old;
    const wchar_t* name;
    const wchar_t* current;
  };
  // W2 and W3 trade places, so the map may be applied just once to a code: a second pass would
  // turn W2, by then W3, back into W2. The b in b14 is lower case in the map itself, and
  // comparisons with the code table have to allow for that.
  for (const Case& c : std::initializer_list<Case>{{L"W2", L"危险品仓库用地", L"W3"},
                                                   {L"W3", L"堆场用地", L"W2"},
                                                   {L"C53", L"休疗养用地", L"b14"},
                                                   {L"CR", L"综合商住用地", L"CR"},
                                                   {L"U41", L"雨水、污水处理用地", L"U21"}})
    EXPECT_EQ(mapRow(map, c.old), (std::vector<CString>{c.old, c.name, c.current}));
}

// Runs the old-code dialog against a scripted user. The script lines must be queued before
// DoModal, which does not return until the dialog has been answered.
class OldCodeList : public RunnerTest {
 protected:
  TestDist dist;

  // A code table holding R and W3, the latter in lower case.
  void writeCodes() {
    // Fills only the code and the name, although the table is written with kLandCodeColumns
    // columns.
    auto node = [](const wchar_t* code, const wchar_t* name) {
      plandb::LandCodeNode n;
      n.columns = {code, name};
      return n;
    };
    CString folder, why;
    ASSERT_EQ(M_GetPxaDataDir(folder), 1);
    makeFolders(folder);
    ASSERT_TRUE(plandb::writeLandCodes(folder + plandb::kLandCodeFile,
                                       {node(L"R", L"居住用地"), node(L"w3", L"三类物流仓储用地")},
                                       plandb::kLandCodeColumns, why));
  }

  // The list's rows as "old|old name|new|new name", read while the dialog is open.
  std::vector<CString> listedRows(rgix::COldCodeDlg& dialog) {
    std::vector<CString> rows;
    // The list control exists only while the dialog is open, so its rows are copied from this
    // hook, which runs before a scripted answer. Copying at the first answer alone keeps rows from
    // being added twice.
    actions.beforeAnswer = [&](size_t i) {
      if (i != 0) return;
      auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(rgix::COldCodeDlg::kList));
      for (int row = 0; row < list->GetItemCount(); ++row)
        rows.push_back(list->GetItemText(row, 0) + L"|" + list->GetItemText(row, 1) + L"|" +
                       list->GetItemText(row, 2) + L"|" + list->GetItemText(row, 3));
    };
    dialog.DoModal();
    return rows;
  }
};

TEST_F(OldCodeList, ShowsEveryMapRowWithTheNamesOfTheCurrentTable) {
  writeCodes();
  play({L"click cancel"});
  rgix::COldCodeDlg dialog;
  const std::vector<CString> rows = listedRows(dialog);
  // 390 strings at three a row make 130 rows.
  ASSERT_EQ(rows.size(), 130u);
  EXPECT_EQ(rows[0], L"R|居住用地|R|居住用地");
  EXPECT_EQ(rows[1], L"R1|一类居住用地|R1|");                     // not in the table
  EXPECT_EQ(rows[61], L"W2|危险品仓库用地|W3|三类物流仓储用地");  // spelt "w3" there
  EXPECT_TRUE(shown(L"open 1170 \"旧版用地代码\"")) << transcript();
}

TEST_F(OldCodeList, WithoutATableTheRowsAreStillListed) {
  // No writeCodes() here, so there is no table to take current names from, and the fourth column
  // stays empty.
  play({L"click cancel"});
  rgix::COldCodeDlg dialog;
  const std::vector<CString> rows = listedRows(dialog);
  ASSERT_EQ(rows.size(), 130u);
  EXPECT_EQ(rows[0], L"R|居住用地|R|");
}

TEST_F(OldCodeList, OkReturnsTheCodeOfTheRowChosenLast) {
  struct Case {
    std::vector<const wchar_t*> actions;
    int result;
    const wchar_t* code;
  };
  // Choosing row 0 and then row 6 returns R2, the later choice. With nothing chosen, OK returns an
  // empty code. Cancel leaves the chosen code in m_code, so a caller has to test the result before
  // using it.
  for (const Case& c : std::initializer_list<Case>{
           {{L"choose 367 #0", L"choose 367 #6", L"click ok"}, IDOK, L"R2"},
           {{L"choose 367 #45", L"click ok"}, IDOK, L"b14"},
           {{L"click ok"}, IDOK, L""},
           {{L"choose 367 #6", L"click cancel"}, IDCANCEL, L"R2"},
       }) {
    actions.lines.insert(actions.lines.end(), c.actions.begin(), c.actions.end());
    rgix::COldCodeDlg dialog;
    EXPECT_EQ(dialog.DoModal(), c.result) << transcript();
    EXPECT_EQ(dialog.m_code, c.code);
    runner.clearTranscript();
  }
}

}  // namespace
