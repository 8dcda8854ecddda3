// The polyline tools: the triangulation of closed polylines without the triangles outside them,
// solids to outlines, reversal and the removal of flat vertices.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/checks/polylines/polyline_tools.h"
#include "pxa/checks/polylines/polylines_commands.h"

namespace {

// The bulge belongs to the segment from this vertex to the next, as in AcDbPolyline.
struct Vertex {
  double x, y, bulge = 0;
};

// Gives each test an empty drawing and turns polylines into plain vertex lists and back, so that
// expected results can be written as literals.
class PolylineTools : public ::testing::Test {
 protected:
  PolylineTools() { plandb::registerClassesOnce(); }

  // The entity is handed to the drawing and closed, which lets the commands open it for writing
  // later.
  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  AcDbObjectId polyline(std::initializer_list<Vertex> vertices, bool closed) {
    auto* line = new AcDbPolyline;
    unsigned i = 0;
    for (const Vertex& v : vertices) line->addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
    line->setClosed(closed);
    return add(line);
  }
  // Reads a copy, so the polyline is closed again on return and the list can serve as the state
  // before a change.
  static std::vector<Vertex> vertices(AcDbObjectId id) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    std::vector<Vertex> out;
    for (unsigned i = 0; i < line->numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0;
      line->getPointAt(i, p);
      line->getBulgeAt(i, bulge);
      out.push_back({p.x, p.y, bulge});
    }
    return out;
  }
  // The lines of model space as their midpoints.
  std::vector<AcGePoint3d> lineMidpoints() {
    std::vector<AcGePoint3d> out;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      // getEntity opens the entity, so each one is closed below whether or not it is a line.
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
      if (auto* line = AcDbLine::cast(entity))
        out.push_back(line->startPoint() + (line->endPoint() - line->startPoint()) / 2);
      entity->close();
    }
    // newIterator hands the iterator to its caller, who has to delete it.
    delete it;
    return out;
  }

  TestDrawing drawing;
};

// The sizes are asserted first because the loop indexes both lists by the length of got.
void expectSameVertices(const std::vector<Vertex>& got, const std::vector<Vertex>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    EXPECT_NEAR(got[i].bulge, want[i].bulge, 1e-9) << i;
  }
}

// An L of six vertices splits into four triangles, which gives 12 lines. The notch is the square
// beyond x = 10 and y = 10; an edge from (20,10) to (10,20) would have its midpoint at (15,15) and
// fail the check.
TEST_F(PolylineTools, TriPlnDrawsNoLineAcrossTheNotchOfAnLShape) {
  polyline({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, true);
  // "all" selects everything in the drawing and the empty answer ends the selection.
  ScriptedAnswers answers{L"all", L""};
  pxa::TriPln();
  const std::vector<AcGePoint3d> middles = lineMidpoints();
  // Four triangles inside the L, each edge drawn once per triangle.
  EXPECT_EQ(middles.size(), 12u);
  for (const AcGePoint3d& m : middles)
    EXPECT_FALSE(m.x > 10 + 1e-9 && m.y > 10 + 1e-9) << m.x << "," << m.y;
}

// Three squares of two triangles with three edges give 18 lines; the shared diagonal is drawn once
// for each of its triangles. A polyline handled twice or skipped would change the count.
TEST_F(PolylineTools, TriPlnTriangulatesEachOfThreePolylinesOnce) {
  for (double x : {0.0, 50.0, 100.0})
    polyline({{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}, true);
  ScriptedAnswers answers{L"all", L""};
  pxa::TriPln();
  EXPECT_EQ(lineMidpoints().size(), 3u * 2 * 3);
}

// The first triangle has its centroid at about (6.7, 3.3), inside the square, and the second at
// about (26.7, 3.3), to the right of it.
TEST(CentroidOutside, ByTheWindingSumOfThePolygon) {
  AcGePoint3dArray square;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0),
                               AcGePoint3d(0, 10, 0)})
    square.append(p);
  EXPECT_FALSE(pxa::CentroidOutside({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, square));
  EXPECT_TRUE(pxa::CentroidOutside({20, 0, 0}, {30, 0, 0}, {30, 10, 0}, square));
  // Degenerate: the medians of three points on a line do not cross.
  EXPECT_FALSE(pxa::CentroidOutside({20, 0, 0}, {30, 0, 0}, {40, 0, 0}, square));
}

// The solid lies at z = 3 with its corners given crosswise. The outline has to run round the edge,
// on the solid's layer and at elevation 0.
TEST_F(PolylineTools, SldoutlnOutlinesASolidInItsCrosswiseCornerOrder) {
  Opened<AcDbLayerTable> layers(drawing.db.layerTableId(), AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(L"实体");
  layers->add(layer);
  layer->close();
  // Closed early so that the layer table is no longer open for writing when the solid looks up its
  // layer.
  layers.close();
  auto* solid = new AcDbSolid(AcGePoint3d(0, 0, 3), AcGePoint3d(10, 0, 3), AcGePoint3d(0, 5, 3),
                              AcGePoint3d(10, 5, 3));
  solid->setDatabaseDefaults();
  solid->setLayer(L"实体");
  const AcDbObjectId id = add(solid);
  ScriptedAnswers answers{L"all", L""};
  pxa::sldoutln();
  EXPECT_TRUE(id.isErased());
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  AcDbObjectId outline;
  // The iterator passes over the erased solid, so the id left after the loop is that of the
  // outline.
  for (; !it->done(); it->step()) it->getEntityId(outline);
  delete it;
  space.close();
  expectSameVertices(vertices(outline), {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
  Opened<AcDbPolyline> line(outline, AcDb::kForRead);
  EXPECT_TRUE(line->isClosed());
  EXPECT_EQ(line->elevation(), 0);
  EXPECT_TRUE(line->hasPlinegen());
  EXPECT_EQ(line->layerName(), L"实体");
}

// One reversal is checked against literals and a second one has to bring the polyline back, which
// tests the shift and the sign of the bulges together.
TEST_F(PolylineTools, RevCurveReversesAndTwiceRestoresOpenAndClosedPolylinesWithArcs) {
  for (bool closed : {false, true}) {
    const AcDbObjectId id = polyline({{0, 0, 0.5}, {10, 0, 0}, {10, 10, -1}, {0, 10, 0.25}}, closed);
    const std::vector<Vertex> before = vertices(id);
    {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      pxa::ReverseEntity(entity.get());
    }
    // The arc of -1 from (10,10) to (0,10) now starts at (0,10) with 1. The old closing arc of
    // 0.25 becomes -0.25 at the last vertex, and is 0 on the open polyline.
    expectSameVertices(vertices(id), {{0, 10, 1},
                                      {10, 10, 0},
                                      {10, 0, -0.5},
                                      {0, 0, closed ? -0.25 : 0}});
    {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      pxa::ReverseEntity(entity.get());
    }
    std::vector<Vertex> restored = before;
    if (!closed) restored.back().bulge = 0;  // an open polyline's last bulge draws nothing
    expectSameVertices(vertices(id), restored);
  }
}

// Picks everything in a drawing with a line, an arrow reference and a tree reference. The tree
// would be turned by ReverseEntity too, so its unchanged rotation shows that the selection filter
// kept it out.
TEST_F(PolylineTools, RevCurveTakesLinesAndArrowBlocksOnly) {
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {5, 0, 0}));
  AcDbObjectId arrowBlock, otherBlock;
  {
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    // id points to the variable that receives the new record's id, so one loop fills both.
    for (auto [name, id] : {std::pair{L"箭头", &arrowBlock}, std::pair{L"树", &otherBlock}}) {
      auto* record = new AcDbBlockTableRecord;
      record->setName(name);
      blocks->add(*id, record);
      record->close();
    }
  }
  auto* arrow = new AcDbBlockReference({1, 1, 0}, arrowBlock);
  arrow->setRotation(0.5);
  const AcDbObjectId arrowId = add(arrow);
  auto* tree = new AcDbBlockReference({2, 2, 0}, otherBlock);
  tree->setRotation(0.5);
  const AcDbObjectId treeId = add(tree);
  ScriptedAnswers answers{L"all", L""};
  pxa::RevCurve();
  {
    Opened<AcDbLine> reversed(line, AcDb::kForRead);
    EXPECT_EQ(reversed->startPoint(), AcGePoint3d(5, 0, 0));
    EXPECT_EQ(reversed->endPoint(), AcGePoint3d(0, 0, 0));
  }
  Opened<AcDbBlockReference> turned(arrowId, AcDb::kForRead);
  // Half a turn is added to the rotation the reference had.
  EXPECT_NEAR(turned->rotation(), 0.5 + M_PI, 1e-12);
  Opened<AcDbBlockReference> left(treeId, AcDb::kForRead);
  EXPECT_EQ(left->rotation(), 0.5);
}

// Each case gives the vertices before and after, and the ones that are missing show which were
// judged flat. In the short segment case the segment from (10,0) is 0.5 long, so that vertex goes;
// the next one turns about 43.5° from the first segment and stays.
TEST_F(PolylineTools, DelPineptsRemovesVerticesTurningLessThanTheMinimum) {
  const struct {
    const char* what;
    double minimum;
    std::vector<Vertex> before, after;
  } cases[] = {
      {"three points on a line", 20, {{0, 0}, {10, 0}, {20, 0}}, {{0, 0}, {20, 0}}},
      {"a turn of 30°", 20, {{0, 0}, {10, 0}, {10 + 10 * std::cos(M_PI / 6), 10 * std::sin(M_PI / 6)}},
       {{0, 0}, {10, 0}, {10 + 10 * std::cos(M_PI / 6), 10 * std::sin(M_PI / 6)}}},
      {"the start of a short segment", 20, {{0, 0}, {10, 0}, {10, 0.5}, {20, 10}},
       {{0, 0}, {10, 0.5}, {20, 10}}},
      {"a run of slight turns against the segment before it", 20,
       {{0, 0}, {10, 0}, {20, 2}, {30, 5}, {40, 9}}, {{0, 0}, {30, 5}, {40, 9}}},
      {"a minimum of 0", 0, {{0, 0}, {10, 0}, {20, 0}}, {{0, 0}, {10, 0}, {20, 0}}},
      {"two vertices", 20, {{0, 0}, {0.5, 0}}, {{0, 0}, {0.5, 0}}},
  };
  for (const auto& c : cases) {
    // This polyline never enters a drawing, so it needs no closing and is deleted at the end of
    // the pass.
    auto* line = new AcDbPolyline;
    unsigned i = 0;
    for (const Vertex& v : c.before) line->addVertexAt(i++, AcGePoint2d(v.x, v.y));
    // The result has to be true exactly when the case expects fewer vertices.
    EXPECT_EQ(pxa::DropFlatVertices(line, c.minimum), c.before.size() != c.after.size()) << c.what;
    ASSERT_EQ(line->numVerts(), c.after.size()) << c.what;
    for (unsigned k = 0; k < line->numVerts(); ++k) {
      AcGePoint2d p;
      line->getPointAt(k, p);
      EXPECT_NEAR(p.x, c.after[k].x, 1e-9) << c.what << " " << k;
      EXPECT_NEAR(p.y, c.after[k].y, 1e-9) << c.what << " " << k;
    }
    delete line;
  }
}

TEST_F(PolylineTools, DelPineptsAsksTheAngleThenThePolylines) {
  const AcDbObjectId id = polyline({{0, 0}, {10, 0}, {20, 1}, {30, 0}}, false);
  {
    // The first empty answer accepts the default angle, "all" selects, and the last one ends the
    // selection.
    ScriptedAnswers answers{L"", L"all", L""};  // the default of 20°
    pxa::DelPinepts();
  }
  // The inner segments run at about 5.7° and -5.7° to the first, both under 20°, so only the two
  // ends remain.
  EXPECT_EQ(vertices(id).size(), 2u);
}

}  // namespace
