// The colour and hatch-pattern procedures act on the pickfirst selection's entities of their
// class.
#include <gtest/gtest.h>

#include "host/win/tests/runner_fixture.h"
#include "property/framework/dialog_procedures.h"
#include "property/framework/tests/property_fixture.h"
#include "property/framework/value_conventions.h"

namespace {

using namespace proptest;
using namespace property;
using M = AcdbPxaMLand;
using L = AcdbPxaLand;

// A scripted dialog runner for one test.
struct Runner {
  // Declaration order matters: the runner is built from actions and output, and installed from the
  // runner. Destruction runs in reverse, so installed goes first.
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
};

std::uint32_t colourOf(AcDbObjectId id) {
  Opened<M> block(id, AcDb::kForRead);
  Adesk::UInt32 value = 0;
  block->landColor(value);
  return value;
}

CString patternOf(AcDbObjectId id) {
  Opened<L> land(id, AcDb::kForRead);
  CString name;
  land->htchPatnm(name);
  return name;
}

TEST_F(PropertyTest, TheColourProcedureStoresTheChosenRedGreenAndBlue) {
  const auto procedure = &colourDialogProc<M, &M::landColor, &M::setLandColor>;
  const AcDbObjectId block = addStreetBlock();
  const AcDbObjectId parcel = addParcel(200);
  const std::uint32_t before = colourOf(block);
  Runner run;
  // One line answers one dialog, in order. A call that shows no dialog uses none up, so the cancel
  // is still waiting for the second call.
  run.actions.lines = {L"click cancel", L"color 10,20,30"};
  EXPECT_FALSE(procedure());  // no pickfirst selection: no dialog either
  EXPECT_EQ(run.actions.answered(), 0u);
  setPickfirst({parcel});
  EXPECT_FALSE(procedure());  // the dialog shows, and is cancelled: nothing to change anyway
  // The parcel comes first, so the procedure has to pass over it to reach the block.
  setPickfirst({parcel, block});
  EXPECT_EQ(colourOf(block), before);
  EXPECT_TRUE(procedure());
  // Red is in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
  EXPECT_EQ(colourOf(block), 1971210u);
  EXPECT_EQ(colourText(colourOf(block)), L"10,20,30");
  EXPECT_FALSE(run.runner.failed());
}

// The pickers are plain functions, so the names they are offered gather here; the test clears the
// list before each count.
std::vector<CString> pickerStarts;
std::optional<CString> pickAnsi31(const CString& initial) {
  pickerStarts.push_back(initial);
  return CString(L"ANSI31");
}
std::optional<CString> pickNothing(const CString& initial) {
  pickerStarts.push_back(initial);
  return std::nullopt;
}

TEST_F(PropertyTest, ThePatternProcedureStartsOnTheFirstParcelAndChangesParcelsOnly) {
  const auto procedure = &patternDialogProc<L, &L::htchPatnm, &L::setHtchPatnm>;
  const AcDbObjectId line = addLine();
  const AcDbObjectId first = addParcel();
  const AcDbObjectId second = addParcel(200);
  {
    // The inner scope ends before the procedure runs, so the parcel is not still held for write by
    // then.
    Opened<L> land(first, AcDb::kForWrite);
    land->setHtchPatnm(L"NET");
  }
  pickerStarts.clear();
  setPatternPicker(&pickAnsi31);
  EXPECT_FALSE(procedure());
  EXPECT_TRUE(pickerStarts.empty());
  // The line stands between the parcels to show that it does not stop the second one from being
  // changed.
  setPickfirst({first, line, second});
  setPatternPicker(&pickNothing);
  EXPECT_FALSE(procedure());
  EXPECT_EQ(patternOf(first), L"NET");
  setPatternPicker(&pickAnsi31);
  EXPECT_TRUE(procedure());
  // Two entries, one per picker shown: the cancelled run left NET in place, so the next one starts
  // on it too.
  EXPECT_EQ(pickerStarts, (std::vector<CString>{L"NET", L"NET"}));
  EXPECT_EQ(patternOf(first), L"ANSI31");
  EXPECT_EQ(patternOf(second), L"ANSI31");
  setPickfirst({line});
  pickerStarts.clear();
  EXPECT_FALSE(procedure());
  EXPECT_EQ(pickerStarts, std::vector<CString>{L""});  // the line opens as no parcel
}

}  // namespace
