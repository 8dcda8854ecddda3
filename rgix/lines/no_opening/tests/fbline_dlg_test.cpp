// The junction distance dialog and ExitLine.dat it writes.
#include "rgix/lines/no_opening/dialogs/fbline_dlg.h"

#include <gtest/gtest.h>

#include "rgix/lines/no_opening/tests/noopening_fixture.h"

namespace {

using noopeningtest::exitLineBytes;
using noopeningtest::kDefaults;
using rgix::CFblineDlg;

// Every test gets a new dialog object, still holding the default table, and the runner's data
// folder to file into.
class FblineDialog : public noopeningtest::ExitLineTest {
 protected:
  INT_PTR run(std::initializer_list<const wchar_t*> lines) {
    // The script has to be queued first, since DoModal returns only once the dialog has been
    // closed by one of these lines.
    play(lines);
    return dialog.DoModal();
  }
  std::vector<double> dialogValues() const {
    return {dialog.m_values.begin(), dialog.m_values.end()};
  }
  CFblineDlg dialog;
};

TEST_F(FblineDialog, WithoutAFileOkWritesTheDefaultTableWithArcMode0) {
  ASSERT_EQ(run({L"click ok"}), IDOK) << transcript();
  EXPECT_TRUE(shown(L"open 1172 \"禁止开口线参数设置\"")) << transcript();
  EXPECT_EQ(filed(), exitLineBytes(kDefaults, 0));
  EXPECT_EQ(filed().size(), 132u);
}

TEST_F(FblineDialog, OpensWithTheFiledTableAndOnlyTheRadioChangesTheMode) {
  std::vector<double> values(16);
  // The values run from 0 to 157.5, all different and all within the accepted range, so a cell
  // read or written in the wrong place changes the bytes.
  for (int i = 0; i < 16; ++i) values[i] = 10.5 * i;
  install(exitLineBytes(values, 0));
  ASSERT_EQ(run({L"click 1159", L"click ok"}), IDOK) << transcript();
  EXPECT_EQ(dialogValues(), values);
  EXPECT_EQ(filed(), exitLineBytes(values, 1));
  // Back: the filed mode 1 shows as the first radio; the second one sets 0.
  CFblineDlg again;
  play({L"click 1160", L"click ok"});
  bool firstChecked = false;
  // Lines are numbered from 0 over both scripts: 0 and 1 went to the first dialog, so 2 is the
  // click on 1160. The radio is therefore read after the file has been loaded and before the click
  // changes it.
  actions.beforeAnswer = [&](size_t i) {
    if (i == 2) firstChecked = again.IsDlgButtonChecked(CFblineDlg::kToArcEnds);
  };
  ASSERT_EQ(again.DoModal(), IDOK);
  EXPECT_TRUE(firstChecked);
  EXPECT_EQ(filed(), exitLineBytes(values, 0));
}

TEST_F(FblineDialog, EachCellIsFiledAtItsRowAndColumn) {
  // 277 is the last row's last column; 261 the first; 266 the second row's first.
  ASSERT_EQ(run({L"set 261 1", L"set 266 2", L"set 277 3", L"click ok"}), IDOK) << transcript();
  // The table has four columns, so the index is row * 4 + column: 266 gives 1 * 4 + 0 = 4 and 277
  // gives 3 * 4 + 3 = 15.
  std::vector<double> values = kDefaults;
  values[0] = 1;
  values[4] = 2;
  values[15] = 3;
  EXPECT_EQ(filed(), exitLineBytes(values, 0));
}

TEST_F(FblineDialog, ValuesOutsideNoughtToAThousandKeepTheDialogOpenAndWriteNothing) {
  for (const wchar_t* value : {L"set 263 1000.5", L"set 263 -1", L"set 263 far"}) {
    SCOPED_TRACE(wideToUtf8(value));
    CFblineDlg refused;
    // The second OK and the cancel can only be used up if the first OK was refused, which is what
    // the count of answered lines shows.
    play({value, L"click ok", L"click ok", L"click cancel"});
    EXPECT_EQ(refused.DoModal(), IDCANCEL) << transcript();
    EXPECT_EQ(actions.answered(), actions.lines.size()) << "the dialog stayed open after OK";
    EXPECT_TRUE(filed().empty());
  }
  // Both ends of the range are accepted: 1000 and 0 themselves are filed.
  ASSERT_EQ(run({L"set 263 1000", L"set 264 0", L"click ok"}), IDOK) << transcript();
  std::vector<double> values = kDefaults;
  values[1] = 1000;
  values[2] = 0;
  EXPECT_EQ(filed(), exitLineBytes(values, 0));
}

TEST_F(FblineDialog, ShortFileReadsAsMissingAndCancelWritesNothing) {
  auto bytes = exitLineBytes(std::vector<double>(16, 5), 1);
  // One byte less leaves 131. The fives and the mode 1 in the rest of the file must not reach the
  // dialog, not even in part.
  bytes.pop_back();
  install(bytes);
  ASSERT_EQ(run({L"click cancel"}), IDCANCEL);
  EXPECT_EQ(dialogValues(), kDefaults);
  EXPECT_EQ(dialog.m_arcMode, 0);
  EXPECT_EQ(filed(), bytes);
}

TEST_F(FblineDialog, WithoutTheWindowReadAndWriteWorkOnTheDefaultTable) {
  // Never opened: writing files the defaults, and a missing file leaves them.
  std::wstring why;
  ASSERT_EQ(dialog.WriteParams(why), 1) << wideToUtf8(why.c_str());
  EXPECT_EQ(filed(), exitLineBytes(kDefaults, 0));
  // The file just written has to go, or the next object would read it instead of finding none.
  ASSERT_TRUE(removeFile(file.GetString()));
  CFblineDlg unread;
  EXPECT_EQ(unread.ReadParams(), 0);
  EXPECT_EQ(std::vector<double>(unread.m_values.begin(), unread.m_values.end()), kDefaults);
  EXPECT_EQ(unread.m_arcMode, 0);
  // A filed table comes in whole, without the window either.
  std::vector<double> values(16, 12.5);
  install(exitLineBytes(values, 1));
  CFblineDlg read;
  ASSERT_EQ(read.ReadParams(), 1);
  EXPECT_EQ(std::vector<double>(read.m_values.begin(), read.m_values.end()), values);
  EXPECT_EQ(read.m_arcMode, 1);
}

TEST_F(FblineDialog, AFailedWriteSaysSoKeepsTheDialogOpenAndTheFileAsItWas) {
  makeFolders(file);  // a folder where the file should be: the rename over it fails
  // The cancel at the end finds the dialog only if the failed write left it open, so all five
  // lines must be answered.
  ASSERT_EQ(run({L"set 261 99", L"click ok", L"click yes", L"click ok", L"click cancel"}),
            IDCANCEL);
  EXPECT_EQ(actions.answered(), 5u) << "the dialog stayed open after OK\n" << transcript();
  EXPECT_NE(transcript().find("ExitLine.dat"), std::string::npos) << transcript();
  EXPECT_EQ(dialog.m_values[0], 99) << "what was typed is still there";
}

}  // namespace

namespace {

TEST_F(FblineDialog, EveryDataFolderShipsTheDefaultTableMeasuredToTheTangents) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    SCOPED_TRACE(wideToUtf8(folder));
    std::string bytes;
    ASSERT_TRUE(readWholeFile(
        joinPath(CString(PXA_SOURCE_DIR), CString(L"dist/data/") + folder + L"/ExitLine.dat"),
        bytes));
    // Each folder's table is copied to the same place in the test installation, data/Code2011,
    // because the read below takes only the file name and looks there.
    install({bytes.begin(), bytes.end()});
    rgix::ExitLineParams read;
    // -1 is neither a default distance nor a mode, so the values compared below can only have come
    // from the file.
    read.values.fill(-1);
    read.arcMode = -1;
    ASSERT_EQ(rgix::M_ReadExitLine(L"ExitLine.dat", read), 1);
    EXPECT_EQ(std::vector<double>(read.values.begin(), read.values.end()), kDefaults);
    EXPECT_EQ(read.arcMode, 0);
  }
}

}  // namespace
