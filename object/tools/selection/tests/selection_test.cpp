// Sets by kind, layer, colour and boundary; visibility, erased entities back, draw order, zooms
// and extended data.
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/sortentstable.h"
#include "host/db/text.h"
#include "host/ed/sysvars.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/selection/selection_commands.h"
#include "object/tools/selection/selection_memory.h"

namespace {

using namespace editingtest;

// The helpers vary only layer and x: texts stand at y 0 and circles of radius 1 at y 50.
class Selection : public Editing {
 protected:
  static AcDbObjectId text(const CString& layer, double x) {
    return append(new AcDbText(AcGePoint3d(x, 0, 0), L"字", AcDbObjectId::kNull, 2.5, 0), layer);
  }
  static AcDbObjectId circle(const CString& layer, double x) {
    return append(new AcDbCircle(AcGePoint3d(x, 50, 0), AcGeVector3d(0, 0, 1), 1), layer);
  }
};

TEST_F(Selection, AboveFiveThousandThePlannerIsAskedBeforeGrips) {
  struct Case {
    int texts;
    std::vector<std::wstring> answers;
    bool gripped;
  };
  // The cases sit on both sides of kMostGripped: 5000 supplies no answer because no question may
  // come, and 5001 is run once with each answer.
  for (const Case& c :
       {Case{5000, {}, true}, Case{5001, {L"Y"}, true}, Case{5001, {L"N"}, false}}) {
    // Each case needs its own drawing, or the second would count 5000 + 5001 texts.
    TestDrawing fresh;
    for (int i = 0; i < c.texts; ++i) text(L"0", i);
    // A line the command must pass over; were it taken, the first case would count 5001 and ask.
    addLine(L"0", {0, 0, 0}, {1, 1, 0});
    const std::wstring out = run(&object::seltxt, c.answers);
    bool gripped = false;
    EXPECT_EQ(pickfirst(&gripped).size(), static_cast<size_t>(c.texts));
    EXPECT_EQ(gripped, c.gripped) << c.texts;
    EXPECT_EQ(out.find(L"需要亮显吗") != std::wstring::npos, c.texts > 5000);
    const std::wstring said =
        L"\n已将" + std::to_wstring(c.texts) + L"个\"TEXT\"实体添加到当前选择集。";
    EXPECT_NE(out.find(said), std::wstring::npos) << wideToUtf8(out);
  }
}

TEST_F(Selection, NothingMatchingPrintsNothing) {
  addLine(L"0", {0, 0, 0}, {1, 1, 0});
  // The whole output is compared, so a report of 0 entities would fail too.
  EXPECT_EQ(run(&object::selhtch, {}), L"");
  EXPECT_TRUE(pickfirst().empty());
}

TEST_F(Selection, SelEntByLayerKindBothAndColour) {
  layer(L"A", 1);
  layer(L"B", 1);
  layer(L"C", 3);
  const AcDbObjectId lineA = addLine(L"A", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId lineA2 = addLine(L"A", {0, 5, 0}, {10, 5, 0});
  const AcDbObjectId circleA = circle(L"A", 0);
  const AcDbObjectId lineB = addLine(L"B", {0, 20, 0}, {10, 20, 0});
  // Taken by kind 3 alone: it shares the colour but neither the layer nor the LINE type of the
  // reference.
  const AcDbObjectId redOnC = circle(L"C", 30);  // its own red: the colour of A and B
  setColourIndex(redOnC, 1);
  // On the reference's layer but with a colour of its own, so kind 0 takes it while kinds 3 and 4
  // leave it out.
  const AcDbObjectId greenOnA = circle(L"A", 60);
  setColourIndex(greenOnA, 3);
  using Ids = std::vector<AcDbObjectId>;
  struct Case {
    const wchar_t* kind;
    Ids selected;
    const wchar_t* said;
  };
  // The reference is lineA: layer A, a LINE, shown in colour 1 through its layer. Kind 3 compares
  // the colour that shows, so circleA and lineB match by their layers and redOnC by its own
  // colour, five in all. Kind 4 adds the layer test, which drops lineB and redOnC and leaves
  // three.
  for (const Case& c : std::initializer_list<Case>{
           {L"0", {lineA, lineA2, circleA, greenOnA}, L"\n已将4个\"A\"层实体添加到当前选择集。"},
           {L"1", {lineA, lineA2, lineB}, L"\n已将3个\"LINE\"实体添加到当前选择集。"},
           {L"2", {lineA, lineA2}, L"\n已将2个\"A\"层\"LINE\"实体添加到当前选择集。"},
           {L"3", {lineA, lineA2, circleA, lineB, redOnC}, L"\n已将5个实体添加到当前选择集。"},
           {L"4", {lineA, lineA2, circleA}, L"\n已将3个实体添加到当前选择集。"},
       }) {
    SCOPED_TRACE(wideToUtf8(c.kind));
    // Clears the previous case's selection, so that a run selecting nothing cannot pass on what
    // was left.
    acedSSSetFirst(nullptr, nullptr);
    const std::wstring out = run(&object::SelEnt, {handleOf(lineA), c.kind});
    // Vectors compare in order, so the ids must also come back in the order listed.
    EXPECT_EQ(pickfirst(), c.selected);
    EXPECT_NE(out.find(c.said), std::wstring::npos) << wideToUtf8(out);
  }
}

TEST_F(Selection, AKindOutsideTheFiveSelectsNothingButIsTheNextDefault) {
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  // 7 lies outside 0 to 4; the command still runs to its end, and the number is kept in the
  // selection memory as the checks below show.
  const std::wstring out = run(&object::SelEnt, {handleOf(line), L"7"});
  EXPECT_EQ(out.find(L"已将"), std::wstring::npos) << wideToUtf8(out);
  EXPECT_TRUE(pickfirst().empty());
  EXPECT_EQ(object::selectionMemory().lastKind, 7);
}

// Layers and types are gathered as two separate sets, here A and B, and line and circle. Kind 2
// therefore takes lineB, which matches neither reference as a pair but has its layer in one set
// and its type in the other. The entities on C share a type but no layer, so kind 1 alone reaches
// them.
TEST_F(Selection, SeveralReferencesJoinTheirLayersAndKinds) {
  const AcDbObjectId lineA = addLine(L"A", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId circleB = circle(L"B", 20);
  const AcDbObjectId lineB = addLine(L"B", {0, 20, 0}, {10, 20, 0});
  const AcDbObjectId circleC = circle(L"C", 40);
  const AcDbObjectId lineC = addLine(L"C", {0, 40, 0}, {10, 40, 0});
  using Ids = std::vector<AcDbObjectId>;
  struct Case {
    const wchar_t* kind;
    Ids selected;
  };
  // The references: the line on A and the circle on B; Enter at the second selection takes all.
  for (const Case& c : std::initializer_list<Case>{
           {L"0", {lineA, circleB, lineB}},
           {L"1", {lineA, circleB, lineB, circleC, lineC}},
           {L"2", {lineA, circleB, lineB}},
           {L"3", {lineA, circleB, lineB}},  // like 2
           {L"4", {lineA, circleB, lineB}},
       }) {
    SCOPED_TRACE(wideToUtf8(c.kind));
    acedSSSetFirst(nullptr, nullptr);
    // M switches to several references; the kind comes next, then the two picks, an empty answer
    // to end them and another for the second selection.
    run(&object::SelEnt, {L"M", c.kind, handleOf(lineA), handleOf(circleB), L"", L""});
    EXPECT_EQ(pickfirst(), c.selected);
  }
}

TEST_F(Selection, EaseEntErasesTheKindOnTheLayer) {
  const AcDbObjectId a = addLine(L"A", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = addLine(L"A", {0, 5, 0}, {10, 5, 0});
  // Same type, other layer; the circle below has the layer but another type. Either would be
  // erased if one of the two tests were missing.
  const AcDbObjectId other = addLine(L"B", {0, 9, 0}, {10, 9, 0});
  const AcDbObjectId round = circle(L"A", 40);
  // The output is the prompt and the echoed pick, with no count reported; picking b takes a with
  // it.
  EXPECT_EQ(run(&object::EaseEnt, {handleOf(b)}),
            L"\n选择需删除的同类实体中的任一实体:" + handleOf(b));
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
  EXPECT_FALSE(other.isErased());
  EXPECT_FALSE(round.isErased());
}

TEST_F(Selection, ABoundaryWithAnArcSelectsWhatLiesInsideAndASelfCrossingOneIsRefused) {
  // A half disc: the straight from (-10,0) to (10,0) and the arc over the top.
  const AcDbObjectId boundary = polylineOn(L"0", {{-10, 0}, {10, 0}}, {0, 1}, true);
  // The arc has radius 10 about the origin. The far end (2,8) gives 4 + 64 = 68, under 100, while
  // (-9,9) on the next line gives 162.
  const AcDbObjectId inside = addLine(L"0", {-2, 2, 0}, {2, 8, 0});
  addLine(L"0", {-9, 9, 0}, {-8, 9.5, 0});  // inside the box, outside the arc
  const std::wstring out = run(&object::SelEntbyPln, {handleOf(boundary)});
  EXPECT_EQ(pickfirst(), std::vector<AcDbObjectId>{inside});
  EXPECT_NE(out.find(L"\n已将1个实体添加到当前选择集。"), std::wstring::npos);
  // Needed for the last check: without it the line selected above would still be there after the
  // refusal.
  acedSSSetFirst(nullptr, nullptr);
  // The sides from (0,0) to (10,10) and from (10,0) to (0,10) cross at (5,5).
  const AcDbObjectId bow = polylineOn(L"0", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}, true);
  EXPECT_NE(run(&object::SelEntbyPln, {handleOf(bow)}).find(L"\n操作失败，边界线有自交叉!"),
            std::wstring::npos);
  EXPECT_TRUE(pickfirst().empty());
}

class Visibility : public Editing {
 protected:
  // Reads the entity's own visibility flag, which is apart from the state of its layer.
  static bool visible(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    return entity->visibility() == AcDb::kVisible;
  }
  // Looks the layer up by name each time, so the answer is its state after the command has run.
  static bool locked(const wchar_t* name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    return layer->isLocked();
  }
};

TEST_F(Visibility, HideShowAndTheLockedLayerStaysLocked) {
  layer(L"锁", 2, true);
  const AcDbObjectId a = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = addLine(L"0", {0, 5, 0}, {10, 5, 0});
  const AcDbObjectId onLocked = addLine(L"锁", {0, 9, 0}, {10, 9, 0});
  // Both entities are picked in one selection, so the skip on the locked layer must not keep the
  // other from being hidden.
  run(&object::hideent, {handleOf(a), handleOf(onLocked), L""});
  EXPECT_FALSE(visible(a));
  EXPECT_TRUE(visible(onLocked)) << "skipped on its locked layer";
  run(&object::showall, {});
  EXPECT_TRUE(visible(a));
  run(&object::showent, {handleOf(b), L""});
  // showent isolates: the picked b stays visible and the others are hidden, onLocked too although
  // its layer is locked.
  EXPECT_EQ(std::vector<bool>({visible(a), visible(b), visible(onLocked)}),
            std::vector<bool>({false, true, false}));
  // The entity on this layer was changed just before, yet the lock has to be in place again
  // afterwards.
  EXPECT_TRUE(locked(L"锁"));
  run(&object::hideall, {});
  EXPECT_FALSE(visible(b));
  // Nothing hidden can be picked: showent selects nothing and everything stays hidden.
  run(&object::showent, {L"5,5", L"c -1,-1 11,11", L""});
  EXPECT_FALSE(visible(a) || visible(b) || visible(onLocked));
  run(&object::showall, {});
  EXPECT_TRUE(visible(a) && visible(b) && visible(onLocked));
  EXPECT_TRUE(locked(L"锁"));
}

TEST_F(Visibility, UndelallBringsBackEveryErasedEntity) {
  const AcDbObjectId a = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = addLine(L"0", {0, 5, 0}, {10, 5, 0});
  // The temporary closes its entity at the end of the statement, so nothing is still open for
  // write when undelall runs.
  for (AcDbObjectId id : {a, b}) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  EXPECT_EQ(run(&object::undelall, {}), L"");
  EXPECT_FALSE(a.isErased());
  EXPECT_FALSE(b.isErased());
}

// The hatch is appended after the line and would be drawn over it, so finding it first in the
// order shows that the command moved it.
TEST_F(Selection, DwOrderSendsHatchesBehindAndSaysSo) {
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  auto* fill = new AcDbHatch();
  fill->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcGePoint2dArray corners;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(5, 0), AcGePoint2d(5, 5)})
    corners.append(p);
  AcGeDoubleArray bulges;
  // One bulge for each corner; 0 makes the side a straight segment.
  for (int i = 0; i < 3; ++i) bulges.append(0.0);
  fill->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges);
  const AcDbObjectId hatch = append(fill, L"0");
  EXPECT_EQ(run(&object::dwOrder, {}), L"\n顺序重画完成!");
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  AcDbObjectIdArray order;
  pxaDrawOrderOf(space.get(), order);
  // Stops the test here on a wrong length, since the next lines index both places.
  ASSERT_EQ(order.length(), 2);
  EXPECT_EQ(order[0], hatch);
  EXPECT_EQ(order[1], line);
}

TEST_F(Selection, TheZoomsScaleTheViewAndComeBack) {
  addLine(L"0", {0, 0, 0}, {100, 100, 0});
  auto viewSize = [] {
    resbuf value;
    // VIEWSIZE is the height of the current view in drawing units, so a factor below 1 means
    // zoomed in.
    acedGetVar(L"VIEWSIZE", &value);
    return value.resval.rreal;
  };
  run(&object::zoome, {});
  const double whole = viewSize();
  struct Case {
    void (*command)();
    double factor;
  };
  // The order matters for the last check: from a height h the views become 0.5h, then h, then
  // 1.25h.
  for (const Case& c :
       {Case{&object::zoomd, 0.5}, Case{&object::zoomx, 2}, Case{&object::zoomz, 1.25}}) {
    // Measured anew for each case, as every zoom starts from the view the one before it left.
    const double before = viewSize();
    run(c.command, {});
    EXPECT_NEAR(viewSize(), before * c.factor, 1e-6 * before);
  }
  // Undoes the 1.25 step alone, which brings the height back to whole * 0.5 * 2 = whole.
  run(&object::zoomp, {});
  EXPECT_NEAR(viewSize(), whole * 2 * 0.5, 1e-6 * whole) << "the view before the last zoom";
}

TEST_F(Selection, ExtendedDataAddedReplacedAndStripped) {
  const AcDbObjectId line =
      addLine(L"0", {0, 0, 0}, {10, 0, 0}, {{L"甲", L"1"}, {L"乙", L"2"}, {L"丙", L"3"}});
  // Replaces the middle application of three, so that damage to a neighbour on either side could
  // show; the empty answer ends the selection.
  run(&object::addxdata, {L"乙", L"新值", handleOf(line), L""});
  EXPECT_EQ(xdataOf(line, L"乙"), L"新值");
  EXPECT_EQ(xdataOf(line, L"甲"), L"1");
  // stripExtendedData meets three 1001 items here and makes three setXData calls.
  run(&object::delxdata, {handleOf(line), L""});
  for (const wchar_t* application : {L"甲", L"乙", L"丙"})
    EXPECT_EQ(xdataOf(line, application), L"(none)") << wideToUtf8(application);
  Opened<AcDbEntity> entity(line, AcDb::kForRead);
  ResbufChain left(entity->xData());
  // A null chain proves more than the loop above: no application is left behind with an empty
  // group.
  EXPECT_EQ(left.get(), nullptr);
}

}  // namespace
