// Building common entities on a layer, block names and selection sets to ids.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

constexpr double kPi = std::numbers::pi;

void expectNear(const AcGePoint3d& a, const AcGePoint3d& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

// A drawing with the layer "道路", and a UCS turned 90 degrees about Z.
class EntityBuilders : public ::testing::Test {
 protected:
  // The drawing member is constructed before SetUp runs, so M_MakeLayer already has a drawing to
  // work on. System variables are reset both before and after a test, because turnUcs changes
  // them.
  void SetUp() override {
    pxaResetSysVars();
    M_MakeLayer(L"道路", 3, false);
  }
  void TearDown() override { pxaResetSysVars(); }

  // With X along world (0, 1, 0) and Y along world (-1, 0, 0), a UCS point (x, y) lands on world
  // (-y, x). For example, (1, 2) becomes (-2, 1). The axes differ from the world's, so a builder
  // that skipped the conversion would give other coordinates.
  static void turnUcs() {
    const ads_point x = {0, 1, 0}, y = {-1, 0, 0};
    for (auto [name, p] : {std::pair{L"UCSXDIR", x}, {L"UCSYDIR", y}}) {
      resbuf rb{};
      rb.restype = RT3DPOINT;
      for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = p[i];
      ASSERT_EQ(pxaSetSysVarInternal(name, &rb), RTNORM);
    }
  }

  // The entities of model space, in order.
  std::vector<AcDbObjectId> modelSpace() {
    // The ids are returned by value, so the list stays usable after the space is closed on return.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
  }

  // The entity stays open for read as long as the returned Opened lives. Callers test it before
  // use, which also covers an entity that did not open.
  template <class E>
  static Opened<E> open(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return Opened<E>(id, AcDb::kForRead);
  }

  static CString layerOf(const AcDbEntity* entity) { return M_GetEntLayer(entity); }

  TestDrawing drawing;
};

TEST_F(EntityBuilders, TextIsCentredOnTheWorldPointOfTheUcsPosition) {
  turnUcs();
  const ads_point at = {10, 0, 0};  // world (0, 10, 0)
  ads_name name = {0, 0};
  ASSERT_EQ(M_MakText(at, L"A-01", drawing.db.textstyle(), L"道路", 2.5, name), 1);
  Opened<AcDbText> text = open<AcDbText>(name);
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->isWriteEnabled());  // closed by the builder
  EXPECT_STREQ(text->textStringConst(), L"A-01");
  EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(text->verticalMode(), AcDb::kTextVertMid);
  // Text with centred and middle modes is placed by its alignment point, so that point is compared
  // and not the position.
  expectNear(text->alignmentPoint(), {0, 10, 0});
  EXPECT_DOUBLE_EQ(text->widthFactor(), 0.8);
  EXPECT_DOUBLE_EQ(text->height(), 2.5);
  // The rotation is 0 although the UCS is turned by 90 degrees: only the insertion point is
  // converted, not the direction of the text.
  EXPECT_DOUBLE_EQ(text->rotation(), 0.0);
  EXPECT_EQ(layerOf(text.get()), L"道路");
}

TEST_F(EntityBuilders, LineAndCircleKeepTheCurrentLayerForAnEmptyOrUnknownName) {
  turnUcs();
  struct Case {
    const wchar_t* layer;
    const wchar_t* expected;
  };
  // A layer name that is empty or not in the drawing is no error: the entity is still made and
  // lands on "0".
  for (const Case& c :
       std::initializer_list<Case>{{L"道路", L"道路"}, {L"", L"0"}, {L"没有", L"0"}}) {
    const ads_point from = {1, 0, 0}, to = {1, 2, 0};
    ads_name line = {0, 0}, circle = {0, 0};
    ASSERT_EQ(M_MakLine(from, to, c.layer, line), 1);
    ASSERT_EQ(M_MakCir({5, 5, 0}, 2, c.layer, circle), 1);
    Opened<AcDbLine> madeLine = open<AcDbLine>(line);
    ASSERT_TRUE(madeLine);
    // M_MakLine takes UCS points: (1, 0) gives world (0, 1) and (1, 2) gives (-2, 1). M_MakeLine,
    // used further down, takes world points, so the two similar names are not interchangeable.
    expectNear(madeLine->startPoint(), {0, 1, 0});
    expectNear(madeLine->endPoint(), {-2, 1, 0});
    EXPECT_EQ(layerOf(madeLine.get()), c.expected);
    Opened<AcDbCircle> madeCircle = open<AcDbCircle>(circle);
    ASSERT_TRUE(madeCircle);
    EXPECT_DOUBLE_EQ(madeCircle->radius(), 2);
    EXPECT_EQ(layerOf(madeCircle.get()), c.expected);
  }
  // World points are taken as they are; the 2D form lies at z 0.
  ASSERT_EQ(M_MakeLine(L"道路", AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), 1);
  ASSERT_EQ(M_MakeLine(L"道路", AcGePoint2d(7, 8), AcGePoint2d(9, 10)), 1);
  const auto ids = modelSpace();
  // The loop above has already filled model space with lines and circles, so the two new lines are
  // found from the end.
  Opened<AcDbLine> world(ids[ids.size() - 2], AcDb::kForRead), plan(ids.back(), AcDb::kForRead);
  expectNear(world->startPoint(), {1, 2, 3});
  expectNear(plan->endPoint(), {9, 10, 0});
}

TEST_F(EntityBuilders, ArcPolylineSpansTheIncludedAngleAndClosesOnlyForOne) {
  AcCmColor red;
  red.setColorIndex(1);
  struct Case {
    int closed;
    bool isClosed;
  };
  // The closed argument is not a plain truth value: 2 leaves the polyline open just as 0 does.
  for (const Case& c : std::initializer_list<Case>{{1, true}, {0, false}, {2, false}}) {
    ads_name name = {0, 0};
    ASSERT_EQ(M_MakeArcPline(L"道路", red, {0, 0, 5}, {10, 0, 5}, kPi, 0.5, c.closed, name), 1);
    Opened<AcDbPolyline> pline = open<AcDbPolyline>(name);
    ASSERT_TRUE(pline);
    ASSERT_EQ(pline->numVerts(), 2u);
    EXPECT_EQ(pline->isClosed(), c.isClosed) << c.closed;
    // Both vertices carry the bulge and the widths even when the polyline is open; the second
    // vertex's values shape only the closing segment.
    for (unsigned i = 0; i < 2; ++i) {
      double bulge = 0, startWidth = 0, endWidth = 0;
      pline->getBulgeAt(i, bulge);
      pline->getWidthsAt(i, startWidth, endWidth);
      // A bulge is the tangent of a quarter of the included angle, so an angle of pi gives
      // tan(pi/4) = 1.
      EXPECT_NEAR(bulge, 1.0, 1e-12);  // a half circle each
      EXPECT_DOUBLE_EQ(startWidth, 0.5);
      EXPECT_DOUBLE_EQ(endWidth, 0.5);
    }
    double length = 0, end = 0;
    pline->getEndParam(end);
    pline->getDistAtParam(end, length);
    // The two points are the ends of a chord of length 10, which a half circle spans with radius
    // 5. One arc is therefore 5 pi long, and the closed form adds a second one for 10 pi.
    EXPECT_NEAR(length, c.isClosed ? 10 * kPi : 5 * kPi, 1e-9);
    EXPECT_TRUE(pline->hasPlinegen());
    EXPECT_EQ(pline->colorIndex(), 1);
    EXPECT_EQ(layerOf(pline.get()), L"道路");
  }
}

TEST_F(EntityBuilders, PlanPolylinesNeedTwoPointsAndTheTriangleRepeatsItsFirstPoint) {
  // One point or none is refused before anything reaches model space.
  EXPECT_EQ(M_Make2dPline(L"道路", AcGePoint3dArray{{1, 1, 1}}), 0);
  EXPECT_EQ(M_Make2dPline(L"道路", AcGePoint3dArray{}), 0);
  EXPECT_TRUE(modelSpace().empty());

  ASSERT_EQ(
      M_Make2dPline(L"道路", AcGePoint3d(0, 0, 4), AcGePoint3d(3, 0, 4), AcGePoint3d(0, 4, 4)), 1);
  ASSERT_EQ(modelSpace().size(), 1u);
  Opened<AcDbPolyline> pline(modelSpace().front(), AcDb::kForRead);
  // Three corners give four vertices. The outline ends where it began by repeating the first
  // point, while the closed flag stays off, so code that tests isClosed() sees an open polyline.
  ASSERT_EQ(pline->numVerts(), 4u);
  AcGePoint2d first, last;
  pline->getPointAt(0, first);
  pline->getPointAt(3, last);
  EXPECT_EQ(first, last);
  EXPECT_FALSE(pline->isClosed());
  // Colour index 256 means by layer.
  EXPECT_EQ(pline->colorIndex(), 256);
  EXPECT_EQ(layerOf(pline.get()), L"道路");
}

TEST_F(EntityBuilders, SpacePolylinesNeedTwoPointsAndTheTriangleRepeatsItsFirstPoint) {
  EXPECT_EQ(M_Make3dPline(L"道路", AcGePoint3dArray{{1, 1, 1}}), 0);
  EXPECT_TRUE(modelSpace().empty());

  const AcGePoint3d a(0, 0, 1), b(3, 0, 2), c(0, 4, 3);
  ASSERT_EQ(M_Make3dPline(L"道路", a, b, c), 1);
  ASSERT_EQ(modelSpace().size(), 1u);
  Opened<AcDb3dPolyline> pline(modelSpace().front(), AcDb::kForRead);
  ASSERT_TRUE(pline);
  EXPECT_EQ(pline->polyType(), AcDb::k3dSimplePoly);
  EXPECT_FALSE(pline->isClosed());
  EXPECT_EQ(layerOf(pline.get()), L"道路");
  std::vector<AcGePoint3d> vertices;
  // The iterator is allocated for the caller, so the unique_ptr frees it.
  std::unique_ptr<AcDbObjectIterator> it(pline->vertexIterator());
  for (; !it->done(); it->step()) {
    // Vertices of a 3D polyline are database objects of their own and have to be opened by id,
    // unlike those of AcDbPolyline.
    Opened<AcDb3dPolylineVertex> vertex(it->objectId(), AcDb::kForRead);
    vertices.push_back(vertex->position());
  }
  EXPECT_EQ(vertices, (std::vector<AcGePoint3d>{a, b, c, a}));
}

TEST_F(EntityBuilders, BlockNameOfAReference) {
  AcDbObjectId blockId;
  {
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"指北针");
    blocks->add(blockId, block);
    block->close();
  }
  // The reference is never added to a database; its block id alone is enough to find the name.
  AcDbBlockReference ref({0, 0, 0}, blockId);
  EXPECT_EQ(M_GetBlockName(&ref), L"指北针");
  EXPECT_EQ(M_GetBlockName(nullptr), L"");
  // A default-constructed reference has a null block id, which gives an empty name just as a null
  // pointer does.
  AcDbBlockReference dangling;
  EXPECT_EQ(M_GetBlockName(&dangling), L"");
}

TEST_F(EntityBuilders, SelectionIdsAreAppendedBehindThoseGiven) {
  for (int i = 0; i < 3; ++i) M_MakeLine(L"", AcGePoint2d(i, 0), AcGePoint2d(i, 1));
  const auto lines = modelSpace();
  SelectionSetGuard set;
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, set.name()), RTNORM);
  // The array starts with one id, so appending can be told from overwriting.
  AcDbObjectIdArray ids{lines[0]};
  EXPECT_EQ(M_GetObjectIdsBySname(set.name(), ids), 0);  // an empty set
  // Members go in as 2 then 1, so the result shows the order of the set and not that of the
  // drawing.
  for (int i : {2, 1}) {
    ads_name member;
    acdbGetAdsName(member, lines[i]);
    ads_name same;
    acedSSAdd(member, set.name(), same);
  }
  EXPECT_EQ(M_GetObjectIdsBySname(set.name(), ids), 1);
  EXPECT_EQ(ids, (AcDbObjectIdArray{lines[0], lines[2], lines[1]}));
}

}  // namespace
