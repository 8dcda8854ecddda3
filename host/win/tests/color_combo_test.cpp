// The true-colour combo box: standard colours, recent colours and the "color" action.
#include "host/win/color_combo.h"

#include "host/win/data_exchange.h"
#include "host/win/dialog.h"
#include "host/win/dialog_actions.h"
#include "host/win/tests/runner_fixture.h"

namespace {

// Drives a true-colour combo box inside a small dialog, first by direct calls and then by action
// lines. Data exchange binds the box to control 182, and the message map turns a change of
// selection into an OnPicked call that records the colour. Control 177 stays an ordinary combo, so
// that the colour action has something to refuse. The fixture creates the dialog before each test
// and destroys it afterwards.
const DialogTemplate kTemplate{
    1171, L"颜色", {{182, ControlKind::ComboBox}, {177, ControlKind::ComboBox, L"R2"}}};

class ColorDialog : public CDialog {
 public:
  ColorDialog() : CDialog(kTemplate) {}
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 182, box); }
  const MessageMap& GetMessageMap() const override {
    // Built once on the first call and shared by later ones, so the returned reference stays
    // valid.
    static const MessageMap map = {onEvent(Event::SelChange, 182, &ColorDialog::OnPicked)};
    return map;
  }
  void OnPicked() { picked.push_back(box.getColor()); }
  CAcUiTrueColorComboBox box;
  std::vector<AcCmColor> picked;
};

AcCmColor aci(int index) {
  AcCmColor c;
  c.setColorIndex(std::int16_t(index));
  return c;
}

class ColorComboTest : public RunnerTest {
 protected:
  void SetUp() override { ASSERT_TRUE(dialog.Create()); }
  void TearDown() override { dialog.DestroyWindow(); }
  std::vector<CString> items() const {
    std::vector<CString> texts(dialog.box.GetCount());
    for (int i = 0; i < int(texts.size()); ++i) dialog.box.GetLBText(i, texts[i]);
    return texts;
  }
  ColorDialog dialog;
};

TEST_F(ColorComboTest, OffersTheStandardColoursAndKeepsRecentOnesAfterThem) {
  const AcCmColor pink(240, 183, 183);
  EXPECT_EQ(dialog.box.findItemByColor(aci(1)), 0);
  EXPECT_EQ(dialog.box.findItemByColor(pink), -1);
  dialog.box.setColor(pink);
  dialog.box.setColor(aci(30));
  dialog.box.setColor(pink);  // listed already: selected, not added again
  // The seven standard colours keep their places and recent ones follow, newest first: pink was
  // added, then colour 30 went in ahead of it. Setting pink again did not move it.
  EXPECT_EQ(items(), (std::vector<CString>{L"红", L"黄", L"绿", L"青", L"蓝", L"洋红", L"白",
                                           L"颜色 30", L"240,183,183"}));
  EXPECT_EQ(dialog.box.getColor(), pink);
  // The low three bytes are red, green and blue: 240 is F0 and 183 is B7.
  EXPECT_EQ(dialog.box.getColor().color(), 0xC2F0B7B7u);
}

TEST_F(ColorComboTest, TheColorActionChoosesIndexOrTrueColoursAndRefusesTheRest) {
  EXPECT_TRUE(runner.play(dialog, L"color 182 5"));
  EXPECT_TRUE(runner.play(dialog, L"color 182 10,20,30"));
  EXPECT_EQ(dialog.picked, (std::vector<AcCmColor>{aci(5), AcCmColor(10, 20, 30)}));
  const struct {
    const wchar_t* action;
    const wchar_t* error;
  } refused[] = {
      {L"color 182 256", L"\"256\" is no colour index 1..255 nor R,G,B"},
      {L"color 182 1,2,300", L"\"1,2,300\" is no colour index 1..255 nor R,G,B"},
      {L"color 177 5", L"combo box 177 is no colour combo"},
      {L"color 5",
       L"no chooser is open: dialog 1171 \"颜色\" is; a colour combo takes color ID N "
       L"or color ID R,G,B"},
  };
  for (const auto& r : refused) {
    CString error;
    // Applied directly instead of through the runner, so that the exact error text can be
    // compared.
    EXPECT_FALSE(applyDialogAction(dialog, r.action, error));
    EXPECT_EQ(error, r.error);
  }
  // Still the two picks from above, so a refused action raises no selection change.
  EXPECT_EQ(dialog.picked.size(), 2u);
}

}  // namespace
