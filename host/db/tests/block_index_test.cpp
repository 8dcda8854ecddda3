// Block references in a space's spatial index follow changes of their blocks' content; walks
// through references stop at a block that holds itself.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/blockwalk.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

AcDbObjectId blockNamed(AcDbDatabase& db, const wchar_t* name) {
  return acdbSymbolLookup(db.blockTableId(), name);
}

AcDbObjectId addLine(AcDbObjectId blockId, double x, double y) {
  return appendToBlock(blockId, new AcDbLine({x, y, 0}, {x + 1, y + 1, 0}));
}

// Whether a window of model space two units wide around (x, y) finds the entity.
bool foundAround(AcDbDatabase& db, AcDbObjectId id, double x, double y) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbObjectIdArray ids;
  EXPECT_EQ(space->entitiesInWindow({x - 1, y - 1}, {x + 1, y + 1}, ids), Acad::eOk);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The model-space reference of a block.
AcDbObjectId referenceOf(AcDbDatabase& db, const wchar_t* name) {
  AcDbObjectId block = blockNamed(db, name);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (reference && reference->blockTableRecord() == block) return id;
  }
  return {};
}

AcDbObjectId firstEntityOf(AcDbObjectId blockId) {
  return Opened<AcDbBlockTableRecord>(blockId, AcDb::kForRead)->entityIds().front();
}

// INNER holds a line at (0,0)-(1,1). OUTER holds a reference of INNER at (10,0). Model space
// holds a reference of INNER at (100,0) and one of OUTER at (200,0), turned a quarter, so that
// OUTER's (x,y) lies at (200-y, x).
void buildBlocks(AcDbDatabase& db) {
  AcDbObjectId inner = addBlock(db, L"INNER"), outer = addBlock(db, L"OUTER");
  addLine(inner, 0, 0);
  appendToBlock(outer, new AcDbBlockReference({10, 0, 0}, inner));
  appendToBlock(db.modelSpaceId(), new AcDbBlockReference({100, 0, 0}, inner));
  auto* turned = new AcDbBlockReference({200, 0, 0}, outer);
  turned->setRotation(std::numbers::pi / 2);
  appendToBlock(db.modelSpaceId(), turned);
}

class BlockIndex : public ::testing::Test {
 protected:
  void SetUp() override { buildBlocks(db); }

  AcDbObjectId inner() { return blockNamed(db, L"INNER"); }
  AcDbObjectId outer() { return blockNamed(db, L"OUTER"); }
  AcDbObjectId innerRef() { return referenceOf(db, L"INNER"); }
  AcDbObjectId outerRef() { return referenceOf(db, L"OUTER"); }

  AcDbDatabase db;
};

TEST(BlockIndexChanges, AReferenceIsFoundWhereItsBlockNowReaches) {
  // Each change moves what INNER draws to (50,50)-(51,51): its model-space reference then
  // reaches (150,50), and (100,0) only where the first line stays.
  struct Case {
    const char* what;
    std::function<void(AcDbObjectId inner)> change;
    bool stillAtOldPlace;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"an entity appended", [](AcDbObjectId inner) { addLine(inner, 50, 50); }, true},
           {"an entity moved",
            [](AcDbObjectId inner) {
              Opened<AcDbLine> line(firstEntityOf(inner), AcDb::kForWrite);
              EXPECT_EQ(line->transformBy(AcGeMatrix3d::translation({50, 50, 0})), Acad::eOk);
            },
            false},
           {"the origin moved",
            [](AcDbObjectId inner) {
              Opened<AcDbBlockTableRecord> block(inner, AcDb::kForWrite);
              EXPECT_EQ(block->setOrigin({-50, -50, 0}), Acad::eOk);
            },
            false},
       }) {
    AcDbDatabase db;
    buildBlocks(db);
    AcDbObjectId reference = referenceOf(db, L"INNER");
    EXPECT_TRUE(foundAround(db, reference, 100.5, 0.5)) << c.what;
    c.change(blockNamed(db, L"INNER"));
    EXPECT_TRUE(foundAround(db, reference, 150.5, 50.5)) << c.what;
    EXPECT_EQ(foundAround(db, reference, 100.5, 0.5), c.stillAtOldPlace) << c.what;
  }
}

TEST_F(BlockIndex, ANestedChangeMovesTheReferencesAroundIt) {
  // INNER's (20,20) lies at (30,20) of OUTER, (180,30) of the world.
  addLine(inner(), 20, 20);
  EXPECT_TRUE(foundAround(db, outerRef(), 179.5, 30.5));
  // An attribute of INNER's reference in OUTER at OUTER's (0,40): the world's (160,0).
  {
    Opened<AcDbBlockReference> reference(firstEntityOf(outer()), AcDb::kForWrite);
    auto* attribute = new AcDbAttribute({0, 40, 0}, L"T1", L"TAG");
    attribute->setHeight(1);
    ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
    attribute->close();
  }
  EXPECT_TRUE(foundAround(db, outerRef(), 159.5, 0.5));
  EXPECT_FALSE(foundAround(db, innerRef(), 159.5, 0.5));
}

TEST_F(BlockIndex, AnAttributeMovedOrErasedCarriesItsReference) {
  AcDbObjectId attributeId;
  {
    Opened<AcDbBlockReference> reference(innerRef(), AcDb::kForWrite);
    auto* attribute = new AcDbAttribute({100, -50, 0}, L"T1", L"TAG");
    attribute->setHeight(1);
    ASSERT_EQ(reference->appendAttribute(attributeId, attribute), Acad::eOk);
    attribute->close();
  }
  ASSERT_TRUE(foundAround(db, innerRef(), 100.5, -49.5));
  {
    Opened<AcDbAttribute> attribute(attributeId, AcDb::kForWrite);
    ASSERT_EQ(attribute->transformBy(AcGeMatrix3d::translation({50, 0, 0})), Acad::eOk);
  }
  EXPECT_TRUE(foundAround(db, innerRef(), 150.5, -49.5));
  ASSERT_EQ(Opened<AcDbAttribute>(attributeId, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_FALSE(foundAround(db, innerRef(), 150.5, -49.5));
}

TEST_F(BlockIndex, AnErasedEntityShrinksTheReferencesOfItsBlock) {
  AcDbObjectId far = addLine(inner(), 50, 50);
  ASSERT_TRUE(foundAround(db, innerRef(), 150.5, 50.5));
  ASSERT_TRUE(foundAround(db, outerRef(), 149.5, 60.5));
  ASSERT_EQ(Opened<AcDbLine>(far, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_FALSE(foundAround(db, innerRef(), 150.5, 50.5));
  EXPECT_FALSE(foundAround(db, outerRef(), 149.5, 60.5));
  EXPECT_TRUE(foundAround(db, innerRef(), 100.5, 0.5));
}

TEST_F(BlockIndex, AnErasedReferenceStaysOutUntilItComesBackAtItsNewBox) {
  AcDbObjectId reference = innerRef();
  ASSERT_EQ(Opened<AcDbBlockReference>(reference, AcDb::kForWrite)->erase(), Acad::eOk);
  addLine(inner(), 50, 50);
  EXPECT_FALSE(foundAround(db, reference, 150.5, 50.5));
  EXPECT_FALSE(foundAround(db, reference, 100.5, 0.5));
  ASSERT_EQ(Opened<AcDbBlockReference>(reference, AcDb::kForWrite, true)->erase(false), Acad::eOk);
  EXPECT_TRUE(foundAround(db, reference, 150.5, 50.5));
}

TEST_F(BlockIndex, AnErasedBlockLeavesItsReferencesAtTheirInsertionPointsUntilItComesBack) {
  AcDbObjectId block = inner(), reference = innerRef(), around = outerRef();
  addLine(block, 50, 50);
  ASSERT_EQ(Opened<AcDbBlockTableRecord>(block, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_FALSE(foundAround(db, reference, 150.5, 50.5));
  EXPECT_TRUE(foundAround(db, reference, 100, 0));
  EXPECT_FALSE(foundAround(db, around, 149.5, 60.5));
  EXPECT_TRUE(foundAround(db, around, 200, 10));  // INNER's reference in OUTER at its point
  ASSERT_EQ(Opened<AcDbBlockTableRecord>(block, AcDb::kForWrite, true)->erase(false), Acad::eOk);
  EXPECT_TRUE(foundAround(db, reference, 150.5, 50.5));
  EXPECT_TRUE(foundAround(db, around, 149.5, 60.5));
}

TEST_F(BlockIndex, ReferencesFollowTheirBlocksInADrawingReadBack) {
  // A drawing file is read into an empty database, a DXF file into a new drawing.
  struct Case {
    const char* what;
    bool newDrawing;
    std::function<Acad::ErrorStatus(AcDbDatabase&)> read;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"drawing file", false, [&](AcDbDatabase& back) { return drawingRoundTrip(db, back); }},
           {"DXF", true, [&](AcDbDatabase& back) { return dxfDrawingRoundTrip(db, back); }},
       }) {
    AcDbDatabase back(c.newDrawing);
    ASSERT_EQ(c.read(back), Acad::eOk) << c.what;
    addLine(blockNamed(back, L"INNER"), 20, 20);
    EXPECT_TRUE(foundAround(back, referenceOf(back, L"INNER"), 120.5, 20.5)) << c.what;
    EXPECT_TRUE(foundAround(back, referenceOf(back, L"OUTER"), 179.5, 30.5)) << c.what;
  }
}

}  // namespace

namespace {

// A block that holds references to itself (a damaged drawing): every walk through references
// stops where the block comes round again. A holds a line and two references to B; B holds two
// references to A. Model space holds a reference to A.
struct Cycle {
  AcDbDatabase db;
  AcDbObjectId a, b, reference;
  Cycle() {
    a = addBlock(db, L"A");
    b = addBlock(db, L"B");
    appendToBlock(a, new AcDbLine({0, 0, 0}, {1, 1, 0}));
    for (double x : {10.0, 20.0}) {
      appendToBlock(a, new AcDbBlockReference({x, 0, 0}, b));
      appendToBlock(b, new AcDbBlockReference({0, x, 0}, a));
    }
    reference = appendToBlock(db.modelSpaceId(), new AcDbBlockReference({0, 0, 0}, a));
  }
};

TEST(BlockCycles, DrawingExtentsAndDxfStopWhereTheBlockComesRound) {
  Cycle cycle;
  std::vector<AcDbObjectId> found = acdbBlocksHoldingThemselves(cycle.db.blockTableId());
  EXPECT_EQ(found, (std::vector<AcDbObjectId>{cycle.a, cycle.b}));

  Opened<AcDbBlockReference> reference(cycle.reference, AcDb::kForRead);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(reference.get());
  int lines = 0;
  for (const AcGiPrimitive& p : list.primitives) lines += acgiHolds<AcGiPolylinePrimitive>(p.shape);
  // The line of A; inside B, A comes round and the walk stops.
  EXPECT_EQ(lines, 1);
  AcDbExtents extents;
  ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(0, 0, 0));
  reference.close();

  std::string dxf;
  DxfWriteReport report;
  ASSERT_EQ(acdbWriteDxf(&cycle.db, dxf, report), Acad::eOk);
  EXPECT_EQ(report.written[L"INSERT"], 5);
}

TEST(BlockCycles, ABlockOutsideAnyCycleIsNotTold) {
  AcDbDatabase db;
  AcDbObjectId inner = addBlock(db, L"INNER"), outer = addBlock(db, L"OUTER");
  appendToBlock(inner, new AcDbLine({0, 0, 0}, {1, 1, 0}));
  appendToBlock(outer, new AcDbBlockReference({0, 0, 0}, inner));
  appendToBlock(outer, new AcDbBlockReference({5, 0, 0}, inner));
  EXPECT_TRUE(acdbBlocksHoldingThemselves(db.blockTableId()).empty());
}

// A drawing read back indexes each entity at its own extents, however they were worked out: plain
// shapes, texts in styles found already and references to blocks measured already on several
// threads (enough of them for more
// than one batch), other references from their block's box when they keep the axes apart, with
// their attributes, and part by part when turned, tilted or nested. A reference read late still
// follows its block.
TEST(BlockWindow, ADrawingReadBackIndexesEachEntityAtItsOwnExtents) {
  AcDbDatabase db;
  const AcDbObjectId inner = addBlock(db, L"INNER"), outer = addBlock(db, L"OUTER");
  // A block whose box has a corner that none of its parts reach.
  appendToBlock(inner, new AcDbCircle({0.5, 0.5, 0}, AcGeVector3d::kZAxis, 0.4));
  addLine(inner, 0, 0);
  appendToBlock(inner, new AcDbLine({3, -2, 0}, {3.5, -2, 0}));
  auto* turnedInside = new AcDbBlockReference({3, 0, 0}, inner);
  turnedInside->setRotation(0.7);
  appendToBlock(outer, turnedInside);
  AcDbObjectId cycle = addBlock(db, L"CYCLE");
  appendToBlock(cycle, new AcDbLine({0, 0, 0}, {2, 1, 0}));
  appendToBlock(cycle, new AcDbBlockReference({5, 5, 0}, cycle));
  auto reference = [&](AcDbObjectId block, double x, double y, AcGeScale3d scale, double turn,
                       AcGeVector3d normal) {
    auto* r = new AcDbBlockReference({x, y, 0}, block);
    r->setScaleFactors(scale);
    r->setRotation(turn);
    r->setNormal(normal);
    return r;
  };
  const AcGeVector3d up = AcGeVector3d::kZAxis, tilted(0, -1, 1);
  for (int i = 0; i < 12000; ++i) {
    const double x = i % 100 * 3.0, y = i / 100 * 3.0;
    AcDbEntity* entity = nullptr;
    switch (i % 8) {
      case 0:
        if (i % 16 == 8) {
          // Texts in the drawing's style or none, some aligned between two points.
          auto* text = new AcDbText({x, y, 0}, L"R2居住用地", i % 32 == 8 ? db.textstyle() : AcDbObjectId::kNull, 0.3, 0.2);
          if (i % 48 == 24) {
            text->setHorizontalMode(AcDb::kTextAlign);
            text->setAlignmentPoint({x + 2, y + 0.5, 0});
          }
          entity = text;
          break;
        }
        entity = new AcDbLine({x, y, 0}, {x + 0.8, y + 0.6, 0});
        break;
      case 1: entity = new AcDbCircle({x, y, 0}, AcGeVector3d::kZAxis, 0.4); break;
      case 2: entity = new AcDbArc({x, y, 0}, 0.4, 0.3, 2.5); break;
      case 3: {
        auto* pl = new AcDbPolyline(3);
        pl->addVertexAt(0, {x, y}, 0.4);
        pl->addVertexAt(1, {x + 0.7, y}, -0.3);
        pl->addVertexAt(2, {x + 0.7, y + 0.7});
        entity = pl;
        break;
      }
      case 4: {
        AcDbHatch* hatch = newTriangleHatch(x, y);
        hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
        entity = hatch;
        break;
      }
      case 5: entity = reference(inner, x, y, AcGeScale3d(2, -1.5, 1), 0, up); break;
      case 6: entity = reference(i % 3 ? outer : cycle, x, y, AcGeScale3d(1, 1, 1), 0, up); break;
      case 7:
        if (i % 48 == 15) {
          auto* labelled = reference(inner, x, y, AcGeScale3d(1, 1, 1), 0, up);
          // An attribute that reaches out of the block's box.
          labelled->appendAttribute(new AcDbAttribute({x + 1, y + 1.5, 0}, L"T1", L"TAG"));
          entity = labelled;
          break;
        }
        [[fallthrough]];
      default:
        entity = reference(inner, x, y, AcGeScale3d(1, 1, 1), i % 16 == 7 ? 0.3 : 0,
                           i % 16 == 7 ? up : tilted);
        break;
    }
    appendToBlock(db.modelSpaceId(), entity);
  }
  AcDbDatabase back(false);
  ASSERT_EQ(drawingRoundTrip(db, back), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
  int checked = 0;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents extents, box;
    ASSERT_EQ(entity->getGeomExtents(extents), Acad::eOk);
    ASSERT_TRUE(space->indexedExtents(entity.get(), box)) << checked;
    // The index keeps floats rounded outwards.
    auto near = [](double kept, double exact) {
      return std::abs(kept - exact) <= 1e-6 * std::max(1.0, std::abs(exact));
    };
    const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
    EXPECT_TRUE(box.minPoint().x <= lo.x && near(box.minPoint().x, lo.x)) << checked;
    EXPECT_TRUE(box.minPoint().y <= lo.y && near(box.minPoint().y, lo.y)) << checked;
    EXPECT_TRUE(box.maxPoint().x >= hi.x && near(box.maxPoint().x, hi.x)) << checked;
    EXPECT_TRUE(box.maxPoint().y >= hi.y && near(box.maxPoint().y, hi.y)) << checked;
    ++checked;
  }
  EXPECT_EQ(checked, 12000);

  // A reference of INNER read in the last batch (i = 11997 at (291, 357), scaled by 2 and -1.5)
  // follows a line added to it at (40, 40)-(41, 41).
  const AcDbObjectId late = space->entityIds()[11997];
  space.close();
  EXPECT_FALSE(foundAround(back, late, 291 + 81, 357 - 60.75));
  addLine(blockNamed(back, L"INNER"), 40, 40);
  EXPECT_TRUE(foundAround(back, late, 291 + 81, 357 - 60.75));
}

// What a window shows of the drawing: each entity's box as the index keeps it, and of a big block
// only what its own index finds there.
TEST(BlockWindow, TheIndexGivesEachEntitysBoxAndTellsAWindowThatHoldsThemAll) {
  AcDbDatabase db;
  std::vector<AcDbObjectId> lines;
  for (int i = 0; i < 20; ++i) lines.push_back(addLine(db.modelSpaceId(), i * 3.0, i * 0.5));
  const AcDbObjectId elsewhere = addBlock(db, L"ELSEWHERE");
  const AcDbObjectId other = appendToBlock(elsewhere, new AcDbLine({0, 0, 0}, {1, 1, 0}));
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (int i = 0; i < 20; ++i) {
    Opened<AcDbEntity> line(lines[i], AcDb::kForRead);
    AcDbExtents box;
    ASSERT_TRUE(space->indexedExtents(line.get(), box)) << i;
    EXPECT_NEAR(box.minPoint().x, i * 3.0, 1e-5);
    EXPECT_NEAR(box.minPoint().y, i * 0.5, 1e-5);
    EXPECT_NEAR(box.maxPoint().x, i * 3.0 + 1, 1e-5);
    EXPECT_NEAR(box.maxPoint().y, i * 0.5 + 1, 1e-5);
  }
  AcDbExtents box;
  EXPECT_FALSE(space->indexedExtents(Opened<AcDbEntity>(other, AcDb::kForRead).get(), box));
  // The lines reach from (0, 0) to (58, 10.5).
  EXPECT_TRUE(space->windowHoldsAll({-1, -1}, {60, 12}));
  EXPECT_FALSE(space->windowHoldsAll({-1, -1}, {57, 12}));
  EXPECT_FALSE(space->windowHoldsAll({1, -1}, {60, 12}));
}

// Far from the origin a float step is 4 units: the outermost boxes keep every entity that may
// bound the drawing, so their own extents are those of all; an erased one no longer counts.
TEST(BlockWindow, TheOutermostEntitiesBoundTheDrawingExactly) {
  AcDbDatabase db;
  const double x0 = 40500000.3, y0 = 3400000.6;
  std::vector<AcDbObjectId> lines;
  for (int i = 0; i < 40; ++i)  // 1.1 apart, several to a float step
    lines.push_back(addLine(db.modelSpaceId(), x0 + i * 1.1, y0 + i * 0.7));
  auto outermostExtents = [&](AcDbExtents& extents) {
    std::vector<AcDbObjectId> ids;
    ASSERT_EQ(Opened<AcDbBlockTableRecord>(db.modelSpaceId(), AcDb::kForRead)
                  ->outermostEntities(ids),
              Acad::eOk);
    EXPECT_LT(ids.size(), lines.size());
    extents = AcDbExtents();
    for (AcDbObjectId id : ids) {
      AcDbExtents box;
      ASSERT_EQ(Opened<AcDbEntity>(id, AcDb::kForRead)->getGeomExtents(box), Acad::eOk);
      extents.addExt(box);
    }
  };
  AcDbExtents extents;
  outermostExtents(extents);
  EXPECT_EQ(extents.minPoint().x, x0);
  EXPECT_EQ(extents.minPoint().y, y0);
  EXPECT_EQ(extents.maxPoint().x, x0 + 39 * 1.1 + 1);
  EXPECT_EQ(extents.maxPoint().y, y0 + 39 * 0.7 + 1);
  Opened<AcDbEntity>(lines.front(), AcDb::kForWrite)->erase();
  outermostExtents(extents);
  EXPECT_EQ(extents.minPoint().x, x0 + 1.1);
  EXPECT_EQ(extents.minPoint().y, y0 + 0.7);
}

// The lines a reference of a block of `count` lines (one a unit along x) draws when the capture
// shows the window x 1000..1050 of the drawing; the reference stands at (1000, 0), twice the
// size, and is tilted out of the plane when asked.
int linesDrawnInWindow(int count, bool windowed, bool tilted) {
  AcDbDatabase db;
  const AcDbObjectId block = addBlock(db, L"ROW");
  for (int i = 0; i < count; ++i)
    appendToBlock(block, new AcDbLine({i * 1.0, 0, 0}, {i + 0.5, 0, 0}));
  auto* reference = new AcDbBlockReference({1000, 0, 0}, block);
  reference->setScaleFactors(AcGeScale3d(2, 2, 2));
  if (tilted) reference->setNormal(AcGeVector3d(0, -1, 1));
  const AcDbObjectId id = appendToBlock(db.modelSpaceId(), reference);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  if (windowed) capture.setVisibleWindow({1000, -5}, {1050, 5});
  Opened<AcDbBlockReference> drawn(id, AcDb::kForRead);
  capture.draw(drawn.get());
  int lines = 0;
  for (const AcGiPrimitive& p : list.primitives) lines += acgiHolds<AcGiPolylinePrimitive>(p.shape);
  return lines;
}

TEST(BlockWindow, ABigBlockDrawsOnlyWhatItsIndexFindsInTheWindowShown) {
  struct Case {
    int count;
    bool windowed, tilted;
    int drawn;
  };
  for (const Case& c : {Case{200, true, false, 26},  // block x 0..25 lies in the window
                        Case{200, false, false, 200}, Case{200, true, true, 200},
                        Case{20, true, false, 20}}) {  // a small block draws all it holds
    EXPECT_EQ(linesDrawnInWindow(c.count, c.windowed, c.tilted), c.drawn)
        << c.count << " " << c.windowed << " " << c.tilted;
  }
}

// Tens of thousands of cells of one size: some share their slot in the index's table, and each
// window finds exactly the boxes that overlap it, before and after a third of them are erased.
TEST(BlockWindow, ManyCellsFindExactlyTheBoxesInEachWindow) {
  AcDbDatabase db;
  constexpr int kSide = 200;
  std::vector<AcDbObjectId> lines;
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j) lines.push_back(addLine(db.modelSpaceId(), i * 3.0, j * 3.0));
  std::vector<bool> erased(lines.size());
  const auto expectFound = [&](double lx, double ly, double ux, double uy) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    AcDbObjectIdArray ids;
    ASSERT_EQ(space->entitiesInWindow({lx, ly}, {ux, uy}, ids), Acad::eOk);
    std::vector<AcDbObjectId> found(ids.begin(), ids.end()), expected;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const double x = static_cast<double>(k / kSide) * 3, y = static_cast<double>(k % kSide) * 3;
      if (!erased[k] && x <= ux && x + 1 >= lx && y <= uy && y + 1 >= ly)
        expected.push_back(lines[k]);
    }
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << lx << "," << ly << " " << ux << "," << uy;
  };
  const auto expectEveryWindow = [&] {
    expectFound(-0.5, -0.5, 599.5, 599.5);
    expectFound(10.5, 20.5, 40.5, 25.5);
    expectFound(0.5, 0.5, 0.6, 0.6);
    expectFound(100.2, -10, 130.7, 700);
    expectFound(301.5, 298.5, 302.5, 302.5);
  };
  expectEveryWindow();
  for (std::size_t k = 0; k < lines.size(); k += 3) {
    Opened<AcDbEntity> line(lines[k], AcDb::kForWrite);
    ASSERT_EQ(line->erase(), Acad::eOk);
    erased[k] = true;
  }
  expectEveryWindow();
}

}  // namespace
