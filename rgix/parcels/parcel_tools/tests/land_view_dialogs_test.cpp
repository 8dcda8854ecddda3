// The display-defaults dialog and LandView.dat it writes, and the one-text dialog with its picks.
#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/mtext.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/damaged_file.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/dialogs/get_land_parm_dlg.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/parcel_tools/dialogs/set_land_view_dlg.h"

namespace {

using parceltest::append;
using parceltest::dataFile;
using rgix::CSetLandViewDlg;

class LandViewDialog : public RunnerTest {
 protected:
  TestDist dist;
  CString file = joinPath(dist.path(), dataFile(L"LandView.dat"));
  // Declared after file, whose path it uses. The folder is there before a test starts, while
  // LandView.dat itself is not.
  bool folderMade = makeFolders(folderOf(file));

  // Lines are added to those already queued, so in a test with several runs the counts of lines
  // and answers go on growing.
  INT_PTR run(std::vector<const wchar_t*> lines) {
    for (const wchar_t* l : lines) actions.lines.push_back(l);
    CSetLandViewDlg dialog;
    return dialog.DoModal();
  }
  bool filed() const {
    std::string bytes;
    return readWholeFile(file.GetString(), bytes);
  }
  // What the reader takes from the file: the ten flags and the width.
  std::pair<std::vector<int>, double> read() const {
    AcArray<Adesk::UInt8> flags;
    // A start value no valid file gives, so a width the reader did not set shows up.
    double width = -1;
    EXPECT_EQ(rgix::M_ReadLandView(flags, width), 1);
    return {std::vector<int>(flags.begin(), flags.end()), width};
  }
};

TEST_F(LandViewDialog, OkWritesTheBoxesAndWidthThatTheReaderTakesBack) {
  struct Case {
    const char* name;
    std::vector<const wchar_t*> lines;
    std::vector<int> flags;
    double width;
  };
  // The boxes are listed in the order of the flags in the file, 1159 for flag 0 to 1157 for flag
  // 9. Clearing them all first makes a case independent of what the case before it filed.
  const std::vector<const wchar_t*> clearAll = {L"check 1159 0", L"check 1152 0", L"check 1158 0",
                                                L"check 1153 0", L"check 1160 0", L"check 1154 0",
                                                L"check 1161 0", L"check 1155 0", L"check 1156 0",
                                                L"check 1157 0", L"set 261 0"};
  auto then = [&](std::vector<const wchar_t*> more) {
    std::vector<const wchar_t*> all = clearAll;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // With no box ticked, flag 3, the outline, comes back as 1, so a parcel never vanishes
  // altogether. In the last case flags 7 and 8 are set, and flag 3 stays 0.
  for (const Case& c : std::initializer_list<Case>{
           {"every box cleared shows the outline alone",
            then({L"click ok"}),
            {0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
            0},
           {"boxes in file order, width",
            then({L"check 1159", L"check 1158", L"check 1161", L"check 1157", L"set 261 2.5",
                  L"click ok"}),
            {1, 0, 1, 0, 0, 0, 1, 0, 0, 1},
            2.5},
           {"the code alone is kept as it is",
            then({L"check 1155", L"check 1156", L"click ok"}),
            {0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
            0},
       }) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.lines), IDOK) << transcript();
    // Compared through the reader, so writer and reader must agree on order and layout.
    EXPECT_EQ(read(), std::make_pair(c.flags, c.width));
    std::string bytes;
    ASSERT_TRUE(readWholeFile(file.GetString(), bytes));
    EXPECT_EQ(bytes.size(), size_t(rgix::kLandViewBytes));
  }
}

TEST_F(LandViewDialog, OpensWithTheFiledValuesAndCancelKeepsTheFile) {
  ASSERT_EQ(run({L"check 1160", L"check 1154", L"set 261 0.35", L"click ok"}), IDOK);
  const auto before = read();
  CSetLandViewDlg dialog;
  play({L"check 1160 0", L"click cancel"});
  // Box 1160 is cleared on screen before Cancel. Since Cancel does not take the controls over, the
  // members still hold the values read from the file.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_flags[4], 1) << "the filed box was shown ticked";
  EXPECT_EQ(dialog.m_flags[5], 1);
  EXPECT_EQ(dialog.m_width, 0.35);
  EXPECT_EQ(read(), before);
}

// A negative width, one of 100001 and a text that is no number are each refused.
TEST_F(LandViewDialog, AWidthOutOfRangeIsRefusedAndNothingIsWritten) {
  for (const wchar_t* width : {L"set 261 -1", L"set 261 100001", L"set 261 wide"}) {
    SCOPED_TRACE(wideToUtf8(width));
    // OK, the message answered, then Cancel: the dialog stayed open after OK.
    EXPECT_EQ(run({width, L"click ok", L"click ok", L"click cancel"}), IDCANCEL) << transcript();
    // Had the first OK closed the dialog, the remaining lines would be left over. Both numbers
    // cover the earlier rounds of the loop too.
    EXPECT_EQ(actions.answered(), actions.lines.size());
    EXPECT_FALSE(filed());
  }
}

TEST_F(LandViewDialog, AFailedWriteSaysSoAndKeepsTheDialogOpen) {
  makeFolders(file);  // a folder where the file should be: the rename over it fails
  CSetLandViewDlg dialog;
  // After OK two messages are answered, Yes and then OK, and Cancel closes the dialog that is
  // still open.
  play({L"check 1152", L"click ok", L"click yes", L"click ok", L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(actions.answered(), 5u) << "the dialog stayed open after OK\n" << transcript();
  EXPECT_NE(transcript().find("LandView.dat"), std::string::npos) << transcript();
  // Flag 1 belongs to box 1152, ticked above, so the failed write does not lose the input.
  EXPECT_EQ(dialog.m_flags[1], 1) << "what was set is still there";
}

TEST_F(LandViewDialog, ADamagedFileIsToldAndOkAsksBeforeReplacingIt) {
  // Files a good LandView.dat first, for there must be one to damage.
  ASSERT_EQ(run({L"check 1152", L"click ok"}), IDOK) << transcript();
  const DamagedFile damaged(file);
  CapturedOutput out;
  // Answering No to the question keeps the file and leaves the dialog open, so Cancel is still
  // needed.
  EXPECT_EQ(run({L"click ok", L"click no", L"click cancel"}), IDCANCEL) << transcript();
  EXPECT_NE(out.text().find(damaged.told()), std::wstring::npos) << out.text();
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  damaged.expectLeftAndKept();
}

class LandParmDialog : public RunnerTest {
 protected:
  TestDrawing drawing;
  std::wstring handleOf(AcDbObjectId id) const { return id.handle().text(); }
};

TEST_F(LandParmDialog, PickedTextsAreJoinedInOrderAndACancelledPickKeepsTheValue) {
  auto* a = new AcDbText(AcGePoint3d(0, 0, 0), L"A", AcDbObjectId::kNull, 2.5, 0);
  auto* twelve = new AcDbMText;
  // The contents carry a font code around 12, and only the 12 may reach the field.
  twelve->setContents(L"{\\fSimSun;12}");
  const std::wstring first = handleOf(append(a)), second = handleOf(append(twelve));
  struct Case {
    const char* name;
    std::wstring pick1, pick2;
    CString value;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"A then 12", first, second, L"A12"},
           {"12 then A", second, first, L"12A"},
           {"cancelled", L"*cancel*", L"", L"typed"},
       }) {
    SCOPED_TRACE(c.name);
    // Two picks and an empty answer that ends them. In the cancelled case the first answer already
    // breaks off the picking.
    ScriptedAnswers answers{c.pick1, c.pick2, L""};
    rgix::CGetLandParmDlg dialog;
    dialog.m_fieldName = L"用地代码";
    dialog.m_value = L"R2";
    CString label;
    // Reads the label while the dialog is up, since its controls are gone once DoModal returns.
    actions.beforeAnswer = [&](size_t) { dialog.GetDlgItemText(235, label); };
    // The text is typed before button 4 starts the picking, so picked texts replace it and a
    // cancelled pick leaves it standing.
    play({L"set 261 typed", L"click 4", L"click ok"});
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(dialog.m_value, c.value);
    EXPECT_EQ(label, L"用地代码:");
  }
}

TEST_F(LandParmDialog, CancelLeavesTheValueAndOkTakesTheTypedText) {
  for (const auto& [end, result, value] :
       {std::tuple{L"click cancel", IDCANCEL, L"R2"}, std::tuple{L"click ok", IDOK, L"B1"}}) {
    rgix::CGetLandParmDlg dialog;
    dialog.m_value = L"R2";
    // B1 is typed in both rounds, so only the closing button decides whether it reaches m_value.
    play({L"set 261 B1", end});
    EXPECT_EQ(dialog.DoModal(), result);
    EXPECT_EQ(dialog.m_value, value);
  }
}

}  // namespace
