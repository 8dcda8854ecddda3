/*
 * Checks object snaps by answering point prompts from a script and comparing the point that comes
 * back with one worked out by hand. The fixture draws a few simple shapes, resets the view and
 * switches the running modes off, so a pick moves only when a test asks for it. Overrides typed at
 * the prompt, running modes set through OSMODE and modes added by a module are tried that way.
 * Other tests call the search engine or acedOsnap directly, without a prompt.
 */
#include "host/ed/osnap.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/point.h"
#include "host/db/text.h"
#include "host/ed/cmdutil.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/tests/third_snap.h"
#include "host/rx/print.h"

namespace {

// Two crossing lines, a circle, an arc, a point and a text.
class Snaps : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    // The aperture is in pixels: the picks below are laid out for the starting view.
    kept_ = pxaCurrentView();
    pxaCurrentView() = PxaView();
    // With no running mode, only a mode named in a test can move a point.
    setOsmode(0);
    // Its id is kept so that the engine test can check which entity was hit. The next line crosses
    // it at (5,0), which is also its midpoint.
    line = pxaAppendToCurrentSpace(new AcDbLine({0, 0, 0}, {10, 0, 0}));
    pxaAppendToCurrentSpace(new AcDbLine({5, -5, 0}, {5, 5, 0}));
    pxaAppendToCurrentSpace(new AcDbCircle({20, 0, 0}, AcGeVector3d::kZAxis, 3));
    // A quarter circle about (0,20) from (4,20) to (0,24), so its centre lies away from anything
    // drawn.
    pxaAppendToCurrentSpace(new AcDbArc({0, 20, 0}, 4, 0, M_PI / 2));
    pxaAppendToCurrentSpace(new AcDbPoint({30, 0, 0}));
    pxaAppendToCurrentSpace(new AcDbText({40, 0, 0}, L"ABC", AcDbObjectId::kNull, 2.5));
  }
  void TearDown() override {
    setOsmode(4133);
    // The current view is shared by the whole process, so the copy saved in SetUp goes back for
    // the tests that follow.
    pxaCurrentView() = kept_;
    SelectionDrawing::TearDown();
  }
  // OSMODE travels as a 16-bit value. The ASSERT leaves only this helper when it fails; the
  // calling test goes on.
  static void setOsmode(int bits) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(bits);
    ASSERT_EQ(acedSetVar(L"OSMODE", &rb), RTNORM);
  }
  static AcGePoint3d pointFrom(std::initializer_list<std::wstring> answers,
                               const ads_point base = nullptr) {
    ScriptedAnswers script(answers);
    // NaN compares near to nothing, so a prompt that succeeds without filling in the point still
    // fails the test.
    ads_point p = {NAN, NAN, NAN};
    EXPECT_EQ(acedGetPoint(base, L"\nSpecify point: ", p), RTNORM);
    // Answers left over mean that the prompt took a point earlier than the test meant it to.
    EXPECT_EQ(script.remaining(), 0u);
    return {p[0], p[1], p[2]};
  }
  AcDbObjectId line;
  PxaView kept_;
};

// Compares x and y only; z is not looked at.
void expectNear(const AcGePoint3d& got, double x, double y, const std::wstring& what) {
  EXPECT_NEAR(got.x, x, 1e-9) << wideToUtf8(what);
  EXPECT_NEAR(got.y, y, 1e-9) << wideToUtf8(what);
}

TEST_F(Snaps, EachOverrideTakesItsPointOfTheObjectPicked) {
  // The centre (20,0) is 10 from the base point, so the angle there between base point and tangent
  // point has the cosine 3/10. Measured from the x axis that leaves about 17.5 degrees, which puts
  // the tangent point near (22.86,0.9), right by the pick.
  const double tanAngle = M_PI / 2 - std::acos(0.3);  // from (20,10) to the circle of radius 3
  struct Case {
    const wchar_t* mode;
    const wchar_t* pick;
    double x, y;
  };
  // The expected point often lies well away from the pick: MID at (2,0) gives (5,0), and PER at
  // (8,0.1) gives (2,0), the foot of the perpendicular from (2,5). An override also moves typed
  // coordinates, which running modes leave alone.
  for (const Case& c : std::initializer_list<Case>{
           {L"END", L"9.5,0.2", 10, 0},
           {L"endp", L"pick 0.4,0.1", 0, 0},
           {L"MID", L"2,0", 5, 0},
           {L"CEN", L"23,0.1", 20, 0},
           {L"_CEN", L"4,20", 0, 20},  // the arc's centre
           {L"NOD", L"30.5,0.5", 30, 0},
           {L"QUA", L"20.2,2.9", 20, 3},
           {L"INT", L"5.3,0.3", 5, 0},
           {L"INS", L"41,1", 40, 0},
           {L"PER", L"8,0.1", 2, 0},
           {L"TAN", L"22.9,0.9", 20 + 3 * std::cos(tanAngle), 3 * std::sin(tanAngle)},
           {L"NEA", L"3,0.5", 3, 0},
           {L"NON", L"9.5,0.2", 9.5, 0.2},
       }) {
    // Perpendicular from (2,5), tangent from (20,10): the prompt's base point.
    const bool fromAbove = std::wstring(c.mode) == L"TAN";
    ads_point base = {fromAbove ? 20.0 : 2.0, fromAbove ? 10.0 : 5.0, 0};
    CapturedOutput out;
    expectNear(pointFrom({c.mode, c.pick}, base), c.x, c.y, c.mode);
    EXPECT_NE(out.text().find(L"\nof "), std::wstring::npos) << wideToUtf8(c.mode);
  }
}

// A changed number would make such an entity answer for a different mode.
TEST(SnapModes, EntitiesAreAskedByTheHostsModeNumbers) {
  // Modules' entities answer by number: endpoint 1, node 4, insertion 7.
  EXPECT_EQ(pxaSnapModeOfBit(kSnapEnd)->mode, 1);
  EXPECT_EQ(pxaSnapModeOfBit(kSnapNode)->mode, 4);
  EXPECT_EQ(pxaSnapModeOfBit(kSnapIns)->mode, 7);
  EXPECT_EQ(pxaSnapModeOfBit(kSnapNear)->mode, 10);
}

TEST_F(Snaps, SnapsReachIntoBlockReferences) {
  AcDbObjectId blockId;
  {
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"树");
    ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
    auto* line = new AcDbLine({0, 0, 0}, {4, 0, 0});
    ASSERT_EQ(block->appendAcDbEntity(line), Acad::eOk);
    // Appending hands the line to the block and adding hands the block to the table, so both are
    // closed here and not deleted.
    line->close();
    block->close();
  }
  auto* ref = new AcDbBlockReference({60, 0, 0}, blockId);
  // The quarter turn stands the block's line upright, from (60,0) to (60,4), which gives the end,
  // middle and insertion points expected below.
  ref->setRotation(M_PI / 2);
  pxaAppendToCurrentSpace(ref);
  expectNear(pointFrom({L"END", L"60.1,3.8"}), 60, 4, L"end in the block");
  expectNear(pointFrom({L"MID", L"60.1,1"}), 60, 2, L"mid in the block");
  expectNear(pointFrom({L"INS", L"60.1,3"}), 60, 0, L"insertion");
}

TEST_F(Snaps, FromTakesABasePointThenAnOffsetFromIt) {
  CapturedOutput out;
  // END near (9.6,0.1) makes (10,0) the base point, and the offset @2,3 leads from there to
  // (12,3).
  expectNear(pointFrom({L"FROM", L"END", L"9.6,0.1", L"@2,3"}), 12, 3, L"from");
  EXPECT_NE(out.text().find(L" Base point: "), std::wstring::npos);
  EXPECT_NE(out.text().find(L"<Offset>: "), std::wstring::npos);
}

TEST_F(Snaps, AnOverrideThatFindsNothingSaysSoAndAsksAgain) {
  CapturedOutput out;
  // Nothing is drawn near (100,100). The override is spent with that failure, so the typed (1,1)
  // comes back as it stands.
  expectNear(pointFrom({L"END", L"100,100", L"1,1"}), 1, 1, L"again");
  EXPECT_NE(out.text().find(L"No endpoint found for specified point."), std::wstring::npos);
}

TEST_F(Snaps, RunningModesMovePicksButNotTypedCoordinates) {
  setOsmode(kSnapEnd | kSnapCen);
  // The word pick marks an answer as a cursor pick; without it the same numbers count as typed.
  expectNear(pointFrom({L"pick 9.5,0.2"}), 10, 0, L"picked");
  expectNear(pointFrom({L"9.5,0.2"}), 9.5, 0.2, L"typed");
  expectNear(pointFrom({L"pick 50,50"}), 50, 50, L"nothing near");
  // The extra bit suspends the running modes while the endpoint bit stays set.
  setOsmode(kSnapEnd | kSnapOff);
  expectNear(pointFrom({L"pick 9.5,0.2"}), 9.5, 0.2, L"suspended");
}

TEST_F(Snaps, TheEngineGivesTheModeForTheMarkerAndPrefersAnyModeToNearest) {
  PxaSnapRequest request;
  // The nearest point (9.5,0) is 0.3 away and the endpoint (10,0) about 0.58, yet the endpoint has
  // to win while both modes are asked for.
  request.cursor = {9.5, 0.3, 0};
  request.aperture = 1;
  request.modes = kSnapEnd | kSnapNear;
  PxaSnapResult found;
  ASSERT_TRUE(pxaFindSnap(db.get(), request, found));
  expectNear(found.point, 10, 0, L"end before nearest");
  EXPECT_EQ(found.bit, kSnapEnd);
  EXPECT_EQ(found.marker, PxaSnapMarker::kSquare);
  EXPECT_EQ(found.entity, line);
  request.modes = kSnapNear;
  ASSERT_TRUE(pxaFindSnap(db.get(), request, found));
  expectNear(found.point, 9.5, 0, L"nearest");
  request.cursor = {60, 60, 0};
  EXPECT_FALSE(pxaFindSnap(db.get(), request, found));
}

TEST_F(Snaps, AModuleModeSnapsByItsKeywordAndWhenRunning) {
  ThirdSnap third;
  ASSERT_TRUE(pxaAddCustomSnapMode(&third));
  // The same mode can't be added twice.
  EXPECT_FALSE(pxaAddCustomSnapMode(&third));
  expectNear(pointFrom({L"third", L"1,0"}), 10.0 / 3, 0, L"override");
  ASSERT_TRUE(pxaSetCustomSnapModeRunning(&third, true));
  expectNear(pointFrom({L"pick 3,0.2"}), 10.0 / 3, 0, L"running");
  ASSERT_TRUE(pxaRemoveCustomSnapMode(&third));
  // Removing the mode must also take it off the running list, since the object is a local of this
  // test.
  EXPECT_TRUE(pxaRunningCustomSnapModes().empty());
  CapturedOutput out;
  // The keyword is now refused like any unknown word, and the empty answer then ends the prompt
  // with RTNONE.
  ScriptedAnswers answers{L"third", L""};
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nSpecify point: ", p), RTNONE);  // no longer a mode
}

}  // namespace

namespace {

TEST_F(Snaps, OsnapCallTakesTheIntersectionOnlyInsideTheAperture) {
  // Cursor places are given in multiples of the aperture, so the cases don't depend on its size.
  // The second lies 0.9 of it away along both axes, about 1.27 in a straight line, and still
  // snaps: the aperture is a square, not a circle.
  const double a = pxaSnapAperture();
  struct Case {
    double x, y;
    const wchar_t* modes;
    int status;
    double sx, sy;
  };
  for (const Case& c : std::initializer_list<Case>{
           {5 + 0.5 * a, 0.4 * a, L"inters", RTNORM, 5, 0},
           {5 - 0.9 * a, -0.9 * a, L"_int", RTNORM, 5, 0},
           {5 + 2 * a, 0, L"inters", RTERROR, 0, 0},  // on a line, but no crossing near
           {9.9, 0.1, L"end", RTNORM, 10, 0},
           {5, 0, L"nosuchmode", RTERROR, 0, 0},
           {5, 0, L"", RTERROR, 0, 0},
       }) {
    const ads_point at = {c.x, c.y, 0};
    ads_point got = {-1, -1, -1};
    EXPECT_EQ(acedOsnap(at, c.modes, got), c.status) << wideToUtf8(c.modes) << " " << c.x;
    // After an error only the status is checked, not what became of the point.
    if (c.status != RTNORM) continue;
    expectNear({got[0], got[1], got[2]}, c.sx, c.sy, c.modes);
  }
}

}  // namespace
