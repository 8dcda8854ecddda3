// Nested selections, selection filters and document-manager reactors.
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/highlight.h"
#include "host/db/line.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/ed/document.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/ssget_filter.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

// Shows one entity of the drawing 1000 units to the right, cut to a box around that place.
class TestLens : public AcDbEntity {
 public:
  // Registers the class with the runtime type system. SetUp must finish that registration before
  // it creates a lens.
  PXA_RX_DECLARE_MEMBERS(TestLens);
  AcDbObjectId shown;
  // One flag for all lenses, which outlives a test, so a test that sets it has to put it back to
  // false.
  static inline bool shy = false;  // refuses to be highlighted

 protected:
  // When shy, it returns eOk without calling the base class, so the caller sees success although
  // no path has been highlighted. RecordingFilter relies on this: it expects eOk either way and
  // looks at the list of highlighted paths to tell the difference.
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& path, bool all) const override {
    return shy ? Acad::eOk : AcDbEntity::subHighlight(path, all);
  }

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    // Drawn before the clip and the transform are pushed, so the frame stays whole and in the
    // lens's own place. The fifth point repeats the first to close the box.
    AcGePoint3d frame[5] = {
        {990, -10, 0}, {1090, -10, 0}, {1090, 90, 0}, {990, 90, 0}, {990, -10, 0}};
    mode->geometry().polyline(5, frame);
    AcGiClipBoundary clip;
    // Opposite corners of the box. The clip is pushed before the translation, so its numbers are
    // places as seen through the lens: the segment from x 0 to 80 lands on 1000 to 1080 and is cut
    // at 1050, which leaves nothing of it at 1070.
    clip.points.append(AcGePoint2d(1000, -5));
    clip.points.append(AcGePoint2d(1050, 50));
    mode->geometry().pushClipBoundary(&clip);
    mode->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(1000, 0, 0)));
    // An entity that can't be opened is left out of the drawing. Only the draw call hangs on this
    // test; the two pops below must run in any case to match the pushes.
    if (Opened<AcDbEntity> entity(shown, AcDb::kForRead); entity)
      mode->geometry().draw(entity.get());
    // Undone in the reverse order of the pushes.
    mode->geometry().popModelTransform();
    mode->geometry().popClipBoundary();
    return true;
  }
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    // Starts from an empty box, because addPoint only grows it and whatever the caller passed in
    // would otherwise remain part of the result.
    extents = AcDbExtents();
    extents.addPoint({990, -10, 0});
    extents.addPoint({1090, 90, 0});
    return Acad::eOk;
  }
};
PXA_RX_DEFINE_MEMBERS(TestLens, AcDbEntity, 29, 63, 0, L"TESTLENS", L"TESTAPP")

namespace {

// Model space holds OUTER, turned a quarter and doubled at (100,100), whose block holds a
// reference of INNER at (5,0); INNER holds a line up its y axis, in the world from (100,110) to
// (90,110). A segment from (0,0) to (80,0) is shown by a lens at (1000,0) to (1080,0), clipped
// at x 1050.
class NestedSelections : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    // Classes are registered once for the whole process, while SetUp runs again for each test. The
    // hierarchy is built after rxInit so that it takes in the new class, and both come before the
    // first lens is made.
    static bool registered = false;
    if (!registered) {
      TestLens::rxInit();
      acrxBuildClassHierarchy();
      registered = true;
    }
    AcDbObjectId inner = addBlock(*db, L"INNER");
    // Traced outwards, the line's ends (0,0) and (0,5) move to (5,0) and (5,5) in OUTER, double to
    // (10,0) and (10,10), turn to (0,10) and (-10,10), and land on (100,110) and (90,110). A pick
    // at (95,110) therefore hits its middle.
    innerLine = appendToBlock(inner, new AcDbLine({0, 0, 0}, {0, 5, 0}));
    AcDbObjectId outer = addBlock(*db, L"OUTER");
    innerRef = appendToBlock(outer, new AcDbBlockReference({5, 0, 0}, inner));
    auto* ref = new AcDbBlockReference({100, 100, 0}, outer);
    ref->setRotation(std::numbers::pi / 2);
    ref->setScaleFactors(AcGeScale3d(2, 2, 2));
    outerRef = appendToBlock(db->modelSpaceId(), ref);
    segment = addSegment(0, 0, 80, 0);
    auto* lens = new TestLens;
    lens->shown = segment;
    lensId = appendToBlock(db->modelSpaceId(), lens);
  }
  void TearDown() override {
    // The setting belongs to the document rather than to the fixture, so a test that turned it on
    // would change how the next one selects.
    acDocManager->curDocument()->setAllowDuplicateSelection(false);
    SelectionDrawing::TearDown();
  }

  // Keeps the order of the list, which the tests compare exactly. Items of other types are
  // skipped, and a null list gives an empty vector.
  static std::vector<AcDbObjectId> namesIn(const resbuf* list) {
    std::vector<AcDbObjectId> ids;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
      if (rb->restype == RTENAME) {
        AcDbObjectId id;
        EXPECT_EQ(acdbGetObjectId(id, rb->resval.rlname), Acad::eOk);
        ids.push_back(id);
      }
    return ids;
  }
  static std::vector<AcDbObjectId> describedNames(const ads_name ss, int i) {
    resbuf* description = nullptr;
    EXPECT_EQ(acedSSNameX(&description, ss, i), RTNORM);
    // The description was allocated for the caller. The chain takes it over and frees it after the
    // names have been copied out.
    ResbufChain owned(description);
    return namesIn(description);
  }

  AcDbObjectId innerLine, innerRef, outerRef, segment, lensId;
  CapturedOutput out;
};

TEST_F(NestedSelections, APickNamesTheInnermostEntityThenItsHoldersOutwards) {
  struct Case {
    const wchar_t* pick;
    std::vector<AcDbObjectId> names;  // the picked entity, then what holds it
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"95,110", {innerLine, innerRef, outerRef}},
           {L"1020,0", {segment, lensId}},  // drawn by the lens
           {L"20,0", {segment}},            // the segment itself
           {L"1070,0", {lensId}},           // past the lens's clip: nothing of the segment
           {L"1000,90", {lensId}},          // the lens's own frame
       }) {
    // A point, then the empty answer that ends the selecting.
    ScriptedAnswers answers{c.pick, L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(L"_:n", nullptr, nullptr, nullptr, ss.name()), RTNORM) << c.pick;
    // The member of the set is the innermost entity itself, for instance the line inside INNER.
    // The references that hold it appear only in the description of the member.
    EXPECT_EQ(pxaSelectionSetIds(ss.name())[0], c.names[0]) << c.pick;
    EXPECT_EQ(describedNames(ss.name(), 0), c.names) << c.pick;
  }
  // Without ":n" the pick takes the entity of the space.
  ScriptedAnswers answers{L"1020,0", L""};
  SelectionSetGuard ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
  EXPECT_EQ(describedNames(ss.name(), 0), std::vector<AcDbObjectId>{lensId});
}

// Both picks, at x 20 and x 30, hit the one segment that runs from x 0 to 80. The set ends with
// one member when duplicates are refused and with two when they are allowed.
TEST_F(NestedSelections, ADocumentThatAllowsDuplicatesKeepsAPickOfAMemberAgain) {
  for (bool allow : {false, true}) {
    acDocManager->curDocument()->setAllowDuplicateSelection(allow);
    ScriptedAnswers answers{L"20,0", L"30,0", L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(L":n", nullptr, nullptr, nullptr, ss.name()), RTNORM);
    EXPECT_EQ(pxaSelectionSetIds(ss.name()).length(), allow ? 2 : 1) << allow;
  }
}

// Keeps what it is told, and the names of each sub-selection as the service describes them.
class RecordingFilter : public AcEdSSGetFilter {
 public:
  // Told of picks before they join, so selectionSet holds only the earlier members and
  // subSelectionSet the new ones. Indexes given to the service here count within the
  // sub-selection.
  void ssgetAddFilter(int flags, AcEdSelectionSetService& service,
                      const AcDbObjectIdArray& selectionSet,
                      const AcDbObjectIdArray& subSelectionSet) override {
    lastFlags = flags;
    members.push_back(selectionSet.length());
    for (int i = 0; i < subSelectionSet.length(); ++i) {
      resbuf* description = nullptr;
      EXPECT_EQ(service.ssNameX(true, i, description), Acad::eOk);
      ResbufChain owned(description);
      std::vector<AcDbObjectId> names;
      for (const resbuf* rb = description; rb; rb = rb->rbnext)
        if (rb->restype == RTENAME) {
          AcDbObjectId id;
          acdbGetObjectId(id, rb->resval.rlname);
          names.push_back(id);
        }
      picks.push_back(names);
      AcDbObjectIdArray outwardIn;
      // The description runs from the picked entity outwards, but a path starts at the outermost
      // holder, so the names are turned round: segment, lens becomes lens, segment.
      for (auto it = names.rbegin(); it != names.rend(); ++it) outwardIn.append(*it);
      EXPECT_EQ(service.highlight(i, AcDbFullSubentPath(outwardIn, AcDbSubentId())), Acad::eOk);
      // The list may still be empty after a successful highlight, as with a shy lens, and back()
      // needs at least one element.
      if (!pxaHighlightedPaths().empty()) lit.push_back(pxaHighlightedPaths().back());
    }
    // An index equal to the length is the first one out of range. Both calls have to refuse it,
    // also when the sub-selection is empty.
    EXPECT_EQ(service.highlight(subSelectionSet.length(), kNullSubent), Acad::eInvalidIndex);
    resbuf* none = nullptr;
    EXPECT_EQ(service.ssNameX(true, subSelectionSet.length(), none), Acad::eInvalidIndex);
  }
  int lastFlags = -1;
  std::vector<int> members;
  std::vector<std::vector<AcDbObjectId>> picks;
  std::vector<AcDbFullSubentPath> lit;  // the last highlighted path after each highlight
};

TEST_F(NestedSelections, FiltersOfTheDocumentSeeEachNestedPickBeforeItJoins) {
  AcApDocument* document = acDocManager->curDocument();
  RecordingFilter filter;
  // The filter is registered by its address and lives on the stack, so it has to be removed before
  // the test returns.
  ASSERT_EQ(addSSgetFilterInputContextReactor(document, &filter), Acad::eOk);
  EXPECT_EQ(addSSgetFilterInputContextReactor(document, &filter), Acad::eDuplicateKey);
  {
    ScriptedAnswers answers{L"95,110", L"1020,0", L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(L":n", nullptr, nullptr, nullptr, ss.name()), RTNORM);
  }
  EXPECT_EQ(filter.lastFlags, kPxaSSGetNested);
  // The set was empty at the first pick and held the line of INNER at the second.
  EXPECT_EQ(filter.members, (std::vector<int>{0, 1}));
  EXPECT_EQ(filter.picks, (std::vector<std::vector<AcDbObjectId>>{{innerLine, innerRef, outerRef},
                                                                  {segment, lensId}}));
  // Outermost first, the reverse of the order in picks.
  const AcDbObjectIdArray lensPath{lensId, segment};
  ASSERT_FALSE(filter.lit.empty());
  EXPECT_EQ(filter.lit.back(), AcDbFullSubentPath(lensPath, AcDbSubentId()));
  // Lit while the picking went on, dark again once the selection ended.
  EXPECT_TRUE(pxaHighlightedPaths().empty());

  EXPECT_EQ(removeSSgetFilterInputContextReactor(document, &filter), Acad::eOk);
  EXPECT_EQ(removeSSgetFilterInputContextReactor(document, &filter), Acad::eKeyNotFound);
  ScriptedAnswers answers{L"20,0", L""};
  SelectionSetGuard ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()), RTNORM);
  // Still the two picks from before: the selection just made no longer reached the filter.
  EXPECT_EQ(filter.picks.size(), 2u);
}

// The path of this pick begins with the lens, so TestLens::subHighlight decides whether anything
// lights up. A shy lens must leave lit empty, and an ordinary one must not.
TEST_F(NestedSelections, AFilterHighlightsAPickThroughTheOutermostEntitysOwnClass) {
  AcApDocument* document = acDocManager->curDocument();
  RecordingFilter filter;
  ASSERT_EQ(addSSgetFilterInputContextReactor(document, &filter), Acad::eOk);
  for (bool shy : {true, false}) {
    // A path left over from before would be recorded by the filter even though the shy lens added
    // none.
    pxaClearHighlights();
    filter.lit.clear();
    TestLens::shy = shy;
    ScriptedAnswers answers{L"1020,0", L""};
    SelectionSetGuard ss;
    ASSERT_EQ(acedSSGet(L":n", nullptr, nullptr, nullptr, ss.name()), RTNORM);
    EXPECT_EQ(filter.lit.empty(), shy) << shy;  // seen while the picking went on
  }
  TestLens::shy = false;
  pxaClearHighlights();
  removeSSgetFilterInputContextReactor(document, &filter);
}

// Counts what it is told; removes itself from the manager when told, when asked to.
class CountingReactor : public AcApDocManagerReactor {
 public:
  explicit CountingReactor(bool leaves = false) : leaves_(leaves) {}
  void documentToBeDestroyed(AcApDocument* document) override {
    told.push_back(document);
    // Changes the manager's reactors while it is still telling them, so the manager has to bear a
    // removal in the middle of its round.
    if (leaves_) acDocManager->removeReactor(this);
  }
  std::vector<AcApDocument*> told;

 private:
  bool leaves_;
};

TEST_F(NestedSelections, AClosingDocumentTellsItsReactorsAndForgetsItsSelectionSettings) {
  AcApDocument* document = acDocManager->curDocument();
  CountingReactor stays, leaves(true), removed;
  acDocManager->addReactor(&stays);
  // Added a second time on purpose: two closings must give two entries in told, not four.
  acDocManager->addReactor(&stays);
  acDocManager->addReactor(&leaves);
  acDocManager->addReactor(&removed);
  acDocManager->removeReactor(&removed);
  RecordingFilter filter;
  addSSgetFilterInputContextReactor(document, &filter);
  document->setAllowDuplicateSelection(true);

  pxaCurrentDocumentToBeDestroyed();
  // The second notice shows who is still registered: stays is told again, while leaves took itself
  // off during the first.
  pxaCurrentDocumentToBeDestroyed();
  EXPECT_EQ(stays.told, (std::vector<AcApDocument*>{document, document}));
  EXPECT_EQ(leaves.told, std::vector<AcApDocument*>{document});
  EXPECT_TRUE(removed.told.empty());
  EXPECT_FALSE(document->isAllowDuplicateSelection());
  // The closing already dropped the filter, so there is nothing left to remove.
  EXPECT_EQ(removeSSgetFilterInputContextReactor(document, &filter), Acad::eKeyNotFound);
  // The manager outlives this local reactor, which must not stay registered once the test returns.
  acDocManager->removeReactor(&stays);
}

}  // namespace
