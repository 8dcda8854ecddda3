// The drawing parameters dialog: the material brings its label, roughness and diameters, the text
// linetype its remark; the supply kind disables two fields; bad values keep it open.
#include <gtest/gtest.h>

#include "pipeline/networks/dialogs/rain_pipe_dlg.h"
#include "pipeline/networks/tests/network_fixture.h"

namespace {

using pipeline::CRainPipeDlg;

// No catalogue exists until a test calls write, so the materials and their rows are chosen test by
// test and the last test can begin without them.
class RainPipeDialog : public networktest::NetworkTest {
 protected:
  // A dialog of the kind given the remembered values of the kind's defaults.
  void start(CRainPipeDlg& dialog, int kind, const wchar_t* pipemat) {
    dialog.m_title = L"绘雨水管线";
    dialog.m_kind = kind;
    dialog.m_parms.pipemat = pipemat;
    // The label "given" and the roughness 0.5 match nothing the tests expect from a material, so a
    // result shows at once whether the dialog replaced the caller's values or let them stand.
    dialog.m_parms.dimtxt = L"given";
    dialog.m_parms.roughness = 0.5;
    dialog.m_parms.txtLinetype = L"Y";
  }
  // Reads the rows from the live control, so the tests call it from beforeAnswer while the dialog
  // is up. Index 0 there is the state before the first scripted action, index 1 the state after
  // it.
  static std::vector<std::wstring> itemsOf(const CDialog& dialog, int id) {
    const auto* box = static_cast<const CComboBox*>(dialog.GetDlgItem(id));
    std::vector<std::wstring> items;
    for (int i = 0; i < box->GetCount(); ++i) {
      CString text;
      box->GetLBText(i, text);
      items.push_back(text.str());
    }
    return items;
  }
};

// Whatever the caller gave: the label plus the slope mark, and Manning's n, or Hazen-Williams C
// for supply.
TEST_F(RainPipeDialog, ARememberedMaterialFoundAtStartGivesItsLabelAndRoughness) {
  write(pipemattest::threeMaterials());
  struct Case {
    int kind;
    double roughness;
  };
  // Kind 0 is supply and expects 130 where kinds 1 and 3 expect 0.013, from the same material.
  for (const Case& c : {Case{1, 0.013}, Case{0, 130}, Case{3, 0.013}}) {
    CRainPipeDlg dialog;
    start(dialog, c.kind, L"球墨铸铁管");
    actions = InspectingActions();
    actions.lines = {L"click ok"};
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(dialog.m_parms.dimtxt, L"DN i=[I21]‰") << c.kind;
    EXPECT_EQ(dialog.m_parms.roughness, c.roughness) << c.kind;
    EXPECT_EQ(dialog.m_parms.dialist, (std::vector<pipeline::PipeDiaRow>{{100, 118, 6}}));
  }
}

TEST_F(RainPipeDialog, ChoosingTheSecondMaterialAfterARowlessFirstListsOnlyItsRows) {
  write(pipemattest::threeMaterials());
  CRainPipeDlg dialog;
  // This material has no diameter rows, so the list at the start is empty and whatever appears
  // later comes from the choice alone.
  start(dialog, 1, L"空管材");
  std::vector<std::wstring> atStart, chosen;
  // Box 181 holds the materials and 119 the diameters. The material must come first, because 400
  // is not in the list until its rows are loaded.
  play({L"choose 181 II级钢筋混凝土管", L"choose 119 400", L"click ok"});
  actions.beforeAnswer = [&](size_t index) {
    if (index == 0) atStart = itemsOf(dialog, CRainPipeDlg::kDiameter);
    if (index == 1) chosen = itemsOf(dialog, CRainPipeDlg::kDiameter);
  };
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_TRUE(atStart.empty());
  EXPECT_EQ(chosen, (std::vector<std::wstring>{L"300", L"400"}));
  EXPECT_EQ(dialog.m_parms.pipemat, L"II级钢筋混凝土管");
  // The index counts from 0 in the rows just loaded: of 300 and 400, the chosen 400 is 1.
  EXPECT_EQ(dialog.m_parms.diaIndex, 1);
  EXPECT_EQ(dialog.m_parms.dimtxt, L"d i=[I21]‰");
  EXPECT_EQ(dialog.m_parms.dialist.size(), 2u);
  // Both coefficients are loaded with the material, although a kind uses only one of them for its
  // roughness.
  EXPECT_EQ(dialog.m_manning, 0.014);
  EXPECT_EQ(dialog.m_hazen, 120);
}

TEST_F(RainPipeDialog, SupplyDisablesTheSectionTypeAndMaximumLengthButStillExchangesThem) {
  // Kind 2 is the contrast: the same script must leave both fields enabled there.
  for (int kind : {0, 2}) {
    CRainPipeDlg dialog;
    start(dialog, kind, L"");
    dialog.m_parms.type = 1;
    dialog.m_parms.maxLength = 40;
    bool typeEnabled = true, lengthEnabled = true;
    actions = InspectingActions();
    actions.lines = {L"click ok"};
    actions.beforeAnswer = [&](size_t index) {
      if (index != 0) return;
      // The state is read before OK is played, since the controls are gone once DoModal has
      // returned.
      typeEnabled = dialog.GetDlgItem(CRainPipeDlg::kType)->IsWindowEnabled();
      lengthEnabled = dialog.GetDlgItem(CRainPipeDlg::kMaxLength)->IsWindowEnabled();
    };
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(typeEnabled, kind != 0);
    EXPECT_EQ(lengthEnabled, kind != 0);
    // The given 1 and 40 come back for both kinds, so a disabled field does not lose the caller's
    // value.
    EXPECT_EQ(dialog.m_parms.type, 1);
    EXPECT_EQ(dialog.m_parms.maxLength, 40);
  }
}

TEST_F(RainPipeDialog, AValueOutOfRangeKeepsTheDialogOpen) {
  for (const wchar_t* bad : {L"set 187 -1", L"set 185 100001", L"set 187 x"}) {
    CRainPipeDlg dialog;
    start(dialog, 1, L"");
    actions = InspectingActions();
    // The bad value is set and OK is refused twice, then both fields get a limit that is allowed
    // and the last OK closes. Field 187 is the maximum length and 185 the roughness.
    actions.lines = {bad, L"click ok", L"click ok", L"set 187 100000", L"set 185 0", L"click ok"};
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    // Six answers prove both refusals: had the first OK been accepted, the dialog would have
    // closed after two.
    EXPECT_EQ(actions.answered(), 6u) << wideToUtf8(bad);
    EXPECT_EQ(dialog.m_parms.maxLength, 100000);
    EXPECT_EQ(dialog.m_parms.roughness, 0);
    // Clears the text of this turn, so a failure in the next one prints only its own steps.
    runner.clearTranscript();
  }
}

TEST_F(RainPipeDialog, TheTextLinetypeFillsTheRemarkWithItsPipe) {
  CRainPipeDlg dialog;
  start(dialog, 2, L"");
  std::vector<std::wstring> codes;
  CString afterYW;
  play({L"choose 190 YW", L"choose 190 W", L"click ok"});
  actions.beforeAnswer = [&](size_t index) {
    if (index == 0) codes = itemsOf(dialog, CRainPipeDlg::kTextLinetype);
    // The remark of YW has to be caught between the two choices, because choosing W then replaces
    // it.
    if (index == 1) dialog.GetDlgItemText(CRainPipeDlg::kRemark, afterYW);
  };
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(codes, (std::vector<std::wstring>{L"W", L"YW"}));
  EXPECT_EQ(afterYW, L"压力污水管");
  EXPECT_EQ(dialog.m_parms.remark, L"");
  EXPECT_EQ(dialog.m_parms.txtLinetype, L"W");
}

// Without a catalogue the lists are empty and the caller's values stand; a typed name is taken
// with the rows of the last material chosen.
TEST_F(RainPipeDialog, WithoutACatalogueOrWithATypedNameTheGivenValuesStand) {
  {
    // The first dialog runs in its own block, before the catalogue is written, so it finds no
    // material even though the name it is given exists in the catalogue.
    CRainPipeDlg dialog;
    start(dialog, 1, L"II级钢筋混凝土管");
    play({L"click ok"});
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(dialog.m_parms.pipemat, L"II级钢筋混凝土管");
    EXPECT_EQ(dialog.m_parms.dimtxt, L"given");
    EXPECT_EQ(dialog.m_parms.roughness, 0.5);
    EXPECT_TRUE(dialog.m_parms.dialist.empty());
  }
  write(pipemattest::threeMaterials());
  CRainPipeDlg dialog;
  start(dialog, 1, L"球墨铸铁管");
  actions = InspectingActions();
  actions.lines = {L"set 181 自定管材", L"click ok"};
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(dialog.m_parms.pipemat, L"自定管材");
  // The typed name has no rows of its own; the row is the one loaded at the start for the material
  // the caller gave.
  EXPECT_EQ(dialog.m_parms.dialist, (std::vector<pipeline::PipeDiaRow>{{100, 118, 6}}));
}

}  // namespace
