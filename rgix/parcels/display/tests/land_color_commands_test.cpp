// One colour for the selected parcels, the colours reset to the standard layers, and the text
// style of parcels chosen by name.
#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/display/display_commands.h"

namespace {

using parceltest::addLand;

class LandColorCommands : public RunnerTest {
 protected:
  TestDrawing drawing;
  AcDbObjectId lands[2] = {addLand(0, 0, 10, 10), addLand(20, 0, 30, 10)};
  std::wstring handle(int i) { return lands[i].handle().text(); }

  // The result starts at 0, the value the tests expect for a theme on which no colour was stored.
  Adesk::UInt32 colorOf(int i, int theme) {
    Opened<AcdbPxaLand> p(lands[i], AcDb::kForRead);
    Adesk::UInt32 color = 0;
    p->trueColor(theme, color);
    return color;
  }
};

TEST_F(LandColorCommands, ChgLandColorStoresRgbForTheCurrentThemeOnly) {
  landtest::setLayout(L"强度");
  // The chooser's answer is queued first, because the command does not return until its dialog has
  // been answered.
  play({L"color 10,20,30"});
  {
    ScriptedAnswers picks{handle(0), handle(1), L""};
    rgix::ChgLandColor();
  }
  // The top byte is 0xC2, followed by red 10 (0x0A), green 20 (0x14) and blue 30 (0x1E). Theme 7
  // must still read 0.
  EXPECT_EQ(colorOf(0, 6), 0xC20A141Eu);
  EXPECT_EQ(colorOf(1, 6), 0xC20A141Eu);
  EXPECT_EQ(colorOf(0, 7), 0u);
  // The chooser opens on the first parcel's colour; a cancel changes nothing.
  play({L"show", L"click cancel"});
  ScriptedAnswers picks{handle(0), L""};
  rgix::ChgLandColor();
  EXPECT_EQ(colorOf(0, 6), 0xC20A141Eu);
  EXPECT_NE(transcript().find("10,20,30"), std::string::npos) << transcript();
}

TEST_F(LandColorCommands, ChgLandColorRefusesModelAndLandUseDrawings) {
  landtest::setLayout(L"用地");
  CapturedOutput out;
  rgix::ChgLandColor();
  // The whole output is compared, so a selection prompt printed before the refusal would fail the
  // test.
  EXPECT_EQ(out.text(), L"\n在“模型”或“用地”图纸显示状态下无效!参见“ChgTuzhi”命令");
}

TEST_F(LandColorCommands, ResetPutsParcelsOnTheirCodeLayersByLayerAndStandardColoursBack) {
  TestDist dist;
  const CString codeLayer = M_GetLayerText(L"YD-R2", 1);
  // Stops here if the layer table gives no name for the code, since the comparison below would
  // then prove nothing.
  ASSERT_FALSE(codeLayer.IsEmpty());
  M_MakeLayer(L"mine", 3, false);
  struct Setup {
    const wchar_t* code;
    const wchar_t* layer;
    const wchar_t* expected;
  };
  // The first parcel has its code in lower case and must reach the code layer, for which nullptr
  // stands. The second has no code and must stay on its layer, yet turn ByLayer like the first.
  const Setup setups[] = {{L"r2", L"mine", nullptr}, {L"", L"mine", L"mine"}};
  for (int i = 0; i < 2; ++i) {
    Opened<AcdbPxaLand> p(lands[i], AcDb::kForWrite);
    p->setLandCode(CString(setups[i].code));
    p->setLayer(setups[i].layer);
    p->setColor(AcCmColor(AcCmEntityColor(1, 2, 3)));
  }
  rgix::ResetLandColor();
  for (int i = 0; i < 2; ++i) {
    Opened<AcdbPxaLand> p(lands[i], AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(p.get()), setups[i].expected ? CString(setups[i].expected) : codeLayer);
    EXPECT_TRUE(p->entityColor().isByLayer());
  }
}

TEST_F(LandColorCommands, TextStyleIsChosenByNameWithoutAnonymousRecords) {
  AcDbObjectId standard, named;
  {
    Opened<AcDbSymbolTable> table(drawing.db.textStyleTableId(), AcDb::kForWrite);
    for (const wchar_t* name : {L"仿宋", L"*A1"}) {
      auto* record = new AcDbTextStyleTableRecord;
      record->setName(name);
      AcDbObjectId id;
      // Once added, the record belongs to the table, so it is closed below and not deleted.
      table->add(id, record);
      record->close();
      if (name[0] != L'*') named = id;
    }
    // The first record of the table serves as the starting style and as the one expected when the
    // typed name matches no style.
    standard = table->recordIds().front();
  }
  struct Case {
    const wchar_t* typed;
    AcDbObjectId style;
  };
  for (const Case& c : std::initializer_list<Case>{{L"仿宋", named}, {L"无此样式", standard}}) {
    for (AcDbObjectId id : lands) {
      Opened<AcdbPxaLand> p(id, AcDb::kForWrite);
      // Both parcels go back to the starting style before each case, so the first case proves a
      // change and the second that an unknown name ends on that style.
      p->setTextStyId(standard);
    }
    actions.lines = {L"show", CString(L"set 1150 ") + c.typed, L"click ok"};
    ScriptedAnswers picks{handle(0), handle(1), L""};
    rgix::ChgLandTxtSty();
    for (AcDbObjectId id : lands) {
      Opened<AcdbPxaLand> p(id, AcDb::kForRead);
      EXPECT_EQ(p->textStyId(), c.style);
    }
  }
  EXPECT_NE(transcript().find("dialog 1163 \"修改字体样式\""), std::string::npos) << transcript();
  // The record whose name starts with an asterisk is in the table but must not turn up among the
  // names the dialog shows.
  EXPECT_EQ(transcript().find("*A1"), std::string::npos) << transcript();
}

}  // namespace
