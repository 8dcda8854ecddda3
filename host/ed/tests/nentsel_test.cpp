#include "host/ed/nentsel.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/view.h"
#include "host/rx/print.h"

namespace {

int pickBox() {
  resbuf rb{};
  acedGetVar(L"PICKBOX", &rb);
  return rb.resval.rint;
}

void setPickBox(int pixels) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(pixels);
  acedSetVar(L"PICKBOX", &rb);
}

// A segment that widens the pick box fourfold each time it is drawn.
class PickBoxWidener : public TestSegment {
 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    setPickBox(pickBox() * 4);
    return TestSegment::subWorldDraw(mode);
  }
};

// Model space holds OUTER, turned a quarter and doubled at (100,100); OUTER holds a line along
// its x axis and a reference of INNER at (5,0); INNER holds a line up its y axis.
class NestedPicks : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    inner = addBlock(*db, L"INNER");
    innerLine = appendToBlock(inner, new AcDbLine({0, 0, 0}, {0, 5, 0}));
    outer = addBlock(*db, L"OUTER");
    outerLine = appendToBlock(outer, new AcDbLine({0, 0, 0}, {10, 0, 0}));
    innerRef = appendToBlock(outer, new AcDbBlockReference({5, 0, 0}, inner));
    auto* ref = new AcDbBlockReference({100, 100, 0}, outer);
    ref->setRotation(std::numbers::pi / 2);
    ref->setScaleFactors(AcGeScale3d(2, 2, 2));
    outerRef = appendToBlock(db->modelSpaceId(), ref);
    plain = addSegment(0, 0, 10, 0);
  }

  static AcDbObjectId idOf(const ads_name name) {
    AcDbObjectId id;
    EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    return id;
  }
  static std::vector<AcDbObjectId> idsOf(const resbuf* list) {
    std::vector<AcDbObjectId> ids;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) ids.push_back(idOf(rb->resval.rlname));
    return ids;
  }

  AcDbObjectId inner, innerLine, outer, outerLine, innerRef, outerRef, plain;
  CapturedOutput out;
};

TEST_F(NestedPicks, APickGoesDownToTheInnermostEntityWithItsMatrixAndContainers) {
  // INNER's line runs in the world from (100,110) to (90,110).
  ScriptedAnswers answers{L"95,110"};
  ads_name ent;
  ads_point pt;
  ads_matrix xform;
  resbuf* containers = nullptr;
  ASSERT_EQ(acedNEntSelP(L"\n选择:", ent, pt, 0, xform, &containers), RTNORM);
  ResbufChain owned(containers);
  EXPECT_EQ(idOf(ent), innerLine);
  EXPECT_EQ(idsOf(containers), (std::vector<AcDbObjectId>{innerRef, outerRef}));
  EXPECT_EQ(pt[0], 95);
  // The line's far end (0,5) lands at (90,110).
  const double x = xform[0][1] * 5 + xform[0][3], y = xform[1][1] * 5 + xform[1][3];
  EXPECT_NEAR(x, 90, 1e-9);
  EXPECT_NEAR(y, 110, 1e-9);

  ads_point rows[4];
  ScriptedAnswers again{L"100,105"};  // on OUTER's own line
  ASSERT_EQ(acedNEntSel(nullptr, ent, pt, rows, &containers), RTNORM);
  ResbufChain owned2(containers);
  EXPECT_EQ(idOf(ent), outerLine);
  EXPECT_EQ(idsOf(containers), std::vector<AcDbObjectId>{outerRef});
  EXPECT_NEAR(rows[0][1], 2, 1e-9);  // the x axis turned to y and doubled
  EXPECT_NEAR(rows[3][0], 100, 1e-9);
}

TEST_F(NestedPicks, AnAttributeUnderThePickIsAnsweredWithItsReferences) {
  // INNER's reference inside OUTER gets a visible attribute at (5,-3) of OUTER, (106,110) in the
  // world, and a hidden one drawn over it; a reference of INNER in model space gets one at (50,60).
  auto attach = [](AcDbObjectId referenceId, AcGePoint3d at, const wchar_t* text, bool hidden) {
    Opened<AcDbBlockReference> reference(referenceId, AcDb::kForWrite);
    auto* attribute = new AcDbAttribute(at, text, L"TAG");
    attribute->setHeight(1);
    attribute->setInvisible(hidden);
    AcDbObjectId id;
    EXPECT_EQ(reference->appendAttribute(id, attribute), Acad::eOk);
    attribute->close();
    return id;
  };
  AcDbObjectId nested = attach(innerRef, {5, -3, 0}, L"D1", false);
  AcDbObjectId hidden = attach(innerRef, {5, -3, 0}, L"XXXXXXXX", true);
  AcDbObjectId topRef =
      appendToBlock(db->modelSpaceId(), new AcDbBlockReference({50, 50, 0}, inner));
  AcDbObjectId top = attach(topRef, {50, 60, 0}, L"D2", false);
  ASSERT_FALSE(hidden.isNull());

  struct Case {
    const wchar_t* pick;
    AcDbObjectId entity;
    std::vector<AcDbObjectId> containers;
    double x, y;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"105,112", nested, {innerRef, outerRef}, 106, 110},  // (5,-3) placed by OUTER
           {L"51,60.5", top, {topRef}, 5, -3},                    // in the world: no transform
       }) {
    ScriptedAnswers answers{c.pick};
    ads_name ent;
    ads_point pt;
    ads_matrix xform;
    resbuf* containers = nullptr;
    ASSERT_EQ(acedNEntSelP(nullptr, ent, pt, 0, xform, &containers), RTNORM) << c.pick;
    ResbufChain owned(containers);
    EXPECT_EQ(idOf(ent), c.entity) << c.pick;
    EXPECT_EQ(idsOf(containers), c.containers) << c.pick;
    EXPECT_NEAR(xform[0][0] * 5 + xform[0][1] * -3 + xform[0][3], c.x, 1e-9) << c.pick;
    EXPECT_NEAR(xform[1][0] * 5 + xform[1][1] * -3 + xform[1][3], c.y, 1e-9) << c.pick;
  }
}

TEST_F(NestedPicks, APickKeepsThePickBoxItStartedWith) {
  // WIDE holds, from the bottom of the draw order: a short segment at the pick, a line 30 pixels
  // away and, on top, a widener far off, tested first when the pick goes down into WIDE.
  const double pixel = pxaCurrentView().pixelSize();
  AcDbObjectId wide = addBlock(*db, L"WIDE");
  auto segment = [](double x1, double y1, double x2, double y2) {
    auto* s = new TestSegment;
    s->a.set(x1, y1, 0);
    s->b.set(x2, y2, 0);
    return s;
  };
  AcDbObjectId atPick = appendToBlock(wide, segment(-pixel, 0, pixel, 0));
  appendToBlock(wide, segment(-pixel, 30 * pixel, pixel, 30 * pixel));
  auto* widener = new PickBoxWidener;
  widener->a.set(1000 * pixel, 0, 0);
  widener->b.set(1001 * pixel, 0, 0);
  appendToBlock(wide, widener);
  appendToBlock(db->modelSpaceId(), new AcDbBlockReference({300, 300, 0}, wide));

  setPickBox(3);
  ScriptedAnswers answers{L"300,300"};
  ads_name ent;
  ads_point pt;
  resbuf* containers = nullptr;
  ASSERT_EQ(acedNEntSelP(nullptr, ent, pt, 0, nullptr, &containers), RTNORM);
  ResbufChain owned(containers);
  EXPECT_EQ(idOf(ent), atPick);
  EXPECT_GT(pickBox(), 30);  // widened while the pick ran, after the box was taken
  setPickBox(3);
}

TEST_F(NestedPicks, EntitiesOutsideBlocksAndHandlesAreNotLookedInto) {
  ads_name ent;
  ads_point pt{5, 0, 0};
  ads_matrix xform;
  resbuf* containers = reinterpret_cast<resbuf*>(1);
  ASSERT_EQ(acedNEntSelP(nullptr, ent, pt, 1, xform, &containers), RTNORM);  // the pick given
  EXPECT_EQ(idOf(ent), plain);
  EXPECT_EQ(containers, nullptr);
  EXPECT_EQ(xform[0][0], 1);
  EXPECT_EQ(xform[0][3], 0);

  wchar_t handle[32];
  outerRef.handle().getIntoAsciiBuffer(handle, 32);
  ScriptedAnswers answers{handle, L"200,200", L"*cancel*"};
  ASSERT_EQ(acedNEntSelP(nullptr, ent, pt, 0, xform, &containers), RTNORM);
  EXPECT_EQ(idOf(ent), outerRef);
  EXPECT_EQ(containers, nullptr);
  EXPECT_EQ(acedNEntSelP(nullptr, ent, pt, 0, xform, &containers), RTERROR);
  EXPECT_NE(out.text().find(L"Nothing selected."), std::wstring::npos);
  EXPECT_EQ(acedNEntSelP(nullptr, ent, pt, 0, xform, &containers), RTCAN);
}

}  // namespace

// A block holding a reference to itself (a damaged drawing): the pick stops where the block
// comes round again, at that reference.
TEST_F(NestedPicks, APickStopsAtABlockThatHoldsItself) {
  AcDbObjectId loop = addBlock(*db, L"LOOP");
  appendToBlock(loop, new AcDbLine({0, 0, 0}, {10, 0, 0}));
  AcDbObjectId self = appendToBlock(loop, new AcDbBlockReference({0, 0, 0}, loop));
  AcDbObjectId loopRef =
      appendToBlock(db->modelSpaceId(), new AcDbBlockReference({300, 0, 0}, loop));
  ScriptedAnswers answers{L"305,0"};
  ads_name ent;
  ads_point pt;
  ads_matrix xform;
  resbuf* containers = nullptr;
  ASSERT_EQ(acedNEntSelP(nullptr, ent, pt, 0, xform, &containers), RTNORM);
  ResbufChain owned(containers);
  EXPECT_EQ(idOf(ent), self);
  EXPECT_EQ(idsOf(containers), std::vector<AcDbObjectId>{loopRef});
}
