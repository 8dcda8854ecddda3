// resetvar and cmpvar on fixture files of the data folder.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "layer/module_state.h"
#include "layer/sysvars/sysvars_memory.h"
#include "layer/sysvars/sysvar_files.h"
#include "layer/sysvars/sysvars_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

constexpr const wchar_t* kSet = L"data/Code2011/SysVarSet.dat";
constexpr const wchar_t* kCom = L"data/Code2011/SysVarCom.dat";

// Builds one record with the unused fields at zero or empty, so each call spells out just the
// values its type needs plus any decoys.
layer::SysVarRecord record(const wchar_t* name, int type, int i, double x = 0, double y = 0,
                           double z = 0, const wchar_t* text = L"") {
  return {name, type, i, x, y, z, text};
}

CString valueOf(const wchar_t* name) {
  CString text;
  layer::sysVarValueText(name, text);
  return text;
}

// Works on data files in a test folder, while the system variables themselves outlive a test.
// TearDown therefore drops the module's remembered recording and puts back the four variables that
// several tests change.
class SysVarCommands : public ::testing::Test {
 protected:
  TestDist dist;
  void TearDown() override {
    layer::resetModuleState();
    M_SetSysVar(L"OSMODE", 4133);
    M_SetSysVar(L"PDMODE", 0);
    M_SetSysVar(L"CMDECHO", 1);
    M_SetSysVar(L"REGENMODE", 1);
  }
  void names(std::vector<CString> list) { dist.write(kCom, layer::sysVarNamesBytes(list)); }
};

// Each type sets its field; a short takes the low 16 bits; CMDECHO and REGENMODE stay at 0.
TEST_F(SysVarCommands, ResetVarSetsEveryRecordByItsType) {
  // Decoy values show which field each type takes. OSMODE has 65537, which is 0x10001, so its low
  // 16 bits give 1, and its x of 99 is ignored. LTSCALE takes 2.5 and not the integer 7, and
  // LIMMAX takes 100 and 50 and drops the 9.
  dist.write(kSet, layer::sysVarSetBytes({
                       record(L"OSMODE", 0, 65537, 99), record(L"LTSCALE", 1, 7, 2.5),
                       record(L"CECOLOR", 2, 0, 0, 0, 0, L"3"), record(L"LIMMAX", 3, 0, 100, 50, 9),
                       record(L"NOSUCHVAR", 0, 1),  // refused: skipped
                       record(L"LASTPOINT", 4, 0, 1, 2, 3),
                       record(L"PDMODE", 9, 3),  // unknown type: nothing
                   }));
  CapturedOutput out;
  {
    // SHADEMODE is moved to hidden first, so the 2D found afterwards can only come from resetvar.
    ScriptedAnswers hidden{L"h"};
    ASSERT_TRUE(pxaRunCommandLine(L"SHADEMODE"));
  }
  layer::ResetVarCmd();
  EXPECT_EQ(valueOf(L"SHADEMODE"), L"2D");
  EXPECT_EQ(valueOf(L"OSMODE"), L"1");
  EXPECT_EQ(valueOf(L"LTSCALE"), L"2.5000");
  EXPECT_EQ(valueOf(L"CECOLOR"), L"3");
  EXPECT_EQ(valueOf(L"LIMMAX"), L"100.0000,50.0000");
  EXPECT_EQ(valueOf(L"LASTPOINT"), L"1.0000,2.0000,3.0000");
  // The record carries 3, so a 0 here shows that type 9 set nothing.
  EXPECT_EQ(valueOf(L"PDMODE"), L"0");
  EXPECT_EQ(valueOf(L"CMDECHO"), L"0");
  EXPECT_EQ(valueOf(L"REGENMODE"), L"0");
  // A refused variable and an unknown type are not damage: the message for a broken file must stay
  // away.
  EXPECT_EQ(out.text().find(L"损坏"), std::wstring::npos);
  // TearDown does not cover these two, so the test puts them back itself.
  M_SetSysVar(L"CECOLOR", CString(L"BYLAYER"));
  M_SetSysVar(L"LTSCALE", 1.0);
}

// A damaged file: the records before the damage are set, one message names the file.
TEST_F(SysVarCommands, ADamagedSettingsFileKeepsWhatWasSetBefore) {
  std::vector<std::uint8_t> bytes =
      layer::sysVarSetBytes({record(L"OSMODE", 0, 7), record(L"PDMODE", 0, 3)});
  // Five bytes off the end leave the PDMODE record incomplete. loadSysVarSetRecords then hands
  // over OSMODE alone, and PDMODE stays at 0 instead of becoming 3.
  bytes.resize(bytes.size() - 5);
  dist.write(kSet, bytes);
  CapturedOutput out;
  layer::ResetVarCmd();
  EXPECT_EQ(valueOf(L"OSMODE"), L"7");
  EXPECT_EQ(valueOf(L"PDMODE"), L"0");
  EXPECT_NE(out.text().find(L"\n系统变量文件" + layer::sysVarFilePath(layer::kSysVarSetFile).str() +
                            L"已损坏, 其后的变量未设置!"),
            std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_NE(out.text().find(L"字节处损坏"), std::wstring::npos) << wideToUtf8(out.text());
  std::string kept;
  // The damaged file must also be found under its own name with .damaged added.
  EXPECT_TRUE(readWholeFile(layer::sysVarFilePath(layer::kSysVarSetFile) + L".damaged", kept));
}

// Three runs share one recording: the first fills it, the second compares and empties it, the
// third fills it again. The two empty answers are Enter, whose meaning changes with whether a
// recording exists.
TEST_F(SysVarCommands, RecordThenCompareReportsTheChangedVariables) {
  names({L"OSMODE", L"PDMODE", L"NOSUCHVAR"});
  CapturedOutput out;
  ScriptedAnswers answers{L"0", L"", L""};
  layer::CmpVarCmd();  // 0: record (NOSUCHVAR is named)
  EXPECT_NE(out.text().find(L"\nNOSUCHVAR"), std::wstring::npos);
  // Only OSMODE changes between the recording and the comparison, so it alone may be reported.
  M_SetSysVar(L"OSMODE", 0);
  layer::CmpVarCmd();  // Enter: the default 1 compares
  EXPECT_NE(out.text().find(L"\nOSMODE:4133->0"), std::wstring::npos) << wideToUtf8(out.text());
  // The colon matters in the search: it picks out a line of the comparison, not just the name.
  EXPECT_EQ(out.text().find(L"PDMODE:"), std::wstring::npos);
  EXPECT_TRUE(layer::sysvarsMemory().recordedVarValues.empty());
  layer::CmpVarCmd();  // the default is 0 again: a new recording
  // NOSUCHVAR has no value but still takes a place, so there are 3 texts for 3 names and the
  // positions in both lists keep matching.
  EXPECT_EQ(layer::sysvarsMemory().recordedVarValues.size(), 3u);
}

// The recording is planted by hand in the order of the names file, since texts and names are
// paired by position. The LIMMAX text also has to turn back into a point.
TEST_F(SysVarCommands, RestoreSetsTheRecordedTexts) {
  names({L"LIMMAX", L"OSMODE"});
  layer::sysvarsMemory().recordedVarValues = {L"10.0000,20.0000", L"4133"};
  M_SetSysVar(L"OSMODE", 0);
  ScriptedAnswers answers{L"2"};
  layer::CmpVarCmd();
  EXPECT_EQ(valueOf(L"LIMMAX"), L"10.0000,20.0000");
  EXPECT_EQ(valueOf(L"OSMODE"), L"4133");
  EXPECT_TRUE(layer::sysvarsMemory().recordedVarValues.empty());
  // LIMMAX is not among the variables TearDown restores.
  M_SetSysVar(L"LIMMAX", CString(L"420,297"));
}

// The file's count no longer matches the recording: nothing is compared, the list still goes.
TEST_F(SysVarCommands, ACountThatChangedComparesNothing) {
  names({L"OSMODE"});
  // Two texts stand against one name. OSMODE is 4133 and the recorded text is 0, so a comparison
  // that ran anyway would print an OSMODE line and fail the check below.
  layer::sysvarsMemory().recordedVarValues = {L"0", L"0"};
  CapturedOutput out;
  ScriptedAnswers answers{L"1"};
  layer::CmpVarCmd();
  EXPECT_EQ(out.text().find(L"OSMODE:"), std::wstring::npos);
  EXPECT_TRUE(layer::sysvarsMemory().recordedVarValues.empty());
}

}  // namespace
