// The parcel pattern, hole, preset and utility commands, answered as a user would.
#include <gtest/gtest.h>

#include "host/db/mtext.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/module_state.h"
#include "rgix/parcels/codes/default_trees.h"
#include "rgix/parcels/parcel_tools/land_editing_commands.h"
#include "rgix/parcels/parcel_tools/land_samples.h"

namespace {

using parceltest::addLand;
using parceltest::append;

// Two separate parcels in a drawing and scripted answers in place of a user. An answer that picks
// an entity is its handle as text, and an empty answer is Enter, which ends a selection or accepts
// a default.
class LandEditing : public RunnerTest {
 protected:
  // Must stay above `lands`: members are built in the order of declaration, and the parcels are
  // appended to this drawing.
  TestDrawing drawing;
  AcDbObjectId lands[2] = {addLand(0, 0, 10, 10), addLand(20, 0, 30, 10)};

  LandEditing() { rgix::resetModuleState(); }

  std::wstring handle(AcDbObjectId id) { return id.handle().text(); }
  std::wstring handle(int i) { return handle(lands[i]); }

  // Reads one property of both parcels through a pointer to its getter, in the order of `lands`,
  // so that a test can compare them with a list at once.
  template <class Value>
  std::vector<Value> each(Acad::ErrorStatus (AcdbPxaLand::*get)(Value&) const) {
    std::vector<Value> values;
    for (AcDbObjectId id : lands) {
      Opened<AcdbPxaLand> land(id, AcDb::kForRead);
      Value v{};
      (land.get()->*get)(v);
      values.push_back(v);
    }
    return values;
  }
  // The counterpart of `each`: value i goes to parcel i. No more than two values may be passed, as
  // there are two parcels.
  template <class Value>
  void setEach(Acad::ErrorStatus (AcdbPxaLand::*set)(Value), std::vector<Value> values) {
    for (size_t i = 0; i < values.size(); ++i) {
      Opened<AcdbPxaLand> land(lands[i], AcDb::kForWrite);
      (land.get()->*set)(values[i]);
    }
  }
  int themeFlag(int i, Acad::ErrorStatus (AcdbPxaLand::*get)(int, int&) const) {
    Opened<AcdbPxaLand> land(lands[i], AcDb::kForRead);
    // Neither 0 nor 1, so a getter that writes nothing is noticed.
    int v = -1;
    (land.get()->*get)(0, v);
    return v;
  }
};

TEST_F(LandEditing, PatternScaleAndAngleChangeAsAnswered) {
  struct Case {
    const char* name;
    std::wstring choice, value;
    std::vector<double> scales;
  };
  // Choice 3 multiplies each parcel's own scale, 10 and 20 by 2 giving 20 and 40, and refuses a
  // factor that is not positive. Choice 1 gives both parcels one scale, with that of the first,
  // 10, as the default.
  for (const Case& c : std::initializer_list<Case>{
           {"scaled by 2", L"3", L"2", {20, 40}},
           {"scaled by -1", L"3", L"-1", {10, 20}},
           {"scaled by 0", L"3", L"0", {10, 20}},
           {"Enter takes the first parcel's scale", L"1", L"", {10, 10}},
           {"a new scale", L"1", L"7.5", {7.5, 7.5}},
           {"cancelled", L"1", L"*cancel*", {10, 20}},
       }) {
    SCOPED_TRACE(c.name);
    // Restored for each case, because the parcels are shared and an earlier case has changed them.
    setEach(&AcdbPxaLand::setPatScale, {10.0, 20.0});
    ScriptedAnswers answers{handle(0), handle(1), L"", c.choice, c.value};
    rgix::ChgLandPat();
    EXPECT_EQ(each(&AcdbPxaLand::patScale), c.scales);
  }
  CapturedOutput out;  // the last choice is offered next time
  // The last cases above chose 1, so <1> is now the default. Only the first parcel is picked, and
  // the second keeps its angle of 0.
  ScriptedAnswers answers{handle(0), L"", L"2", L"30"};
  rgix::ChgLandPat();
  EXPECT_NE(out.text().find(L"图案缩放(3)/重置缺省图案(4)]<1>:"), std::wstring::npos);
  EXPECT_EQ(each(&AcdbPxaLand::patAngle), (std::vector<double>{30, 0}));
}

TEST_F(LandEditing, ThePatternNameComesFromTheChooserAsTyped) {
  // The dialog's steps are queued before the command runs, since the command does not return until
  // the dialog is closed.
  play({L"set 412 MYPAT", L"click ok"});
  setEach(&AcdbPxaLand::setHtchPatnm, {CString(L"NET"), CString(L"LINE")});
  ScriptedAnswers answers{handle(0), handle(1), L"", L"0"};
  rgix::ChgLandPat();
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_TRUE(shown(L"open 1151 \"选择图案\""));
  EXPECT_EQ(each(&AcdbPxaLand::htchPatnm), (std::vector<CString>{L"MYPAT", L"MYPAT"}));
}

TEST_F(LandEditing, ResetTakesThePatternOfTheCodesRowWithoutRegardToCase) {
  TestDist dist;
  // Points the data folder at the tree's own dist, so the expected NET, 50 and 45 depend on the R2
  // row of the table there.
  dist.registry().set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
  // The code r2 finds the row R2. QQ has no row, so that parcel keeps the pattern, scale and angle
  // it had.
  setEach(&AcdbPxaLand::setLandCode, {CString(L"r2"), CString(L"QQ")});
  setEach(&AcdbPxaLand::setHtchPatnm, {CString(L"X"), CString(L"X")});
  setEach(&AcdbPxaLand::setPatScale, {1.0, 1.0});
  ScriptedAnswers answers{handle(0), handle(1), L"", L"4"};
  rgix::ChgLandPat();
  EXPECT_EQ(each(&AcdbPxaLand::htchPatnm), (std::vector<CString>{L"NET", L"X"}));
  EXPECT_EQ(each(&AcdbPxaLand::patScale), (std::vector<double>{50, 1}));
  EXPECT_EQ(each(&AcdbPxaLand::patAngle), (std::vector<double>{45, 0}));
}

TEST_F(LandEditing, DisplayPresetsSetTheFlagsOfModelSpace) {
  // 7 is a value no answer gives, so finding it afterwards proves that a flag was not touched.
  setEach(&AcdbPxaLand::setViewholeflg, {7, 7});
  setEach(&AcdbPxaLand::setViewcirflg, {7, 7});
  setEach(&AcdbPxaLand::setViewType, {Adesk::UInt16(3), Adesk::UInt16(3)});
  {  // Enter after loading: preset 2, knock-out and circle untouched
    // Enter accepts preset 2, which asks nothing about knock-out or circle: the next answer
    // already picks a parcel. Preset 3 below does ask both before the selection.
    ScriptedAnswers answers{L"", handle(0), L""};
    rgix::ShowPxaLand();
  }
  EXPECT_EQ(themeFlag(0, &AcdbPxaLand::viewsolidflg), 1);
  EXPECT_EQ(themeFlag(0, &AcdbPxaLand::viewrgixflg), 1);
  EXPECT_EQ(themeFlag(0, &AcdbPxaLand::viewcodflg), 0);
  EXPECT_EQ(each(&AcdbPxaLand::viewpatflg)[0], 0);
  EXPECT_EQ(each(&AcdbPxaLand::viewholeflg)[0], 7);
  EXPECT_EQ(each(&AcdbPxaLand::viewType)[0], 0);
  {  // pattern and code, knocked out, without circle
    ScriptedAnswers answers{L"3", L"1", L"0", handle(1), L""};
    rgix::ShowPxaLand();
  }
  EXPECT_EQ(themeFlag(1, &AcdbPxaLand::viewsolidflg), 0);
  EXPECT_EQ(themeFlag(1, &AcdbPxaLand::viewcodflg), 1);
  EXPECT_EQ(each(&AcdbPxaLand::viewpatflg)[1], 1);
  EXPECT_EQ(each(&AcdbPxaLand::viewholeflg)[1], 1);
  EXPECT_EQ(each(&AcdbPxaLand::viewcirflg)[1], 0);
}

TEST_F(LandEditing, HolesAreAddedFromAPickedEntityAndRemoved) {
  auto* ring = new AcDbPolyline;
  int i = 0;
  // The ring from (2, 2) to (4, 4) lies within the first parcel, which reaches from (0, 0) to (10,
  // 10).
  for (const AcGePoint2d& p : landtest::rectangle(2, 2, 4, 4)) ring->addVertexAt(i++, p);
  ring->setClosed(true);
  const AcDbObjectId hole = append(ring);
  {
    ScriptedAnswers answers{L"0", L"1", handle(hole), handle(0)};
    rgix::LandAddInPln();
  }
  // Gives the number of hole vertices, not of holes. A square has at least 4, as the closing point
  // may be stored too.
  auto holes = [&](int i) {
    Opened<AcdbPxaLand> land(lands[i], AcDb::kForRead);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    land->inpts(points, bulges);
    return points.length();
  };
  EXPECT_GE(holes(0), 4);
  EXPECT_EQ(holes(1), 0);
  {
    // Both parcels are picked though only the first has a hole; removing from one without holes
    // changes nothing.
    ScriptedAnswers answers{L"1", handle(0), handle(1), L""};
    rgix::LandAddInPln();
  }
  EXPECT_EQ(holes(0), 0);
  EXPECT_EQ(holes(1), 0);
}

TEST_F(LandEditing, SelfCrossingPolylinesAreReported) {
  struct Case {
    const char* name;
    std::vector<AcGePoint2d> points;
    const wchar_t* printed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, L"\n存在自交或共线!"},
           {"two vertices", {{0, 0}, {10, 0}}, L"\n存在自交或共线!"},
           {"rectangle", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, L"\n无自交!"},
       }) {
    SCOPED_TRACE(c.name);
    auto* polyline = new AcDbPolyline;
    for (size_t i = 0; i < c.points.size(); ++i) polyline->addVertexAt(unsigned(i), c.points[i]);
    polyline->setClosed(true);
    const AcDbObjectId id = append(polyline);
    CapturedOutput out;
    ScriptedAnswers answers{handle(id), L""};
    rgix::ChkPlnInt();
    EXPECT_NE(out.text().find(c.printed), std::wstring::npos) << c.name;
  }
}

TEST_F(LandEditing, TheUnitNameJoinsTextsInTheOrderPicked) {
  auto* mtext = new AcDbMText;
  // The font code and braces must not reach the name: the plain text 实验小学 is appended to 第一.
  mtext->setContents(L"{\\fSimSun;实验}小学");
  const AcDbObjectId joined[2] = {append(new AcDbText(AcGePoint3d(0, 20, 0), L"第一", {}, 3, 0)),
                                  append(mtext)};
  const AcDbObjectId empty = append(new AcDbText(AcGePoint3d(0, 30, 0), L"", {}, 3, 0));
  setEach(&AcdbPxaLand::setUnitName, {CString(L"原名"), CString(L"原名")});
  {
    ScriptedAnswers answers{handle(0), handle(joined[0]), handle(joined[1]), L""};
    rgix::SetLandName();
  }
  {
    // Texts that join to nothing leave the old name in place instead of clearing it.
    ScriptedAnswers answers{handle(1), handle(empty), L""};
    rgix::SetLandName();
  }
  EXPECT_EQ(each(&AcdbPxaLand::unitName), (std::vector<CString>{L"第一实验小学", L"原名"}));
}

// A code table of the first 23 rows of the 2011 tree; row 1 without a pattern, row 2 of scale 2.
class SampleSheet : public ::testing::Test {
 protected:
  TestDrawing drawing;
  TestDist dist;

  SampleSheet() {
    std::vector<rgix::LandCodeRow> rows = rgix::defaultLandCodeRows(0);
    // 23 rows give two full lines and a third of three squares, so both the line break and a
    // partly filled line are tested.
    rows.resize(23);
    rows[1].columns[plandb::kPatternColumn] = L"";
    rows[2].columns[plandb::kPatternScaleColumn] = L"2.000";
    const CString folder = joinPath(dist.path(), L"data/Code2011");
    makeFolders(folder);
    CString why;
    plandb::writeLandCodes(joinPath(folder, L"LandCode.dat"), rgix::landCodeTree(rows),
                           plandb::kLandCodeColumns, why);
    landtest::registerLand();
  }
};

TEST_F(SampleSheet, OneSquareARowTenToALine) {
  rgix::aaa1();
  std::vector<AcDbObjectId> parcels;
  for (AcDbObjectId id : parceltest::blockEntities(
           acdbHostApplicationServices()->workingDatabase()->modelSpaceId())) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (land) parcels.push_back(id);
  }
  ASSERT_EQ(parcels.size(), 23u);
  // The text height the command works with; a row scale of 2 lies below the floor of 5 such
  // heights and must be raised to it.
  double height = 3.5;
  M_GetTextHgt(height);
  for (int row = 0; row < 23; ++row) {
    SCOPED_TRACE(row);
    Opened<AcdbPxaLand> land(parcels[size_t(row)], AcDb::kForRead);
    AcGePoint2dArray outline;
    AcGeDoubleArray bulges;
    land->outpts(outline, bulges);
    ASSERT_GE(outline.length(), 4);  // the closing point may be dropped
    // Vertices 0 and 2 are opposite corners and fix the square: row 13 runs from (300, 100) to
    // (400, 200).
    EXPECT_EQ(outline[0], AcGePoint2d((row % 10) * 100, (row / 10) * 100));
    EXPECT_EQ(outline[2], AcGePoint2d((row % 10) * 100 + 100, (row / 10) * 100 + 100));
    CString number, pattern;
    land->landIndex(number);
    CString expected;
    expected.Format(L"A-%02d", row + 1);
    EXPECT_EQ(number, expected);
    land->htchPatnm(pattern);
    double scale = 0;
    land->patScale(scale);
    if (row == 1) {
      EXPECT_EQ(pattern, L"NET");
    }
    if (row == 2) {
      EXPECT_DOUBLE_EQ(scale, 5 * height);
    }
    // Both start at the opposite of what is expected, so a getter that leaves them alone fails the
    // test.
    int fill = 0, index = 1;
    land->viewsolidflg(0, fill);
    land->viewrgixflg(0, index);
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(index, 0);
  }
}

// Kept apart from the SampleSheet fixture, whose constructor writes the table this test needs to
// be absent.
TEST(SampleSheetWithoutTable, NothingIsDrawnAndTheCommandFailsNamingTheTable) {
  TestDrawing drawing;
  TestDist dist;  // an installation without LandCode.dat
  CapturedOutput out;
  EXPECT_FALSE(runAsCommand(&rgix::aaa1));
  EXPECT_TRUE(
      parceltest::blockEntities(acdbHostApplicationServices()->workingDatabase()->modelSpaceId())
          .empty());
  EXPECT_EQ(out.text(), L"\n" + std::wstring(joinPath(dist.path(), L"data/Code2011/LandCode.dat")) +
                            L": 无法读取用地代码表 (No such file or directory)");
}

}  // namespace
