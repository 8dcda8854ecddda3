/*
 * Checks the table of system variables: reading and setting by name, type and range checks,
 * read-only values, text input, and variables whose value lives elsewhere through a binding. The
 * table is shared by the whole process, so it is reset before and after every test, with no
 * working database in between. A test can therefore count on starting values, and on nothing that
 * an earlier test has set.
 */
#include "host/ed/sysvars.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "host/db/hostappservices.h"

namespace {

// The table on its own: variables bound to a drawing answer from the table while no drawing is
// the working one, whatever earlier tests left working.
class SysVars : public ::testing::Test {
 protected:
  // The former working database is remembered before it is replaced by null, and the reset comes
  // after that, so the starting values are set up with no drawing in place.
  void SetUp() override {
    working_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    pxaResetSysVars();
  }
  void TearDown() override {
    pxaResetSysVars();
    acdbHostApplicationServices()->setWorkingDatabase(working_);
  }

 private:
  AcDbDatabase* working_ = nullptr;
};

// Goes through the public call, so range and read-only checks apply, and the result code is handed
// back for the test to judge.
int setShort(const wchar_t* name, int v) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(v);
  return acedSetVar(name, &rb);
}

}  // namespace

TEST_F(SysVars, ReadsTypedValuesWithoutRegardToCase) {
  resbuf rb{};
  ASSERT_EQ(acedGetVar(L"osmode", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTSHORT);
  EXPECT_EQ(rb.resval.rint, 4133);
  ASSERT_EQ(acedGetVar(L"TEXTSIZE", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTREAL);
  // A string value is allocated for the caller, so this one is read into a node from acutNewRb,
  // and acutRelRb then releases node and string together.
  resbuf* str = acutNewRb(RTNONE);
  ASSERT_EQ(acedGetVar(L"Clayer", str), RTNORM);
  EXPECT_EQ(str->restype, RTSTR);
  EXPECT_STREQ(str->resval.rstring, L"0");
  acutRelRb(str);
  EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &rb), RTERROR);
  EXPECT_EQ(acedGetVar(L"OSMODE", nullptr), RTERROR);
}

TEST_F(SysVars, SetChecksTypeRangeAndReadOnly) {
  struct Case {
    const wchar_t* name;
    int restype;
    double number;
    const wchar_t* text;
    int rc;
  };
  // The rows share one table and run in order, and the checks after the loop read what they leave
  // behind. CVPORT shows that a long is taken for an integer variable, and TEXTSIZE that a short
  // is taken for a real one, whereas CMDECHO refuses a real.
  for (const Case& c : std::initializer_list<Case>{
           {L"OSMODE", RTSHORT, 0, nullptr, RTNORM},
           {L"OSMODE", RTSHORT, -1, nullptr, RTERROR},
           {L"BLIPMODE", RTSHORT, 2, nullptr, RTERROR},
           {L"CMDECHO", RTREAL, 0, nullptr, RTERROR},
           {L"CVPORT", RTSHORT, 0, nullptr, RTERROR},
           {L"CVPORT", RTLONG, 3, nullptr, RTNORM},
           {L"TEXTSIZE", RTREAL, 0, nullptr, RTERROR},
           {L"TEXTSIZE", RTSHORT, 5, nullptr, RTNORM},
           {L"TEXTSTYLE", RTSTR, 0, L"HZ", RTNORM},
           {L"TEXTSTYLE", RTSHORT, 1, nullptr, RTERROR},
           {L"DWGNAME", RTSTR, 0, L"x.dwg", RTERROR},
           {L"VIEWSIZE", RTREAL, 10, nullptr, RTERROR},
           {L"NOSUCHVAR", RTSHORT, 1, nullptr, RTERROR},
           {L"AUTOSNAP", RTSHORT, 64, nullptr, RTERROR},
           {L"APBOX", RTSHORT, 1, nullptr, RTNORM},
           {L"CURSORSIZE", RTSHORT, 0, nullptr, RTERROR},
       }) {
    resbuf rb{};
    rb.restype = static_cast<short>(c.restype);
    if (c.restype == RTSHORT) rb.resval.rint = static_cast<short>(c.number);
    if (c.restype == RTLONG) rb.resval.rlong = static_cast<int>(c.number);
    if (c.restype == RTREAL) rb.resval.rreal = c.number;
    // rstring needs writable characters, so the literal is copied into a string that outlives the
    // call.
    std::wstring text = c.text ? c.text : L"";
    if (c.restype == RTSTR) rb.resval.rstring = text.data();
    EXPECT_EQ(acedSetVar(c.name, &rb), c.rc) << c.name << L" " << c.number;
  }
  // OSMODE was set to 0 and then refused -1, so 0 shows that a refused write changes nothing.
  // TEXTSIZE got the integer 5 and reads back as a real.
  EXPECT_EQ(pxaFormatSysVar(L"OSMODE"), L"0");
  EXPECT_EQ(pxaFormatSysVar(L"TEXTSIZE"), L"5.0000");
  EXPECT_EQ(pxaFormatSysVar(L"TEXTSTYLE"), L"\"HZ\"");
  EXPECT_EQ(pxaFormatSysVar(L"DWGNAME"), L"\"Drawing1.dwg\"");
}

TEST_F(SysVars, ModeVariablesSaveAndRestore) {
  const wchar_t* modes[] = {L"OSMODE", L"BLIPMODE", L"CMDECHO", L"REGENMODE"};
  // All four are set before any is read, so a write that spilled over into another variable would
  // show up below.
  for (const wchar_t* name : modes) EXPECT_EQ(setShort(name, 0), RTNORM) << name;
  resbuf rb{};
  for (const wchar_t* name : modes) {
    ASSERT_EQ(acedGetVar(name, &rb), RTNORM);
    EXPECT_EQ(rb.resval.rint, 0) << name;
  }
  EXPECT_EQ(setShort(L"OSMODE", 4133), RTNORM);
  ASSERT_EQ(acedGetVar(L"OSMODE", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, 4133);
}

TEST_F(SysVars, InternalWritesPassReadOnlyAndBindingsOwnTheValue) {
  resbuf name{};
  std::wstring text = L"plan.dwg";
  name.restype = RTSTR;
  name.resval.rstring = text.data();
  // acedSetVar refuses DWGNAME as read-only, but the internal call may write it.
  EXPECT_EQ(pxaSetSysVarInternal(L"DWGNAME", &name), RTNORM);
  EXPECT_EQ(pxaFormatSysVar(L"DWGNAME"), L"\"plan.dwg\"");

  std::wstring layer = L"0";
  ASSERT_TRUE(
      pxaBindSysVar(L"CLAYER", PxaSysVarBinding{[&](resbuf& v) {
                                                  // The reader hands out a fresh copy and not a
                                                  // pointer into layer, which may change later.
                                                  v.resval.rstring = acutNewString(layer.c_str());
                                                  return true;
                                                },
                                                [&](const resbuf& v) {
                                                  // Returning false is how a binding refuses a value,
                                                  // and acedSetVar reports it as RTERROR. Both
                                                  // functions hold layer by reference, so they may be
                                                  // called only while this test's body is running.
                                                  if (std::wstring(v.resval.rstring) == L"missing")
                                                    return false;
                                                  layer = v.resval.rstring;
                                                  return true;
                                                }}));
  std::wstring wanted = L"道路";
  resbuf set{};
  set.restype = RTSTR;
  set.resval.rstring = wanted.data();
  EXPECT_EQ(acedSetVar(L"CLAYER", &set), RTNORM);
  EXPECT_EQ(layer, L"道路");
  std::wstring missing = L"missing";
  set.resval.rstring = missing.data();
  EXPECT_EQ(acedSetVar(L"CLAYER", &set), RTERROR);
  // The string is changed behind the table's back, and the new text still appears, so a bound
  // value is fetched at every read and not kept.
  layer = L"绿地";
  EXPECT_EQ(pxaFormatSysVar(L"CLAYER"), L"\"绿地\"");
}

TEST_F(SysVars, SetFromTextAsTypedOnTheCommandLine) {
  std::wstring error;
  EXPECT_EQ(pxaSetSysVarFromText(L"OSMODE", L"0", error), RTNORM);
  // Text that is not a number is refused for an integer variable.
  EXPECT_EQ(pxaSetSysVarFromText(L"OSMODE", L"abc", error), RTERROR);
  EXPECT_EQ(pxaSetSysVarFromText(L"BLIPMODE", L"3", error), RTERROR);
  // The message gives the permitted range, here for a switch that takes 0 or 1.
  EXPECT_EQ(error, L"Requires an integer between 0 and 1.");
  // A point is typed as numbers with a comma between them and is shown with four decimals.
  EXPECT_EQ(pxaSetSysVarFromText(L"LIMMAX", L"100,50", error), RTNORM);
  EXPECT_EQ(pxaFormatSysVar(L"LIMMAX"), L"100.0000,50.0000");
  EXPECT_EQ(pxaSetSysVarFromText(L"DWGNAME", L"a", error), RTERROR);
}

TEST_F(SysVars, DrawingSettingsVariablesHaveTheirTypesStartsAndRanges) {
  struct Case {
    const wchar_t* name;
    const wchar_t* start;  // as the command line shows it
    int highest;           // the largest value taken; one more is refused
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"ATTMODE", L"1", 2},
           {L"EXPLMODE", L"1", 1},
           {L"GRIPS", L"1", 2},
           {L"ISAVEBAK", L"1", 1},
           {L"MBUTTONPAN", L"1", 1},
           {L"PICKAUTO", L"1", 3},
           {L"RASTERPREVIEW", L"1", 1},
           {L"SORTENTS", L"127", 127},
           {L"TEXTFILL", L"1", 1},
           {L"UCSICON", L"3", 3},
       }) {
    // The starting value is checked before the writes below change it. For SORTENTS that means 127
    // at the start, 127 taken again, then 128 and -1 refused.
    EXPECT_EQ(pxaFormatSysVar(c.name), c.start) << c.name;
    EXPECT_EQ(setShort(c.name, c.highest), RTNORM) << c.name;
    EXPECT_EQ(setShort(c.name, c.highest + 1), RTERROR) << c.name;
    EXPECT_EQ(setShort(c.name, -1), RTERROR) << c.name;
  }
  resbuf unit{};
  ASSERT_EQ(acedGetVar(L"SNAPUNIT", &unit), RTNORM);
  EXPECT_EQ(unit.restype, RTPOINT);
  EXPECT_EQ(unit.resval.rpoint[0], 10.0);
  // Just x is changed in the value that was read, so the type and the other coordinate go back as
  // they came.
  unit.resval.rpoint[0] = 2.5;
  EXPECT_EQ(acedSetVar(L"SNAPUNIT", &unit), RTNORM);
  ASSERT_EQ(acedGetVar(L"snapunit", &unit), RTNORM);
  EXPECT_EQ(unit.resval.rpoint[0], 2.5);
}
