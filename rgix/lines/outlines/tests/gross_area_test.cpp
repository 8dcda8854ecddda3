// The gross-area outline dialog: parcels walked in number order, outlines stored by mode, the
// preview confirmed only by Enter, road layers alone and everything restored at closing.
#include <algorithm>

#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/cmdline.h"
#include "host/ed/document.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/layers.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"
#include "rgix/lines/outlines/dialogs/yd_zarea_dlg.h"
#include "rgix/lines/outlines/outlines_commands.h"

namespace {

// Drives the dialog as a user would: a button click through the runner, then the posted command's
// handler with scripted answers. Module state is reset for each test because the dialog is kept in
// a static object.
class GrossArea : public RunnerTest {
 protected:
  GrossArea() {
    landtest::registerLand();
    rgix::resetModuleState();
  }
  // The destructor body runs before the members go, so the dialog can still restore its parcels
  // while the drawing exists.
  ~GrossArea() override { rgix::M_DestroyYdZareaDlg(); }

  // A square of 10 by 10 with its lower left corner at x, 0; the zero bulges make its four sides
  // straight.
  AcDbObjectId land(const wchar_t* number, double x) {
    auto* land = new AcdbPxaLand;
    land->setOutpts(landtest::rectangle(x, 0, x + 10, 10), landtest::zeros(4));
    land->setLandIndex(number);
    return areastest::add(land);
  }
  static AcGePoint2dArray grossOutline(AcDbObjectId parcel) {
    Opened<AcdbPxaLand> opened(parcel, AcDb::kForRead);
    AcGePoint2dArray gross;
    AcGeDoubleArray bulges;
    opened->zareapts(gross, bulges);
    return gross;
  }
  static bool visible(AcDbObjectId id) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    return e->visibility() == AcDb::kVisible;
  }
  static int flag(AcDbObjectId id, Acad::ErrorStatus (AcdbPxaLand::*get)(int&) const) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    // Starting at -1 keeps a getter that writes nothing from passing for a flag of 0 or 1.
    int value = -1;
    (land.get()->*get)(value);
    return value;
  }
  // Opens the dialog by its command for the parcel picked at the point.
  rgix::CYdZareaDlg& open(const wchar_t* command, const wchar_t* pick) {
    ScriptedAnswers answers{pick, L""};
    if (CString(command) == L"LandOutPline")
      rgix::LandOutPline();
    else
      rgix::chgLandPline();
    rgix::CYdZareaDlg* dialog = rgix::ydZareaDialog();
    EXPECT_NE(dialog, nullptr) << transcript();
    return *dialog;
  }
  // Presses the button, then runs what it posted with the answers.
  void press(int button, std::initializer_list<std::wstring> answers = {}) {
    ASSERT_TRUE(runner.play(*rgix::ydZareaDialog(), L"click " + std::to_wstring(button)))
        << transcript();
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    // A click must post exactly one line. The two escape characters in front of the command name
    // end whatever command is running.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], L"\x1b\x1bYdZareaDlgParm");
    ScriptedAnswers script(answers);
    rgix::YdZareaDlgParm();
  }

  TestDrawing drawing;
};

TEST_F(GrossArea, ParcelsWalkInNumberOrderAndStopAtBothEnds) {
  // Made out of order and with one number in lower case, so the expected a1, a2, a3 shows a sort
  // by number without regard to case.
  const AcDbObjectId a3 = land(L"A-03", 0), a1 = land(L"a-01", 20), a2 = land(L"A-02", 40);
  // The point 45,0 lies on the lower side of A-02, which spans x from 40 to 50, so the dialog
  // starts at index 1.
  rgix::CYdZareaDlg& dialog = open(L"LandOutPline", L"45,0");
  EXPECT_EQ(std::vector<AcDbObjectId>(dialog.m_landIds.begin(), dialog.m_landIds.end()),
            (std::vector<AcDbObjectId>{a1, a2, a3}));
  EXPECT_EQ(dialog.m_current, 1);
  EXPECT_TRUE(visible(a2));
  EXPECT_FALSE(visible(a1));
  EXPECT_EQ(flag(a3, &AcdbPxaLand::viewzareaflg), 1);
  press(rgix::CYdZareaDlg::kNext);
  // From index 1 the first press reaches 2, the last parcel, and this second one must stay there.
  press(rgix::CYdZareaDlg::kNext);
  EXPECT_EQ(dialog.m_current, 2);
  EXPECT_TRUE(visible(a3));
  EXPECT_FALSE(visible(a2));
  // Three presses from index 2 go to 1, 0 and again 0.
  for (int i = 0; i < 3; ++i) press(rgix::CYdZareaDlg::kPrevious);
  EXPECT_EQ(dialog.m_current, 0);
  EXPECT_TRUE(visible(a1));
  // A second show does nothing.
  rgix::M_ShowYdZareaDlg(a3, 1);
  EXPECT_EQ(rgix::ydZareaDialog(), &dialog);
  EXPECT_EQ(dialog.m_mode, 0);
}

TEST_F(GrossArea, ModeZeroSetsTheGrossAreaOutlineModeOneTheOutline) {
  for (const wchar_t* command : {L"LandOutPline", L"chgLandPline"}) {
    SCOPED_TRACE(CString(command));
    // A drawing of its own for each command keeps the first round's parcel and box out of the
    // second.
    TestDrawing fresh;
    const AcDbObjectId parcel = land(L"A-01", 0);
    areastest::box(-5, -5, 15, 15);
    open(command, L"10,5");
    press(rgix::CYdZareaDlg::kPolyline, {L"-5,0"});
    const AcGePoint2dArray gross = grossOutline(parcel);
    AcGePoint2dArray outline;
    AcGeDoubleArray bulges;
    Opened<AcdbPxaLand>(parcel, AcDb::kForRead)->outpts(outline, bulges);
    const bool mode1 = CString(command) == L"chgLandPline";
    // The box starts at -5,-5 and the parcel at 0,0, so the first point tells which of the two
    // outlines was replaced.
    EXPECT_EQ(outline.first().isEqualTo(AcGePoint2d(-5, -5)), mode1);
    EXPECT_EQ(gross.length() > 0 && gross.first().isEqualTo(AcGePoint2d(-5, -5)), !mode1);
    // Closed inside the loop, since an open dialog would make the second command's show do
    // nothing.
    rgix::M_DestroyYdZareaDlg();
  }
}

TEST_F(GrossArea, TheInsidePickIsStoredOnlyAfterEnter) {
  const AcDbObjectId parcel = land(L"A-01", 0);
  // Four separate lines form a square around the parcel. The pick at 12,12 lies inside them but
  // outside the parcel, which ends at 10.
  for (auto [x1, y1, x2, y2] : {std::tuple{-5, -5, 15, -5}, std::tuple{15, -5, 15, 15},
                                std::tuple{15, 15, -5, 15}, std::tuple{-5, 15, -5, -5}})
    areastest::add(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  open(L"LandOutPline", L"10,5");
  const size_t before = areastest::live().size();
  press(rgix::CYdZareaDlg::kInside, {L"12,12", L"0,0"});
  EXPECT_EQ(grossOutline(parcel).length(), 0);
  // The entity count shows that a refused preview leaves nothing in the drawing.
  EXPECT_EQ(areastest::live().size(), before);
  press(rgix::CYdZareaDlg::kInside, {L"12,12", L""});
  EXPECT_GT(grossOutline(parcel).length(), 0);
}

TEST_F(GrossArea, RoadLayersAloneThenEverythingBackAtClosing) {
  for (const wchar_t* key : {L"DL-ZX", L"YD-R2", L"HX-DKX", L"DL-HX", L"TX-SHO"})
    M_GetLayerText(key, 1);
  M_MakeLayer(L"其它", 7, false);
  {
    Opened<AcDbSymbolTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
      std::wstring name;
      layer->getName(name);
      // One road layer is off before the dialog opens. Closing must bring that back, so a close
      // that merely switched every layer on would fail the test.
      if (CString(name.c_str()) == M_GetLayerText(L"YD-R2", 0)) layer->setIsOff(true);
    }
  }
  const AcDbObjectId a1 = land(L"A-01", 0), a2 = land(L"A-02", 20);
  open(L"LandOutPline", L"10,5");
  press(rgix::CYdZareaDlg::kRoadsOnly);
  auto offLayers = [&] {
    std::vector<CString> off;
    Opened<AcDbSymbolTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
      std::wstring name;
      layer->getName(name);
      if (layer->isOff()) off.push_back(M_GetOldLayerText(name.c_str()));
    }
    std::sort(off.begin(), off.end());
    return off;
  };
  const std::vector<CString> roadsOnly = offLayers();
  for (const wchar_t* on : {L"DL-ZX", L"YD-R2", L"HX-DKX"})
    EXPECT_EQ(std::count(roadsOnly.begin(), roadsOnly.end(), CString(on)), 0) << CString(on);
  for (const wchar_t* off : {L"DL-HX", L"TX-SHO", L"其它", L"0"})
    EXPECT_EQ(std::count(roadsOnly.begin(), roadsOnly.end(), CString(off)), 1) << CString(off);
  rgix::M_DestroyYdZareaDlg();
  EXPECT_EQ(offLayers(), std::vector<CString>{M_GetOldLayerText(M_GetLayerText(L"YD-R2", 0))});
  for (AcDbObjectId id : {a1, a2}) {
    EXPECT_TRUE(visible(id));
    EXPECT_EQ(flag(id, &AcdbPxaLand::viewzareaflg), 0);
  }
}

TEST_F(GrossArea, ALockThatIsRefusedSaysHowManyParcelsStayHidden) {
  land(L"A-01", 0);
  land(L"A-02", 20);
  land(L"A-03", 40);
  open(L"chgLandPline", L"10,5");
  AcApDocument* document = acDocManager->curDocument();
  // The test holds an exclusive lock itself, so the one the dialog asks for at closing is refused.
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kXWrite), Acad::eOk);
  CapturedOutput out;
  rgix::M_DestroyYdZareaDlg();
  acDocManager->unlockDocument(document);
  // Of the three parcels only A-01 was showing, which leaves two hidden.
  EXPECT_EQ(out.text(), L"\n2个地块仍处于隐藏状态!");
}

}  // namespace
