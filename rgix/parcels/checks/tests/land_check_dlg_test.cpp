// The modeless parcel check: its buttons send LandCheckParm, which fills the list, zooms to a
// row's parcel and asks before the overlap check.
#include "rgix/parcels/checks/dialogs/land_check_dlg.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "host/ed/cmdline.h"
#include "host/ed/ssget.h"
#include "host/ed/view.h"
#include "host/win/controls_report.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/module_load.h"
#include "rgix/parcels/checks/checks_commands.h"
#include "rgix/parcels/checks/tests/checks_fixture.h"

namespace {

using checktest::addParcel;
using rgix::CLandCheckDlg;

// Three parcels that give a known set of findings: the first and third share the number A-01, and
// the second has a code missing from the table. They lie 1000 apart, so none overlap until a test
// moves one.
class LandCheckDialog : public reportstest::ReportsTest {
 protected:
  AcDbObjectId lands[3];

  LandCheckDialog() {
    lands[0] = addParcel({L"G1", 3000, 1, 20, 30, 20, L"A-01", 0});
    lands[1] = addParcel({L"G9", 3000, 1, 20, 30, 20, L"A-02", 1000});
    lands[2] = addParcel({L"G1", 3000, 1, 20, 30, 20, L"A-01", 2000});
    {
      // Only the third parcel gets this point and text height, from which the zoom test works out
      // its expected view.
      Opened<AcdbPxaLand> land(lands[2], AcDb::kForWrite);
      land->setRgixpt(AcGePoint3d(2150, 5, 0));
      land->setTextHeight(2);
    }
    rgix::LandCheck();
    dialog()->m_codes = checktest::codeTable({L"G1"});
    // Drops what opening the dialog posted, since press() expects exactly one posted line. The
    // pick is cleared as well, so that pickfirst() sees only what a test causes.
    pxaTakePostedLines();
    acedSSSetFirst(nullptr, nullptr);
  }
  // The dialog is modeless and does not end with the test body; left open, it would be taken up by
  // the next test's LandCheck().
  ~LandCheckDialog() override { rgix::M_CloseLandCheckDlg(); }

  CLandCheckDlg* dialog() { return rgix::M_LandCheckDlg(); }
  // Plays the action on the dialog and runs the command it sent.
  void press(const wchar_t* action) {
    ASSERT_TRUE(runner.play(*dialog(), action)) << transcript();
    // The two escapes in front cancel a command that may be running. Taking the line does not run
    // it, so the command function is called directly afterwards.
    EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1bLandCheckParm"});
    rgix::LandCheckParm();
  }
  // Joins the four columns of each row: number, code, message and position.
  std::vector<CString> listRows() {
    auto* list = static_cast<CListCtrl*>(dialog()->GetDlgItem(CLandCheckDlg::kList));
    std::vector<CString> rows;
    for (int i = 0; i < list->GetItemCount(); ++i)
      rows.push_back(list->GetItemText(i, 0) + L"|" + list->GetItemText(i, 1) + L"|" +
                     list->GetItemText(i, 2) + L"|" + list->GetItemText(i, 3));
    return rows;
  }
  // Gives the first entity of the pickfirst set, or a null id when there is no set. The selection
  // name is copied out of the result buffer, which is released only after use.
  AcDbObjectId pickfirst() {
    resbuf* first = nullptr;
    AcDbObjectId id;
    if (acedSSGetFirst(nullptr, &first) != RTNORM || !first) return id;
    ads_name set = {first->resval.rlname[0], first->resval.rlname[1]}, picked;
    if (acedSSName(set, 0, picked) == RTNORM) acdbGetObjectId(id, picked);
    acutRelRb(first);
    return id;
  }
};

// The code finding comes before the duplicates although its parcel lies between them, because
// duplicates are added after all parcels are read. G codes have no intensity limits or minimum
// area, so no other rows arise.
const std::vector<CString> kBasicRows = {L"A-02|G9|地块用地代号有错误!|1",
                                         L"A-01|G1|地块编号重复!|0", L"A-01|G1|地块编号重复!|2"};

// The second click must replace the rows, not add to them.
TEST_F(LandCheckDialog, BasicCheckFillsTheListTheSameEachTime) {
  EXPECT_TRUE(shown(L"open 1176 \"地块错误检查\"")) << transcript();
  press(L"click 5");
  EXPECT_EQ(listRows(), kBasicRows);
  auto* list = static_cast<CListCtrl*>(dialog()->GetDlgItem(CLandCheckDlg::kList));
  CRect row;
  ASSERT_TRUE(list->GetItemRect(0, &row, LVIR_BOUNDS));
  EXPECT_EQ(row.Height(), 18);
  press(L"click 5");
  EXPECT_EQ(listRows(), kBasicRows);
}

// The same dialog object with its rows still in place shows that the command kept the open dialog
// instead of making a new one.
TEST_F(LandCheckDialog, ASecondLandCheckChangesNothing) {
  press(L"click 5");
  CLandCheckDlg* first = dialog();
  rgix::LandCheck();
  EXPECT_EQ(dialog(), first);
  EXPECT_EQ(openModelessDialogs().size(), 1u);
  EXPECT_EQ(listRows(), kBasicRows);
}

// The row index counts from 0, so #2 is the second of the two A-01 rows.
TEST_F(LandCheckDialog, ARowZoomsToItsParcelAndPicksIt) {
  press(L"click 5");
  press(L"dblclick 367 #2");
  const PxaView& view = pxaCurrentView();
  EXPECT_NEAR(view.centreX(), 2150, 1e-6);
  EXPECT_NEAR(view.centreY(), 5, 1e-6);
  // ±35 by ±20 heights of 2: 140 by 80 fits a 4:3 view 105 high; at 0.8, 131.25.
  EXPECT_NEAR(view.height(), 131.25, 1e-6);
  // The first parcel has the same number, so this holds only if the row leads to its parcel by
  // position.
  EXPECT_EQ(pickfirst(), lands[2]);
}

// The rows come from the first drawing, so a double click made while the second one is open must
// leave both view and pick alone.
TEST_F(LandCheckDialog, NoZoomInAnotherDrawing) {
  const std::filesystem::path folder = testing::TempDir();
  ASSERT_EQ(drawing.db.saveAs((folder / "checked.dwg").wstring().c_str()), Acad::eOk);
  press(L"click 5");
  const double before = pxaCurrentView().centreX();
  {
    TestDrawing other;
    ASSERT_EQ(other.db.saveAs((folder / "other.dwg").wstring().c_str()), Acad::eOk);
    press(L"dblclick 367 #2");
    EXPECT_EQ(pxaCurrentView().centreX(), before);
    EXPECT_TRUE(pickfirst().isNull());
  }
}

TEST_F(LandCheckDialog, OverlapCheckAsksFirst) {
  press(L"click 5");
  // The answer is supplied before the press, because the question comes up while the command runs.
  play({L"click no"});
  press(L"click 6");
  EXPECT_TRUE(
      shown(L"message \"警告\" \"自交检查需要较长时间，建议先保\n存文件，继续运行该命令吗？\" "
            L"yes/no"))
      << transcript();
  EXPECT_EQ(listRows(), kBasicRows);
  {
    // Moves the second parcel across the first. Its gross-area outline has to go too, since the
    // overlap check prefers that one and it still lies at 1000.
    Opened<AcdbPxaLand> land(lands[1], AcDb::kForWrite);
    land->setOutpts(landtest::rectangle(50, 3, 350, 8), landtest::zeros(4));
    land->removeZareapts();
  }
  play({L"click yes"});
  press(L"click 6");
  // The overlap rows replace those of the basic check, and only the earlier parcel of the pair
  // gets one.
  EXPECT_EQ(listRows(), std::vector<CString>{L"A-01|G1|本地块与其它地块部分重叠!|0"});
}

TEST_F(LandCheckDialog, FileOutputWritesTheRowsUnderTheirHeads) {
  press(L"click 5");
  chooseFile(L"检查.xlsx");
  play({L"click ok"});
  press(L"click 1118");
  EXPECT_TRUE(shown(L"message \"\" \"输出完成!\" ok")) << transcript();
  CExcelFileW excel;
  CStringArray sheets, heads, cells;
  ASSERT_TRUE(excel.GetSheetNames(file(L"检查.xlsx"), sheets));
  ASSERT_TRUE(excel.ReadSheet(file(L"检查.xlsx"), sheets[0], heads, cells));
  std::vector<CString> read(heads.begin(), heads.end());
  // Appends the cells to the heads, so that one comparison covers both in reading order, four to a
  // row.
  read.insert(read.end(), cells.begin(), cells.end());
  EXPECT_EQ(read,
            (std::vector<CString>{L"地块编号", L"用地代号", L"问题描述", L"备注", L"A-02", L"G9",
                                  L"地块用地代号有错误!", L"1", L"A-01", L"G1", L"地块编号重复!",
                                  L"0", L"A-01", L"G1", L"地块编号重复!", L"2"}));
}

TEST_F(LandCheckDialog, CancelClosesAndUnloadClosesToo) {
  ASSERT_TRUE(runner.play(*dialog(), L"close"));
  EXPECT_EQ(dialog(), nullptr);
  rgix::LandCheck();
  ASSERT_NE(dialog(), nullptr);
  // The closers registered for unloading must also reach a dialog that was opened again after a
  // close.
  for (const auto& closer : rgix::dialogClosers()) closer.close();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(openModelessDialogs().empty());
}

}  // namespace
