/*
 * Runs entity selection against a small drawing, both by direct mode calls and by answers queued
 * for the command-line prompt. Three segments are added to a fresh database before every test, and
 * what a call finds is read back as ids and compared with the ones expected. Scripted answers have
 * to be in place before the call that reads them, and an empty answer stands for the Enter that
 * ends a prompt. Some tests lean on state left by an earlier call, such as the previous selection
 * or the pickfirst set, so the order of calls inside a test matters.
 */
#include "host/ed/ssget.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/input.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// The segments are placed around the window 0,0 to 10,10: inside lies wholly in it, across starts
// in it at 3,3 and leaves at x = 10, and far lies outside. The layer of far is in lower case, so a
// filter of ROAD* finds it only if case is ignored. far is added last, which makes it the answer
// to "last".
class Selections : public SelectionDrawing {
 protected:
  void SetUp() override {
    // The base set-up comes first because it makes the database that addSegment writes to.
    SelectionDrawing::SetUp();
    inside = addSegment(1, 1, 4, 4, L"ROAD");
    across = addSegment(3, 3, 20, 3, L"WALL");
    far = addSegment(50, 50, 60, 60, L"road-side");
  }
  // Turning the ids into a std::set drops their order and any repeats, so a test about either has
  // to read pxaSelectionSetIds itself.
  std::set<AcDbObjectId> idsOf(const ads_name ss) {
    AcDbObjectIdArray ids = pxaSelectionSetIds(ss);
    return std::set<AcDbObjectId>(ids.begin(), ids.end());
  }
  AcDbObjectId inside, across, far;
};

TEST_F(Selections, ModesWithoutPromptsFindTheRightEntities) {
  // f1 to f2 is an upright line at x = 10 from y = -1 to y = 100. It meets across at 10,3 and
  // passes clear of the other two.
  ads_point lo{0, 0, 0}, hi{10, 10, 0}, p2{10, 0, 0}, p4{0, 10, 0}, f1{10, -1, 0}, f2{10, 100, 0};
  ResbufChain square(acutBuildList(RTPOINT, lo, RTPOINT, p2, RTPOINT, hi, RTPOINT, p4, 0));
  ResbufChain fence(acutBuildList(RTPOINT, f1, RTPOINT, f2, 0));
  ResbufChain roads(acutBuildList(8, L"ROAD*", 0));
  // The points are untyped because their meaning depends on the mode: W and C take two corners,
  // while WP, CP and F take a point list in pt1 and nothing in pt2.
  struct Case {
    const wchar_t* mode;
    const void* pt1;
    const void* pt2;
    const resbuf* filter;
    std::set<AcDbObjectId> expected;
  } cases[] = {
      {L"W", lo, hi, nullptr, {inside}},
      {L"C", lo, hi, nullptr, {inside, across}},
      {L"_C", hi, lo, nullptr, {inside, across}},
      {L"WP", square.get(), nullptr, nullptr, {inside}},
      {L"CP", square.get(), nullptr, nullptr, {inside, across}},
      {L"F", fence.get(), nullptr, nullptr, {across}},
      {L"X", nullptr, nullptr, roads.get(), {inside, far}},
      {L"C", lo, hi, roads.get(), {inside}},
      {L"L", nullptr, nullptr, nullptr, {far}},
  };
  // The "_C" case gives its corners in reverse and still crosses, so the mode decides and not the
  // direction. The "L" case must stay last, since the check after the loop depends on what it
  // selected.
  for (const Case& c : cases) {
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(c.mode, c.pt1, c.pt2, c.filter, ss.name()), RTNORM) << c.mode;
    EXPECT_EQ(idsOf(ss.name()), c.expected) << c.mode;
  }
  // The last successful selection was "L", so "P" has to give far alone.
  SelectionSetGuard previous;
  ASSERT_EQ(acedSSGet(L"P", nullptr, nullptr, nullptr, previous.name()), RTNORM);
  EXPECT_EQ(idsOf(previous.name()), std::set<AcDbObjectId>{far});
  SelectionSetGuard none;
  ads_point a{100, 100, 0}, b{200, 200, 0};
  // A window that finds nothing is an error, not an empty set, and an unknown mode letter is
  // refused the same way.
  EXPECT_EQ(acedSSGet(L"W", a, b, nullptr, none.name()), RTERROR);
  EXPECT_EQ(acedSSGet(L"Q", nullptr, nullptr, nullptr, none.name()), RTERROR);
}

TEST_F(Selections, SetsAreEditedByNameAndFreedOnce) {
  ads_name ss, ent;
  // Two nulls ask for a new, empty set. A plain ads_name holds it, since the test frees the set
  // itself.
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
  // The -1 shows that the call really wrote the length, as 0 is the answer expected.
  Adesk::Int32 length = -1;
  ASSERT_EQ(acedSSLength(ss, &length), RTNORM);
  EXPECT_EQ(length, 0);
  ASSERT_EQ(acdbGetAdsName(ent, across), Acad::eOk);
  ads_name same;
  // Adding to a named set changes that set: the checks below look at ss, not at same, and find the
  // entity there.
  ASSERT_EQ(acedSSAdd(ent, ss, same), RTNORM);
  EXPECT_EQ(acedSSAdd(ent, ss, same), RTNORM);  // no duplicate
  acedSSLength(ss, &length);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(acedSSMemb(ent, ss), RTNORM);
  ads_name back;
  ASSERT_EQ(acedSSName(ss, 0, back), RTNORM);
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, back), Acad::eOk);
  EXPECT_EQ(id, across);
  // Positions count from 0, so 1 is already past the end of a set with one member.
  EXPECT_EQ(acedSSName(ss, 1, back), RTERROR);
  EXPECT_EQ(acedSSDel(ent, ss), RTNORM);
  // The entity has just left the set, and deleting something that is not a member is an error.
  EXPECT_EQ(acedSSDel(ent, ss), RTERROR);
  EXPECT_EQ(acedSSFree(ss), RTNORM);
  // A freed name is refused by later calls, both by a second free and by a request for the length.
  EXPECT_EQ(acedSSFree(ss), RTERROR);
  EXPECT_EQ(acedSSLength(ss, &length), RTERROR);
}

TEST_F(Selections, PickfirstIsSetAndTakenWithTheFilter) {
  SelectionSetGuard all;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all.name()), RTNORM);
  ASSERT_EQ(acedSSSetFirst(all.name(), nullptr), RTNORM);
  // The layer is named WALL, so the lower case pattern also shows that the filter ignores case.
  ResbufChain walls(acutBuildList(8, L"wall", 0));
  SelectionSetGuard first;
  // "I" takes the pickfirst set through the filter, which cuts its three entities down to one.
  ASSERT_EQ(acedSSGet(L"I", nullptr, nullptr, walls.get(), first.name()), RTNORM);
  EXPECT_EQ(idsOf(first.name()), std::set<AcDbObjectId>{across});
  resbuf* pset = nullptr;
  // Null is given for the grip set because just the picked one is wanted here.
  ASSERT_EQ(acedSSGetFirst(nullptr, &pset), RTNORM);
  ASSERT_NE(pset, nullptr);
  ResbufChain owned(pset);
  SelectionSetGuard held;
  // The set's name sits in the list node as two values. Both are copied into the guard, so the set
  // can be read under it.
  held.name()[0] = pset->resval.rlname[0];
  held.name()[1] = pset->resval.rlname[1];
  // Three members are still there: taking the set through a filter did not shrink it.
  EXPECT_EQ(idsOf(held.name()).size(), 3u);
  // Two nulls clear the pickfirst set, after which "I" has nothing to take and fails.
  acedSSSetFirst(nullptr, nullptr);
  SelectionSetGuard empty;
  EXPECT_EQ(acedSSGet(L"I", nullptr, nullptr, nullptr, empty.name()), RTERROR);
}

TEST_F(Selections, APickfirstSetIsGrippedOnlyWhenGivenFirst) {
  SelectionSetGuard all;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all.name()), RTNORM);
  for (const bool withGrips : {true, false}) {
    // The position of the argument makes the difference: a set given first is both gripped and
    // picked, one given second is picked but gets no grips.
    ASSERT_EQ(withGrips ? acedSSSetFirst(all.name(), nullptr) : acedSSSetFirst(nullptr, all.name()),
              RTNORM);
    resbuf* gset = nullptr;
    resbuf* pset = nullptr;
    ASSERT_EQ(acedSSGetFirst(&gset, &pset), RTNORM);
    ResbufChain grips(gset), picks(pset);
    ASSERT_NE(pset, nullptr);
    // Without grips the call leaves gset null instead of returning an empty set.
    EXPECT_EQ(gset != nullptr, withGrips);
    SelectionSetGuard first;
    first.name()[0] = pset->resval.rlname[0];
    first.name()[1] = pset->resval.rlname[1];
    EXPECT_EQ(idsOf(first.name()).size(), 3u);
    // The picked set went to the guard above, so the grip set, when there is one, is freed by
    // hand.
    if (gset) acedSSFree(gset->resval.rlname);
  }
  // Clears the pickfirst set so that it does not reach into later tests.
  acedSSSetFirst(nullptr, nullptr);
}

// What an answer finds is counted against what the set holds already, and the set made becomes
// the previous selection of the next prompt.
TEST_F(Selections, ThePromptCountsDuplicatesAndKeepsThePreviousSet) {
  const std::set<AcDbObjectId> all{inside, across, far};
  // The "all" round must run first, because it leaves the three entities as the previous set that
  // "P" then asks for. In both rounds the first answer adds three and the second finds the same
  // three, hence "3 found (3 duplicate), 3 total".
  for (const wchar_t* again : {L"all", L"P"}) {
    CapturedOutput out;
    ScriptedAnswers answers{again, again, L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
    EXPECT_EQ(idsOf(ss.name()), all);
    EXPECT_NE(out.text().find(L"3 found\n"), std::wstring::npos) << out.text();
    EXPECT_NE(out.text().find(L"3 found (3 duplicate), 3 total"), std::wstring::npos) << out.text();
  }
}

TEST_F(Selections, HiddenEntitiesAreNeitherPickedNorWindowed) {
  // The temporary closes the entity at the end of the statement, so it is no longer open for write
  // when the selection looks at it.
  Opened<AcDbEntity>(inside, AcDb::kForWrite)->setVisibility(AcDb::kInvisible);
  ads_point a = {0, 0, 0}, b = {10, 10, 0};
  SelectionSetGuard window;
  ASSERT_EQ(acedSSGet(L"C", a, b, nullptr, window.name()), RTNORM);
  EXPECT_EQ(idsOf(window.name()), std::set<AcDbObjectId>{across});
  // 2,2 lies right on the hidden segment, and the nearest visible one starts at 3,3, out of the
  // pick's reach.
  EXPECT_TRUE(
      pxaPickEntity(acdbHostApplicationServices()->workingDatabase(), {2, 2}, nullptr, nullptr)
          .isNull());
}

TEST_F(Selections, ThePromptTakesWindowsPicksHandlesAndRemovals) {
  wchar_t handle[32];
  far.handle().getIntoAsciiBuffer(handle, 32);
  CapturedOutput out;
  // The window adds inside, 20,3 picks the end of across, and the handle adds far. After R, the
  // pick at 1,1 takes inside out again, which leaves across and far.
  ScriptedAnswers answers{L"w 0,0 10,10", L"20,3", std::wstring(handle), L"R", L"1,1", L""};
  SelectionSetGuard ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
  EXPECT_EQ(idsOf(ss.name()), (std::set<AcDbObjectId>{across, far}));
  // Nothing left in the queue means that every answer was read, down to the closing Enter.
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_NE(out.text().find(L"Select objects: w 0,0 10,10\n1 found"), std::wstring::npos)
      << out.text();
  EXPECT_NE(out.text().find(L"Remove objects: "), std::wstring::npos);
  resbuf* how = nullptr;
  // Position 0 is across, as inside was selected before it but has been removed.
  ASSERT_EQ(acedSSNameX(&how, ss.name(), 0), RTNORM);
  ResbufChain owned(how);
  ASSERT_NE(how->rbnext, nullptr);
  EXPECT_EQ(how->rbnext->resval.rint, 1);  // picked at 20,3
}

TEST_F(Selections, OptionsAreTakenInFullOrByTheirCapitals) {
  struct Case {
    std::vector<std::wstring> answers;
    std::set<AcDbObjectId> expected;
  };
  // The last row works through every step: "all" gives three, removing the window takes inside
  // out, adding it puts inside back, and "undo" reverses that addition, leaving across and far.
  for (const Case& c : std::initializer_list<Case>{
           {{L"last"}, {far}},
           {{L"L"}, {far}},
           {{L"La"}, {far}},
           {{L"all"}, {inside, across, far}},
           {{L"ALL", L"r", L"last"}, {inside, across}},
           {{L"w 0,0 10,10"}, {inside}},
           {{L"Window 0,0 10,10"}, {inside}},
           {{L"window", L"0,0", L"10,10"}, {inside}},
           {{L"c 0,0 10,10"}, {inside, across}},
           {{L"crossing 0,0 10,10"}, {inside, across}},
           {{L"all", L"Remove", L"w 0,0 10,10", L"add", L"w 0,0 10,10", L"undo"}, {across, far}},
       }) {
    // The number of answers differs from case to case, so the queue starts empty and is filled by
    // pushing. The empty answer pushed last ends the prompt.
    auto queue = std::make_unique<QueueInput>(std::initializer_list<std::wstring>{});
    for (const std::wstring& a : c.answers) queue->push(a);
    queue->push(L"");
    pxaPushInput(std::move(queue));
    SelectionSetGuard ss;
    const int rc = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name());
    // The input is popped before the result is checked, because a failed ASSERT leaves the test at
    // once and would leave the queue in place for later ones.
    pxaPopInput();
    ASSERT_EQ(rc, RTNORM) << wideToUtf8(c.answers[0]);
    EXPECT_EQ(idsOf(ss.name()), c.expected) << wideToUtf8(c.answers[0]);
  }
  CapturedOutput out;
  // A keyword may be cut short but not run on, so "lastly" is not taken as "last". The prompt
  // explains what it expects and asks again, and Enter then ends it with nothing selected.
  ScriptedAnswers answers{L"lastly", L""};
  SelectionSetGuard ss;
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTERROR);
  EXPECT_NE(out.text().find(L"*Invalid selection*\nExpects a point or "
                            L"Window/Last/Crossing/ALL/Fence/WPolygon/CPolygon/Previous/Add/"
                            L"Remove/Undo"),
            std::wstring::npos)
      << out.text();
}

// Sets a layer's frozen and locked flags.
void setLayerState(AcDbDatabase* db, const wchar_t* name, bool frozen, bool locked) {
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
  AcDbObjectId id;
  // ASSERT_EQ returns from the function it stands in, which is why this helper returns void. The
  // calling test carries on after such a failure.
  ASSERT_EQ(layers->getAt(name, id), Acad::eOk) << wideToUtf8(name);
  layers.close();
  Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
  layer->setIsFrozen(frozen);
  layer->setIsLocked(locked);
}

TEST_F(Selections, AllLeavesFrozenLayersAndTakesLockedOnes) {
  // WALL holds across and ROAD holds inside, so one segment is frozen, one is locked, and far on
  // its own layer is neither.
  setLayerState(db.get(), L"WALL", true, false);
  setLayerState(db.get(), L"ROAD", false, true);
  {
    ScriptedAnswers answers{L"all", L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
    EXPECT_EQ(idsOf(ss.name()), (std::set<AcDbObjectId>{inside, far}));
  }
  SelectionSetGuard everything;  // "X" reads the drawing, frozen layers included
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, everything.name()), RTNORM);
  EXPECT_EQ(idsOf(everything.name()), (std::set<AcDbObjectId>{inside, across, far}));
}

TEST_F(Selections, OwnPromptsSingleModeAndEscape) {
  {
    CapturedOutput out;
    // S ends the selection after one answer, so the second must still be in the queue afterwards.
    ScriptedAnswers answers{L"c 0,0 10,10", L"never read"};
    // With $ in the mode, the second argument carries the prompt texts in place of a point.
    const wchar_t* prompts[2] = {L"\n选择文字:", L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(L":$:S", prompts, nullptr, nullptr, ss.name()), RTNORM);
    EXPECT_EQ(answers.remaining(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the output begins with the caller's own prompt.
    EXPECT_EQ(out.text().rfind(L"\n选择文字:", 0), 0u) << out.text();
  }
  {
    // The window does find something, yet a cancel afterwards makes the whole call return RTCAN.
    ScriptedAnswers answers{L"w 0,0 10,10", L"*cancel*"};
    SelectionSetGuard ss;
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTCAN);
  }
  {
    // Enter with nothing selected is an error and not a cancel.
    ScriptedAnswers answers{L""};
    SelectionSetGuard ss;
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTERROR);
  }
}

// ERRNO tells a single pick that found nothing (0) from an Enter before any selection (52).
TEST_F(Selections, SingleSelectionKeepsErrnoForHowItEnded) {
  struct Case {
    std::vector<std::wstring> answers;
    int rc;
    int errnoValue;
  };
  // Two cases return the same RTERROR, and ERRNO alone tells them apart. In the first, 100,-100
  // hits nothing and becomes the corner of a window, so a second point is read before the call
  // gives up.
  const Case cases[] = {
      {{L"100,-100", L"101,-101", L"never read"}, RTERROR, 0},  // the implied window found none
      {{L""}, RTERROR, 52},
      {{L"15,3", L"never read"}, RTNORM, 0},
  };
  for (const Case& c : cases) {
    // No case expects 7, so a call that left ERRNO untouched would show up, also where the
    // expected value is 0.
    pxaSetShortVar(L"ERRNO", 7);
    ScriptedAnswers answers({});
    // ScriptedAnswers has put its own queue in place as the current input, which is what makes the
    // cast to QueueInput hold.
    for (const std::wstring& a : c.answers) static_cast<QueueInput*>(pxaCurrentInput())->push(a);
    SelectionSetGuard ss;
    EXPECT_EQ(acedSSGet(L":S", nullptr, nullptr, nullptr, ss.name()), c.rc) << c.answers.size();
    EXPECT_EQ(pxaShortVar(L"ERRNO", -1), c.errnoValue) << c.answers.size();
    EXPECT_EQ(answers.remaining(), c.answers.back() == L"never read" ? 1u : 0u);
  }
}

TEST_F(Selections, EntSelPicksByPointOrHandle) {
  ads_name ent;
  ads_point pt;
  AcDbObjectId id;
  {
    // across runs from 3,3 to 20,3, so 15,3 is on the line but not at an end.
    ScriptedAnswers answers{L"15,3"};
    ASSERT_EQ(acedEntSel(L"\n选择参照直线:", ent, pt), RTNORM);
    ASSERT_EQ(acdbGetObjectId(id, ent), Acad::eOk);
    EXPECT_EQ(id, across);
    // The point returned is where the pick was made, not a point taken from the entity's
    // definition.
    EXPECT_DOUBLE_EQ(pt[0], 15);
  }
  {
    CapturedOutput out;
    // Each call reads one answer: the first uses up the point that misses and does not ask again,
    // the second gets the Enter.
    ScriptedAnswers answers{L"100,-100", L""};
    EXPECT_EQ(acedEntSel(nullptr, ent, pt), RTERROR);
    EXPECT_NE(out.text().find(L"Nothing selected."), std::wstring::npos);
    EXPECT_EQ(acedEntSel(nullptr, ent, pt), RTERROR);
  }
  {
    ScriptedAnswers answers{L"*cancel*"};
    EXPECT_EQ(acedEntSel(nullptr, ent, pt), RTCAN);
  }
}

}  // namespace

namespace {

// Diagonal segments: their extents are squares mostly empty of what they draw.
TEST_F(Selections, PicksCrossingAndFencesGoByTheDrawnShape) {
  // The two segments touch neither each other nor the three from the set-up, and each fills just
  // the diagonal of its extents.
  AcDbObjectId diagonal = addSegment(100, 100, 110, 110), other = addSegment(100, 110, 104, 114);
  ads_name ent;
  ads_point pt;
  {
    CapturedOutput out;
    // 109,101 is about 5.7 units from the line y = x, though within its extents. 105,105 is on it.
    ScriptedAnswers answers{L"109,101", L"105,105"};
    EXPECT_EQ(acedEntSel(nullptr, ent, pt), RTERROR);  // inside the extents, far from the line
    ASSERT_EQ(acedEntSel(nullptr, ent, pt), RTNORM);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, ent), Acad::eOk);
    EXPECT_EQ(id, diagonal);
  }
  struct Case {
    const wchar_t* mode;
    std::vector<std::pair<double, double>> points;
    std::set<AcDbObjectId> found;
  };
  // The fence from 100,104 to 104,100 cuts the diagonal at 102,102. The one at x = 101 meets it at
  // 101,101 and the other segment at 101,111. The fence from 108,99 to 111,102 runs parallel to
  // both and meets neither.
  for (const Case& c : std::initializer_list<Case>{
           {L"C", {{108, 100}, {112, 103}}, {}},          // the empty corner of the extents
           {L"C", {{108, 107}, {112, 112}}, {diagonal}},  // the end of the line
           {L"C", {{99, 109}, {103, 115}}, {other}},      // wholly inside: by extents
           {L"CP", {{109, 99}, {112, 99}, {112, 104}}, {}},
           {L"CP", {{104, 104}, {106, 104}, {106, 106}, {104, 106}}, {diagonal}},
           {L"F", {{108, 99}, {111, 102}}, {}},
           {L"F", {{100, 104}, {104, 100}}, {diagonal}},
           {L"F", {{101, 100}, {101, 120}}, {diagonal, other}},
       }) {
    // The cases have different numbers of points, so the list is linked one node at a time. list
    // owns the chain from its head, and tail just marks where the next node goes.
    ResbufChain list;
    resbuf* tail = nullptr;
    for (auto [x, y] : c.points) {
      ads_point p{x, y, 0};
      resbuf* rb = acutBuildList(RTPOINT, p, 0);
      if (tail)
        tail->rbnext = rb;
      else
        list.reset(rb);
      tail = rb;
    }
    // Every case has at least two points, so these reads are within range. As a pair of corners
    // they matter to "C" alone.
    ads_point a{c.points[0].first, c.points[0].second, 0},
        b{c.points[1].first, c.points[1].second, 0};
    bool window = std::wstring(c.mode) == L"C";
    SelectionSetGuard ss;
    // The return code is not checked because some cases expect to find nothing. Comparing the ids
    // covers both outcomes.
    acedSSGet(c.mode, window ? static_cast<const void*>(a) : list.get(), b, nullptr, ss.name());
    EXPECT_EQ(idsOf(ss.name()), c.found)
        << c.mode << " " << c.points[0].first << "," << c.points[0].second;
  }
}

TEST_F(Selections, APickRecordsTheMarkerOfWhatItHit) {
  CapturedOutput out;
  ScriptedAnswers answers{L"15,3", L""};
  SelectionSetGuard ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
  resbuf* how = nullptr;
  ASSERT_EQ(acedSSNameX(&how, ss.name(), 0), RTNORM);
  ResbufChain owned(how);
  // The marker is the fourth item of the description, two places after the one that tells how the
  // entity was selected.
  const resbuf* marker = how->rbnext->rbnext->rbnext;
  ASSERT_EQ(marker->restype, RTLONG);
  EXPECT_EQ(marker->resval.rlong, 5);  // what the test segment draws with
}

}  // namespace

namespace {

// The items of a selection description, flattened, as "type" or "type:x,y" for points.
std::vector<std::wstring> itemsOf(const resbuf* chain) {
  std::vector<std::wstring> items;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    std::wstring item = std::to_wstring(rb->restype);
    if (rb->restype == RT3DPOINT)
      item += L":" + std::to_wstring(static_cast<int>(rb->resval.rpoint[0])) + L"," +
              std::to_wstring(static_cast<int>(rb->resval.rpoint[1]));
    items.push_back(item);
  }
  return items;
}

TEST_F(Selections, DescriptionsCarryThePickPointOrTheWindowCorners) {
  struct Case {
    // The place of the point depends on the method: seventh for a pick, eleventh for a window or
    // crossing. The last case shows that the corners keep the order in which they were given,
    // 10,10 first.
    std::wstring answer;
    int item;                 // 1-based position of the point
    const wchar_t* expected;  // that item
  } cases[] = {
      {L"20,3", 7, L"5009:20,3"},
      {L"w 0,0 10,10", 11, L"5009:0,0"},
      {L"c 10,10 0,0", 11, L"5009:10,10"},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    ScriptedAnswers answers{c.answer, L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM) << c.answer;
    resbuf* how = nullptr;
    ASSERT_EQ(acedSSNameX(&how, ss.name(), 0), RTNORM);
    ResbufChain owned(how);
    std::vector<std::wstring> items = itemsOf(how);
    // This has to be fatal, since the next check indexes the list at that position.
    ASSERT_GE(items.size(), static_cast<size_t>(c.item)) << c.answer;
    EXPECT_EQ(items[c.item - 1], c.expected) << c.answer;
    EXPECT_EQ(items.back(), std::to_wstring(RTLE));
  }
}

TEST_F(Selections, DuplicateModeKeepsACurvePickedTwiceInPickOrder) {
  CapturedOutput out;
  // 20,3 picks across both times and 55,55 lies on far between them.
  ScriptedAnswers answers{L"20,3", L"55,55", L"20,3", L""};
  SelectionSetGuard ss;
  const wchar_t* prompts[2] = {L"\n按次序选择曲线对象:", L""};
  ASSERT_EQ(acedSSGet(L":$:N:D", prompts, nullptr, nullptr, ss.name()), RTNORM);
  // The ids are read as an array because idsOf would merge the two picks of across and lose the
  // order.
  AcDbObjectIdArray ids = pxaSelectionSetIds(ss.name());
  ASSERT_EQ(ids.length(), 3);
  EXPECT_EQ(ids[0], across);
  EXPECT_EQ(ids[1], far);
  EXPECT_EQ(ids[2], across);
  EXPECT_NE(out.text().find(L"按次序选择曲线对象:"), std::wstring::npos);
}

}  // namespace

namespace {

// PICKSTYLE 1 makes a pick take the whole of each selectable group holding the entity; 0, or an
// unselectable group, takes the entity alone.
TEST_F(Selections, APickTakesTheWholeGroupWhenPickStyleSaysSo) {
  AcDbObjectId groupId;
  {
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbGetGroupDictionary(db.get(), dict, AcDb::kForWrite), Acad::eOk);
    auto* g = new AcDbGroup(L"PXA_GROUP", true);
    g->append(across);
    g->append(far);
    // The group goes into the dictionary before it is closed, and the id returned here is what the
    // cases use to open it again.
    ASSERT_EQ(dict->setAt(L"*", g, groupId), Acad::eOk);
    g->close();
    dict->close();
  }
  struct Case {
    int pickStyle;
    bool selectable;
    std::set<AcDbObjectId> expected;
  };
  // 3 behaves like 1 because it contains the same low bit, while 0 lacks it. The last row has the
  // right PICKSTYLE but a group that may not be selected.
  for (const Case& c : std::initializer_list<Case>{{1, true, {across, far}},
                                                   {3, true, {across, far}},
                                                   {0, true, {across}},
                                                   {1, false, {across}}}) {
    // The temporary closes the group before the pick needs to read it.
    Opened<AcDbGroup>(groupId, AcDb::kForWrite)->setSelectable(c.selectable);
    pxaSetShortVar(L"PICKSTYLE", c.pickStyle);
    CapturedOutput out;
    ScriptedAnswers answers{L"20,3", L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
    EXPECT_EQ(idsOf(ss.name()), c.expected) << c.pickStyle << c.selectable;
  }
  // Puts PICKSTYLE back to 1 for later tests, as the fixture's set-up does not reset it.
  pxaSetShortVar(L"PICKSTYLE", 1);
}

}  // namespace
