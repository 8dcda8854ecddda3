// The material picker: the drawing's materials offered sorted, the current one shown, the one
// named in the combo given back on OK.
#include "plandb/helpers/select_material_dialog.h"

#include <gtest/gtest.h>

#include "host/win/dialog_actions.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

class SelectMaterial : public RunnerTest {
 protected:
  // The materials are added out of order, so a sorted list can only come from the dialog. They
  // must exist before DoModal, which is where the tests read the list.
  SelectMaterial() {
    M_AddNonMat(L"砖墙", 0x3366CC, brick);
    M_AddNonMat(L"玻璃", 0xFFFFFF, glass);
    M_AddNonMat(L"Asphalt", 0x202020, asphalt);
    // The host's standard materials.
    AcDbHardPointerId standard;
    // One id is overwritten on each pass, as no test asks for these materials by id.
    for (const wchar_t* name : {L"Global", L"ByLayer", L"ByBlock"})
      M_AddNonMat(name, 0x808080, standard);
  }
  // Runs the picker on the current material with the actions; its result.
  INT_PTR pick(AcDbObjectId current, std::initializer_list<const wchar_t*> lines) {
    // The label and the current material have to be set before DoModal: the title is built from
    // the one and the name shown comes from the other.
    dialog.m_label = L"坡屋顶";
    dialog.m_currentId = current;
    play(lines);
    return dialog.DoModal();
  }
  // Finds the line describing control 1203, which holds the offered names in brackets with bars
  // between them; empty when the dialog has no such line.
  CString combo() const {
    for (const CString& line : describeDialog(dialog))
      if (line.Find(L"1203 combo") >= 0) return line;
    return L"";
  }

  TestDrawing drawing;
  AcDbHardPointerId brick, glass, asphalt;
  CSelectMatDlg dialog;
};

TEST_F(SelectMaterial, OffersTheMaterialsSortedAndShowsTheCurrentOne) {
  CString offered, title, current;
  // Taken before the first action is answered, so the values are those the dialog opened with and
  // not the result of choosing 玻璃.
  actions.beforeAnswer = [&](size_t index) {
    if (index != 0) return;
    offered = combo();
    title = dialog.GetWindowText();
    dialog.GetDlgItemText(CSelectMatDlg::kCurrentName, current);
  };
  ASSERT_EQ(pick(brick, {L"choose 1203 玻璃", L"click ok"}), IDOK) << transcript();
  EXPECT_EQ(title, L"坡屋顶材质修改");
  EXPECT_EQ(current, L"砖墙");
  // The opening bracket pins Asphalt as the first entry, and the closing one below pins 砖墙 as the
  // last.
  EXPECT_NE(offered.Find(L"[Asphalt|ByBlock|ByLayer|Global|"), -1) << wideToUtf8(offered.str());
  EXPECT_NE(offered.Find(L"玻璃|砖墙]"), -1) << wideToUtf8(offered.str());
  EXPECT_EQ(dialog.m_chosenId, AcDbObjectId(glass));
}

// IDOK alone does not promise a material: typing 木材, which the drawing lacks, still closes with
// IDOK but leaves a null id. Cancel gives null too, even after Asphalt was chosen.
TEST_F(SelectMaterial, OkGivesTheNamedMaterialOrNullForANameTheDrawingLacks) {
  struct Case {
    AcDbObjectId current;
    std::vector<const wchar_t*> actions;
    INT_PTR result;
    AcDbObjectId chosen;
  };
  const Case cases[] = {
      {brick, {L"click ok"}, IDOK, brick},  // untouched: the current one again
      {brick, {L"set 1203 木材", L"click ok"}, IDOK, AcDbObjectId::kNull},
      {AcDbObjectId::kNull, {L"click ok"}, IDOK, AcDbObjectId::kNull},
      {brick, {L"choose 1203 Asphalt", L"click cancel"}, IDCANCEL, AcDbObjectId::kNull},
  };
  for (const Case& c : cases) {
    // A new dialog for each case, so a chosen id cannot carry over from the one before.
    CSelectMatDlg picker;
    picker.m_label = L"平屋顶";
    picker.m_currentId = c.current;
    for (const wchar_t* line : c.actions) actions.lines.push_back(line);
    EXPECT_EQ(picker.DoModal(), c.result) << transcript();
    EXPECT_EQ(picker.m_chosenId, c.chosen) << c.actions.front();
  }
}

}  // namespace
