// The layer display settings of the sheet viewport kinds: rows from the drawing's lists or from
// TuzeLayer.dat, show and hide, the lists stored on OK, *.prm files written and read back, bad
// files refused, and the header sort.
#include "rgix/sheets/boundary_lines/dialogs/tuze_option_dlg.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/sheets/boundary_lines/boundary_lines_commands.h"
#include "rgix/sheets/boundary_lines/tests/streets_fixture.h"
#include "rgix/sheets/layouts/sheet_dictionary.h"
#include "rgix/sheets/layouts/tuze_layer_file.h"

namespace {

using rgix::CTuzeOptionDlg;

// Checks the dialog that decides which layers each of four viewport kinds hides. The stored form
// is one list of hidden layer names per kind; the dialog shows it as rows of a name and four
// states, 显示 or 隐藏. Rows come from the drawing's lists, else from TuzeLayer.dat, else all shown,
// and a *.prm import replaces them. OK turns the rows back into the four lists. Tests seed lists
// or files, run a script and compare the rows caught before its last line with the lists that
// listOf reads.
std::vector<CString> listOf(const wchar_t* key) {
  CStringArray list;
  CTuzeOptionDlg::ReadLayerList(key, list);
  return std::vector<CString>(list.begin(), list.end());
}

class TuzeOption : public streettest::StreetsTest {
 protected:
  // The rows the dialog showed when the actions ran out, each as name and four states.
  std::vector<std::vector<CString>> rows;
  // Runs the dialog with the actions; the rows are read just before the last action.
  void run(std::initializer_list<const wchar_t*> lines) {
    // rows is filled while the dialog is still open, before the closing click takes effect. The
    // hook refers to the local dialog and is cleared before that goes away.
    play(lines);
    CTuzeOptionDlg dialog;
    const size_t last = actions.lines.size() - 1;
    actions.beforeAnswer = [this, last, &dialog](size_t next) {
      if (next != last) return;
      auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(CTuzeOptionDlg::kList));
      rows.clear();
      for (int r = 0; r < list->GetItemCount(); ++r) {
        std::vector<CString> row;
        for (int c = 0; c < 5; ++c) row.push_back(list->GetItemText(r, c));
        rows.push_back(row);
      }
    };
    dialog.DoModal();
    actions.beforeAnswer = nullptr;
  }
  static std::vector<CString> row(const wchar_t* name, const wchar_t* road, const wchar_t* land,
                                  const wchar_t* text, const wchar_t* place) {
    return {name, road, land, text, place};
  }
  // Writes the bytes as a file of the installation folder; its path.
  std::wstring writeFile(const wchar_t* relative, const ArchiveBytes& bytes) {
    dist.write(relative, bytes.bytes());
    return joinPath(dist.path(), relative).str();
  }
  // Cells follow each other row by row with no row marks; the column count written before them
  // tells where a row ends.
  static void addRow(ArchiveBytes& bytes, std::initializer_list<const wchar_t*> cells) {
    for (const wchar_t* cell : cells) bytes.text(cell);
  }

  TestDist dist;
};

TEST_F(TuzeOption, RowsShowTheDrawingsListsByNameWithoutRegardToCase) {
  for (const wchar_t* layer : {L"Roads", L"Texts"}) sheettest::makeLayer(layer);
  // The list says TEXTS and the layer is Texts, yet its row is hidden; gone has no layer and gets
  // no row, but stays in the list after Cancel.
  plantest::storeLayerList(L"道路视口", {L"TEXTS", L"gone"});
  plantest::storeLayerList(L"位置视口", {L"roads"});
  run({L"click cancel"});
  EXPECT_EQ(rows, (std::vector<std::vector<CString>>{
                      row(L"0", L"显示", L"显示", L"显示", L"显示"),
                      row(L"Roads", L"显示", L"显示", L"显示", L"隐藏"),
                      row(L"Texts", L"隐藏", L"显示", L"显示", L"显示"),
                  }));
  EXPECT_EQ(listOf(L"道路视口"),
            (std::vector<CString>{L"TEXTS", L"gone"}));  // Cancel wrote nothing
}

TEST_F(TuzeOption, WithoutListsTheDataFilesStatesShowAndAllShownBringsThemBack) {
  for (const wchar_t* layer : {L"LINES", L"ROADS"}) sheettest::makeLayer(layer);
  ArchiveBytes file;
  // Three rows of five columns. lines matches LINES whatever the case, GONE has no layer and makes
  // no row, and the unknown state hidden counts as shown.
  file.int32(3).int32(5);
  addRow(file, {L"lines", L"隐藏", L"隐藏", L"隐藏", L"隐藏"});
  addRow(file, {L"GONE", L"隐藏", L"隐藏", L"隐藏", L"隐藏"});
  addRow(file, {L"ROADS", L"显示", L"隐藏", L"hidden", L"显示"});
  writeFile(L"data/Code2011/TuzeLayer.dat", file);
  run({L"click cancel"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], row(L"LINES", L"隐藏", L"隐藏", L"隐藏", L"隐藏"));
  EXPECT_EQ(rows[2], row(L"ROADS", L"显示", L"隐藏", L"显示", L"显示"));
  // Every layer shown in every kind stores four empty lists: the file's states come back.
  run({L"choose 236 #1", L"click 399", L"click 401", L"click 403", L"click 405", L"choose 236 #2",
       L"click 401", L"click ok"});
  // Empty lists count as no settings although their four entries exist. LINES had to be shown in
  // all four kinds, ROADS just in the land kind.
  for (const wchar_t* key : CTuzeOptionDlg::kKindKeys) {
    AcDbObjectId id;
    EXPECT_TRUE(rgix::findSheetEntry(L"pxa_dict", key, id)) << CString(key).str().c_str();
    EXPECT_TRUE(listOf(key).empty());
  }
  run({L"click cancel"});
  EXPECT_EQ(rows[1], row(L"LINES", L"隐藏", L"隐藏", L"隐藏", L"隐藏"));
}

// Four columns can't hold a name and four states, so the file is passed over although LINES is in
// it.
TEST_F(TuzeOption, ADataFileOfOtherThanFiveColumnsShowsEveryLayer) {
  sheettest::makeLayer(L"LINES");
  ArchiveBytes file;
  file.int32(1).int32(4);
  addRow(file, {L"LINES", L"隐藏", L"隐藏", L"隐藏"});
  writeFile(L"data/Code2011/TuzeLayer.dat", file);
  run({L"click cancel"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], row(L"LINES", L"显示", L"显示", L"显示", L"显示"));
}

TEST_F(TuzeOption, ADamagedDataFileIsToldAndEveryLayerShows) {
  sheettest::makeLayer(L"LINES");
  ArchiveBytes file;
  // Two rows are announced and one follows. The whole file is then dropped, including the complete
  // LINES row, and a message names its path.
  file.int32(2).int32(5);
  addRow(file, {L"LINES", L"隐藏", L"隐藏", L"隐藏", L"隐藏"});
  const std::wstring path = writeFile(L"data/Code2011/TuzeLayer.dat", file);
  CapturedOutput printed;
  run({L"click cancel"});
  EXPECT_NE(printed.text().find(path + L": 文件在第 "), std::wstring::npos)
      << wideToUtf8(printed.text());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], row(L"LINES", L"显示", L"显示", L"显示", L"显示"));
}

TEST_F(TuzeOption, HideAndShowSetTheSelectedRowsAndOkStoresEachKindInListOrder) {
  for (const wchar_t* layer : {L"b", L"a"}) sheettest::makeLayer(layer);
  // b is hidden for road and text; a is hidden for road, place and text, then 403 shows it for
  // text again. So road holds b and a, text just b, place just a and land none. b comes first
  // because the rows keep the order the layers were made in until a header is clicked.
  run({L"choose 236 b", L"click 400", L"click 404", L"choose 236 a", L"click 400", L"click 407",
       L"click 404", L"click 403", L"click ok"});
  EXPECT_EQ(listOf(L"道路视口"), (std::vector<CString>{L"b", L"a"}));
  EXPECT_TRUE(listOf(L"用地视口").empty());
  EXPECT_EQ(listOf(L"文字视口"), std::vector<CString>{L"b"});
  EXPECT_EQ(listOf(L"位置视口"), std::vector<CString>{L"a"});
}

TEST_F(TuzeOption, AParameterFileHoldsTheRowsAndReadsBackAsTheyWere) {
  sheettest::makeLayer(L"道路");
  plantest::storeLayerList(L"用地视口", {L"道路"});
  const std::wstring path = joinPath(dist.path(), L"roundtrip.prm").str();
  const std::wstring written = L"file " + path;
  run({L"click 256", written.c_str(), L"click cancel"});
  const std::vector<std::vector<CString>> exported = rows;
  {
    CStringArray cells;
    int columns = 0;
    ASSERT_TRUE(rgix::readTuzeLayerFile(path.c_str(), cells, columns).complete());
    EXPECT_EQ(columns, 5);
    // Two rows, layer 0 and 道路, of five cells each: index 5 is the second row's name and 5 + 2 its
    // land state.
    ASSERT_EQ(cells.GetSize(), 10);
    EXPECT_EQ(cells[5], L"道路");
    EXPECT_EQ(cells[7], L"隐藏");
    std::ifstream raw(std::filesystem::path(path), std::ios::binary);
    char head[8] = {};
    raw.read(head, 8);
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    EXPECT_EQ(std::string(head, 8), std::string("\x02\0\0\0\x05\0\0\0", 8));  // R 2, C 5
  }
  // Into a drawing that lacks the layer: the file's rows show, and OK stores them.
  TestDrawing other;
  const std::wstring read = L"file " + path;
  run({L"click 408", read.c_str(), L"click ok"});
  EXPECT_EQ(rows, exported);
  EXPECT_EQ(listOf(L"用地视口"), std::vector<CString>{L"道路"});
}

// A damaged file is read before anything is replaced: a message names it, the rows stay, and OK
// keeps the drawing's settings.
TEST_F(TuzeOption, AFileCutShortOrWithCountsBeyondItsBytesChangesNothing) {
  sheettest::makeLayer(L"道路");
  plantest::storeLayerList(L"用地视口", {L"道路"});
  ArchiveBytes shortFile, huge, negative, noColumns;
  // Promises 2 x 5 = 10 cells and holds seven.
  shortFile.int32(2).int32(5);
  addRow(shortFile, {L"甲", L"隐藏", L"隐藏", L"隐藏", L"隐藏", L"乙", L"隐藏"});
  // This many rows of five cells no longer fit in 32 bits when multiplied, while the bytes present
  // hold a single row.
  huge.int32(0x7FFFFFFF).int32(5);
  addRow(huge, {L"甲", L"隐藏", L"隐藏", L"隐藏", L"隐藏"});
  // Read as a signed number this is -1 rows.
  negative.int32(0xFFFFFFFF).int32(5);
  // The file ends where the column count should start.
  noColumns.int32(1);
  run({L"click cancel"});
  const std::vector<std::vector<CString>> before = rows;
  for (const ArchiveBytes* bytes : {&shortFile, &huge, &negative, &noColumns}) {
    const std::wstring path = writeFile(L"bad.prm", *bytes);
    const std::wstring read = L"file " + path;
    // The first click ok answers the message box, the second the dialog, which then stores the
    // lists from the untouched rows.
    run({L"click 408", read.c_str(), L"click ok", L"click ok"});
    EXPECT_EQ(rows, before);
    EXPECT_NE(transcript().find("输入失败!"), std::string::npos) << transcript();
    EXPECT_NE(transcript().find(wideToUtf8(path) + ": 文件在第 "), std::string::npos)
        << transcript();
    EXPECT_EQ(listOf(L"用地视口"), std::vector<CString>{L"道路"});
  }
}

// Two columns give a name and the road state; the other three cells stay blank. 甲 is stored
// although the drawing has no such layer.
TEST_F(TuzeOption, AFileOfOtherColumnCountsFillsWhatItHas) {
  ArchiveBytes two;
  two.int32(2).int32(2);
  addRow(two, {L"甲", L"隐藏", L"乙", L"显示"});
  const std::wstring path = writeFile(L"two.prm", two);
  const std::wstring read = L"file " + path;
  run({L"click 408", read.c_str(), L"click ok"});
  EXPECT_EQ(rows, (std::vector<std::vector<CString>>{row(L"甲", L"隐藏", L"", L"", L""),
                                                     row(L"乙", L"显示", L"", L"", L"")}));
  EXPECT_EQ(listOf(L"道路视口"), std::vector<CString>{L"甲"});
}

TEST_F(TuzeOption, HeaderClicksSortAscendingThenDescendingWithOneFlagForAllColumns) {
  for (const wchar_t* layer : {L"c", L"B", L"a"}) sheettest::makeLayer(layer);
  plantest::storeLayerList(L"道路视口", {L"B"});
  auto names = [&] {
    std::vector<CString> out;
    for (const auto& r : rows) out.push_back(r[0]);
    return out;
  };
  // Each run opens a new dialog, so its first header click sorts ascending, here without regard to
  // case.
  run({L"sort 236 0", L"click cancel"});
  EXPECT_EQ(names(), (std::vector<CString>{L"0", L"a", L"B", L"c"}));
  run({L"sort 236 0", L"sort 236 0", L"click cancel"});
  EXPECT_EQ(names(), (std::vector<CString>{L"c", L"B", L"a", L"0"}));
  // The hidden row goes last ascending by the road column, first on the next click.
  run({L"sort 236 1", L"click cancel"});
  EXPECT_EQ(names().back(), L"B");
  // The click on the name column has already turned the shared flag, so the road column sorts
  // descending on its own first click and brings the hidden B to the front.
  run({L"sort 236 0", L"sort 236 1", L"click cancel"});
  EXPECT_EQ(names().front(), L"B");
}

// A failed import is told in its box and changes nothing; OK after it applies the list, and the
// command has not failed.
TEST_F(TuzeOption, OkAfterAFailedImportEndsTheCommandWell) {
  sheettest::makeLayer(L"道路");
  ArchiveBytes cut;
  cut.int32(2).int32(5);
  addRow(cut, {L"甲", L"隐藏"});
  const std::wstring read = L"file " + writeFile(L"cut.prm", cut);
  // The first click ok closes the message about the file, the second the dialog. The four entries
  // looked up below exist because that second one stored the kept rows.
  play({L"click 408", read.c_str(), L"click ok", L"click ok"});
  EXPECT_TRUE(runAsCommand(&rgix::TzLayOption)) << transcript();
  EXPECT_NE(transcript().find("输入失败!"), std::string::npos) << transcript();
  for (const wchar_t* key : CTuzeOptionDlg::kKindKeys) {
    AcDbObjectId id;
    EXPECT_TRUE(rgix::findSheetEntry(L"pxa_dict", key, id));
  }
}

TEST_F(TuzeOption, TzLayOptionRunsTheDialog) {
  play({L"click 400", L"click ok"});  // no row selected: nothing hidden
  rgix::TzLayOption();
  EXPECT_TRUE(shown(L"open 157 \"图层显示设置\"")) << transcript();
  // OK stores the four entries even when no row was changed.
  for (const wchar_t* key : CTuzeOptionDlg::kKindKeys) {
    AcDbObjectId id;
    EXPECT_TRUE(rgix::findSheetEntry(L"pxa_dict", key, id));
  }
}

}  // namespace
