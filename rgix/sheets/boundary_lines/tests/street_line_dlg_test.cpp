// The sheet boundary panel: one at a time, its buttons run through M_StreetLine, only the
// current sheet's lines show, the layer toggles and their captions, and everything back on
// closing.
#include "rgix/sheets/boundary_lines/dialogs/street_line_dlg.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "host/db/layoutmanager.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/cmdline.h"
#include "host/ed/document.h"
#include "host/rx/print.h"
#include "host/win/command_post.h"
#include "rgix/sheets/boundary_lines/boundary_lines_commands.h"
#include "rgix/sheets/boundary_lines/boundary_lines_memory.h"
#include "rgix/sheets/boundary_lines/tests/streets_fixture.h"

namespace {

using rgix::CStreetLineDlg;
using streettest::addBoundary;
using streettest::lineOf;

// Plays the sheet boundary panel as a user would. The panel is modeless, one at a time, and
// reached through M_StreetLineDlg. A button does no drawing work itself: it notes its operation
// and posts M_StreetLine, which does the work in command context. press follows that path, taking
// the posted line and calling the command with the scripted answers. Opening hides other sheets'
// lines and some buttons switch layers; closing puts both back, so TearDown closes the panel while
// the drawing is still there.
class StreetLinePanel : public streettest::StreetsTest {
 protected:
  void TearDown() override {
    rgix::M_DestroyStreetLineDlg();
    StreetsTest::TearDown();
  }
  CStreetLineDlg& open() {
    rgix::MakeStreetLine();
    CStreetLineDlg* dialog = rgix::M_StreetLineDlg();
    EXPECT_NE(dialog, nullptr) << transcript();
    return *dialog;
  }
  // Plays the action on the panel, then runs what it posted with the answers.
  void press(const std::wstring& action, std::initializer_list<std::wstring> answers = {}) {
    ASSERT_TRUE(runner.play(*rgix::M_StreetLineDlg(), action)) << transcript();
    // Takes the posted line off the queue, since the test calls the command itself; exactly one is
    // expected.
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    ASSERT_EQ(posted.size(), 1u);
    // Two escapes end whatever command is running before M_StreetLine starts.
    EXPECT_EQ(posted[0], L"\x1b\x1bM_StreetLine");
    ScriptedAnswers script(answers);
    rgix::M_StreetLine();
  }
  void click(int button) { press(L"click " + std::to_wstring(button)); }
  static CString text(int id) {
    CString shown;
    rgix::M_StreetLineDlg()->GetDlgItemText(id, shown);
    return shown;
  }
  static std::vector<CString> typeNames() {
    auto* types =
        static_cast<CComboBox*>(rgix::M_StreetLineDlg()->GetDlgItem(CStreetLineDlg::kType));
    std::vector<CString> names(types->GetCount());
    for (int i = 0; i < types->GetCount(); ++i) types->GetLBText(i, names[i]);
    return names;
  }
  // The standard keys of the layers that are off, sorted.
  std::vector<CString> offLayers() {
    std::vector<CString> off;
    Opened<AcDbSymbolTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
      if (layer->isOff()) off.push_back(M_GetOldLayerText(M_GetTableName(layer.get())));
    }
    std::sort(off.begin(), off.end());
    return off;
  }
  void makeLayers(std::initializer_list<const wchar_t*> keys) {
    // Called for the layer it makes; the returned name is not needed.
    for (const wchar_t* key : keys) M_GetLayerText(key, 1);
  }
  static void switchOff(const wchar_t* key) {
    AcDbObjectId id = sheettest::makeLayer(M_GetLayerText(key, 1).GetString());
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    layer->setIsOff(true);
  }
};

// MakeStreetLine opens kind 1 with three types and PxaVportSTLn kind 0 with two, both switching
// from 图则1 to the Model tab. While a panel is open the other command leaves it and its kind alone;
// after closing, it opens its own.
TEST_F(StreetLinePanel, OneAtATimeOpenedInTheModelTabWithTheTypesOfItsKind) {
  landtest::setLayout(L"图则1");
  CStreetLineDlg& first = open();
  EXPECT_EQ(acdbLayoutManager()->getActiveLayoutName(true), L"Model");
  EXPECT_EQ(first.m_layoutKind, 1);
  EXPECT_EQ(typeNames(), (std::vector<CString>{L"道路视口", L"用地视口", L"文字视口"}));
  rgix::PxaVportSTLn();
  EXPECT_EQ(rgix::M_StreetLineDlg(), &first);
  EXPECT_EQ(first.m_layoutKind, 1);
  rgix::M_DestroyStreetLineDlg();
  EXPECT_EQ(rgix::M_StreetLineDlg(), nullptr);
  landtest::setLayout(L"图则1");
  rgix::PxaVportSTLn();
  EXPECT_EQ(acdbLayoutManager()->getActiveLayoutName(true), L"Model");
  ASSERT_NE(rgix::M_StreetLineDlg(), nullptr);
  EXPECT_EQ(rgix::M_StreetLineDlg()->m_layoutKind, 0);
  EXPECT_EQ(typeNames(), (std::vector<CString>{L"方框线", L"街区线"}));
}

TEST_F(StreetLinePanel, EachButtonRunsItsOperationInCommandContext) {
  const struct {
    int button;
    int operation;
  } buttons[] = {
      {CStreetLineDlg::kRead, CStreetLineDlg::kReadBoundary},
      {CStreetLineDlg::kWrite, CStreetLineDlg::kWriteBoundary},
      {CStreetLineDlg::kInOrder, CStreetLineDlg::kCurvesInOrder},
      {CStreetLineDlg::kPolylines, CStreetLineDlg::kFromPolylines},
      {CStreetLineDlg::kPoint, CStreetLineDlg::kAroundPoint},
      {CStreetLineDlg::kDraw, CStreetLineDlg::kDrawBoundary},
      {CStreetLineDlg::kNext, CStreetLineDlg::kNextNumber},
      {CStreetLineDlg::kPrevious, CStreetLineDlg::kPreviousNumber},
      {CStreetLineDlg::kParcels, CStreetLineDlg::kToggleParcels},
      {CStreetLineDlg::kBlockLines, CStreetLineDlg::kBlockLinesOnly},
      {CStreetLineDlg::kMerge, CStreetLineDlg::kMergeBoundaries},
      {CStreetLineDlg::kRoadLines, CStreetLineDlg::kToggleRoadLines},
  };
  CStreetLineDlg& panel = open();
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    // The cancels answer those operations that prompt, and m_operation tells which one was run.
    press(L"click " + std::to_wstring(b.button), {L"*cancel*", L"*cancel*"});
    EXPECT_EQ(panel.m_operation, b.operation);
  }
  // The number is read from its box before the button's work; M_StreetLine repeats the last.
  ASSERT_TRUE(runner.play(panel, L"set 266 7"));
  // The box was just set to 7, so what Next and Previous did in the loop doesn't matter: Next
  // gives 8, and the bare command repeats it to give 9.
  click(CStreetLineDlg::kNext);
  EXPECT_EQ(text(CStreetLineDlg::kNumber), L"8");
  rgix::M_StreetLine();
  EXPECT_EQ(text(CStreetLineDlg::kNumber), L"9");
}

TEST_F(StreetLinePanel, NothingRunsWithoutThePanelOrOutsideItsDrawing) {
  rgix::M_StreetLine();  // no panel: nothing
  CStreetLineDlg& panel = open();
  // An operation is ready to run, but m_docName no longer names the current drawing, so the number
  // stays 1 instead of becoming 2.
  panel.m_operation = CStreetLineDlg::kNextNumber;
  panel.m_docName = L"elsewhere.dwg";
  rgix::M_StreetLine();
  EXPECT_EQ(panel.m_sheetNumber, L"1");
}

TEST_F(StreetLinePanel, OnlyTheCurrentSheetsLinesShowUntilThePanelCloses) {
  // The remembered number fills the box at the opening, so the panel starts on sheet 3.
  rgix::boundaryLinesMemory().defaultNumberText = L"3";
  const AcDbObjectId road3 = addBoundary(L"3", L"0", 0, 0, 100, 100);
  const AcDbObjectId land3 = addBoundary(L"3", L"1", 10, 10, 90, 90);
  const AcDbObjectId road4 = addBoundary(L"4", L"0", 100, 0, 200, 100);
  const AcDbObjectId land4 = addBoundary(L"4", L"1", 110, 10, 190, 90);
  CStreetLineDlg& panel = open();
  EXPECT_EQ(text(CStreetLineDlg::kNumber), L"3");
  // The id list holds the lines of both sheets; only their visibility follows the number.
  EXPECT_EQ(panel.m_boundaryIds.length(), 4);
  EXPECT_TRUE(lineOf(road3).visible);
  EXPECT_TRUE(lineOf(land3).visible);
  EXPECT_FALSE(lineOf(road4).visible);
  EXPECT_FALSE(lineOf(land4).visible);
  click(CStreetLineDlg::kNext);
  EXPECT_FALSE(lineOf(road3).visible);
  EXPECT_TRUE(lineOf(road4).visible);
  // This view goes by type and not by number: the land lines of both sheets show, and the current
  // sheet's road line goes.
  click(CStreetLineDlg::kBlockLines);
  EXPECT_FALSE(lineOf(road4).visible);
  EXPECT_TRUE(lineOf(land3).visible);
  EXPECT_TRUE(lineOf(land4).visible);
  rgix::M_DestroyStreetLineDlg();
  for (AcDbObjectId id : {road3, land3, road4, land4}) EXPECT_TRUE(lineOf(id).visible);
}

// The YD, KZ and HX layers go off while DL-ZX, TX-LIN and layer 0 stay on. The caption names what
// the next click does, so it reads 显示地块 while the parcels are hidden.
TEST_F(StreetLinePanel, ParcelLayersGoOffAndOnWithTheCaptionSayingWhatIsNext) {
  makeLayers({L"YD-R2", L"KZ-KZB", L"HX-DKX", L"DL-ZX", L"TX-LIN"});
  addBoundary(L"1", L"0", 0, 0, 10, 10);
  open();
  click(CStreetLineDlg::kParcels);
  EXPECT_EQ(text(CStreetLineDlg::kParcels), L"显示地块");
  EXPECT_EQ(offLayers(), (std::vector<CString>{L"HX-DKX", L"KZ-KZB", L"YD-R2"}));
  click(CStreetLineDlg::kParcels);
  EXPECT_EQ(text(CStreetLineDlg::kParcels), L"隐藏地块");
  EXPECT_TRUE(offLayers().empty());
}

// The first click leaves DL-ZX and TX-LIN on; even layer 0 goes off. The second turns on every
// layer, including DL-HX, which was off before the panel opened: this button does not restore
// earlier states, closing does.
TEST_F(StreetLinePanel, RoadCentreLinesAloneThenEveryLayerOn) {
  makeLayers({L"YD-R2", L"DL-ZX", L"TX-LIN", L"DL-HX"});
  switchOff(L"DL-HX");
  open();
  click(CStreetLineDlg::kRoadLines);
  EXPECT_EQ(text(CStreetLineDlg::kRoadLines), L"显示全部");
  EXPECT_EQ(offLayers(), (std::vector<CString>{L"0", L"DL-HX", L"YD-R2"}));
  click(CStreetLineDlg::kRoadLines);
  EXPECT_EQ(text(CStreetLineDlg::kRoadLines), L"显示道路中线");
  EXPECT_TRUE(offLayers().empty());
}

// Also without a boundary line in the drawing the layers of the opening come back.
TEST_F(StreetLinePanel, ClosingPutsBackEachLayerAsItWasAtTheOpening) {
  for (bool withLines : {true, false}) {
    SCOPED_TRACE(withLines);
    TestDrawing fresh;
    makeLayers({L"YD-R2", L"DL-ZX", L"TX-LIN", L"DL-HX"});
    switchOff(L"DL-HX");
    if (withLines) addBoundary(L"1", L"0", 0, 0, 10, 10);
    open();
    // Both buttons are clicked once and not clicked back, so closing has to undo them together;
    // DL-HX, off at the opening, must stay off.
    click(CStreetLineDlg::kRoadLines);
    click(CStreetLineDlg::kParcels);
    // Closing comes before fresh goes out of scope, because the layers are put back in that
    // drawing.
    rgix::M_DestroyStreetLineDlg();
    // offLayers reads the fixture's own drawing, so the layers of this one are read here.
    Opened<AcDbSymbolTable> table(fresh.db.layerTableId(), AcDb::kForRead);
    std::vector<CString> off;
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
      if (layer->isOff()) off.push_back(M_GetOldLayerText(M_GetTableName(layer.get())));
    }
    EXPECT_EQ(off, std::vector<CString>{L"DL-HX"});
  }
}

// No button runs an operation here, so closing itself must take the number and type from their
// boxes. 文字视口 is the third type, index 2.
TEST_F(StreetLinePanel, NumberAndTypeOfTheLastOpeningAreShownAgain) {
  open();
  ASSERT_TRUE(runner.play(*rgix::M_StreetLineDlg(), L"set 266 12"));
  ASSERT_TRUE(runner.play(*rgix::M_StreetLineDlg(), L"choose 270 文字视口"));
  ASSERT_TRUE(runner.play(*rgix::M_StreetLineDlg(), L"close"));
  EXPECT_EQ(rgix::M_StreetLineDlg(), nullptr);
  CStreetLineDlg& again = open();
  EXPECT_EQ(text(CStreetLineDlg::kNumber), L"12");
  EXPECT_EQ(again.m_boundaryType, 2);
  EXPECT_EQ(text(CStreetLineDlg::kType), L"文字视口");
}

TEST_F(StreetLinePanel, ALockThatIsRefusedSaysHowManyLinesStayHidden) {
  addBoundary(L"1", L"0", 0, 0, 10, 10);
  addBoundary(L"2", L"0", 20, 0, 30, 10);
  addBoundary(L"3", L"0", 40, 0, 50, 10);
  open();
  // The panel opened on sheet 1, so the lines of sheets 2 and 3 are hidden. Setting the box to 5
  // runs no operation and hides nothing more, hence the count of two; the number 5 is still
  // remembered.
  ASSERT_TRUE(runner.play(*rgix::M_StreetLineDlg(), L"set 266 5"));
  AcApDocument* document = acDocManager->curDocument();
  // With this lock held, closing can't get its own and so can't show the lines again.
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  CapturedOutput out;
  rgix::M_DestroyStreetLineDlg();
  acDocManager->unlockDocument(document);
  EXPECT_EQ(out.text(), L"\n2条图则界线仍处于隐藏状态!");
  EXPECT_EQ(rgix::boundaryLinesMemory().defaultNumberText, L"5");
}

}  // namespace
