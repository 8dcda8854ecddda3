// The query state and the snap class.
#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "layer/query/query_commands.h"
#include "layer/query/snap_info.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

int shortOf(const wchar_t* name) {
  int value = -1;
  M_GetSysVar(name, value);
  return value;
}

// The four settings are the query's while it runs and the user's again after Enter or Escape.
TEST(EntInfo, QuerySettingsWhileRunningAndTheUsersAfter) {
  TestDrawing drawing;
  const wchar_t* names[] = {L"OSMODE", L"AUTOSNAP", L"APBOX", L"CURSORSIZE"};
  const int user[] = {39, 17, 0, 20};
  for (const wchar_t* end : {L"", L"*cancel*"}) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(M_SetSysVar(names[i], user[i])) << names[i];
    ScriptedAnswers answers{L"1,1", L"2,2", end};
    CapturedOutput out;
    layer::EntInfoCmd();
    EXPECT_NE(out.text().find(L"\n按回车健退出查询状态!"), std::wstring::npos);
    EXPECT_EQ(answers.remaining(), 0u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shortOf(names[i]), user[i]) << names[i];
  }
  M_SetSysVar(L"OSMODE", 4133);
}

std::wstring gAbort;
void noteAbort(const wchar_t* message) { gAbort = message; }

// An earlier load left the class registered: this load takes it, with no "Class mismatch".
TEST(SnapClass, RegisteredUnderItsParentWithAModeThatNamesIt) {
  AcRxClass* left = newAcRxClass(L"AsdkThirdOsnapInfo", L"AcDbCustomOsnapInfo", 0, 0);
  ASSERT_NE(left, nullptr);
  const AcRxAbortHook previous = acrxSetAbortHook(&noteAbort);
  layer::RegisterSnapInfoClass();
  acrxSetAbortHook(previous);
  EXPECT_EQ(gAbort, L"");
  AcRxClass* cls = layer::SnapInfoClassOf();
  ASSERT_EQ(cls, left);
  EXPECT_STREQ(cls->name(), L"AsdkThirdOsnapInfo");
  EXPECT_TRUE(cls->isDerivedFrom(AcDbCustomOsnapInfo::desc()));
  layer::RegisterSnapInfoClass();  // again: the same descriptor
  EXPECT_EQ(layer::SnapInfoClassOf(), cls);
  layer::AsdkThirdOsnapMode mode;
  EXPECT_STREQ(mode.localModeString(), L"Pxa");
  EXPECT_STREQ(mode.globalModeString(), L"_Pxa");
  EXPECT_EQ(mode.entityOsnapClass(), cls);
  EXPECT_STREQ(mode.tooltipString(), L"");
}

}  // namespace
