// What drawing keeps between draws: a hatch's evaluation and a block reference's constant fields.
// A second draw of an unchanged entity draws the same without evaluating again; a change shows.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

// The drawn lines' points and the drawn texts, in order.
struct Drawn {
  std::vector<std::vector<AcGePoint3d>> lines;
  std::vector<std::wstring> texts;
  bool operator==(const Drawn&) const = default;
};

Drawn drawnOf(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(entity.get());
  Drawn drawn;
  for (const AcGiPrimitive& p : list.primitives) {
    if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape))
      drawn.lines.push_back(line->points);
    if (auto* text = list.textOf(p)) drawn.texts.push_back(text->text);
  }
  return drawn;
}

AcDbObjectId userHatch(AcDbDatabase& db, double spacing) {
  auto* hatch = new AcDbHatch;
  AcGePoint2dArray corners;
  for (const AcGePoint2d& p :
       {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
    corners.append(p);
  hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
  hatch->setPattern(AcDbHatch::kUserDefined, L"_USER");
  hatch->setPatternSpace(spacing);
  return appendToModelSpace(db, hatch);
}

TEST(DrawCache, AHatchEvaluatesOnceForDrawingUntilItChanges) {
  AcDbDatabase db;
  const AcDbObjectId id = userHatch(db, 1);
  const std::uint64_t before = AcDbHatch::drawEvaluations();
  const Drawn first = drawnOf(id);
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(drawnOf(id), first);
  EXPECT_EQ(AcDbHatch::drawEvaluations() - before, 1u);
  {
    Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
    ASSERT_EQ(hatch->setPatternSpace(2), Acad::eOk);
  }
  EXPECT_LT(drawnOf(id).lines.size(), first.lines.size());  // lines twice as far apart
  EXPECT_EQ(AcDbHatch::drawEvaluations() - before, 2u);
}

TEST(DrawCache, AHatchTooDenseToDrawIsNotEvaluatedAgainOnEveryDraw) {
  AcDbDatabase db;
  const AcDbObjectId id = userHatch(db, 1e-7);
  const std::uint64_t before = AcDbHatch::drawEvaluations();
  EXPECT_TRUE(drawnOf(id).lines.empty());
  EXPECT_TRUE(drawnOf(id).lines.empty());
  EXPECT_EQ(AcDbHatch::drawEvaluations() - before, 1u);
}

// A view whose pixels are wider than the pattern's lines fills the hatch without its lines; the
// same kept evaluation then draws them all in a finer view.
TEST(DrawCache, AHatchFilledUnderAPixelStillDrawsItsLinesInAFinerView) {
  AcDbDatabase db;
  const AcDbObjectId id = userHatch(db, 1);
  const Drawn fine = drawnOf(id);
  {
    Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
    ASSERT_EQ(hatch->setPatternSpace(1), Acad::eOk);  // a fresh evaluation
  }
  const std::uint64_t before = AcDbHatch::drawEvaluations();
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  for (double pixel : {5.0, 0.01}) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setPixelSize(pixel);
    capture.draw(entity.get());
    std::vector<std::vector<AcGePoint3d>> lines;
    bool filled = false;
    for (const AcGiPrimitive& p : list.primitives) {
      if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) lines.push_back(line->points);
      filled = filled || p.traits->fillType == kAcGiFillAlways;
    }
    EXPECT_EQ(filled, pixel > 1) << pixel;
    EXPECT_EQ(lines, pixel > 1 ? std::vector<std::vector<AcGePoint3d>>{} : fine.lines) << pixel;
  }
  EXPECT_EQ(AcDbHatch::drawEvaluations() - before, 1u);
}

// The lines of a hatch in a plane of its own, drawn in content recorded to be shared.
std::vector<std::vector<AcGePoint3d>> sharedLinesOf(const std::shared_ptr<const AcGiDisplayList>&
                                                        content) {
  AcGiDisplayList outer, storage;
  outer.add(AcGiInstancePrimitive{content, std::make_shared<const AcGeMatrix3d>()}, {});
  std::vector<std::vector<AcGePoint3d>> lines;
  for (const AcGiPrimitive& p : acgiExpanded(outer, storage).primitives)
    if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) lines.push_back(line->points);
  return lines;
}

// Recorded as shared content, a hatch's lines are kept once by the hatch, not copied into the
// list; expanded they are the lines it draws in place, and they stay so after the hatch changes.
TEST(DrawCache, AHatchInSharedContentKeepsItsLinesOnceAndAsTheyWereDrawn) {
  AcDbDatabase db;
  const AcDbObjectId id = userHatch(db, 0.7);
  {
    Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
    ASSERT_EQ(hatch->setNormal(AcGeVector3d(0.2, -0.3, 1).normal()), Acad::eOk);
    ASSERT_EQ(hatch->setElevation(4.5), Acad::eOk);
    ASSERT_EQ(hatch->setPatternAngle(0.4), Acad::eOk);
    ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
  }
  const Drawn inPlace = drawnOf(id);
  ASSERT_GT(inPlace.lines.size(), 10u);
  std::shared_ptr<const AcGiDisplayList> content;
  {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setSharing(true);
    content = acgiRecordShared(&capture.worldDraw(), [&](AcGiCommonDraw* inner) {
      inner->rawGeometry()->draw(entity.get());
    });
  }
  ASSERT_TRUE(content);
  EXPECT_LT(content->primitives.size(), 3u);
  EXPECT_EQ(sharedLinesOf(content), inPlace.lines);
  {
    Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
    ASSERT_EQ(hatch->setPatternSpace(2), Acad::eOk);
    ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
  }
  EXPECT_NE(drawnOf(id).lines, inPlace.lines);
  EXPECT_EQ(sharedLinesOf(content), inPlace.lines);
}

TEST(DrawCache, ConstantFieldsOfABlockAreMadeOnceAndFollowTheirDefinition) {
  AcDbDatabase db;
  AcDbObjectId blockId, definitionId;
  {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"MARK");
    blocks->add(blockId, block);
    auto* definition = new AcDbAttributeDefinition({0, 0, 0}, L"一号", L"NAME", L"名称");
    definition->setConstant(true);
    definition->setHeight(1);
    block->appendAcDbEntity(definitionId, definition);
    definition->close();
    block->close();
  }
  const AcDbObjectId refId = appendToModelSpace(db, new AcDbBlockReference({5, 5, 0}, blockId));
  const Drawn first = drawnOf(refId);
  EXPECT_EQ(first.texts, std::vector<std::wstring>{L"一号"});
  const AcDbText* kept =
      Opened<AcDbAttributeDefinition>(definitionId, AcDb::kForRead)->constantText();
  EXPECT_EQ(drawnOf(refId), first);
  EXPECT_EQ(Opened<AcDbAttributeDefinition>(definitionId, AcDb::kForRead)->constantText(), kept);
  {
    Opened<AcDbAttributeDefinition> definition(definitionId, AcDb::kForWrite);
    ASSERT_EQ(definition->setTextString(L"二号"), Acad::eOk);
  }
  EXPECT_EQ(drawnOf(refId).texts, std::vector<std::wstring>{L"二号"});
}

}  // namespace
