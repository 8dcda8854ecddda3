// The sheet tools: the index mark at two drawing scales, a vertex added on straight and arc
// segments (and not on the closing one), ticks along a curve on the side of a point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "pxa/checks/sheet_tools/curve_ticks.h"
#include "pxa/checks/sheet_tools/index_mark.h"
#include "pxa/checks/sheet_tools/polyline_vertex.h"
#include "pxa/checks/sheet_tools/sheet_tools_commands.h"

namespace {

// The bulge belongs to the segment leaving the vertex; its default of 0 lets straight vertices be
// written as {x, y}.
struct Vertex {
  double x, y, bulge = 0;
};

// The database owns the entity once it is appended. It is closed here so that the commands under
// test can open it by id.
AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

AcDbObjectId polyline(AcDbDatabase& db, std::initializer_list<Vertex> vertices, bool closed) {
  auto* line = new AcDbPolyline;
  unsigned i = 0;
  for (const Vertex& v : vertices) line->addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
  line->setClosed(closed);
  return append(db, line);
}

// Opens the polyline for reading, so the caller must not be holding it open for write.
std::vector<Vertex> vertices(AcDbObjectId id) {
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

void expectVertices(const std::vector<Vertex>& got, const std::vector<Vertex>& want) {
  // A fatal check, since the loop would read past the end of want if got were longer.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    EXPECT_NEAR(got[i].bulge, want[i].bulge, 1e-9) << i;
  }
}

// Collects the ids that open as Kind, so entities of other classes drop out.
template <class Kind>
std::vector<AcDbObjectId> modelSpace(AcDbDatabase& db) {
  std::vector<AcDbObjectId> out;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds())
    if (Opened<Kind>(id, AcDb::kForRead)) out.push_back(id);
  return out;
}

// The bulge of a quarter circle, about 0.4142, and so of each half when a half circle is split at
// its middle: 90° swept, divided by 4, is 22.5°.
const double kEighth = std::tan(std::numbers::pi / 8);

TEST(SplitArcBulge, EachPartKeepsTheSignAndItsShareOfTheArc) {
  // All cases share the chord (0, 0) to (10, 0), so the centre is (5, 0) and the radius 5.
  // Anticlockwise the arc runs below the chord, clockwise above it. A quarter along is 45° of the
  // 180°, which gives tan(π/16) for the first part and tan(3π/16) for the rest.
  const double r = 5, c45 = std::sqrt(0.5);
  struct Case {
    const char* what;
    double bulge;
    AcGePoint2d at;
    double first, second;
  } cases[] = {
      {"half circle anticlockwise, at its middle", 1, {5, -5}, kEighth, kEighth},
      {"half circle clockwise, at its middle", -1, {5, 5}, -kEighth, -kEighth},
      // Clockwise from (0,0) over the top: a quarter of the half circle, then three quarters.
      {"half circle clockwise, a quarter along", -1, {5 - r * c45, r * c45},
       -std::tan(std::numbers::pi / 16), -std::tan(3 * std::numbers::pi / 16)},
      {"half circle anticlockwise, a quarter along", 1, {5 - r * c45, -r * c45},
       std::tan(std::numbers::pi / 16), std::tan(3 * std::numbers::pi / 16)},
  };
  for (const Case& c : cases) {
    const pxa::SplitBulges parts = pxa::splitArcBulge({0, 0}, {10, 0}, c.bulge, c.at);
    EXPECT_NEAR(parts.first, c.first, 1e-9) << c.what;
    EXPECT_NEAR(parts.second, c.second, 1e-9) << c.what;
  }
}

class SheetTools : public ::testing::Test {
 protected:
  SheetTools() {
    plandb::registerClassesOnce();
    // The registry value is in place before the folders are reset, so a lookup made after the
    // reset meets the test's own value.
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetFolders();
  }
  // This body runs before the members are destroyed, so the reset happens while the test registry
  // still exists.
  ~SheetTools() override { plandb::resetFolders(); }
  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(SheetTools, PlnAddPtAddsAVertexOnAStraightAndOnAnArcSegment) {
  const AcDbObjectId straight = polyline(drawing.db, {{0, 0}, {10, 0}, {10, 10}}, false);
  {
    // The pick is 0.01 off the line, yet the vertex is expected at y = 0: the command must project
    // it.
    ScriptedAnswers answers{L"4,0.01"};
    pxa::PlnAddPt();
  }
  expectVertices(vertices(straight), {{0, 0}, {4, 0}, {10, 0}, {10, 10}});

  // Placed from x = 20 on, clear of the first polyline. The bulge of -1 makes a clockwise half
  // circle about (25, 0) whose top is (25, 5), so the pick at (25, 5.01) splits it into two
  // quarters, both still negative.
  const AcDbObjectId arc = polyline(drawing.db, {{20, 0, -1}, {30, 0}, {40, 0}}, false);
  {
    ScriptedAnswers answers{L"25,5.01"};
    pxa::PlnAddPt();
  }
  expectVertices(vertices(arc), {{20, 0, -kEighth}, {25, 5, -kEighth}, {30, 0}, {40, 0}});
}

TEST_F(SheetTools, APointOnlyOnTheClosingSegmentAddsNoVertex) {
  const AcDbObjectId square = polyline(drawing.db, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  Opened<AcDbPolyline> line(square, AcDb::kForWrite);
  // The left side from (0, 10) back to (0, 0) exists only because the polyline is closed, and (0,
  // 5) lies on no other side.
  EXPECT_FALSE(pxa::addVertexOnSegment(*line.get(), {0, 5, 0}));
  EXPECT_EQ(line->numVerts(), 4u);
  // A corner shared with a visited segment takes the vertex there.
  EXPECT_TRUE(pxa::addVertexOnSegment(*line.get(), {10, 0, 0}));
}

// The ticks drawn along the line from (0,0) to (10,0): start, end and length of each.
struct Tick {
  // x is where the tick leaves the curve. dy is signed, so it tells the side as well as the
  // length: positive is left of a curve running towards +x.
  double x, dy;
};
std::vector<Tick> ticks(AcDbDatabase& db) {
  std::vector<Tick> out;
  for (AcDbObjectId id : modelSpace<AcDbLine>(db)) {
    Opened<AcDbLine> tick(id, AcDb::kForRead);
    if (tick->startPoint().y != 0 || tick->endPoint().y == 0) continue;  // the curve itself
    // A tick square to a curve along the x axis must keep its x.
    EXPECT_NEAR(tick->startPoint().x, tick->endPoint().x, 1e-9);
    out.push_back({tick->startPoint().x, tick->endPoint().y - tick->startPoint().y});
  }
  return out;
}

TEST_F(SheetTools, TicksEveryHalfHeightLongAndShortOnTheSideOfThePoint) {
  auto* curve = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  const AcDbObjectId id = append(drawing.db, curve);
  // The point (5, 0) lies on the curve, where the cross product is 0 and the side falls to +1. The
  // point (0.2, -1) has its nearest point only 0.2 from the start, so tickSide must look ahead
  // instead of back.
  struct Case {
    AcGePoint3d direction;
    double side;
  } cases[] = {{{5, 2, 0}, 1}, {{5, -2, 0}, -1}, {{5, 0, 0}, 1}, {{0.2, -1, 0}, -1}};
  for (const Case& c : cases) {
    // The ticks of the case before are erased, leaving only the curve, so that each case counts
    // its own.
    for (AcDbObjectId old : modelSpace<AcDbLine>(drawing.db))
      if (old != id) Opened<AcDbEntity>(old, AcDb::kForWrite)->erase();
    {
      Opened<AcDbLine> line(id, AcDb::kForRead);
      EXPECT_EQ(pxa::drawCurveTicks(*line.get(), 3.5, L"0", c.direction), 1);
    }
    const std::vector<Tick> drawn = ticks(drawing.db);
    // At height 3.5 the stations are 1.75 apart: 0, 1.75 and so on up to 8.75. The next, 10.5, is
    // past the length of 10.
    ASSERT_EQ(drawn.size(), 6u);
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(drawn[i].x, 1.75 * i, 1e-9);
      // The long tick is 1.5 × 3.5 = 5.25 and the short one 0.75 × 3.5 = 2.625, starting with a
      // long one.
      EXPECT_NEAR(drawn[i].dy, c.side * (i % 2 == 0 ? 5.25 : 2.625), 1e-9);
    }
  }
  Opened<AcDbLine> line(id, AcDb::kForRead);
  // A height of 0 must return at once with nothing drawn.
  EXPECT_EQ(pxa::drawCurveTicks(*line.get(), 0, L"0", {5, 2, 0}), 0);
}

// The attribute texts of the index mark by tag, and the reference's scale.
struct IndexMark {
  double scale = 0;
  CString sheet, index;
  double height = 0;
};
// Expects a single mark in the drawing; with several, the last one read would overwrite the
// others. An attribute with a tag other than "图号" is taken as the index number.
IndexMark indexMark(AcDbDatabase& db) {
  IndexMark mark;
  for (AcDbObjectId id : modelSpace<AcDbBlockReference>(db)) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    mark.scale = reference->scaleFactors().sx;
    AcDbObjectIterator* it = reference->attributeIterator();
    for (; !it->done(); it->step()) {
      Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
      const CString tag = attribute->tagConst();
      (tag == L"图号" ? mark.sheet : mark.index) = attribute->textStringConst();
      mark.height = attribute->height();
    }
    // The caller owns the iterator that attributeIterator returns.
    delete it;
  }
  return mark;
}

TEST_F(SheetTools, TheIndexMarkIsScaledByTheDrawingScaleAndCarriesBothNumbers) {
  struct Case {
    const wchar_t *scale, *sheet, *index;
    double factor;
    const wchar_t *sheetText, *indexText;
  } cases[] = {{L"1:500", L"-", L"12", 1, L"-", L"1"}, {L"1:2000", L"10", L"3", 4, L"10", L"3"}};
  for (const Case& c : cases) {
    // A new drawing for each case, so that indexMark meets only the mark of that case.
    TestDrawing fresh;
    M_SetXrecord(L"图纸比例", c.scale);
    // The answers are the sheet number, the index number and the place the drag ends at.
    ScriptedAnswers answers{c.sheet, c.index, L"30,40"};
    pxa::IndexNm();
    const IndexMark mark = indexMark(fresh.db);
    EXPECT_DOUBLE_EQ(mark.scale, c.factor);
    EXPECT_EQ(mark.sheet, c.sheetText);
    EXPECT_EQ(mark.index, c.indexText);
    // The expected height is 3 at factor 1, and 12 at 1:2000, where the factor is 2000 / 500 = 4.
    // This shows that the attributes are scaled along with the reference.
    EXPECT_DOUBLE_EQ(mark.height, 3 * c.factor);
  }
}

TEST_F(SheetTools, ACancelledDragLeavesNoIndexMark) {
  // The two empty answers accept the defaults, so the reference is already in the drawing when the
  // drag is cancelled and has to be erased again.
  ScriptedAnswers answers{L"", L"", L"*cancel*"};
  pxa::IndexNm();
  EXPECT_TRUE(modelSpace<AcDbBlockReference>(drawing.db).empty());
}

}  // namespace
