// The parcel display switches: the question, the default against the first parcel, Enter taking
// every parcel, and per-theme flags changed for the current theme only.
#include "rgix/parcels/display/display_switches.h"

#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/display/display_commands.h"

namespace {

using parceltest::addLand;

constexpr int kStrength = 6;  // the theme of the layout 强度

// A flag as the parcel keeps it, read through its own accessor.
using FlagReader = int (*)(const AcdbPxaLand&, int theme);

template <Acad::ErrorStatus (AcdbPxaLand::*get)(int, int&) const>
int perTheme(const AcdbPxaLand& land, int theme) {
  // Starts at -1, which is neither flag state, so a getter that stores nothing cannot pass for a 0
  // or 1.
  int value = -1;
  (land.*get)(theme, value);
  return value;
}
// Takes a theme it ignores, so that flags of the whole parcel are read through the same FlagReader
// type as flags per theme.
template <Acad::ErrorStatus (AcdbPxaLand::*get)(int&) const>
int whole(const AcdbPxaLand& land, int) {
  int value = -1;
  (land.*get)(value);
  return value;
}

// One row of the switch table: the command to run, the question it must ask, and how to read back
// the flag it changes. The perTheme field tells whether other themes must stay as they were.
struct Switch {
  void (*command)();
  // Stops at the opening bracket; the test adds the default and the end, so a default of 1 gives
  // "<1>:".
  const wchar_t* prompt;
  FlagReader read;
  bool perTheme;
};

// Later tests take rows 0 and 9 by index, so a new row belongs at the end.
const Switch kSwitches[] = {
    {rgix::ShowLandSolid, L"\n选择是否显示色块[否(0)/是(1)]<", perTheme<&AcdbPxaLand::viewsolidflg>,
     true},
    {rgix::ShowLandCode, L"\n选择是否显示用地代码[否(0)/是(1)]<",
     perTheme<&AcdbPxaLand::viewcodflg>, true},
    {rgix::ShowLandBorder, L"\n选择是否显示地块边界[否(0)/是(1)]<",
     perTheme<&AcdbPxaLand::viewoutlineflg>, true},
    {rgix::ShowLandCircle, L"\n选择是否显示代码圆圈[否(0)/是(1)]<", whole<&AcdbPxaLand::viewcirflg>,
     false},
    {rgix::ShowLandAir, L"\n选择是否显示代码空心圆圈[否(0)/是(1)]<",
     whole<&AcdbPxaLand::viewholeflg>, false},
    {rgix::ShowLandShare, L"\n选择是否显示公共服务设施块[否(0)/是(1)]<",
     perTheme<&AcdbPxaLand::viewshareflg>, true},
    {rgix::ShowLandPat, L"\n选择是否显示填充图案[否(0)/是(1)]<", whole<&AcdbPxaLand::viewpatflg>,
     false},
    {rgix::ShowLandLink, L"\n选择是否显示指标块引线[否(0)/是(1)]<",
     whole<&AcdbPxaLand::viewlinklnflg>, false},
    {rgix::ChgLandOldFlg, L"\n选择是否为现状用地[否(0)/是(1)]<", whole<&AcdbPxaLand::oldflg>,
     false},
    {rgix::ShowLandRgix, L"\n选择是否显示指标块[否(0)/是(1)]<", perTheme<&AcdbPxaLand::viewrgixflg>,
     true},
    {rgix::ShowLandName, L"\n选择是否显示单位名称[否(0)/是(1)]<",
     perTheme<&AcdbPxaLand::viewnamtxtflg>, true},
};

// Three separate parcels in a fresh drawing. Members are initialised in the order of declaration,
// so the drawing must stay above the parcels that addLand makes.
class DisplaySwitches : public RunnerTest {
 protected:
  TestDrawing drawing;
  AcDbObjectId lands[3] = {addLand(0, 0, 10, 10), addLand(20, 0, 30, 10), addLand(40, 0, 50, 10)};

  // Gives one value per parcel in the order of lands, so a change to the first and third reads {1,
  // 0, 1}.
  std::vector<int> flags(FlagReader read, int theme) {
    std::vector<int> out;
    for (AcDbObjectId id : lands) {
      Opened<AcdbPxaLand> land(id, AcDb::kForRead);
      out.push_back(read(*land.get(), theme));
    }
    return out;
  }
  // Every switch of every parcel set to `value` on every theme.
  void setAll(int value) {
    for (AcDbObjectId id : lands) {
      Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
      for (int which = 0; which < rgix::kDisplaySwitchCount; ++which)
        for (int theme = 0; theme < AcdbPxaLand::kThemeCount; ++theme)
          rgix::setLandDisplayFlag(*land.get(), which, theme, value);
    }
  }
};

TEST_F(DisplaySwitches, EnterTakesEveryParcelAndOffersTheOppositeOfTheFirst) {
  landtest::setLayout(L"强度");
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(testing::Message() << wideToUtf8(s.prompt));
    for (int before : {0, 1}) {
      setAll(before);
      ScriptedAnswers answers{L"", L""};  // Enter for all parcels, Enter for the default
      CapturedOutput out;
      s.command();
      // The first parcel holds the value set by setAll, so from 0 the question must offer 1, and
      // Enter must leave all three parcels at 1.
      const int offered = before ? 0 : 1;
      const std::wstring prompt = std::wstring(s.prompt) + std::to_wstring(offered) + L">:";
      EXPECT_NE(out.text().find(prompt), std::wstring::npos) << wideToUtf8(out.text());
      EXPECT_EQ(flags(s.read, kStrength), std::vector<int>(3, offered));
      // The other themes keep theirs unless the flag belongs to the whole parcel.
      EXPECT_EQ(flags(s.read, 7), std::vector<int>(3, s.perTheme ? before : offered));
    }
  }
}

TEST_F(DisplaySwitches, AnAnswerOfFiveCountsAsOneAndOnlyTheSelectedParcelsChange) {
  landtest::setLayout(L"强度");
  setAll(0);
  // Two handles pick the first and third parcels, the empty line ends the selection, and 5 answers
  // the question. The second parcel must stay at 0.
  ScriptedAnswers answers{lands[0].handle().text(), lands[2].handle().text(), L"", L"5"};
  rgix::ShowLandSolid();
  EXPECT_EQ(flags(kSwitches[0].read, kStrength), (std::vector<int>{1, 0, 1}));
}

TEST_F(DisplaySwitches, ACancelledSelectionOrQuestionChangesNothing) {
  landtest::setLayout(L"强度");
  // The first script cancels at the selection; the second takes all parcels with Enter and cancels
  // at the question. Both must return 0 and leave the flags alone.
  for (std::initializer_list<std::wstring> lines :
       {std::initializer_list<std::wstring>{L"*cancel*"}, {L"", L"*cancel*"}}) {
    setAll(0);
    ScriptedAnswers answers(lines);
    EXPECT_EQ(rgix::ShowLandFlag(0), 0);
    EXPECT_EQ(flags(kSwitches[0].read, kStrength), std::vector<int>(3, 0));
  }
}

TEST_F(DisplaySwitches, InModelSpaceTheThemeIsTheFirstParcelsOfTheDrawing) {
  setAll(0);
  {
    Opened<AcdbPxaLand> first(lands[0], AcDb::kForWrite);
    // The first parcel is on theme 9 but the second one is picked. The flag must change on theme 9
    // of the second parcel, which shows that the theme does not come from the selection.
    first->setViewType(9);
  }
  ScriptedAnswers answers{lands[1].handle().text(), L"", L"1"};
  rgix::ShowLandRgix();
  EXPECT_EQ(flags(kSwitches[9].read, 9), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(flags(kSwitches[9].read, 0), (std::vector<int>{0, 0, 0}));
}

}  // namespace
