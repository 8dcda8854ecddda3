// Attribute definitions, attributes and the attributes of block references.
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/tests/curve_checks.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

// The remainder lies between -π and π, so angles a full turn apart count as equal: 0.1 and 2π +
// 0.1 differ by 0.
double angleBetween(double a, double b) { return std::remainder(a - b, 2 * M_PI); }

// A block "INDEX" (origin 1,0) with a line, a field "容积率" to fill, a hidden field "REMARK"
// and a constant caption.
class Attributes : public ::testing::Test {
 protected:
  // The origin is not zero, so every place in the block shifts by it: the ratio field at (3, 1)
  // lies (2, 1) from the insertion point. The expected coordinates in the tests below follow from
  // that.
  void SetUp() override {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"INDEX");
    block->setOrigin({1, 0, 0});
    // The record joins the table before it gets its entities. From then on the database owns it,
    // so it is closed at the end and not deleted.
    blocks->add(blockId, block);
    append(block, new AcDbLine({1, 0, 0}, {5, 0, 0}));
    auto* ratio = new AcDbAttributeDefinition({3, 1, 0}, L"0.00", L"容积率", L"输入容积率");
    ratio->setHeight(0.5);
    append(block, ratio);
    auto* remark = new AcDbAttributeDefinition({3, 2, 0}, L"", L"REMARK", L"备注");
    remark->setInvisible(true);
    append(block, remark);
    auto* caption = new AcDbAttributeDefinition({1, 3, 0}, L"指标", L"TITLE", L"");
    caption->setConstant(true);
    caption->setHeight(1);
    append(block, caption);
    block->close();
  }

  // Closing ends the caller's use of the entity, which belongs to the block from here on.
  static void append(AcDbBlockTableRecord* block, AcDbEntity* entity) {
    block->appendAcDbEntity(entity);
    entity->close();
  }

  // A reference in model space with one attribute per field that is not constant.
  AcDbObjectId insert(const AcGePoint3d& at, double scale, double rotation) {
    auto* ref = new AcDbBlockReference(at, blockId);
    ref->setScaleFactors({scale, scale, scale});
    ref->setRotation(rotation);
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId refId;
    // The reference joins model space before it gets its attributes, so they are added to one that
    // already has a database. A later test covers the other order.
    space->appendAcDbEntity(refId, ref);
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    for (AcDbObjectId id : block->entityIds()) {
      Opened<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
      // Opening an object of another class gives an empty handle, which skips the line. Constant
      // fields are skipped because their text is shown from the block itself.
      if (!definition || definition->isConstant()) continue;
      auto* attribute = new AcDbAttribute;
      // The reference's transform puts the field where the block shows it: at scale 1 and without
      // rotation, the ratio field of a reference at the origin is at (2, 1).
      EXPECT_EQ(attribute->setAttributeFromBlock(definition.get(), ref->blockTransform()),
                Acad::eOk);
      attribute->setTextString(definition->isInvisible() ? L"hidden" : L"1.6");
      EXPECT_EQ(ref->appendAttribute(attribute), Acad::eOk);
      attribute->close();
    }
    ref->close();
    return refId;
  }

  // Ids of the reference's attributes in order.
  std::vector<AcDbObjectId> attributesOf(AcDbObjectId refId) {
    Opened<AcDbBlockReference> ref(refId, AcDb::kForRead);
    // The caller owns the iterator, hence the unique_ptr.
    std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
    std::vector<AcDbObjectId> ids;
    for (; !it->done(); it->step()) ids.push_back(it->objectId());
    return ids;
  }

  AcDbDatabase db;
  AcDbObjectId blockId;
};

TEST_F(Attributes, FollowTheirReferenceThroughEveryTransform) {
  struct Case {
    const char* what;
    AcGeMatrix3d xform;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"none", AcGeMatrix3d::kIdentity},
           {"move", AcGeMatrix3d::translation({-4, 7, 0})},
           {"rotate about a point", AcGeMatrix3d::rotation(M_PI / 6, {0, 0, 1}, {5, 5, 0})},
           {"scale about the origin", AcGeMatrix3d::scaling(0.5)},
       }) {
    // Each case gets a reference of its own, already scaled and turned, so the transforms do not
    // add up from case to case.
    AcDbObjectId refId = insert({10, 10, 0}, 2, M_PI / 2);
    {
      // The block around this closes the reference before it is opened again for reading.
      Opened<AcDbBlockReference> ref(refId, AcDb::kForWrite);
      ASSERT_EQ(ref->transformBy(c.xform), Acad::eOk) << c.what;
    }
    Opened<AcDbBlockReference> ref(refId, AcDb::kForRead);
    // The expected place comes from the reference's transform after the change, so an attribute
    // left behind would differ from it.
    AcGePoint3d expected(3, 1, 0);  // the field's place in the block
    expected.transformBy(ref->blockTransform());
    Opened<AcDbAttribute> attribute(attributesOf(refId).at(0), AcDb::kForRead);
    EXPECT_STREQ(attribute->tagConst(), L"容积率");
    expectNear(attribute->position(), expected);
    // The height follows the scale: 0.5 at scale 2 is 1, and the last case halves both to 0.5 at
    // scale 1.
    EXPECT_NEAR(attribute->height(), 0.5 * ref->scaleFactors().sx, 1e-9) << c.what;
    EXPECT_NEAR(angleBetween(attribute->rotation(), ref->rotation()), 0, 1e-9) << c.what;
  }
}

TEST_F(Attributes, ReferenceShowsValuesAndConstantCaptionButNoTags) {
  // Two values are set, "1.6" and "hidden", but the second belongs to the invisible field and must
  // not be drawn.
  AcDbObjectId refId = insert({0, 0, 0}, 1, 0);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  Opened<AcDbBlockReference> ref(refId, AcDb::kForRead);
  capture.draw(ref.get());
  std::vector<std::wstring> texts;
  for (const AcGiPrimitive& p : list.primitives)
    if (auto* text = list.textOf(p)) texts.push_back(text->text);
  // The block's own caption comes first and the attribute's value after it; the comparison checks
  // the order too.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"指标", L"1.6"}));
}

TEST_F(Attributes, FieldsThatAreNotDrawnDoNotWidenTheExtents) {
  AcDbObjectId farId;
  {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"FAR");
    blocks->add(farId, block);
    append(block, new AcDbLine({0, 0, 0}, {1, 0, 0}));
    // The field is neither constant nor given a value by the reference, so its place at (100, 100)
    // must not count. Only the line from 0 to 1 does.
    append(block, new AcDbAttributeDefinition({100, 100, 0}, L"", L"FAR", L"far"));
    block->close();
  }
  // This reference is never added to a database; the extents come from the block it names.
  AcDbBlockReference ref(AcGePoint3d(0, 0, 0), farId);
  AcDbExtents extents;
  ASSERT_EQ(ref.getGeomExtents(extents), Acad::eOk);
  EXPECT_NEAR(extents.maxPoint().x, 1, 1e-9);
  EXPECT_NEAR(extents.maxPoint().y, 0, 1e-9);
}

TEST_F(Attributes, ExplodeGivesTextsForVisibleValuesAndConstantCaptions) {
  AcDbObjectId refId = insert({10, 0, 0}, 2, 0);
  Opened<AcDbBlockReference> ref(refId, AcDb::kForRead);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(ref->explode(parts), Acad::eOk);
  std::vector<std::wstring> texts;
  int lines = 0;
  for (int i = 0; i < parts.length(); ++i) {
    // An explode hands its pieces to the caller, who must free them.
    std::unique_ptr<AcDbEntity> part(static_cast<AcDbEntity*>(parts[i]));
    if (AcDbLine::cast(part.get())) ++lines;
    // Both classes derive from AcDbText, so the cast below would take them for plain texts. They
    // are ruled out first.
    ASSERT_FALSE(AcDbAttributeDefinition::cast(part.get()));
    ASSERT_FALSE(AcDbAttribute::cast(part.get()));
    if (auto* text = AcDbText::cast(part.get())) {
      texts.push_back(text->textStringConst());
      if (texts.back() == L"1.6") {
        // Scale 2 at (10, 0) and origin (1, 0) take (3, 1) to (10 + 2 · 2, 2 · 1) = (14, 2), and
        // the height 0.5 to 1.
        expectNear(text->position(), {14, 2, 0});
        EXPECT_NEAR(text->height(), 1.0, 1e-9);
      }
    }
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"指标", L"1.6"}));
}

TEST_F(Attributes, AreOwnedByTheReferenceAndErasedWithIt) {
  AcDbObjectId refId = insert({0, 0, 0}, 1, 0);
  std::vector<AcDbObjectId> ids = attributesOf(refId);
  // Two attributes, for the ratio and the remark; the constant caption has none.
  ASSERT_EQ(ids.size(), 2u);
  for (AcDbObjectId id : ids) {
    Opened<AcDbAttribute> attribute(id, AcDb::kForRead);
    EXPECT_EQ(attribute->ownerId(), refId);
  }
  {
    // The scope closes the reference, so the attributes are looked at after the erase is complete.
    Opened<AcDbBlockReference> ref(refId, AcDb::kForWrite);
    ASSERT_EQ(ref->erase(), Acad::eOk);
  }
  for (AcDbObjectId id : ids) EXPECT_TRUE(id.isErased());
  {
    // The last argument lets an erased object be opened, without which the erase could not be
    // undone.
    Opened<AcDbBlockReference> ref(refId, AcDb::kForWrite, true);
    ASSERT_EQ(ref->erase(false), Acad::eOk);
  }
  for (AcDbObjectId id : ids) EXPECT_FALSE(id.isErased());
}

TEST_F(Attributes, AttributesOfANewReferenceJoinTheDatabaseWithIt) {
  // As an explode hands out a reference with attributes, and the caller appends it.
  auto* ref = new AcDbBlockReference({0, 0, 0}, blockId);
  auto* attribute = new AcDbAttribute({1, 1, 0}, L"A-1", L"地块编号");
  // Neither object has a database yet, so the attribute is not closed here as one in a database
  // would be. It gets its id when the reference is appended.
  ASSERT_EQ(ref->appendAttribute(attribute), Acad::eOk);
  // The move happens before the reference joins the drawing, and the attribute must go along: (1,
  // 1) becomes (6, 1).
  ASSERT_EQ(ref->transformBy(AcGeMatrix3d::translation({5, 0, 0})), Acad::eOk);
  AcDbObjectId refId;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(refId, ref), Acad::eOk);
    ref->close();
  }
  std::vector<AcDbObjectId> ids = attributesOf(refId);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcDbAttribute> added(ids[0], AcDb::kForRead);
  EXPECT_EQ(added->ownerId(), refId);
  EXPECT_STREQ(added->textStringConst(), L"A-1");
  expectNear(added->position(), {6, 1, 0});
  // The attribute was given no layer and must come in on the current one.
  EXPECT_EQ(added->layerId(), db.clayer());
}

TEST_F(Attributes, ACopyOfAReferenceHasCopiesOfTheAttributes) {
  AcDbObjectId refId = insert({0, 0, 0}, 1, 0);
  Opened<AcDbBlockReference> ref(refId, AcDb::kForRead);
  AcDbEntity* copied = nullptr;
  ASSERT_EQ(ref->getTransformedCopy(AcGeMatrix3d::translation({0, 100, 0}), copied), Acad::eOk);
  // The copy is not in a database, so the test owns it and frees it.
  std::unique_ptr<AcDbEntity> copy(copied);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(copy->explode(parts), Acad::eOk);
  bool found = false;
  for (int i = 0; i < parts.length(); ++i) {
    std::unique_ptr<AcDbEntity> part(static_cast<AcDbEntity*>(parts[i]));
    auto* text = AcDbText::cast(part.get());
    if (text && std::wstring(text->textStringConst()) == L"1.6") {
      found = true;
      // The field at (2, 1) in the original is moved up by 100. The original is checked at the
      // end, as a copy that shared its attributes would have moved them.
      expectNear(text->position(), {2, 101, 0});
    }
  }
  EXPECT_TRUE(found);
  Opened<AcDbAttribute> original(attributesOf(refId).at(0), AcDb::kForRead);
  expectNear(original->position(), {2, 1, 0});
}

TEST_F(Attributes, SurviveTheDrawingFile) {
  AcDbObjectId refId = insert({0, 0, 0}, 1, 0);
  {
    // Index 1 is the remark, as insert follows the order of the block's entities. Only this one
    // gets a length, which shows that the value goes back to the right attribute.
    Opened<AcDbAttribute> hidden(attributesOf(refId).at(1), AcDb::kForWrite);
    hidden->setFieldLength(12);
  }
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbObjectId loadedRef;
  // Ids belong to one database, but handles are kept in the file, so the handle finds the same
  // reference in the loaded one.
  ASSERT_EQ(loaded.getAcDbObjectId(loadedRef, false, refId.handle()), Acad::eOk);
  Opened<AcDbBlockReference> ref(loadedRef, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
  std::vector<std::wstring> seen;
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->ownerId(), loadedRef);
    // Tag, value, visibility and length go into one string each, so that one comparison covers the
    // contents and the order.
    seen.push_back(std::wstring(attribute->tagConst()) + L"=" + attribute->textStringConst() +
                   (attribute->isInvisible() ? L" hidden " : L" shown ") +
                   std::to_wstring(attribute->fieldLength()));
  }
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"容积率=1.6 shown 0", L"REMARK=hidden hidden 12"}));
}

// A reference's normal and attributes, kept apart from its other fields, come back from the
// drawing file and from DXF; a plain reference beside it comes back flat and without any.
TEST_F(Attributes, ATiltedReferenceKeepsItsNormalAndAttributesThroughFiles) {
  const AcDbObjectId tilted = insert({10, 0, 0}, 2, 0.5);
  {
    Opened<AcDbBlockReference> ref(tilted, AcDb::kForWrite);
    ASSERT_EQ(ref->setNormal({0, -1, 1}), Acad::eOk);
  }
  // The normal given has length √2, while the one read back is compared as a unit vector.
  const AcGeVector3d normal = AcGeVector3d(0, -1, 1).normal();
  appendToModelSpace(db, new AcDbBlockReference({20, 0, 0}, blockId));
  for (const bool viaDxf : {false, true}) {
    SCOPED_TRACE(viaDxf ? "DXF" : "drawing file");
    // DXF is read into a database with its default contents, the drawing file into an empty one.
    AcDbDatabase loaded(viaDxf);
    ASSERT_EQ(viaDxf ? dxfDrawingRoundTrip(db, loaded) : drawingRoundTrip(db, loaded), Acad::eOk);
    Opened<AcDbBlockTableRecord> space(loaded.modelSpaceId(), AcDb::kForRead);
    ASSERT_TRUE(space);
    std::vector<AcDbObjectId> references;
    // Only references are kept, in the order of model space: the tilted one was added first, the
    // plain one after it.
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbBlockReference>(id, AcDb::kForRead)) references.push_back(id);
    ASSERT_EQ(references.size(), 2u);
    Opened<AcDbBlockReference> first(references[0], AcDb::kForRead);
    EXPECT_TRUE(first->normal().isEqualTo(normal)) << first->normal().x << " " << first->normal().y;
    EXPECT_TRUE(first->hasAttributes());
    // The helper works from the id alone, so it serves the loaded database as well as the
    // fixture's.
    EXPECT_EQ(attributesOf(references[0]).size(), 2u);
    Opened<AcDbBlockReference> second(references[1], AcDb::kForRead);
    EXPECT_EQ(second->normal(), AcGeVector3d(0, 0, 1));
    EXPECT_FALSE(second->hasAttributes());
  }
}

TEST(AttributeDxf, DefinitionAndAttributeGroupsComeBack) {
  AcDbDatabase db;
  AcDbAttributeDefinition definition({1, 2, 0}, L"默认", L"用地代码", L"输入代码");
  definition.setHeight(2.5);
  definition.setRotation(M_PI / 4);
  // Two flags are set and the invisible one is not, so the checks below would show flags that were
  // mixed up.
  definition.setVerifiable(true);
  definition.setPreset(true);
  definition.setFieldLength(8);
  // With a centred, top alignment the text hangs from its alignment point and not from its
  // position, so that point has to come back as well.
  definition.setHorizontalMode(AcDb::kTextCenter);
  definition.setVerticalMode(AcDb::kTextTop);
  definition.setAlignmentPoint({4, 2, 0});
  AcDbAttributeDefinition readDefinition;
  std::string text;
  ASSERT_EQ(dxfRoundTrip(&definition, &readDefinition, &db, text), Acad::eOk);
  EXPECT_NE(text.find("AcDbAttributeDefinition"), std::string::npos);
  EXPECT_STREQ(readDefinition.tagConst(), L"用地代码");
  EXPECT_STREQ(readDefinition.promptConst(), L"输入代码");
  EXPECT_STREQ(readDefinition.textStringConst(), L"默认");
  EXPECT_TRUE(readDefinition.isVerifiable());
  EXPECT_TRUE(readDefinition.isPreset());
  EXPECT_FALSE(readDefinition.isInvisible());
  EXPECT_EQ(readDefinition.fieldLength(), 8);
  EXPECT_EQ(readDefinition.horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(readDefinition.verticalMode(), AcDb::kTextTop);
  EXPECT_NEAR(readDefinition.rotation(), M_PI / 4, 1e-9);
  expectNear(readDefinition.alignmentPoint(), {4, 2, 0});

  AcDbAttribute attribute({1, 2, 0}, L"R2", L"用地代码");
  // Here the invisible flag is the one set, the opposite of the definition above.
  attribute.setInvisible(true);
  AcDbAttribute readAttribute;
  ASSERT_EQ(dxfRoundTrip(&attribute, &readAttribute, &db, text), Acad::eOk);
  EXPECT_NE(text.find("AcDbAttribute"), std::string::npos);
  EXPECT_STREQ(readAttribute.tagConst(), L"用地代码");
  EXPECT_STREQ(readAttribute.textStringConst(), L"R2");
  EXPECT_TRUE(readAttribute.isInvisible());
}

}  // namespace
