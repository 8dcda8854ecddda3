/*
 * Runs OSNAP on typed answers and checks the result in the OSMODE variable and in the printed
 * text. The running modes outlive a single command, so each test builds on what its earlier steps
 * set, and the fixture puts a fixed set back at the end.
 */
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/line.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/input.h"
#include "host/ed/osnap.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class OsnapCommand : public SelectionDrawing {
 protected:
  // The modes are set back while the drawing of the base fixture still exists, so the next test
  // does not start with this one's.
  void TearDown() override {
    ScriptedAnswers answers{L"end,cen,int"};
    pxaRunCommandLine(L"OSNAP");
    SelectionDrawing::TearDown();
  }
};

TEST_F(OsnapCommand, OsnapSetsListsAndSuspendsTheRunningModes) {
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"end,MIDpoint,int"};
    ASSERT_TRUE(pxaRunCommandLine(L"OSNAP"));
  }
  EXPECT_EQ(pxaShortVar(L"OSMODE", 0), kSnapEnd | kSnapMid | kSnapInt);
  {
    ScriptedAnswers answers{L"OFF"};
    ASSERT_TRUE(pxaRunCommandLine(L"OSNAP"));
  }
  // OFF adds a bit to the modes and does not clear them, so they can be taken up again.
  EXPECT_EQ(pxaShortVar(L"OSMODE", 0), kSnapEnd | kSnapMid | kSnapInt | kSnapOff);
  {
    // A wrong word is refused and asked again, so the second answer, none, is what counts.
    ScriptedAnswers answers{L"bogus", L"none"};
    ASSERT_TRUE(pxaRunCommandLine(L"OSNAP"));
  }
  // The fallback is -1 here so that an unreadable variable cannot pass for 0.
  EXPECT_EQ(pxaShortVar(L"OSMODE", -1), 0);
  EXPECT_NE(out.text().find(L"Current osnap modes: End,Mid,Int (off)"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Invalid object snap mode."), std::wstring::npos);
}

// A module's mode that OSNAP names runs with the others.
class ThirdSnap : public PxaCustomSnapMode {
 public:
  std::wstring localKeyword() const override { return L"Third"; }
  std::wstring globalKeyword() const override { return L"_Third"; }
  void snapPoints(const AcDbEntity*, const AcGePoint3d&, const AcGePoint3d&,
                  AcGePoint3dArray&) const override {}
};

TEST_F(OsnapCommand, AModuleModeNamedRunsAndIsListed) {
  ThirdSnap third;
  ASSERT_TRUE(pxaAddCustomSnapMode(&third));
  {
    ScriptedAnswers answers{L"END,third"};
    ASSERT_TRUE(pxaRunCommandLine(L"OSNAP"));
  }
  // OSMODE has bits for the built-in modes; the module's mode shows up in a list of its own.
  EXPECT_EQ(pxaShortVar(L"OSMODE", 0), kSnapEnd);
  ASSERT_EQ(pxaRunningCustomSnapModes().size(), 1u);
  CapturedOutput out;
  {
    ScriptedAnswers answers{L""};
    ASSERT_TRUE(pxaRunCommandLine(L"OSNAP"));
  }
  EXPECT_NE(out.text().find(L"Current osnap modes: End,Third"), std::wstring::npos)
      << wideToUtf8(out.text());
  // The mode was registered by address and is a local variable, so it has to go before the test
  // returns.
  pxaRemoveCustomSnapMode(&third);
}

}  // namespace
